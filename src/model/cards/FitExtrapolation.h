// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

// The x range a fitted line is extended over, as the user typed it on a distribution card:
// two texts holding base-10 logarithms of x.

#include <QtCore/QString>

#include <optional>

namespace korvane::model {

/// The linear bound of one typed text: 10 to the number the whole text reads as (C rules,
/// whatever the user's locale; hexadecimal accepted). None when not @p enabled, when the text
/// is not a number, or when the number or its power of ten is not finite.
std::optional<double> extrapolatedLinearBound(const QString &text, bool enabled);

/// The two linear bounds that override a fitted line's range.
struct FitExtrapolation
{
    std::optional<double> lower;
    std::optional<double> upper;

    /// Each bound on its own (a fit card's line).
    static FitExtrapolation independent(bool enabled, const QString &minText, const QString &maxText);
    /// Both bounds or neither (a CDF card's line: one bound alone keeps the result's range).
    static FitExtrapolation paired(bool enabled, const QString &minText, const QString &maxText);

    friend bool operator==(const FitExtrapolation &, const FitExtrapolation &) = default;
};

} // namespace korvane::model
