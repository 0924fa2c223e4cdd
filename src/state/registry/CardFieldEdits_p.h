// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

// In-place edits of the state's card, result and mark fields, shared by the deleting and
// clearing operations. Each is a write of the field: its observers are always told.

#include <QtCore/QUuid>

namespace korvane::state {

/// Removes every element with @p id from @p cards, in place: its observers are told even when
/// none matched.
template <typename Field> void removeCardsWithId(Field &cards, const QUuid &id)
{
    cards.edit([&](auto &list) { list.removeIf([&](const auto &card) { return card.id == id; }); });
}

/// Removes the entry of @p key from a map or set field, in place (always a write).
template <typename Field, typename Key> void removeEntry(Field &field, const Key &key)
{
    field.edit([&](auto &container) { container.remove(key); });
}

/// Empties a container field in place: its observers are told even when it was empty.
template <typename Field> void empty(Field &field)
{
    field.edit([](auto &container) { container.clear(); });
}

} // namespace korvane::state
