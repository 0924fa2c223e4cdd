// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

// Lookups by id that the derived-output operations share: every one takes the first match.

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QUuid>

#include <optional>

namespace korvane::state {

/// The position of the first element whose `id` is @p id, or -1.
template <typename T> qsizetype indexOfId(const QList<T> &list, const QUuid &id)
{
    for (qsizetype index = 0; index < list.size(); ++index) {
        if (list[index].id == id)
            return index;
    }
    return -1;
}

/// As indexOfId, -1 for no id.
template <typename T> qsizetype indexOfId(const QList<T> &list, const std::optional<QUuid> &id)
{
    return id ? indexOfId(list, *id) : -1;
}

/// A copy of the first element whose `id` is @p id.
template <typename T> std::optional<T> findById(const QList<T> &list, const QUuid &id)
{
    const qsizetype index = indexOfId(list, id);
    if (index < 0)
        return std::nullopt;
    return list[index];
}

/// The name of the first element with @p id, else @p fallback.
template <typename T> QString storedName(const QList<T> &list, const QUuid &id, const QString &fallback)
{
    const qsizetype index = indexOfId(list, id);
    return index < 0 ? fallback : list[index].name;
}

/// Writes @p id into @p member of the card at @p index: one change of the card list.
template <typename Field, typename Member>
void storeCardField(Field &cards, qsizetype index, Member member, const std::optional<QUuid> &id)
{
    cards.edit([&](auto &list) { list[index].*member = id; });
}

/// The set ids among @p ids, in order.
inline QList<QUuid> presentIds(std::initializer_list<std::optional<QUuid>> ids)
{
    QList<QUuid> present;
    for (const std::optional<QUuid> &id : ids) {
        if (id)
            present.append(*id);
    }
    return present;
}

} // namespace korvane::state
