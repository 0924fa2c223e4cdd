// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/charts/ChartsNumberFormat.h"

#include "model/text/FigureNumeralFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace korvane::model {

namespace {

const QString chartsEnDash = QStringLiteral("\u2013");

// The shortest decimal digits of |value| (no leading zeros) and the power of ten of the first.
struct ChartsDecimalDigits
{
    std::string digits;
    int exponent = 0;
};

ChartsDecimalDigits chartsShortestDigits(double magnitude)
{
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific).ptr;
    const std::string text(buffer, end);
    const std::size_t e = text.find('e');
    ChartsDecimalDigits result;
    for (std::size_t i = 0; i < e; ++i) {
        if (text[i] != '.')
            result.digits.push_back(text[i]);
    }
    result.exponent = std::stoi(text.substr(e + 1));
    return result;
}

// @p digits cut to @p kept digits, half to even on the digits dropped; a carry out of the first
// digit raises the exponent.
void chartsRoundDigits(ChartsDecimalDigits &number, std::size_t kept)
{
    if (number.digits.size() <= kept)
        return;
    const std::string dropped = number.digits.substr(kept);
    number.digits.resize(kept);
    const bool aboveHalf
        = dropped[0] > '5' || (dropped[0] == '5' && dropped.find_first_not_of('0', 1) != std::string::npos);
    const bool half = dropped[0] == '5' && !aboveHalf;
    if (!(aboveHalf || (half && (number.digits.back() - '0') % 2 == 1)))
        return;
    for (std::size_t i = number.digits.size(); i-- > 0;) {
        if (number.digits[i] == '9') {
            number.digits[i] = '0';
            continue;
        }
        ++number.digits[i];
        return;
    }
    number.digits.insert(number.digits.begin(), '1');
    number.digits.pop_back();
    ++number.exponent;
}

QString chartsSignificantText(double value, int significantDigits, bool scientific, const QLocale &locale)
{
    ChartsDecimalDigits number = chartsShortestDigits(std::fabs(value));
    chartsRoundDigits(number, std::size_t(std::max(significantDigits, 1)));
    while (number.digits.size() > 1 && number.digits.back() == '0')
        number.digits.pop_back();

    const QString point = locale.decimalPoint();
    QString text;
    if (scientific) {
        text = QChar(QLatin1Char(number.digits[0]));
        if (number.digits.size() > 1)
            text += point + QString::fromLatin1(number.digits.substr(1));
        const int exponent = number.exponent;
        QString power = QString::fromLatin1(std::to_string(std::abs(exponent)));
        while (power.size() < 3)
            power.prepend(QLatin1Char('0'));
        text += QLatin1String(exponent < 0 ? "E-" : "E+") + power;
    } else if (number.exponent < 0) {
        text = QStringLiteral("0") + point + QString(-number.exponent - 1, QLatin1Char('0'))
            + QString::fromLatin1(number.digits);
    } else {
        const std::size_t whole = std::size_t(number.exponent) + 1;
        std::string digits = number.digits;
        if (digits.size() < whole)
            digits.append(whole - digits.size(), '0');
        text = QString::fromLatin1(digits.substr(0, whole));
        if (digits.size() > whole)
            text += point + QString::fromLatin1(digits.substr(whole));
    }
    if (std::signbit(value))
        text.prepend(QLatin1Char('-'));
    return text;
}

} // namespace

QString ChartsNumberFormat::string(
    double value, int minimumFractionDigits, int maximumFractionDigits, const QLocale &locale)
{
    value += 0.0; // a negative zero becomes +0; nothing else changes
    if (!std::isfinite(value))
        return chartsEnDash;
    return FigureNumeralFormat::decimalText(value, minimumFractionDigits, maximumFractionDigits, locale);
}

QString ChartsNumberFormat::compact(double value, int significantDigits, const QLocale &locale)
{
    if (!std::isfinite(value))
        return chartsEnDash;
    if (value == 0.0)
        return QStringLiteral("0");
    const int n = std::max(significantDigits, 1);
    const int exponent = int(std::floor(std::log10(std::fabs(value))));
    return chartsSignificantText(value, n, exponent < -4 || exponent >= n, locale);
}

QString ChartsNumberFormat::integerText(double value)
{
    if (!std::isfinite(value))
        return chartsEnDash;
    const double rounded = std::round(value);
    // 2^63 itself is already beyond the largest 64-bit integer.
    if (std::fabs(rounded) >= 9223372036854775808.0)
        return chartsEnDash;
    return integerText(qint64(rounded));
}

QString ChartsNumberFormat::integerText(qint64 value)
{
    char buffer[24];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return QString::fromLatin1(buffer, end - buffer);
}

QString ChartsValueFormatter::format(double value, const QLocale &locale)
{
    if (!std::isfinite(value))
        return chartsEnDash;
    const double magnitude = std::fabs(value);
    if (magnitude >= 1'000'000'000.0)
        return ChartsNumberFormat::compact(value, 4, locale);
    int digits = 0;
    if (value != 0.0) {
        const double distance = std::fabs(value - std::round(value));
        const bool integral = magnitude >= 1.0 ? distance <= magnitude * 1e-9 : distance <= 1e-9;
        if (!integral)
            digits = std::min(std::max(3 - int(std::floor(std::log10(magnitude))), 0), 6);
    }
    return ChartsNumberFormat::string(value, 0, digits, locale);
}

QString ChartsValueFormatter::percent(double fraction)
{
    return ChartsNumberFormat::integerText(fraction * 100.0) + QLatin1Char('%');
}

} // namespace korvane::model
