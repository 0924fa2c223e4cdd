// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/text/TextMeasurer.h"

#include <QtCore/QPointF>
#include <QtCore/QRectF>
#include <QtGui/QColor>
#include <QtGui/QFont>

class QPainter;
class QPaintDevice;

namespace korvane::render::chart::ChartsPaintText {

/// The box of @p text in @p font on @p device (the screen when none): the widest line's
/// advance by the lines' height.
QSizeF size(const QString &text, const QFont &font, const QPaintDevice *device = nullptr);
/// Draws @p text (lines centred on each other) so that the point of its box named by
/// @p alignment (left, right or horizontal centre; top, bottom or vertical centre) lies at
/// @p anchor. Returns the box.
QRectF draw(QPainter &painter, const QString &text, const QFont &font, const QColor &color, const QPointF &anchor,
    Qt::Alignment alignment);
/// The same for a chart label that may be TeX: TeX source is laid out by the TeX renderer in
/// @p font (axis titles keep the monospaced face in scripts and fractions), plain text is drawn
/// as it is.
QRectF drawLabel(QPainter &painter, const QString &text, const model::TextFont &font, const QColor &color,
    const QPointF &anchor, Qt::Alignment alignment, bool isAxisTitle = false);
/// The size drawLabel gives @p text.
QSizeF labelSize(const QString &text, const model::TextFont &font, bool isAxisTitle = false);
/// Where a box of @p boxSize goes so that its @p alignment point lies at @p anchor.
QRectF aligned(const QSizeF &boxSize, const QPointF &anchor, Qt::Alignment alignment);

} // namespace korvane::render::chart::ChartsPaintText
