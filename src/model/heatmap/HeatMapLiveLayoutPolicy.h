// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/export/ExportConfig.h"
#include "model/heatmap/HeatMapCard.h"

#include <optional>

namespace korvane::model {

/// Extra room on each side of a heat map, in points, each at least 0.
struct HeatMapOverflowInsets
{
    double top = 0.0;
    double leading = 0.0;
    double bottom = 0.0;
    double trailing = 0.0;
    friend bool operator==(const HeatMapOverflowInsets &, const HeatMapOverflowInsets &) = default;
};

/// How far a heat map's main colourbar reaches beyond the chart's own margins, so the chart
/// can pad itself and keep the bar inside its frame.
namespace HeatMapLiveLayoutPolicy {

/// The live chart: a 16-point margin around the bar measured against the 40-point padding, the
/// Y-label column and the X-label row. All 0 while the legend or the heat map is hidden.
HeatMapOverflowInsets liveColorbarOverflowInsets(const HeatMapCard &card);

/// An exported spectrogram's bar, placed in the square plot that fits the export canvas; the
/// fit is redone (at most four times) while a side still grows. All 0 for other cards, with
/// the legend or heat map hidden, or without an export legend.
HeatMapOverflowInsets exportColorbarOverflowInsets(const HeatMapCard &card,
    const std::optional<ExportConfig> &exportConfig, double yAxisLeadingWidth, double xAxisBottomHeight,
    bool showExportLegend);

} // namespace HeatMapLiveLayoutPolicy

} // namespace korvane::model
