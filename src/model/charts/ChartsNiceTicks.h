// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtCore/QList>
#include <QtCore/QLocale>
#include <QtCore/QString>

namespace korvane::model {

/// The ticks of one chart axis with the decimals their labels share.
struct ChartsTickSet
{
    /// Ascending, at most 64; rounded to `fractionDigits` (only a degenerate range's lone lower
    /// bound is not).
    QList<double> values;
    int fractionDigits = 0;
    /// 0 for a degenerate range.
    double step = 0.0;

    /// Whether labels switch to three significant digits: values reaching a million, or a step
    /// below 0.001.
    bool usesCompactNotation() const;
    /// A tick's label: compact, or with exactly `fractionDigits` decimals.
    QString label(double value, const QLocale &locale) const;

    friend bool operator==(const ChartsTickSet &, const ChartsTickSet &) = default;
};

/// Nice ticks (1, 2 or 5 times a power of ten) inside a range; the range is never widened.
namespace ChartsNiceTicks {

/// About @p targetCount ticks inside lower...upper, refined to at least three where the step
/// allows; none when a bound is not finite, the lower bound alone for an empty span.
ChartsTickSet ticks(double lower, double upper, int targetCount);
/// The multiples of @p step inside [lower, upper], at most 64, by repeated addition.
QList<double> tickValues(double lower, double upper, double step);
/// The decimals a step needs: 2 gives 0, 0.05 gives 2.
int fractionDigitsForStep(double step);
/// The decimals a lone value gets: 5 gives 2, 500 gives 0, 0.0005 gives 6.
int fractionDigitsForValue(double value);

} // namespace ChartsNiceTicks

} // namespace korvane::model
