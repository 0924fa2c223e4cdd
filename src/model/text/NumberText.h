// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

// Numbers as text: always the C rules (a point as decimal separator), whatever the process
// locale, which the application sets from the user's environment.

#include <QtCore/QString>

#include <optional>
#include <string_view>

namespace korvane::model {

/// The text printf writes for "%.<precision><form>" with @p form 'f', 'e' or 'g', in the C
/// locale whatever the process locale (a point as decimal separator, a two-digit exponent as
/// in 1.23e-04, "nan", "inf" and "-inf" for non-finite values).
QString formatNumber(double value, char form, int precision);

/// The shortest decimal text that reads back as the same double, as the default text form of
/// a double writes it: fixed notation from 1e-4 to 2^53 in magnitude, a whole number keeping
/// one decimal zero ("1000.0", "0.0001", "-0.0"), otherwise an exponent ("1e-05", "1e+16").
QString formatShortest(double value);

/// "<value> ± <error>", both numbers formatted as formatNumber does.
QString formatNumberWithError(double value, double error, char form, int precision);

/// The whole of @p text read as a floating-point number (optional sign, decimal or exponent
/// form, "inf", "nan"); none when anything else is in it, blanks included. Out-of-range texts
/// read as the infinity or zero they round to, as the C library reads them.
std::optional<double> parseNumber(QStringView text);

/// The whole of @p text read as a hexadecimal floating-point number with its "0x" prefix and
/// optional sign and power-of-two exponent ("0x1p6", "-0x1.8p-1"); none for anything else.
std::optional<double> parseHexadecimalNumber(QStringView text);

/// For a syntactically valid decimal text that is out of the range of a double: whether it is
/// too large (true) rather than too small (false). The sign of its decimal exponent decides.
bool decimalTextOverflows(std::string_view text);

} // namespace korvane::model
