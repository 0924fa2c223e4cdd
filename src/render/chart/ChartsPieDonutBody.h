// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/charts/ChartsCategoricalDataResolver.h"
#include "model/charts/PieDonutChartCard.h"
#include "model/export/ExportAppearanceResolver.h"

#include <QtCore/QRectF>
#include <QtGui/QColor>
#include <QtGui/QPainterPath>

class QPainter;

namespace korvane::render::chart {

/// The body of a pie or donut card: the ring or disc of slices with their labels and the
/// donut's total, and the legend to its right.
namespace ChartsPieDonutBody {

/// Paints the body into @p rect.
void paint(QPainter &painter, const QRectF &rect, const model::PieDonutChartCard &chart,
    const QList<model::ChartsPreparedPieSlice> &slices, double total,
    model::ColorScheme colorScheme = model::ColorScheme::light);
/// The plot: sectors, labels and the donut centre, filling @p rect.
void paintPlot(QPainter &painter, const QRectF &rect, const model::PieDonutChartCard &chart,
    const QList<model::ChartsPreparedPieSlice> &slices, double total, const QList<QColor> &colors,
    model::ColorScheme colorScheme);
/// The legend column in @p rect.
void paintLegend(QPainter &painter, const QRectF &rect, const model::PieDonutChartCard &chart,
    const QList<model::ChartsPreparedPieSlice> &slices, const QList<QColor> &colors);
/// A legend swatch: a square of @p size with corners of 0.28 size, filled.
void paintSwatch(QPainter &painter, const QRectF &square, const QColor &color);
/// The fill path of one slice under the non-zero rule (a donut's hole runs the other way).
QPainterPath sectorPath(const QPointF &center, double outerRadius, double innerRadius, int index,
    const QList<double> &shares);

} // namespace ChartsPieDonutBody

} // namespace korvane::render::chart
