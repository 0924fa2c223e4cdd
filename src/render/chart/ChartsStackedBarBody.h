// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/charts/ChartsCategoricalDataResolver.h"
#include "model/charts/PieDonutChartCard.h"

#include <QtCore/QRectF>
#include <QtGui/QPainterPath>

class QPainter;

namespace korvane::render::chart {

/// The body of a stacked bar card: the latest total, the bars with a hairline seam between
/// segments and rounded tops, the axes and the legend.
namespace ChartsStackedBarBody {

void paint(QPainter &painter, const QRectF &rect, const model::PieDonutChartCard &chart,
    const model::ChartsPreparedStackedBarData &prepared);
/// The clip of one segment: rounded top corners of @p topRadius, the top lowered by @p topSeam.
QPainterPath segmentPath(const QRectF &rect, double topRadius, double topSeam);

} // namespace ChartsStackedBarBody

} // namespace korvane::render::chart
