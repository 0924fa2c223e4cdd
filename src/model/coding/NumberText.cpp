// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/coding/NumberText.h"

#include <charconv>
#include <limits>
#include <string_view>
#include <system_error>

namespace korvane::model {

namespace {

// Whether a syntactically valid decimal text that from_chars found out of range is too large
// (true) or too small (false): the sign of its decimal exponent decides.
bool overflows(std::string_view text)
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

} // namespace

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
        if (overflows(std::string_view(buffer, static_cast<std::size_t>(length))))
            return negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
        return negative ? -0.0 : 0.0;
    }
    if (ec != std::errc() || end != buffer + length)
        return std::nullopt;
    return value;
}

} // namespace korvane::model
