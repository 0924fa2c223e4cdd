// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/results/PlotPoint.h"
#include "model/style/LineStyle.h"
#include "render/chart/ChartPlotFrame.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtGui/QColor>
#include <QtGui/QFont>

class QPainter;

namespace korvane::render::chart {

/// A band point: the region from y0 to y1 at x.
struct ChartBandPoint
{
    double x = 0;
    double y0 = 0;
    double y1 = 0;

    friend bool operator==(const ChartBandPoint &, const ChartBandPoint &) = default;
};

/// A vertical error bar from (x, yLow) to (x, yHigh) with caps capWidth wide in x units.
struct ChartErrorBar
{
    double x = 0;
    double yLow = 0;
    double yHigh = 0;
    double capWidth = 0;

    friend bool operator==(const ChartErrorBar &, const ChartErrorBar &) = default;
};

/// The marks of a chart, drawn in plot coordinates through a frame. A point the frame cannot
/// place (not finite, or not positive on a logarithmic axis) is left out: a line breaks there,
/// an area ends the stretch it fills. Strokes that draw nothing (width 0) are skipped.
namespace ChartMarks {

/// A line through @p points in order.
void line(QPainter &painter, const ChartPlotFrame &frame, const model::PlotPoints &points,
    const model::StrokeStyle &stroke, const QColor &color);
/// One marker of @p area square points at each point.
void points(QPainter &painter, const ChartPlotFrame &frame, const model::PlotPoints &points,
    model::PlotSymbolType symbol, double area, const QColor &fill);
/// The region between y0 and y1 of each stretch of placeable band points.
void area(QPainter &painter, const ChartPlotFrame &frame, const QList<ChartBandPoint> &band, const QColor &fill);
/// A vertical rule across the plot at @p x.
void rule(
    QPainter &painter, const ChartPlotFrame &frame, double x, const model::StrokeStyle &stroke, const QColor &color);
/// The rectangle from (x0, y0) to (x1, y1), filled.
void rectangle(
    QPainter &painter, const ChartPlotFrame &frame, double x0, double y0, double x1, double y1, const QColor &fill);
/// @p text centred on (x, y).
void text(QPainter &painter, const ChartPlotFrame &frame, double x, double y, const QString &text, const QFont &font,
    const QColor &color);
/// Error bars with their caps.
void errorBars(QPainter &painter, const ChartPlotFrame &frame, const QList<ChartErrorBar> &bars,
    const model::StrokeStyle &stroke, const QColor &color);

} // namespace ChartMarks

} // namespace korvane::render::chart
