// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtCore/QStringView>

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
/// exponent. Holds its own copy of the locale, so each thread may use a reader of its own.
class LocaleNumberReader
{
public:
    explicit LocaleNumberReader(const QLocale &locale);
    ~LocaleNumberReader();

    /// Whether the UTF-8 text could be such a number at all: it has a digit and nothing but
    /// digits and the locale's number symbols. Lets callers skip the costly reading for words.
    bool mayRead(std::string_view text) const;
    std::optional<double> read(QStringView text) const;

private:
    std::unique_ptr<QLocale> m_locale;
    std::array<bool, 128> m_numberCharacters {};
    std::u32string m_otherSymbols; // the locale's symbols beyond ASCII
};

} // namespace korvane::io
