// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "render/xy/FigureLiveSeriesPayload.h"
#include "render/xy/FigurePlotPerformanceDiagnostics.h"

#include <QtCore/QSizeF>
#include <QtGui/QImage>

class QPainter;

namespace korvane::render {

/// Draws a live payload's series over a plot area with the chart marks: lines, markers,
/// filled bands and error bars, each right-axis series laid onto the left axis. The software
/// stand-in for the live renderers; one frame counts as one canvas draw.
namespace XYLiveLayerPainter {

/// Paints @p payload into the area from (0, 0) to @p plotSize of @p painter.
void paint(QPainter &painter, const FigureLiveSeriesPayload &payload, const QSizeF &plotSize,
    FigurePlotPerformanceDiagnostics *diagnostics = nullptr);
/// An image of @p payload at @p plotSize points and @p scale pixels per point; transparent
/// where nothing is drawn.
QImage image(const FigureLiveSeriesPayload &payload, const QSizeF &plotSize, double scale,
    FigurePlotPerformanceDiagnostics *diagnostics = nullptr);

} // namespace XYLiveLayerPainter

} // namespace korvane::render
