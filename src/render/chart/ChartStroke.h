// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/style/LineStyle.h"

#include <QtGui/QColor>
#include <QtGui/QPen>

#include <optional>

class QPainter;
class QPainterPath;
class QLineF;

namespace korvane::render::chart {

/// The stroke of a figure's layer line of @p lineWidth points: round caps, mitre joins, mitre
/// limit 10, width max(w − 0.5, 0.5) for a positive width (0 otherwise, which draws nothing);
/// dashed lines are half as wide dots 1.5 apart, dotted ones full-width dots 3 apart.
model::StrokeStyle figureStroke(double lineWidth, model::LineStyle style);
/// @p stroke with its width, dash lengths and dash phase multiplied by @p factor.
model::StrokeStyle scaledLegendStroke(const model::StrokeStyle &stroke, double factor);
/// A structural stroke (tick, border) of @p thickness: max(t − 0.5, 0.5) wide for a positive
/// thickness, else 0; round caps, mitre joins, mitre limit 10, no dashes.
model::StrokeStyle structuralStroke(double thickness);

/// The pen for @p stroke in @p color, or none when the stroke draws nothing: a width of 0 or
/// less, or one that is not finite. (A QPen of width 0 is a one-pixel cosmetic pen, never an
/// invisible one, so such strokes must be skipped, not drawn.) Dash lengths, given in points,
/// become QPen's units of the pen width.
std::optional<QPen> strokePen(const model::StrokeStyle &stroke, const QColor &color);

/// Strokes @p path (a line) when the stroke draws anything; the painter's brush and pen are
/// left as they were.
void strokePath(QPainter &painter, const QPainterPath &path, const model::StrokeStyle &stroke, const QColor &color);
void strokeLine(QPainter &painter, const QLineF &line, const model::StrokeStyle &stroke, const QColor &color);

} // namespace korvane::render::chart
