// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/coding/StoredEnum.h"
#include "model/style/CodableColor.h"

#include <QtCore/QList>

#include <array>

namespace korvane::model {

/// The colour styles of 3D surfaces, scalar point colours, line gradients and colour bars.
/// The stored text is also the style's title.
enum class Plot3DSurfaceStyle {
    heightBased,
    viridis,
    plasma,
    inferno,
    cividis,
    rainbow,
    jet,
    hot,
    sunsetDark,
    coolWarm,
    okabeIto,
    blue,
    teal,
    orange,
    graphite,
};

inline constexpr std::array<Plot3DSurfaceStyle, 15> allPlot3DSurfaceStyles {Plot3DSurfaceStyle::heightBased,
    Plot3DSurfaceStyle::viridis, Plot3DSurfaceStyle::plasma, Plot3DSurfaceStyle::inferno, Plot3DSurfaceStyle::cividis,
    Plot3DSurfaceStyle::rainbow, Plot3DSurfaceStyle::jet, Plot3DSurfaceStyle::hot, Plot3DSurfaceStyle::sunsetDark,
    Plot3DSurfaceStyle::coolWarm, Plot3DSurfaceStyle::okabeIto, Plot3DSurfaceStyle::blue, Plot3DSurfaceStyle::teal,
    Plot3DSurfaceStyle::orange, Plot3DSurfaceStyle::graphite};

template <> struct StoredEnum<Plot3DSurfaceStyle>
{
    static constexpr const char *name = "Plot3DSurfaceStyle";
    static constexpr EnumText<Plot3DSurfaceStyle> texts[] = {
        {Plot3DSurfaceStyle::heightBased, "Height"},
        {Plot3DSurfaceStyle::viridis, "Viridis"},
        {Plot3DSurfaceStyle::plasma, "Plasma"},
        {Plot3DSurfaceStyle::inferno, "Inferno"},
        {Plot3DSurfaceStyle::cividis, "Cividis"},
        {Plot3DSurfaceStyle::rainbow, "Rainbow"},
        {Plot3DSurfaceStyle::jet, "Jet"},
        {Plot3DSurfaceStyle::hot, "Hot"},
        {Plot3DSurfaceStyle::sunsetDark, "Sunset Dark"},
        {Plot3DSurfaceStyle::coolWarm, "Cool-Warm"},
        {Plot3DSurfaceStyle::okabeIto, "Okabe-Ito"},
        {Plot3DSurfaceStyle::blue, "Blue"},
        {Plot3DSurfaceStyle::teal, "Teal"},
        {Plot3DSurfaceStyle::orange, "Orange"},
        {Plot3DSurfaceStyle::graphite, "Graphite"},
    };
};

/// The style's palette from the low to the high end of the colour range: fixed lists, eight
/// samples of a colour function, or the one colour of a single-colour style.
QList<CodableColor> surfaceStyleColors(Plot3DSurfaceStyle style);

} // namespace korvane::model
