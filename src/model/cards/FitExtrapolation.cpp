// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/cards/FitExtrapolation.h"

#include "model/text/NumberText.h"

#include <cmath>

namespace korvane::model {

std::optional<double> extrapolatedLinearBound(const QString &text, bool enabled)
{
    if (!enabled)
        return std::nullopt;
    std::optional<double> exponent = parseNumber(text);
    if (!exponent)
        exponent = parseHexadecimalNumber(text);
    // "-inf" would otherwise give a bound of 0, which no log axis can draw.
    if (!exponent || !std::isfinite(*exponent))
        return std::nullopt;
    const double value = std::pow(10.0, *exponent);
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

FitExtrapolation FitExtrapolation::independent(bool enabled, const QString &minText, const QString &maxText)
{
    return {extrapolatedLinearBound(minText, enabled), extrapolatedLinearBound(maxText, enabled)};
}

FitExtrapolation FitExtrapolation::paired(bool enabled, const QString &minText, const QString &maxText)
{
    FitExtrapolation bounds = independent(enabled, minText, maxText);
    if (!bounds.lower || !bounds.upper)
        return {};
    return bounds;
}

} // namespace korvane::model
