// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtCore/QList>

#include <algorithm>
#include <optional>
#include <tuple>
#include <utility>

namespace korvane::model {

// Numeric equality of number lists for records whose equality compares doubles as numbers:
// a NaN never equals anything and 0.0 equals -0.0. QList<double>::operator== compares the
// bytes instead (and takes a shortcut for shared data), so those records use these.

bool numericallyEqual(const QList<double> &a, const QList<double> &b);
bool numericallyEqual(const QList<QList<double>> &a, const QList<QList<double>> &b);

namespace numeric_equality_detail {

inline bool fieldEqual(const QList<double> &a, const QList<double> &b)
{
    return numericallyEqual(a, b);
}
template <typename T> bool fieldEqual(const T &a, const T &b);
template <typename T> bool fieldEqual(const QList<T> &a, const QList<T> &b);
template <typename T> bool fieldEqual(const std::optional<T> &a, const std::optional<T> &b);

template <typename T> bool fieldEqual(const T &a, const T &b)
{
    return a == b;
}

// Element by element, without QList's shortcut for shared data (a shared NaN equals nothing).
template <typename T> bool fieldEqual(const QList<T> &a, const QList<T> &b)
{
    return std::equal(
        a.cbegin(), a.cend(), b.cbegin(), b.cend(), [](const T &x, const T &y) { return fieldEqual(x, y); });
}

template <typename T> bool fieldEqual(const std::optional<T> &a, const std::optional<T> &b)
{
    return a.has_value() == b.has_value() && (!a || fieldEqual(*a, *b));
}

} // namespace numeric_equality_detail

/// The equality of a record whose numbers compare as numbers. @p a and @p b hold references to
/// the fields of two records (std::tie); they are compared field by field, number lists (also
/// inside optionals and lists) element by element, every other field with its own ==.
template <typename... Fields>
bool numericallyEqualFields(const std::tuple<Fields...> &a, const std::tuple<Fields...> &b)
{
    return [&]<std::size_t... I>(std::index_sequence<I...>)
    {
        return (numeric_equality_detail::fieldEqual(std::get<I>(a), std::get<I>(b)) && ...);
    }
    (std::index_sequence_for<Fields...> {});
}

} // namespace korvane::model
