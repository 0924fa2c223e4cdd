// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtCore/QStringView>

#include <optional>
#include <string_view>

class QLocale;

namespace korvane::io {

/// Reads UTF-8 text as a number the way the C library's strtod does in the C locale, whatever
/// the process locale: an optional sign, decimal or hexadecimal floating point with an optional
/// exponent, or the infinity and not-a-number words in any letter case. The whole text must be
/// the number and it must not begin with whitespace. Out-of-range values read as strtod gives
/// them (infinity, or zero and subnormals). Thread-safe.
bool readCLocaleNumber(std::string_view text, double &value);
inline std::optional<double> readCLocaleNumber(std::string_view text)
{
    double value = 0.0;
    if (readCLocaleNumber(text, value))
        return value;
    return std::nullopt;
}

/// Reads text as a number written in the given locale: its decimal separator, grouping
/// separators and exponent. Thread-safe on a locale each caller owns.
std::optional<double> readLocaleNumber(QStringView text, const QLocale &locale);

/// Whether readLocaleNumber could accept the UTF-8 text at all: it needs a digit, ASCII or the
/// locale's own. Lets callers skip the costly conversion for plain words.
bool mayBeLocaleNumber(std::string_view text);

} // namespace korvane::io
