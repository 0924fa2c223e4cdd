// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/plot3d/Plot3DPointSymbol.h"
#include "model/style/LineStyle.h"

#include <QtCore/QList>
#include <QtCore/QRectF>
#include <QtGui/QColor>
#include <QtGui/QPainterPath>
#include <QtGui/QPen>

#include <optional>

class QPainter;

namespace korvane::ui {

/// Where something sits in a frame.
enum class KorvanePlacementMark {
    top,
    bottom,
    leading,
    trailing,
    topLeading,
    topTrailing,
    bottomLeading,
    bottomTrailing,
    inside
};

/// The mark of a chart legend position ("Top", "Bottom", "Leading", "Trailing", "topLeft",
/// "topRight", "bottomLeft", "bottomRight", matched exactly); none for any other text.
std::optional<KorvanePlacementMark> korvanePlacementMark(const QString &legendPosition);

/// The small pictures of tab selector options, each drawn in one tint in a fixed frame
/// (points, y downwards).
namespace KorvaneGlyphs {

/// The frames: marker 11 × 11, stroke 20 × 6, placement 16 × 12, colour map 24 × 10,
/// 3D point symbol 16 × 16.
inline constexpr QSizeF markerSize {11, 11};
inline constexpr QSizeF strokeSize {20, 6};
inline constexpr QSizeF placementSize {16, 12};
inline constexpr QSizeF colormapSize {24, 10};
inline constexpr QSizeF pointSymbol3DSize {16, 16};

/// The marker's outline in @p rect: an inscribed circle, or the marker polygon of the half
/// of the smaller side; empty where the geometry gives none.
QPainterPath markerPath(model::PlotSymbolType symbol, const QRectF &rect);
/// One line through the middle of @p rect, from its left to its right edge.
QPainterPath strokePath(const QRectF &rect);
/// The pen of a line style's glyph: round dots for the dotted styles.
QPen strokePen(model::LineStyle style, const QColor &tint);
/// The filled bar or corner block of a placement mark inside @p rect.
QRectF placementMarkRect(KorvanePlacementMark mark, const QRectF &rect);

void paintMarker(QPainter &painter, const QRectF &frame, model::PlotSymbolType symbol, const QColor &tint);
void paintStroke(QPainter &painter, const QRectF &frame, model::LineStyle style, const QColor &tint);
void paintPlacement(QPainter &painter, const QRectF &frame, KorvanePlacementMark mark, const QColor &tint);
/// A strip through @p stops (the tint alone when there are none) with a half-opaque outline.
void paintColormap(QPainter &painter, const QRectF &frame, const QList<QColor> &stops, const QColor &tint);
void paintPointSymbol3D(QPainter &painter, const QRectF &frame, model::Plot3DPointSymbol symbol, const QColor &tint);

} // namespace KorvaneGlyphs

} // namespace korvane::ui
