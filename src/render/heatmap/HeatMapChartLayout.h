// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/export/ExportConfig.h"
#include "model/heatmap/HeatMapCard.h"

#include <QtCore/QMarginsF>
#include <QtCore/QPointF>
#include <QtCore/QRectF>
#include <QtCore/QSizeF>

#include <optional>

namespace korvane::render {

/// Where every part of a heat-map chart goes for a given size: the padding that leaves room for
/// colourbars, the Y-axis label column left of the plot, the plot, and the X-axis label below
/// it, the whole row centred. Live charts keep the card's plot size; exports take the largest
/// square that fits. Pure: the same inputs always give the same rectangles.
struct HeatMapChartLayout
{
    struct Input
    {
        model::HeatMapCard card;
        bool isExport = false;
        /// The effective export configuration.
        std::optional<model::ExportConfig> exportConfig;
        bool reservesExteriorAxisLabelSpace = false;
        /// The labels' own sizes as drawn (the Y label before its quarter turn).
        QSizeF xAxisLabelSize;
        QSizeF yAxisLabelSize;
    };

    double geometryScale = 1.0;
    double yAxisLabelGutter = 30.0;
    double exteriorReserve = 0.0;
    double rowSpacing = 12.0;
    bool showsColorbars = true;
    /// The export configuration's accessory offset.
    QPointF exportLegendOffset;
    QMarginsF padding;
    /// The card's plot size as drawn live.
    QSizeF naturalPlotSize;
    QRectF chart;
    QRectF plot;
    /// The labels' frames as laid out, before the card's drag offsets move them.
    QRectF xAxisLabel;
    QRectF yAxisLabel;

    static HeatMapChartLayout compute(const Input &input, const QSizeF &size);
};

} // namespace korvane::render
