// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/figure/FigureAppearancePolicy.h"

#include "model/charts/DistributionChartCard.h"
#include "model/charts/PieDonutChartCard.h"
#include "model/export/ExportArtifactPolicy.h"
#include "model/export/ExportConfig.h"

#include <cmath>

namespace korvane::model::FigureAppearancePolicy {

namespace {

void fillUnset(std::optional<CodableColor> &field, const CodableColor &resolved)
{
    if (!field)
        field = resolved;
}

} // namespace

PieDonutChartCard resolvedChartCard(const PieDonutChartCard &card, const ExportConfig &config)
{
    const ResolvedExportAppearance appearance = ExportAppearanceResolver::resolve(config.appearanceMode);
    PieDonutChartCard resolved = card;
    fillUnset(resolved.panelBackgroundColorData, appearance.panelSurface);
    fillUnset(resolved.panelBorderColorData, appearance.panelStroke);
    fillUnset(resolved.legendTextColorData, appearance.primaryForeground);
    fillUnset(resolved.titleTextColorData, appearance.primaryForeground);
    fillUnset(resolved.subtitleTextColorData, appearance.secondaryForeground);
    return resolved;
}

DistributionChartCard resolvedDistributionChartCard(const DistributionChartCard &card, const ExportConfig &config)
{
    const ResolvedExportAppearance appearance = ExportAppearanceResolver::resolve(config.appearanceMode);
    DistributionChartCard resolved = card;
    fillUnset(resolved.panelBackgroundColorData, appearance.panelSurface);
    fillUnset(resolved.panelBorderColorData, appearance.panelStroke);
    fillUnset(resolved.titleTextColorData, appearance.primaryForeground);
    fillUnset(resolved.subtitleTextColorData, appearance.secondaryForeground);
    fillUnset(resolved.boxColorData, appearance.primaryForeground);
    return resolved;
}

CodableColor plot3DLiveBackgroundColor(const CodableColor &requested, ColorScheme colorScheme)
{
    const auto near = [](double value, double target) { return std::fabs(value - target) <= 0.006; };
    // Nearly clear, or the grey that stands for an unset background.
    const bool unset = requested.a <= 0.01
        || (near(requested.r, 0.118) && near(requested.g, 0.118) && near(requested.b, 0.118) && near(requested.a, 1.0));
    if (!unset)
        return requested;
    return colorScheme == ColorScheme::light ? ExportArtifactPolicy::paperBackground()
                                             : ExportArtifactPolicy::liveDarkBackground();
}

CodableColor plot3DResolvedForegroundColor(
    const CodableColor &requested, Plot3DColorMode mode, const CodableColor &background)
{
    if (mode == Plot3DColorMode::custom)
        return requested;
    // Fused multiply-adds keep the one rounding that would otherwise put a grey of exactly 0.45
    // (luma 0.45, black) just below the threshold.
    const double luma = std::fma(0.0722, background.b, std::fma(0.7152, background.g, 0.2126 * background.r));
    return luma < 0.45 ? CodableColor {1.0, 1.0, 1.0, 1.0} : CodableColor {0.0, 0.0, 0.0, 1.0};
}

} // namespace korvane::model::FigureAppearancePolicy
