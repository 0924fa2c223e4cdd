// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/text/FigureNumeralFormat.h"

#include "model/text/NumberText.h"

#include <cmath>

namespace korvane::model {

std::optional<double> FigureNumeralFormat::parseNumber(QStringView text)
{
    QString typed = text.trimmed().toString();
    typed.replace(QLatin1Char(','), QLatin1Char('.'));
    std::optional<double> value = parseHexadecimalNumber(typed);
    if (!value)
        value = model::parseNumber(typed);
    if (!value || !std::isfinite(*value))
        return std::nullopt;
    return value;
}

} // namespace korvane::model
