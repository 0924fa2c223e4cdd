// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/coding/JsonFwd.h"
#include "model/correlation/CorrelationMatrixCard.h"
#include "model/export/ExportArtifactPolicy.h"
#include "model/export/ExportEnumerations.h"
#include "model/results/HeatMapColorbarPlacement.h"
#include "model/style/CodableColor.h"

#include <QtCore/QHashFunctions>
#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QString>

#include <optional>

namespace korvane::model {

struct ExportConfig;

/// The legend and colour-bar override of one composition panel: the legend fields of the
/// export settings in stored form, and where the panel's heat-map colour bars sit. Lengths are
/// in points.
struct ComposeLegendConfig
{
    ExportLegendPlacement placement = ExportLegendPlacement::custom;
    ExportLegendBackground background = ExportLegendBackground::white;
    ExportLegendBorder border = ExportLegendBorder::subtle;
    CodableColor backgroundColorData = ExportArtifactPolicy::paperLegendBackground();
    CodableColor borderColorData = ExportArtifactPolicy::paperLegendBorder();
    CodableColor textColorData = ExportArtifactPolicy::paperLegendText();
    double fontSize = 12.0;
    double width = 28.0;
    double height = 200.0;
    double padding = 8.0;
    double cornerRadius = 6.0;
    double borderWidth = 1.0;
    double xOffset = 0.0;
    double yOffset = 0.0;
    std::optional<CorrelationCanvasOffset> correlationColorbarOrigin;
    /// The colour bars stay where they are ("Lock Colorbar Position"); when false they can be
    /// dragged inside the heat map.
    bool heatMapColorbarsLocked = true;
    /// One entry per colour bar, by its source's composeStableKey.
    QList<ComposeHeatMapColorbarPlacement> heatMapColorbarPlacements;
    /// 0 here, where the export settings default to 40.
    double heatmapChartPadding = 0.0;
    double heatmapYLabelGutter = 30.0;

    /// ExportConfig() carrying the override's seventeen legend fields.
    ExportConfig exportConfig() const;
    /// Takes the seventeen legend fields back from @p config; the colour-bar lock and
    /// placements stay.
    void apply(const ExportConfig &config);

    /// The placements by source key; of two entries with one key, the later one counts.
    QMap<QString, HeatMapColorbarPlacement> heatMapColorbarPlacementDictionary() const;

    friend bool operator==(const ComposeLegendConfig &, const ComposeLegendConfig &) = default;
};

size_t qHash(const ComposeLegendConfig &config, size_t seed = 0) noexcept;

/// The nineteen keys in field order (no correlation origin when absent); on reading a missing
/// key keeps its default.
void encode(Json &out, const ComposeLegendConfig &value);
void decode(const Json &in, ComposeLegendConfig &value);

} // namespace korvane::model
