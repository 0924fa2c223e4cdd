// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

// Enumerations stored as one text per case. An enumeration declares its table once, beside its
// definition:
//
//     template <> struct StoredEnum<LineStyle> {
//         static constexpr const char *name = "LineStyle";
//         static constexpr EnumText<LineStyle> texts[] = {{LineStyle::solid, "Solid"}, ...};
//     };
//
// and gets storedText(), enumFromStoredText<E>() and its encode/decode overloads (model/coding/
// Json.h) from that table. Texts match exactly and case-sensitively.

#include <QtCore/QString>

#include <array>
#include <concepts>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace korvane::model {

/// One row of an enumeration's table of stored texts.
template <typename E> struct EnumText
{
    E value;
    const char *text;
};

/// The stored text of @p value; an enumeration's table lists every case.
template <typename E, std::size_t N> QString enumText(const EnumText<E> (&table)[N], E value)
{
    for (const EnumText<E> &row : table) {
        if (row.value == value)
            return QString::fromUtf8(row.text);
    }
    return {};
}

/// The case whose stored text equals @p text exactly, or none.
template <typename E, std::size_t N> std::optional<E> enumFromText(const EnumText<E> (&table)[N], std::string_view text)
{
    for (const EnumText<E> &row : table) {
        if (text == row.text)
            return row.value;
    }
    return std::nullopt;
}

template <typename E, std::size_t N> std::optional<E> enumFromText(const EnumText<E> (&table)[N], const QString &text)
{
    const std::string utf8 = text.toStdString();
    return enumFromText(table, std::string_view(utf8));
}

template <typename E, std::size_t N> std::optional<E> enumFromText(const EnumText<E> (&table)[N], const char *text)
{
    return enumFromText(table, std::string_view(text));
}

/// The stored texts of an enumeration; specialised beside each stored enumeration.
template <typename E> struct StoredEnum;

template <typename E>
concept StoredEnumeration = std::is_enum_v<E> && requires
{
    {
        StoredEnum<E>::name
        } -> std::convertible_to<const char *>;
    StoredEnum<E>::texts[0];
};

/// The stored text of @p value.
template <StoredEnumeration E> QString storedText(E value)
{
    return enumText(StoredEnum<E>::texts, value);
}

/// The case whose stored text is @p text, or none.
template <StoredEnumeration E> std::optional<E> enumFromStoredText(const QString &text)
{
    return enumFromText(StoredEnum<E>::texts, text);
}

/// Every case of @p E in the order of its table.
template <StoredEnumeration E> constexpr auto storedCases()
{
    constexpr std::size_t count = std::size(StoredEnum<E>::texts);
    std::array<E, count> cases {};
    for (std::size_t i = 0; i < count; ++i)
        cases[i] = StoredEnum<E>::texts[i].value;
    return cases;
}

/// The title people see for @p value, for enumerations whose table also lists `titles`.
template <StoredEnumeration E>
requires requires
{
    StoredEnum<E>::titles[0];
}
QString storedTitle(E value)
{
    return enumText(StoredEnum<E>::titles, value);
}

} // namespace korvane::model
