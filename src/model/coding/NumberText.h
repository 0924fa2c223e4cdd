// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

// Numbers as text for documents, result texts and typed fields: always the C rules (a point
// as decimal separator), whatever the process locale.

#include <QtCore/QString>

#include <optional>

namespace korvane::model {

/// @p value as C's printf would write it with "%.<precision><conversion>", where
/// @p conversion is 'f', 'e' or 'g'.
QString formatNumber(double value, char conversion, int precision);

/// The whole of @p text read as a floating-point number (optional sign, decimal or exponent
/// form, "inf", "nan"); none when anything else is in it, blanks included.
std::optional<double> parseNumber(QStringView text);

} // namespace korvane::model
