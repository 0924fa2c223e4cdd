// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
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

/// Reads numbers written with one locale's decimal separator, grouping separators and
/// exponent, exactly as QLocale::toDouble reads them. Plain forms (sign, digits, the decimal
/// separator, digits, exponent) take a fast exact path; grouped numbers and other scripts take
/// the locale's own reading. Holds its own copy of the locale, so each thread may use a reader
/// of its own.
class LocaleNumberReader
{
public:
    explicit LocaleNumberReader(const QLocale &locale);
    LocaleNumberReader(const LocaleNumberReader &other);
    ~LocaleNumberReader();

    /// Reads the whole UTF-8 text; false when the locale reads no number in it.
    bool read(std::string_view text, double &value) const;
    std::optional<double> read(std::string_view text) const
    {
        double value = 0.0;
        if (read(text, value))
            return value;
        return std::nullopt;
    }

    /// Whether the UTF-8 text could be such a number at all: it has a digit and nothing but
    /// digits and the locale's number symbols. Lets callers skip the costly reading for words.
    bool mayRead(std::string_view text) const;

private:
    std::unique_ptr<QLocale> m_locale;
    // The decimal separator when it is one ASCII character other than a full stop, else 0:
    // then plain forms read as C numbers with the separator swapped.
    char m_separator = 0;
    bool m_minus = false; // the locale's signs and exponent are the ASCII ones
    bool m_plus = false;
    bool m_exponent = false;
    std::array<bool, 128> m_numberCharacters {};
    std::u32string m_otherSymbols; // the locale's symbols beyond ASCII
};

} // namespace korvane::io
