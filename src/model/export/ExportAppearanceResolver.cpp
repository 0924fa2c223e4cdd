// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/export/ExportAppearanceResolver.h"

#include "model/export/ExportArtifactPolicy.h"
#include "model/export/ExportConfig.h"

#include <cmath>

namespace korvane::model::ExportAppearanceResolver {

namespace {

namespace Policy = ExportArtifactPolicy;

constexpr CodableColor clear {0.0, 0.0, 0.0, 0.0};

// Each channel on its own, bounds inclusive: not a distance. NaN never matches.
bool colorsMatch(const CodableColor &a, const CodableColor &b, double tolerance = 0.006)
{
    const auto near = [tolerance](double x, double y) { return std::fabs(x - y) <= tolerance; };
    return near(a.r, b.r) && near(a.g, b.g) && near(a.b, b.b) && near(a.a, b.a);
}

} // namespace

ResolvedExportAppearance resolve(ExportAppearanceMode mode)
{
    ResolvedExportAppearance resolved;
    resolved.mode = mode;
    switch (mode) {
    case ExportAppearanceMode::paper:
        resolved.canvasBackground = Policy::paperBackground();
        resolved.boardBackground = Policy::paperBackground();
        resolved.panelSurface = Policy::paperBackground();
        resolved.panelStroke = Policy::paperSubtleStroke();
        resolved.primaryForeground = Policy::paperForeground();
        resolved.secondaryForeground = Policy::paperSecondaryForeground();
        resolved.networkExportBackground = Policy::paperBackground();
        resolved.networkSurface = Policy::paperBackground();
        resolved.networkStroke = Policy::paperSubtleStroke();
        resolved.colorScheme = ColorScheme::light;
        resolved.trimBackground = ExportTrimBackground::color(255, 255, 255, 255);
        resolved.legendBackground = Policy::paperLegendBackground();
        resolved.legendBorder = Policy::paperLegendBorder();
        resolved.legendText = Policy::paperLegendText();
        resolved.colorbarBackground = Policy::paperBackground();
        break;
    case ExportAppearanceMode::dark:
        resolved.canvasBackground = Policy::liveDarkBackground();
        resolved.boardBackground = Policy::liveDarkBoardBackground();
        resolved.panelSurface = Policy::livePanelSurface();
        resolved.panelStroke = Policy::livePanelStroke();
        resolved.primaryForeground = Policy::livePrimaryForeground();
        resolved.secondaryForeground = Policy::liveSecondaryForeground();
        resolved.networkExportBackground = Policy::liveDarkBackground();
        resolved.networkSurface = Policy::liveDarkNetworkSurface();
        resolved.networkStroke = {1.0, 1.0, 1.0, 0.08};
        resolved.colorScheme = ColorScheme::dark;
        // The dark canvas background rounded to 8 bits a channel.
        resolved.trimBackground = ExportTrimBackground::color(26, 26, 28, 255);
        resolved.legendBackground = Policy::xyDarkLegendBackground();
        resolved.legendBorder = Policy::xyDarkLegendBorder();
        resolved.legendText = Policy::xyDarkLegendText();
        resolved.colorbarBackground = Policy::livePanelSurface();
        break;
    case ExportAppearanceMode::transparent:
        resolved.canvasBackground = clear;
        resolved.boardBackground = clear;
        resolved.panelSurface = clear;
        resolved.panelStroke = Policy::paperSubtleStroke();
        resolved.primaryForeground = Policy::paperForeground();
        resolved.secondaryForeground = Policy::paperSecondaryForeground();
        resolved.networkExportBackground = clear;
        resolved.networkSurface = clear;
        resolved.networkStroke = Policy::paperSubtleStroke();
        resolved.colorScheme = ColorScheme::light;
        resolved.trimBackground = ExportTrimBackground::transparent();
        resolved.legendBackground = clear;
        resolved.legendBorder = Policy::paperLegendBorder();
        resolved.legendText = Policy::paperLegendText();
        resolved.colorbarBackground = clear;
        break;
    }
    return resolved;
}

void reseedLegendDefaults(ExportConfig &config, ExportAppearanceMode oldMode, ExportAppearanceMode newMode)
{
    const ResolvedExportAppearance before = resolve(oldMode);
    const ResolvedExportAppearance after = resolve(newMode);
    if (colorsMatch(config.legendBackgroundColor, before.legendBackground)) {
        config.legendBackground = newMode == ExportAppearanceMode::transparent ? ExportLegendBackground::transparent
                                                                               : ExportLegendBackground::custom;
        config.legendBackgroundColor = after.legendBackground;
    }
    if (colorsMatch(config.legendBorderColor, before.legendBorder)) {
        config.legendBorder = ExportLegendBorder::custom;
        config.legendBorderColor = after.legendBorder;
    }
    if (colorsMatch(config.legendTextColor, before.legendText))
        config.legendTextColor = after.legendText;
}

} // namespace korvane::model::ExportAppearanceResolver
