// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/export/ExportAppearanceResolver.h"
#include "model/export/ExportConfig.h"
#include "model/style/CodableColor.h"
#include "model/style/PlotLiveContrastPolicy.h"

#include <optional>

namespace korvane::model {

/// Which colours a heat map actually draws: its backgrounds, and structural colours (labels,
/// frame, ticks, legend borders) kept readable on the background they are drawn on. Paper
/// exports draw structure in black; elsewhere a requested colour with too little contrast for
/// its role gives way to a fixed near-white or near-black.
struct HeatMapChartColors
{
    CodableColor cardBackground;
    CodableColor cardBorder;
    bool isExport = false;
    /// The effective export configuration.
    std::optional<ExportConfig> exportConfig;
    std::optional<CodableColor> exportBackgroundOverride;
    /// The surrounding light or dark appearance.
    ColorScheme colorScheme = ColorScheme::light;

    /// Exports in paper or transparent appearance (or without a configuration).
    bool usesPaperExportColors() const;
    PlotLiveContrastPolicy::Context structuralContrastContext() const;
    /// The background structural colours are judged against.
    CodableColor liveStructuralBackgroundColorData() const;
    /// Painted under the plot.
    CodableColor plotAreaBackgroundColor() const;
    /// The whole chart's background in an export.
    CodableColor exportSurfaceBackgroundColor() const;
    /// The drawn colour of a structural element of @p role that asks for @p requested.
    CodableColor structuralColor(PlotLiveContrastPolicy::Role role, const CodableColor &requested) const;
    /// Text judged against the live background always, without the paper substitution.
    CodableColor readableLiveTextColor(const CodableColor &requested) const;
    /// The border of live legends and colourbars: the frame colour, faint.
    CodableColor liveLegendBorderColor() const;
    /// In an export, a nearly white visible label becomes black; live colours pass unchanged.
    CodableColor exportSafeLabelColor(const CodableColor &color) const;
};

} // namespace korvane::model
