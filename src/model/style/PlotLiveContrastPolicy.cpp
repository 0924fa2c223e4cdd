// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/style/PlotLiveContrastPolicy.h"

#include <algorithm>
#include <cmath>

namespace korvane::model::PlotLiveContrastPolicy {

namespace {

double unitComponent(double component)
{
    return std::isnan(component) ? 0.0 : std::clamp(component, 0.0, 1.0);
}

double linearizedSrgbComponent(double component)
{
    const double c = unitComponent(component);
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

struct RoleGreys
{
    double minimum;
    CodableColor onDark;
    CodableColor onLight;
};

RoleGreys greys(Role role)
{
    switch (role) {
    case Role::text:
        return {4.5, {0.92, 0.94, 0.88, 1}, {0.08, 0.08, 0.07, 1}};
    case Role::line:
        return {3.0, {0.72, 0.76, 0.68, 1}, {0.18, 0.18, 0.16, 1}};
    case Role::minorLine:
        return {2.0, {0.50, 0.54, 0.47, 1}, {0.38, 0.38, 0.34, 1}};
    case Role::hairline:
        break;
    }
    return {1.6, {0.40, 0.43, 0.38, 1}, {0.52, 0.52, 0.47, 1}};
}

} // namespace

double minimumContrast(Role role)
{
    return greys(role).minimum;
}

double relativeLuminance(const CodableColor &color)
{
    return 0.2126 * linearizedSrgbComponent(color.r) + 0.7152 * linearizedSrgbComponent(color.g)
        + 0.0722 * linearizedSrgbComponent(color.b);
}

CodableColor composited(const CodableColor &foreground, const CodableColor &background)
{
    const double alpha = unitComponent(foreground.a);
    const auto mix = [alpha](double f, double b) { return unitComponent(f) * alpha + unitComponent(b) * (1 - alpha); };
    return {mix(foreground.r, background.r), mix(foreground.g, background.g), mix(foreground.b, background.b), 1};
}

double contrastRatio(const CodableColor &foreground, const CodableColor &background)
{
    const CodableColor opaqueBackground
        = background.a < 1 ? composited(background, CodableColor {1, 1, 1, 1}) : background;
    const double l1 = relativeLuminance(composited(foreground, opaqueBackground));
    const double l2 = relativeLuminance(opaqueBackground);
    return (std::max(l1, l2) + 0.05) / (std::min(l1, l2) + 0.05);
}

CodableColor resolvedColor(const CodableColor &requested, const CodableColor &background, Role role)
{
    const RoleGreys rule = greys(role);
    if (contrastRatio(requested, background) >= rule.minimum)
        return requested;
    const bool isDark = relativeLuminance(background) < 0.5;
    const CodableColor grey = isDark ? rule.onDark : rule.onLight;
    if (contrastRatio(grey, background) >= rule.minimum)
        return grey;
    return isDark ? CodableColor {1, 1, 1, 1} : CodableColor {0, 0, 0, 1};
}

} // namespace korvane::model::PlotLiveContrastPolicy
