// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/text/NumberText.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

namespace korvane::model {

QString formatNumber(double value, char form, int precision)
{
    std::chars_format format = std::chars_format::general;
    if (form == 'f')
        format = std::chars_format::fixed;
    else if (form == 'e')
        format = std::chars_format::scientific;
    // std::to_chars with a precision is defined as printf in the C locale and never reads
    // the process locale. Most texts fit a small buffer on the stack; the heap one fits "%.17f"
    // of the largest double, and a longer text grows it.
    char small[64];
    if (const auto [end, error] = std::to_chars(small, small + sizeof small, value, format, precision);
        error == std::errc())
        return QString::fromLatin1(small, end - small);
    std::string buffer(400, '\0');
    for (;;) {
        const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, format, precision);
        if (error == std::errc())
            return QString::fromLatin1(buffer.data(), end - buffer.data());
        buffer.resize(buffer.size() * 2);
    }
}

QString formatShortest(double value)
{
    char buffer[64];
    // Fixed notation from 1e-4 up to 2^53 in magnitude (its shortest fixed digits), an exponent
    // outside that range, as the platform's standard description of a double writes it.
    const double magnitude = std::fabs(value);
    const bool fixed = std::isfinite(value) && (value == 0.0 || (magnitude >= 1e-4 && magnitude <= 9007199254740992.0));
    const auto [end, error] = std::to_chars(
        buffer, buffer + sizeof buffer, value, fixed ? std::chars_format::fixed : std::chars_format::scientific);
    QString text = QString::fromLatin1(buffer, error == std::errc() ? end - buffer : 0);
    if (fixed && !text.contains(QLatin1Char('.')))
        text += QStringLiteral(".0");
    return text;
}

QString formatNumberWithError(double value, double error, char form, int precision)
{
    return formatNumber(value, form, precision) + QStringLiteral(" \u00B1 ") + formatNumber(error, form, precision);
}

bool decimalTextOverflows(std::string_view text)
{
    std::size_t i = 0;
    if (i < text.size() && text[i] == '-')
        ++i;
    long long magnitude = 0;
    bool seenNonZero = false;
    bool afterPoint = false;
    for (; i < text.size() && text[i] != 'e' && text[i] != 'E'; ++i) {
        const char c = text[i];
        if (c == '.') {
            afterPoint = true;
        } else if (!seenNonZero) {
            if (afterPoint)
                --magnitude;
            seenNonZero = c != '0';
        } else if (!afterPoint) {
            ++magnitude;
        }
    }
    long long exponent = 0;
    if (i + 1 < text.size()) {
        const std::string_view digits = text.substr(i + 1);
        const bool negative = digits.front() == '-';
        const std::size_t from = (negative || digits.front() == '+') ? 1 : 0;
        if (std::from_chars(digits.data() + from, digits.data() + digits.size(), exponent).ec != std::errc())
            exponent = 1000000; // beyond any double either way
        if (negative)
            exponent = -exponent;
    }
    return magnitude + exponent > 0;
}

std::optional<double> parseNumber(QStringView text)
{
    // from_chars refuses a leading "+" and reads only ASCII; anything else cannot be a number.
    char buffer[128];
    qsizetype length = 0;
    qsizetype start = 0;
    if (!text.isEmpty() && text.front() == QLatin1Char('+'))
        start = 1;
    if (text.size() - start <= 0 || text.size() - start >= qsizetype(sizeof buffer))
        return std::nullopt;
    for (qsizetype i = start; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c > 0x7F)
            return std::nullopt;
        buffer[length++] = static_cast<char>(c);
    }
    if (start == 1 && (buffer[0] == '-' || buffer[0] == '+'))
        return std::nullopt;
    double value = 0.0;
    const auto [end, ec] = std::from_chars(buffer, buffer + length, value);
    // Out-of-range texts read as the infinity or zero they round to ("1e999", "1e-999"), as
    // the C library does; the callers judge finiteness themselves.
    if (ec == std::errc::result_out_of_range && end == buffer + length) {
        const bool negative = buffer[0] == '-';
        if (decimalTextOverflows(std::string_view(buffer, static_cast<std::size_t>(length))))
            return negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
        return negative ? -0.0 : 0.0;
    }
    if (ec != std::errc() || end != buffer + length)
        return std::nullopt;
    return value;
}

// std::from_chars reads hexadecimal digits without their "0x" prefix.
std::optional<double> parseHexadecimalNumber(QStringView text)
{
    const bool negative = text.startsWith(QLatin1Char('-'));
    QStringView rest = text.sliced(negative || text.startsWith(QLatin1Char('+')) ? 1 : 0);
    if (!rest.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        return std::nullopt;
    const QByteArray digits = rest.sliced(2).toLatin1();
    if (digits.isEmpty() || digits.front() == '-' || digits.front() == '+')
        return std::nullopt;
    double value = 0.0;
    const auto [end, ec] = std::from_chars(digits.cbegin(), digits.cend(), value, std::chars_format::hex);
    if (ec != std::errc() || end != digits.cend())
        return std::nullopt;
    return negative ? -value : value;
}

} // namespace korvane::model
