// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtCore/QUuid>

#include <algorithm>

namespace korvane::state {

/// Changes the first element with @p id of a list field in place (its observers are told) and
/// answers true; false, with no write, when no element has the id.
template <typename Field, typename Edit> bool editFirstWithId(Field &field, const QUuid &id, Edit &&edit)
{
    const auto &list = field();
    const auto found = std::find_if(list.cbegin(), list.cend(), [&](const auto &item) { return item.id == id; });
    if (found == list.cend())
        return false;
    const qsizetype index = found - list.cbegin();
    field.edit([&](auto &items) { edit(items[index]); });
    return true;
}

} // namespace korvane::state
