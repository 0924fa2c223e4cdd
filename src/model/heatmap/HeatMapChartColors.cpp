// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/heatmap/HeatMapChartColors.h"

#include "model/export/ExportArtifactPolicy.h"

namespace korvane::model {

namespace {

// A background this faint counts as none.
constexpr double visibleOpacity = 0.05;

} // namespace

bool HeatMapChartColors::usesPaperExportColors() const
{
    return isExport && (!exportConfig || exportConfig->appearanceMode != ExportAppearanceMode::dark);
}

PlotLiveContrastPolicy::Context HeatMapChartColors::structuralContrastContext() const
{
    return usesPaperExportColors() ? PlotLiveContrastPolicy::Context::paper : PlotLiveContrastPolicy::Context::live;
}

CodableColor HeatMapChartColors::liveStructuralBackgroundColorData() const
{
    if (cardBackground.a > visibleOpacity)
        return cardBackground;
    if (isExport && exportBackgroundOverride)
        return *exportBackgroundOverride;
    return colorScheme == ColorScheme::dark ? ExportArtifactPolicy::liveDarkBackground()
                                            : ExportArtifactPolicy::paperBackground();
}

CodableColor HeatMapChartColors::plotAreaBackgroundColor() const
{
    if (cardBackground.a > visibleOpacity)
        return cardBackground;
    if (isExport) {
        return exportConfig ? ExportAppearanceResolver::resolve(exportConfig->appearanceMode).canvasBackground
                            : ExportArtifactPolicy::paperBackground();
    }
    return liveStructuralBackgroundColorData();
}

CodableColor HeatMapChartColors::exportSurfaceBackgroundColor() const
{
    if (exportBackgroundOverride)
        return *exportBackgroundOverride;
    return exportConfig ? ExportAppearanceResolver::resolve(exportConfig->appearanceMode).canvasBackground
                        : ExportArtifactPolicy::paperBackground();
}

CodableColor HeatMapChartColors::structuralColor(PlotLiveContrastPolicy::Role role, const CodableColor &requested) const
{
    const CodableColor start = usesPaperExportColors() ? ExportArtifactPolicy::paperForeground() : requested;
    if (structuralContrastContext() == PlotLiveContrastPolicy::Context::paper)
        return start;
    return PlotLiveContrastPolicy::resolvedColor(start, liveStructuralBackgroundColorData(), role);
}

CodableColor HeatMapChartColors::readableLiveTextColor(const CodableColor &requested) const
{
    return PlotLiveContrastPolicy::resolvedColor(
        requested, liveStructuralBackgroundColorData(), PlotLiveContrastPolicy::Role::text);
}

CodableColor HeatMapChartColors::liveLegendBorderColor() const
{
    CodableColor color = structuralColor(PlotLiveContrastPolicy::Role::line, cardBorder);
    color.a *= colorScheme == ColorScheme::dark ? 0.24 : 0.18;
    return color;
}

CodableColor HeatMapChartColors::exportSafeLabelColor(const CodableColor &color) const
{
    if (!isExport)
        return color;
    const double luma = 0.299 * color.r + 0.587 * color.g + 0.114 * color.b;
    return color.a > 0.01 && luma > 0.92 ? ExportArtifactPolicy::paperForeground() : color;
}

} // namespace korvane::model
