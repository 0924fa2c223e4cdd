// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/style/HsbColor.h"

#include <algorithm>
#include <cmath>

namespace korvane::model {

namespace {

double hsbUnit(double channel)
{
    return std::isnan(channel) ? 0.0 : std::clamp(channel, 0.0, 1.0);
}

} // namespace

HsbColor HsbColor::fromRgb(const CodableColor &color)
{
    const double r = hsbUnit(color.r), g = hsbUnit(color.g), b = hsbUnit(color.b);
    const double top = std::max({r, g, b});
    const double span = top - std::min({r, g, b});
    double sextant = 0.0;
    if (span > 0.0) {
        if (top == r)
            sextant = std::fmod((g - b) / span + 6.0, 6.0);
        else if (top == g)
            sextant = (b - r) / span + 2.0;
        else
            sextant = (r - g) / span + 4.0;
    }
    return {sextant / 6.0, top > 0.0 ? span / top : 0.0, top, color.a};
}

CodableColor HsbColor::toRgb() const
{
    double h = std::fmod(std::isfinite(hue) ? hue : 0.0, 1.0);
    if (h < 0.0)
        h += 1.0;
    const double s = hsbUnit(saturation);
    const double v = hsbUnit(brightness);
    const double sextant = h * 6.0;
    const auto channel = [&](double n) {
        const double k = std::fmod(n + sextant, 6.0);
        return v - v * s * std::clamp(std::min(k, 4.0 - k), 0.0, 1.0);
    };
    return {channel(5.0), channel(3.0), channel(1.0), alpha};
}

} // namespace korvane::model
