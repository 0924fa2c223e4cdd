// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/text/NumberFormat.h"

#include <charconv>

namespace korvane::model {

QString formatG(double value, int precision)
{
    // to_chars in general form with a precision is defined as printf's %.*g in the C locale.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, precision);
    return QString::fromLatin1(buffer, result.ptr - buffer);
}

} // namespace korvane::model
