// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtCore/QString>

namespace korvane::model {

/// The text printf writes for "%.<precision><form>" with @p form 'f', 'e' or 'g', in the C
/// locale whatever the process locale (a point as decimal separator, a two-digit exponent as
/// in 1.23e-04, "nan", "inf" and "-inf" for non-finite values).
QString formatNumber(double value, char form, int precision);

/// The shortest decimal text that reads back as the same double; a whole number keeps one
/// decimal zero ("1000.0"), as the default text form of a double does.
QString formatShortest(double value);

/// "<value> ± <error>", both numbers formatted as formatNumber does.
QString formatNumberWithError(double value, double error, char form, int precision);

} // namespace korvane::model
