// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtCore/QRectF>
#include <QtCore/QStringList>
#include <QtGui/QColor>
#include <QtGui/QPainterPath>

class QFont;
class QPainter;

namespace korvane::render::chart {

/// The card surface of a charts-board panel: a rounded, shadowed fill with its border or, when
/// selected, the accent outline.
struct ChartsPanelChrome
{
    QColor background = Qt::white;
    QColor border = QColor::fromRgbF(0, 0, 0, 0.12f);
    double borderWidth = 1.0;
    double shadowRadius = 12.0;
    double cornerRadius = 24.0;
    double padding = 18.0;
    double spacing = 12.0;
    bool isSelected = false;
    /// The theme's accent text colour, which outlines a selected panel.
    QColor selectionOutline = QColor::fromRgbF(0.0f, 0.4f, 0.85f);

    /// The outline width: selected max(w + 1, 2); else max(w − 0.5, 0.5) for a positive width,
    /// else none (0).
    double outlineWidth() const;
    /// The shadow radius: raised to 16 when selected.
    double effectiveShadowRadius() const;
    /// Paints the shadow, the surface and its outline into @p frame; returns the column inside
    /// the padding.
    QRectF paint(QPainter &painter, const QRectF &frame) const;
};

/// The rounded rectangle of @p rect with corner radius @p radius (held to half the shorter side).
/// At most two lines of @p text wrapped to @p width, the second cut with "…" when more follows.
QStringList chartsTwoLineWrapped(const QString &text, const QFont &font, double width);
QPainterPath chartsRoundedRect(const QRectF &rect, double radius);

/// The warnings above a categorical chart: a triangle and the text in orange, two lines at most.
namespace ChartsWarningList {

/// The height the list takes in a column @p width wide; 0 without warnings.
double height(const QStringList &warnings, double width);
/// Paints the list at the top of @p rect; returns its height.
double paint(QPainter &painter, const QRectF &rect, const QStringList &warnings);

} // namespace ChartsWarningList

} // namespace korvane::render::chart
