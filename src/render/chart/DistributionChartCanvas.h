// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/charts/DistributionChartCard.h"
#include "model/charts/DistributionChartPlotLayout.h"
#include "model/charts/DistributionRidgelineLayout.h"
#include "model/charts/PreparedDistributionChart.h"

#include <QtCore/QRectF>
#include <QtGui/QColor>

#include <functional>

class QPainter;

namespace korvane::render::chart {

/// Draws one prepared distribution chart: violins, points, boxes, medians and outliers in
/// group columns, or ridgelines, with the value axis, labels, titles and the split legend.
/// Paints no background.
struct DistributionChartCanvas
{
    model::DistributionChartCard card;
    model::PreparedDistributionChart prepared;

    /// Paints the canvas into @p rect (the canvas's own coordinates start at its top left).
    void paint(QPainter &painter, const QRectF &rect) const;

    /// One group's layers into its column; @p y maps a value to a canvas y.
    void drawGroup(QPainter &painter, const model::PreparedDistributionGroup &group, double center, double slot,
        const std::function<double(double)> &y) const;
    void drawRidgeline(QPainter &painter, const model::DistributionChartPlotLayout &chartLayout) const;
    void drawRidgelineAxes(QPainter &painter, const model::DistributionRidgelineLayout &layout,
        const model::DistributionChartPlotLayout &chartLayout) const;
    void drawHorizontalAxisTitle(
        QPainter &painter, const QString &title, const model::DistributionChartPlotLayout &layout) const;
    void drawVerticalAxisTitle(
        QPainter &painter, const QString &title, const model::DistributionChartPlotLayout &layout) const;
    void drawReferenceLabel(QPainter &painter, const model::DistributionRidgelineLayout::Segment &reference,
        const model::DistributionChartPlotLayout &chartLayout) const;
    /// The colour of a ridge: the split colours for two split levels, else the palette by group
    /// or the first split colour.
    QColor ridgelineColor(int groupIndex, const model::DistributionRidgelineLayout::Curve &curve) const;
    /// The base colour of a subgroup's violin, points and default marks.
    QColor splitColor(int splitIndex) const;
    /// The drawn width of a stored stroke width: max(w − 0.5, 0.5) when positive, else 0.
    static double strokeWidth(double stored);
    /// The reference line's width: 0.5 up to 0.5 (or not a number), 7.5 above 8, else w − 0.5.
    static double referenceLineWidth(double stored);
};

} // namespace korvane::render::chart
