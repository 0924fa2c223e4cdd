// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/text/FigureNumeralFormat.h"

#include "model/text/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace korvane::model::FigureNumeralFormat {

namespace {

// The C format through the locale: printf's text with the locale's decimal separator.
QString pattern(double value, char form, int precision, const QLocale &locale)
{
    QString text = formatNumber(value, form, precision);
    const QString point = locale.decimalPoint();
    if (!point.isEmpty() && point != QLatin1String("."))
        text.replace(QLatin1Char('.'), point);
    return text;
}

QString trimmedPattern(double value, char form, int precision, const QLocale &locale)
{
    return trimmingFractionZeros(pattern(value, form, precision, locale), locale);
}

bool scientificMagnitude(double value)
{
    const double magnitude = std::fabs(value);
    return magnitude >= 1000 || (value != 0 && magnitude < 0.01);
}

// Adds one unit in the last place of the decimal digits in @p digits (a run of '0'-'9'),
// carrying leftwards; a carry out of the first digit prepends a "1".
void incrementDigits(std::string &digits)
{
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
}

} // namespace

const QLocale &scientificLocale()
{
    static const QLocale locale = [] {
        QLocale c = QLocale::c();
        c.setNumberOptions(QLocale::OmitGroupSeparator);
        return c;
    }();
    return locale;
}

std::optional<double> parseNumber(QStringView text)
{
    QString cleaned = text.trimmed().toString();
    cleaned.replace(QLatin1Char(','), QLatin1Char('.'));
    // The hexadecimal form with its power-of-two exponent, as strtod reads it (0x1.8p1).
    std::optional<double> value = parseHexadecimalNumber(cleaned);
    if (!value)
        value = model::parseNumber(cleaned);
    if (!value || !std::isfinite(*value))
        return std::nullopt;
    return value;
}

QString decimalText(double value, int minFractionDigits, int maxFractionDigits, const QLocale &locale)
{
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("\u221E") : QStringLiteral("-\u221E");
    // The shortest digits that read back as the value, in fixed notation; the rounding works on
    // those, as a decimal number formatter does, not on the binary value.
    char buffer[400];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::fixed).ptr;
    const std::string shortest(buffer, end);
    const std::size_t point = std::min(shortest.find('.'), shortest.size());
    std::string whole = shortest.substr(0, point);
    std::string fraction = point < shortest.size() ? shortest.substr(point + 1) : std::string();

    const std::size_t kept = static_cast<std::size_t>(std::max(maxFractionDigits, 0));
    if (fraction.size() > kept) {
        const std::string dropped = fraction.substr(kept);
        fraction.resize(kept);
        const bool aboveHalf
            = dropped[0] > '5' || (dropped[0] == '5' && dropped.find_first_not_of('0', 1) != std::string::npos);
        const bool half = dropped[0] == '5' && !aboveHalf;
        const char last = fraction.empty() ? whole.back() : fraction.back();
        if (aboveHalf || (half && (last - '0') % 2 == 1)) {
            std::string digits = whole + fraction;
            incrementDigits(digits);
            whole = digits.substr(0, digits.size() - fraction.size());
            fraction = digits.substr(digits.size() - fraction.size());
        }
    }
    const std::size_t minimum = static_cast<std::size_t>(std::clamp(minFractionDigits, 0, maxFractionDigits));
    while (fraction.size() > minimum && fraction.back() == '0')
        fraction.pop_back();
    while (fraction.size() < minimum)
        fraction.push_back('0');

    const bool zero
        = whole.find_first_not_of('0') == std::string::npos && fraction.find_first_not_of('0') == std::string::npos;
    QString text = QString::fromLatin1(whole);
    if (!fraction.empty())
        text += locale.decimalPoint() + QString::fromLatin1(fraction);
    if (std::signbit(value) && !zero)
        text.prepend(QLatin1Char('-'));
    return text;
}

QString axisTick(double value, const QLocale &locale)
{
    if (value == 0)
        return QStringLiteral("0");
    const double magnitude = std::fabs(value);
    if (magnitude < 0.0001 || magnitude >= 100000)
        return pattern(value, 'g', 6, locale);
    return decimalText(value, 0, 4, locale); // NaN comes here too
}

QString threeDimensionalTick(double value, const QLocale &locale)
{
    const double magnitude = std::fabs(value);
    if (scientificMagnitude(value))
        return pattern(value, 'e', 1, locale);
    if (magnitude >= 10)
        return pattern(value, 'f', 0, locale);
    if (magnitude >= 1)
        return trimmedPattern(value, 'f', 1, locale);
    return trimmedPattern(value, 'f', 2, locale);
}

QString colorbarTick(double value, const QLocale &locale)
{
    if (scientificMagnitude(value))
        return pattern(value, 'e', 2, locale);
    return pattern(value, 'g', 3, locale);
}

QStringList colorbarTicks(const QList<double> &values, const QLocale &locale)
{
    static const QString dash = QStringLiteral("\u2014");
    QStringList labels;
    labels.reserve(values.size());
    if (values.size() == 1) {
        labels.append(colorbarTick(values.first(), locale));
        return labels;
    }
    if (values.isEmpty())
        return labels;

    std::optional<double> largest;
    for (const double value : values) {
        if (std::isfinite(value))
            largest = std::max(largest.value_or(0.0), std::fabs(value));
    }
    if (largest && (*largest >= 1000 || (*largest > 0 && *largest < 0.01))) {
        for (const double value : values) {
            if (!std::isfinite(value))
                labels.append(dash);
            else if (value == 0)
                labels.append(QStringLiteral("0"));
            else
                labels.append(pattern(value, 'e', 2, locale));
        }
        return labels;
    }

    // The ticks are taken to be evenly spaced: the first and the last value decide the decimals.
    const double first = values.first();
    const double last = values.last();
    const double step = std::fabs(last - first) / static_cast<double>(values.size() - 1);
    if (std::isfinite(first) && std::isfinite(last) && std::isfinite(step) && step > 0) {
        const int exponent = static_cast<int>(std::floor(std::log10(step)));
        const int decimals = std::min(std::max(1 - exponent, 0), 6);
        for (const double value : values) {
            if (!std::isfinite(value)) {
                labels.append(dash);
                continue;
            }
            const QString text = trimmedPattern(value, 'f', decimals, locale);
            labels.append(text == QLatin1String("-0") ? QStringLiteral("0") : text);
        }
        return labels;
    }
    for (const double value : values)
        labels.append(colorbarTick(value, locale));
    return labels;
}

QString trimmingFractionZeros(const QString &text, const QLocale &locale)
{
    QString separator = locale.decimalPoint();
    if (separator.isEmpty())
        separator = QStringLiteral(".");
    if (!text.contains(separator))
        return text;
    QString trimmed = text;
    while (trimmed.endsWith(QLatin1Char('0')))
        trimmed.chop(1);
    if (trimmed.endsWith(separator))
        trimmed.chop(separator.size());
    return trimmed;
}

QString playbackTime(double seconds, const std::optional<QString> &label, const QLocale &locale)
{
    QString text = QStringLiteral("t = ") + pattern(seconds, 'g', 6, locale);
    if (label && !label->isEmpty())
        text += QStringLiteral(" \u00B7 ") + *label;
    return text;
}

QString animationTime(double seconds, int precision, const QLocale &locale)
{
    return pattern(seconds, 'g', std::clamp(precision, 1, 10), locale);
}

} // namespace korvane::model::FigureNumeralFormat
