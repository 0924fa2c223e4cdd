// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtCore/QString>

namespace korvane::model {

/// The text C's "%.<precision>g" gives in the C locale, whatever the process locale:
/// formatG(1234567, 6) is "1.23457e+06", formatG(0.1, 6) is "0.1", infinity is "inf".
QString formatG(double value, int precision);

} // namespace korvane::model
