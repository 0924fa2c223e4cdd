// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

// The numerals figures draw (axis, 3D and colour-bar ticks, playback and animation times) and
// the lenient reading of typed numbers, the same on every machine whatever the user's region.

#include <QtCore/QList>
#include <QtCore/QLocale>
#include <QtCore/QString>

#include <optional>

namespace korvane::model::FigureNumeralFormat {

/// The locale every figure numeral is written in: "." as decimal separator, no grouping.
const QLocale &scientificLocale();

/// @p text without surrounding blanks, every "," read as ".", as the C library reads a whole
/// decimal or hexadecimal floating-point text; none for anything else and for texts that are
/// not finite (inf, nan, 1e400).
std::optional<double> parseNumber(QStringView text);

/// A 2D axis tick: "0" for zero, "%g" below 1e-4 or from 1e5 in magnitude, otherwise at most
/// four decimals rounded half to even, without trailing zeros.
QString axisTick(double value, const QLocale &locale = scientificLocale());
/// A 3D axis tick: "%.1e" from 1000 or below 0.01 (zero excepted), "%.0f" from 10, "%.1f"
/// from 1 and "%.2f" below, the last two without trailing fraction zeros.
QString threeDimensionalTick(double value, const QLocale &locale = scientificLocale());
/// One colour-bar tick: "%.2e" from 1000 or below 0.01 (zero excepted), "%.3g" otherwise.
QString colorbarTick(double value, const QLocale &locale = scientificLocale());
/// The ticks of one colour bar, sharing one precision (see the .cpp); "—" for values that are
/// not finite where the bar's precision is shared.
QStringList colorbarTicks(const QList<double> &values, const QLocale &locale = scientificLocale());
/// @p text without the trailing zeros of its fraction and then without a bare decimal
/// separator; a text without the locale's separator is returned unchanged.
QString trimmingFractionZeros(const QString &text, const QLocale &locale = scientificLocale());
/// "t = " and the time in "%.6g", then " · " and @p label when it is not empty.
QString playbackTime(double seconds, const std::optional<QString> &label, const QLocale &locale = scientificLocale());
/// The time in "%.*g" with @p precision held to 1...10.
QString animationTime(double seconds, int precision, const QLocale &locale = scientificLocale());

/// The decimal text of @p value with between @p minFractionDigits and @p maxFractionDigits
/// decimals, rounded half to even on its shortest round-trip digits, without grouping, in
/// @p locale; "NaN", "∞" or "-∞" for values that are not finite. The digits a number formatter
/// in decimal style writes.
QString decimalText(double value, int minFractionDigits, int maxFractionDigits, const QLocale &locale);

} // namespace korvane::model::FigureNumeralFormat
