// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/coding/StoredEnum.h"
#include "model/style/CodableColor.h"

#include <QtCore/QList>

namespace korvane::model {

/// The categorical colour palettes of the pie, donut, stacked-bar and distribution charts,
/// stored as the case name.
enum class ChartPalette {
    modern,
    scientificMuted,
    pastel,
    vivid,
    grayscale,
    colorblindSafe,
    okabeIto,
    paulTolBright,
    paulTolMuted,
    paulTolVibrant,
    tableauColorBlind10,
};

template <> struct StoredEnum<ChartPalette>
{
    static constexpr const char *name = "ChartPalette";
    static constexpr EnumText<ChartPalette> texts[] = {
        {ChartPalette::modern, "modern"},
        {ChartPalette::scientificMuted, "scientificMuted"},
        {ChartPalette::pastel, "pastel"},
        {ChartPalette::vivid, "vivid"},
        {ChartPalette::grayscale, "grayscale"},
        {ChartPalette::colorblindSafe, "colorblindSafe"},
        {ChartPalette::okabeIto, "okabeIto"},
        {ChartPalette::paulTolBright, "paulTolBright"},
        {ChartPalette::paulTolMuted, "paulTolMuted"},
        {ChartPalette::paulTolVibrant, "paulTolVibrant"},
        {ChartPalette::tableauColorBlind10, "tableauColorBlind10"},
    };
    static constexpr EnumText<ChartPalette> titles[] = {
        {ChartPalette::modern, "Modern"},
        {ChartPalette::scientificMuted, "Scientific"},
        {ChartPalette::pastel, "Pastel"},
        {ChartPalette::vivid, "Vivid"},
        {ChartPalette::grayscale, "Grayscale"},
        {ChartPalette::colorblindSafe, "Colorblind Safe"},
        {ChartPalette::okabeIto, "Okabe-Ito"},
        {ChartPalette::paulTolBright, "Paul Tol Bright"},
        {ChartPalette::paulTolMuted, "Paul Tol Muted"},
        {ChartPalette::paulTolVibrant, "Paul Tol Vibrant"},
        {ChartPalette::tableauColorBlind10, "Tableau Color Blind 10"},
    };
};

/// @p count opaque group colours of @p palette: its list from the start, repeated from its
/// first colour when the count exceeds it; empty for a count of 0 or less.
QList<CodableColor> distributionColors(ChartPalette palette, int count);

} // namespace korvane::model
