// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/heatmap/HeatMapLiveLayoutPolicy.h"

#include "model/results/HeatMapColorbarLayout.h"

#include <QtCore/QRectF>

#include <algorithm>
#include <cmath>

namespace korvane::model::HeatMapLiveLayoutPolicy {

namespace {

/// A not-a-number counts as the minimum.
double atLeast(double value, double minimum)
{
    return std::isnan(value) ? minimum : std::max(value, minimum);
}

QSizeF naturalPlotSize(const HeatMapCard &card)
{
    return {atLeast(card.plotWidth, 240.0), atLeast(card.plotAspectLocked ? card.plotWidth : card.plotHeight, 180.0)};
}

bool isVertical(const HeatMapCard &card)
{
    return std::fmod(card.legendRotation, 180.0) == 0.0;
}

/// The main colourbar's box in a plot of @p plot.
QRectF colorbarBox(const HeatMapCard &card, const QSizeF &plot, const HeatMapColorbarResolvedGeometry &geometry)
{
    const HeatMapColorbarMetrics metrics = geometry.metrics(isVertical(card));
    const QPointF centre
        = HeatMapColorbarLayout::position(HeatMapColorbarPlacement {card.colorbarX, card.colorbarY}, plot, metrics);
    return {centre.x() - metrics.width / 2.0, centre.y() - metrics.height / 2.0, metrics.width, metrics.height};
}

} // namespace

HeatMapOverflowInsets liveColorbarOverflowInsets(const HeatMapCard &card)
{
    if (!card.showLegend || !card.showHeatmap)
        return {};
    const QSizeF plot = naturalPlotSize(card);
    const HeatMapColorbarResolvedGeometry geometry {
        1.0, atLeast(card.legendWidth, 8.0), atLeast(card.legendHeight, 40.0), card.legendFontSize, 8.0};
    const QRectF box = colorbarBox(card, plot, geometry);
    const double yLabelColumn = std::max(card.yAxisLabelFontSize + 12.0, 30.0) + 40.0 + 12.0;
    return {std::max(16.0 - box.top() - 40.0, 0.0), std::max(16.0 - box.left() - yLabelColumn, 0.0),
        std::max(box.bottom() - plot.height() + 16.0 - 78.0, 0.0),
        std::max(box.right() - plot.width() + 16.0 - 40.0, 0.0)};
}

HeatMapOverflowInsets exportColorbarOverflowInsets(const HeatMapCard &card,
    const std::optional<ExportConfig> &exportConfig, double yAxisLeadingWidth, double xAxisBottomHeight,
    bool showExportLegend)
{
    HeatMapOverflowInsets insets;
    if (card.purpose != HeatMapCardPurpose::spectrogram || !card.showLegend || !card.showHeatmap || !showExportLegend)
        return insets;
    const double scale = exportConfig ? exportConfig->chartScale : 1.0;
    const QSizeF canvas = exportConfig ? exportConfig->plotSizePoints(QSizeF(800.0, 600.0)) : naturalPlotSize(card);
    const double padding = scale * (exportConfig ? exportConfig->heatmapChartPadding : 40.0);
    const HeatMapColorbarResolvedGeometry geometry {scale,
        atLeast(exportConfig ? exportConfig->legendWidth : card.legendWidth, 8.0) * scale,
        atLeast(exportConfig ? exportConfig->legendHeight : card.legendHeight, 40.0) * scale,
        (exportConfig ? exportConfig->legendFontSize : card.legendFontSize) * scale,
        atLeast(exportConfig ? exportConfig->legendPadding : 8.0, 4.0) * scale};
    const double gap = 8.0 * scale;
    for (int fit = 0; fit < 4; ++fit) {
        const double side = std::max(std::min(canvas.width() - 2.0 * padding - yAxisLeadingWidth - insets.leading
                                                  - insets.trailing,
                                         canvas.height() - 2.0 * padding - xAxisBottomHeight - insets.top
                                             - insets.bottom),
            0.0);
        const QRectF box = colorbarBox(card, QSizeF(side, side), geometry).adjusted(-gap, -gap, gap, gap);
        const HeatMapOverflowInsets needed {std::max(-box.top() - padding, 0.0),
            std::max(-box.left() - padding - yAxisLeadingWidth, 0.0),
            std::max(box.bottom() - side - padding - xAxisBottomHeight, 0.0),
            std::max(box.right() - side - padding, 0.0)};
        const HeatMapOverflowInsets grown {std::max(insets.top, needed.top), std::max(insets.leading, needed.leading),
            std::max(insets.bottom, needed.bottom), std::max(insets.trailing, needed.trailing)};
        const bool grew = grown.top - insets.top >= 0.1 || grown.leading - insets.leading >= 0.1
            || grown.bottom - insets.bottom >= 0.1 || grown.trailing - insets.trailing >= 0.1;
        insets = grown;
        if (!grew)
            break;
    }
    return insets;
}

} // namespace korvane::model::HeatMapLiveLayoutPolicy
