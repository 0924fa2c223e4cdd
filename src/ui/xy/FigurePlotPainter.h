// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtCore/QSizeF>
#include <QtGui/QImage>

class QPainter;

namespace korvane::ui {

class FigurePlotView;
struct FigurePlotChartLayout;

/// Draws a figure view onto a painter through the chart layer: one evaluation of the view,
/// then the plot background, grid, data (background image, live layer or export marks), ticks
/// and labels, axis titles and the overlay's drawn elements in their stacking order. The screen
/// and still images share it.
namespace FigurePlotPainter {

/// Paints @p view over a chart of @p chartSize at the painter's origin; returns the layout used.
FigurePlotChartLayout paint(QPainter &painter, FigurePlotView &view, const QSizeF &chartSize);
/// @p view drawn into a new image of @p chartSize points at @p scale pixels per point.
QImage image(FigurePlotView &view, const QSizeF &chartSize, double scale = 1.0);

} // namespace FigurePlotPainter

} // namespace korvane::ui
