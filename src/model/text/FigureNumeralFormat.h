// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtCore/QString>

#include <optional>

namespace korvane::model {

/// The numerals of figures and of typed numbers, the same whatever the user's region.
namespace FigureNumeralFormat {

/// A typed number read leniently: white space and line breaks trimmed, every "," read as ".",
/// then the whole rest as the C library reads a number in the C locale (decimal, or
/// hexadecimal with its "0x" prefix). None when anything is left over, or the value is not
/// finite ("inf", "nan", "1e400").
std::optional<double> parseNumber(QStringView text);

} // namespace FigureNumeralFormat

} // namespace korvane::model
