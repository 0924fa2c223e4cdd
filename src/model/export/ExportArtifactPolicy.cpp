// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/export/ExportArtifactPolicy.h"

#include "model/style/NamedColor.h"

namespace korvane::model::ExportArtifactPolicy {

namespace {

constexpr CodableColor white {1.0, 1.0, 1.0, 1.0};
constexpr CodableColor black {0.0, 0.0, 0.0, 1.0};

constexpr CodableColor withAlpha(CodableColor color, double alpha)
{
    color.a = alpha;
    return color;
}

} // namespace

CodableColor paperBackground()
{
    return white;
}

CodableColor paperForeground()
{
    return black;
}

CodableColor highContrastLightForeground()
{
    return white;
}

CodableColor paperSecondaryForeground()
{
    return withAlpha(black, 0.58);
}

CodableColor paperSubtleStroke()
{
    return withAlpha(black, 0.12);
}

CodableColor paperLegendBackground()
{
    return white;
}

CodableColor paperLegendBorder()
{
    return namedColor(NamedColor::gray);
}

CodableColor paperLegendText()
{
    return black;
}

CodableColor liveDarkBackground()
{
    return {0.1, 0.1, 0.11, 1.0};
}

CodableColor liveDarkBoardBackground()
{
    return {26.0 / 255.0, 27.0 / 255.0, 25.0 / 255.0, 1.0};
}

CodableColor livePanelSurface()
{
    return {0.14, 0.14, 0.15, 1.0};
}

CodableColor livePanelStroke()
{
    return withAlpha(white, 0.16);
}

CodableColor livePrimaryForeground()
{
    return withAlpha(white, 0.92);
}

CodableColor liveSecondaryForeground()
{
    return withAlpha(white, 0.64);
}

CodableColor liveDarkNetworkSurface()
{
    return {0.006, 0.008, 0.014, 1.0};
}

CodableColor xyDarkLegendBackground()
{
    return withAlpha(liveDarkBackground(), 0.94);
}

CodableColor xyDarkLegendBorder()
{
    return withAlpha(white, 0.24);
}

CodableColor xyDarkLegendText()
{
    return {0.92, 0.94, 0.88, 1.0};
}

CodableColor plot3DPaperAxis()
{
    return paperForeground();
}

CodableColor plot3DPaperBorder()
{
    return paperForeground();
}

CodableColor plot3DPaperColorbarText()
{
    return paperForeground();
}

CodableColor plot3DPaperReadableDarkFallback()
{
    return {0.08, 0.09, 0.11, 1.0};
}

} // namespace korvane::model::ExportArtifactPolicy
