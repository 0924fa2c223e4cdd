// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "render/heatmap/HeatMapChartLayout.h"

#include "model/heatmap/HeatMapLiveLayoutPolicy.h"

#include <algorithm>
#include <cmath>

namespace korvane::render {

namespace {

constexpr double columnSpacing = 8.0;
constexpr double xAxisLabelHeight = 30.0;

double atLeast(double value, double minimum)
{
    return std::isnan(value) ? minimum : std::max(value, minimum);
}

} // namespace

HeatMapChartLayout HeatMapChartLayout::compute(const Input &input, const QSizeF &size)
{
    const model::HeatMapCard &card = input.card;
    const std::optional<model::ExportConfig> &config = input.exportConfig;
    HeatMapChartLayout layout;
    layout.geometryScale = input.isExport && config ? config->chartScale : 1.0;
    const double minimumGutter = input.isExport && config ? config->heatmapYLabelGutter : 30.0;
    layout.yAxisLabelGutter = std::max(minimumGutter, card.yAxisLabelFontSize + 12.0);
    layout.exteriorReserve = input.reservesExteriorAxisLabelSpace ? 24.0 : 0.0;
    const double labelGap = std::max(12.0 * layout.geometryScale, 12.0);
    layout.rowSpacing = layout.exteriorReserve + labelGap;
    layout.showsColorbars
        = !(input.isExport && config && config->legendPlacement == model::ExportLegendPlacement::hidden);
    if (config)
        layout.exportLegendOffset = {config->legendXOffset, config->legendYOffset};

    if (input.isExport) {
        const double padding = layout.geometryScale * (config ? config->heatmapChartPadding : 40.0);
        const model::HeatMapOverflowInsets insets = model::HeatMapLiveLayoutPolicy::exportColorbarOverflowInsets(card,
            config, layout.yAxisLabelGutter + labelGap + layout.exteriorReserve,
            layout.exteriorReserve + xAxisLabelHeight + columnSpacing, layout.showsColorbars);
        layout.padding = {padding + insets.leading, padding + insets.top, padding + insets.trailing,
            padding + insets.bottom};
    } else {
        const model::HeatMapOverflowInsets insets = model::HeatMapLiveLayoutPolicy::liveColorbarOverflowInsets(card);
        layout.padding = {40.0 + insets.leading, 40.0 + insets.top, 40.0 + insets.trailing, 40.0 + insets.bottom};
    }

    layout.naturalPlotSize
        = {atLeast(card.plotWidth, 240.0), atLeast(card.plotAspectLocked ? card.plotWidth : card.plotHeight, 180.0)};
    layout.chart = QRectF(QPointF(0, 0), size);
    const QRectF content = layout.chart.marginsRemoved(layout.padding);
    const double belowPlot = layout.exteriorReserve + columnSpacing + xAxisLabelHeight;
    QSizeF plotSize = layout.naturalPlotSize;
    if (input.isExport) {
        const double side = std::max(
            std::min(content.width() - layout.yAxisLabelGutter - layout.rowSpacing, content.height() - belowPlot), 0.0);
        plotSize = {side, side};
    }

    // The row: the Y label's column, the gap, then the plot over its X label; both centred.
    const double columnWidth = std::max(plotSize.width(), input.xAxisLabelSize.width());
    const double columnHeight = plotSize.height() + belowPlot;
    const double rowWidth = layout.yAxisLabelGutter + layout.rowSpacing + columnWidth;
    const double rowHeight = std::max(columnHeight, input.yAxisLabelSize.width());
    const double rowLeft
        = (size.width() - rowWidth - layout.padding.left() - layout.padding.right()) / 2.0 + layout.padding.left();
    const double rowTop
        = (size.height() - rowHeight - layout.padding.top() - layout.padding.bottom()) / 2.0 + layout.padding.top();
    const double rowCentreY = rowTop + rowHeight / 2.0;
    const double columnLeft = rowLeft + layout.yAxisLabelGutter + layout.rowSpacing;
    const double columnTop = rowCentreY - columnHeight / 2.0;
    const double columnCentreX = columnLeft + columnWidth / 2.0;

    layout.plot = {columnCentreX - plotSize.width() / 2.0, columnTop, plotSize.width(), plotSize.height()};
    const double xLabelWidth = input.xAxisLabelSize.width();
    layout.xAxisLabel = {columnCentreX - xLabelWidth / 2.0, layout.plot.bottom() + layout.exteriorReserve + columnSpacing,
        xLabelWidth, xAxisLabelHeight};
    const double yLabelHeight = input.yAxisLabelSize.width();
    layout.yAxisLabel = {rowLeft, rowCentreY - yLabelHeight / 2.0, layout.yAxisLabelGutter, yLabelHeight};
    return layout;
}

} // namespace korvane::render
