// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

// Reading numbers typed or stored as text: always the C rules (a point as decimal
// separator), whatever the process locale.

#include <QtCore/QString>

#include <optional>

namespace korvane::model {

/// The whole of @p text read as a floating-point number (optional sign, decimal or exponent
/// form, "inf", "nan"); none when anything else is in it, blanks included.
std::optional<double> parseNumber(QStringView text);

} // namespace korvane::model
