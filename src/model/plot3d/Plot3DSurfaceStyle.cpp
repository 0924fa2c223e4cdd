// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/plot3d/Plot3DSurfaceStyle.h"

#include "model/heatmap/HeatMapColorScheme.h"
#include "model/style/NamedColor.h"

#include <algorithm>

namespace korvane::model {

namespace {

QList<CodableColor> surfaceStyleList(std::initializer_list<std::array<double, 3>> components)
{
    QList<CodableColor> colors;
    for (const auto &[red, green, blue] : components)
        colors.append({red, green, blue, 1.0});
    return colors;
}

QList<CodableColor> surfaceStyleSamples(HeatMapColorScheme scheme)
{
    QList<CodableColor> colors;
    for (int i = 0; i <= 7; ++i)
        colors.append(heatMapColor(scheme, std::min(i / 7.0, 1.0)));
    return colors;
}

} // namespace

QList<CodableColor> surfaceStyleColors(Plot3DSurfaceStyle style)
{
    switch (style) {
    case Plot3DSurfaceStyle::heightBased:
        return {namedColor(NamedColor::blue), namedColor(NamedColor::green), namedColor(NamedColor::yellow),
            namedColor(NamedColor::orange), namedColor(NamedColor::red)};
    case Plot3DSurfaceStyle::viridis:
        return surfaceStyleList(
            {{0.267, 0.005, 0.329}, {0.283, 0.141, 0.458}, {0.254, 0.265, 0.53}, {0.207, 0.372, 0.553},
                {0.164, 0.471, 0.558}, {0.128, 0.567, 0.551}, {0.267, 0.749, 0.441}, {0.993, 0.906, 0.144}});
    case Plot3DSurfaceStyle::plasma:
        return surfaceStyleSamples(HeatMapColorScheme::plasma);
    case Plot3DSurfaceStyle::inferno:
        return surfaceStyleSamples(HeatMapColorScheme::inferno);
    case Plot3DSurfaceStyle::cividis:
        return surfaceStyleList({{0, 0.135, 0.304}, {0.165, 0.26, 0.424}, {0.337, 0.393, 0.455}, {0.506, 0.523, 0.454},
            {0.681, 0.659, 0.435}, {0.865, 0.811, 0.337}, {0.996, 0.909, 0.218}});
    case Plot3DSurfaceStyle::rainbow:
        return surfaceStyleList({{0.5, 0, 0.75}, {0.19, 0, 0.86}, {0, 0.45, 1}, {0, 0.86, 0.86}, {0.1, 0.92, 0.16},
            {1, 0.92, 0}, {1, 0.45, 0}, {0.9, 0, 0}});
    case Plot3DSurfaceStyle::jet:
        return surfaceStyleList(
            {{0, 0, 0.5}, {0, 0, 1}, {0, 0.5, 1}, {0, 1, 1}, {0.5, 1, 0.5}, {1, 1, 0}, {1, 0.45, 0}, {0.5, 0, 0}});
    case Plot3DSurfaceStyle::hot:
        return surfaceStyleList({{0.02, 0, 0}, {0.28, 0, 0}, {0.62, 0, 0}, {0.95, 0.18, 0}, {1, 0.48, 0},
            {1, 0.78, 0.16}, {1, 0.94, 0.58}, {1, 1, 1}});
    case Plot3DSurfaceStyle::sunsetDark:
        return surfaceStyleList({{0.05, 0.04, 0.2}, {0.18, 0.07, 0.32}, {0.38, 0.1, 0.4}, {0.63, 0.17, 0.36},
            {0.86, 0.3, 0.24}, {0.98, 0.52, 0.16}, {1, 0.76, 0.28}, {1, 0.95, 0.64}});
    case Plot3DSurfaceStyle::coolWarm:
        return surfaceStyleSamples(HeatMapColorScheme::coolWarm);
    case Plot3DSurfaceStyle::okabeIto:
        return surfaceStyleList({{0, 0.447, 0.698}, {0.337, 0.706, 0.914}, {0, 0.62, 0.451}, {0.941, 0.894, 0.259},
            {0.902, 0.624, 0}, {0.835, 0.369, 0}, {0.8, 0.475, 0.655}});
    case Plot3DSurfaceStyle::blue:
        return {namedColor(NamedColor::blue)};
    case Plot3DSurfaceStyle::teal:
        return {namedColor(NamedColor::teal)};
    case Plot3DSurfaceStyle::orange:
        return {namedColor(NamedColor::orange)};
    case Plot3DSurfaceStyle::graphite:
        return {namedColor(NamedColor::gray)};
    }
    return {};
}

} // namespace korvane::model
