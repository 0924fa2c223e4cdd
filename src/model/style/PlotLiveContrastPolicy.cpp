// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/style/PlotLiveContrastPolicy.h"

#include <algorithm>
#include <cmath>

namespace korvane::model::PlotLiveContrastPolicy {

namespace {

double linearizedSrgbComponent(double component)
{
    const double c = std::isnan(component) ? 0.0 : std::clamp(component, 0.0, 1.0);
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

} // namespace

double relativeLuminance(const CodableColor &color)
{
    return 0.2126 * linearizedSrgbComponent(color.r) + 0.7152 * linearizedSrgbComponent(color.g)
        + 0.0722 * linearizedSrgbComponent(color.b);
}

} // namespace korvane::model::PlotLiveContrastPolicy
