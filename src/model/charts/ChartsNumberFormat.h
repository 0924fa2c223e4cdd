// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtCore/QLocale>
#include <QtCore/QString>

namespace korvane::model {

/// The number texts of every chart: decimal and compact forms rounded half to even on the
/// shortest decimal digits of the value, without grouping, with the locale's decimal mark.
/// Charts pass the fixed figure locale, so the user's region never changes a chart.
namespace ChartsNumberFormat {

/// The decimal text of @p value with @p minimumFractionDigits to @p maximumFractionDigits
/// decimals; a zero of either sign is written as +0.
QString string(double value, int minimumFractionDigits, int maximumFractionDigits, const QLocale &locale);
/// At most @p significantDigits significant digits: plain decimals for magnitudes from 1e-4 up
/// to 10^n, otherwise the scientific form "1.23E+004"; "0" for zero and "–" when not finite.
QString compact(double value, int significantDigits, const QLocale &locale);
/// @p value rounded to a whole number (halves away from zero) in plain digits with a leading
/// minus and no grouping; "–" for a value that is not finite or beyond a 64-bit integer. Every
/// readout of a count or a rounded number goes through here.
QString integerText(double value);
/// A count in plain digits.
QString integerText(qint64 value);

} // namespace ChartsNumberFormat

/// The texts of data values (totals, slice values, value-axis labels) and of shares.
namespace ChartsValueFormatter {

/// Up to six decimals by the value's magnitude, none for whole numbers, trailing zeros dropped;
/// four significant digits in scientific form from 1e9; "–" when not finite.
QString format(double value, const QLocale &locale);
/// The share times 100, rounded, then "%": 0.256 gives "26%".
QString percent(double fraction);

} // namespace ChartsValueFormatter

} // namespace korvane::model
