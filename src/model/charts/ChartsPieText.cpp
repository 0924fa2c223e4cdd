// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/charts/ChartsPieText.h"

#include "model/style/PlotLiveContrastPolicy.h"

namespace korvane::model::ChartsPieText {

namespace {

/// @p top laid over the opaque @p base with the top's own opacity.
CodableColor pieLabelComposite(const CodableColor &top, const CodableColor &base)
{
    const auto mix = [&](double channel, double baseChannel) { return top.a * channel + (1.0 - top.a) * baseChannel; };
    return {mix(top.r, base.r), mix(top.g, base.g), mix(top.b, base.b), 1.0};
}

} // namespace

bool prefersLightLabel(const CodableColor &fill, const CodableColor &panelBackground, ColorScheme colorScheme)
{
    const CodableColor base
        = colorScheme == ColorScheme::dark ? CodableColor {0.1, 0.1, 0.11, 1.0} : CodableColor {1.0, 1.0, 1.0, 1.0};
    const CodableColor seen = pieLabelComposite(fill, pieLabelComposite(panelBackground, base));
    return PlotLiveContrastPolicy::relativeLuminance(seen) < 0.4;
}

CodableColor darkLabelInk()
{
    return {0.08, 0.08, 0.09, 0.86};
}

} // namespace korvane::model::ChartsPieText
