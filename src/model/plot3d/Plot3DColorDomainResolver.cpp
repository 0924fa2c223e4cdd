// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/plot3d/Plot3DColorDomainResolver.h"

#include <cmath>

namespace korvane::model::Plot3DColorDomainResolver {

std::optional<Plot3DClosedRange> finiteRange(const QList<double> &values, bool padDegenerate)
{
    std::optional<Plot3DClosedRange> range;
    for (const double value : values) {
        if (!std::isfinite(value))
            continue;
        if (!range)
            range = Plot3DClosedRange {value, value};
        range->lower = std::min(range->lower, value);
        range->upper = std::max(range->upper, value);
    }
    if (range && padDegenerate && range->lower == range->upper) {
        const double pad = std::max(0.05 * std::abs(range->lower), 1.0);
        range = Plot3DClosedRange {range->lower - pad, range->upper + pad};
    }
    return range;
}

std::optional<Plot3DClosedRange> resolve(AnimatedFieldColorRangeMode mode, std::optional<double> manualMin,
    std::optional<double> manualMax, const std::optional<Plot3DClosedRange> &globalDomain, const QList<double> &values)
{
    const std::optional<Plot3DClosedRange> own = finiteRange(values, true);
    const std::optional<Plot3DClosedRange> base = globalDomain ? globalDomain : own;
    switch (mode) {
    case AnimatedFieldColorRangeMode::global:
        return base;
    case AnimatedFieldColorRangeMode::perFrame:
        return own ? own : globalDomain;
    case AnimatedFieldColorRangeMode::manual:
        break;
    }
    const bool usableMin = manualMin && std::isfinite(*manualMin);
    const bool usableMax = manualMax && std::isfinite(*manualMax);
    if (!base && (!usableMin || !usableMax))
        return std::nullopt;
    const double lower = usableMin ? *manualMin : (base ? base->lower : 0.0);
    const double upper = usableMax ? *manualMax : (base ? base->upper : 0.0);
    if (lower < upper)
        return Plot3DClosedRange {lower, upper};
    return base;
}

} // namespace korvane::model::Plot3DColorDomainResolver
