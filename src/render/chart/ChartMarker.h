// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/style/LineStyle.h"

#include <QtCore/QRectF>
#include <QtGui/QColor>
#include <QtGui/QPainterPath>

class QPainter;

namespace korvane::render::chart {

/// Data markers: a filled symbol with a thin rim of a lighter or darker shade, so a marker
/// stays visible over lines and other markers of its own colour.
namespace ChartMarker {

/// The parts of a symbol's drawing.
enum class Part {
    outline, ///< the whole silhouette
    fill, ///< the silhouette shrunk by the rim's width
    edge, ///< the rim between the two
};

/// The rim's width for a marker box of @p side points: 0.3 to 0.6, at most a fifth of the side.
double edgeWidth(double side);
/// The path of one part of @p symbol in the square centred in @p rect.
QPainterPath path(model::PlotSymbolType symbol, const QRectF &rect, Part part);
/// The rim colour of a fill: dark fills get a lighter rim, light ones a darker; opacity kept.
QColor edgeColor(const QColor &fill);
/// The side of the box of a marker of @p area square points.
double side(double area);
/// Paints a marker into @p rect: the fill, then the rim in @p edge (the rule's when invalid).
void paint(QPainter &painter, model::PlotSymbolType symbol, const QRectF &rect, const QColor &fill,
    const QColor &edge = QColor());

} // namespace ChartMarker

} // namespace korvane::render::chart
