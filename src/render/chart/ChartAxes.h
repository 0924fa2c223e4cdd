// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/style/LineStyle.h"
#include "render/chart/ChartPlotFrame.h"

#include <QtCore/QList>
#include <QtCore/QRectF>
#include <QtCore/QSizeF>
#include <QtCore/QString>
#include <QtGui/QColor>
#include <QtGui/QFont>

#include <functional>
#include <optional>

class QPainter;

namespace korvane::render::chart {

/// The edge of the plot area an axis stands on.
enum class AxisEdge { bottom, leading, trailing };

struct AxisGridStyle
{
    model::StrokeStyle stroke;
    QColor color;
};

struct AxisTickStyle
{
    /// Outward from the plot; a negative length points into the plot.
    double length = 0;
    model::StrokeStyle stroke;
    QColor color;
};

struct AxisLabelStyle
{
    QFont font;
    QColor color;
    /// Degrees, clockwise, about the label's centre.
    double rotation = 0;
};

/// One group of axis marks: each value gets, in this order, the grid line, the tick and the
/// label that are set. Values the scale cannot place, or that fall outside the plot area, get
/// nothing.
struct AxisMarkGroup
{
    AxisEdge edge = AxisEdge::bottom;
    QList<double> values;
    std::optional<AxisGridStyle> grid;
    std::optional<AxisTickStyle> tick;
    std::optional<AxisLabelStyle> label;
    /// The label of a value; ChartTicks::text when unset. An empty text draws nothing.
    std::function<QString(double)> labelText;
};

/// The rectangle a @p size box needs once rotated by @p degrees about its centre.
QSizeF rotatedBoundingSize(const QSizeF &size, double degrees);

/// Draws @p text in @p font and @p color, rotated by @p degrees about its centre, so that its
/// rotated box touches @p anchor with the side @p alignment names (Qt::AlignTop: the box's top
/// centre is at the anchor; Qt::AlignRight: its right middle; Qt::AlignLeft: its left middle;
/// Qt::AlignCenter: its centre).
void drawAnchoredText(QPainter &painter, const QString &text, const QFont &font, const QColor &color, double degrees,
    const QPointF &anchor, Qt::Alignment alignment);

/// The size of a label group's widest and tallest rotated label, for the layout.
QSizeF labelExtent(const AxisMarkGroup &group);

/// Where a chart's parts go: the plot area and the boxes of the three axis titles.
struct ChartAxesLayout
{
    QRectF plotArea;
    QRectF bottomTitle;
    QRectF leadingTitle;
    QRectF trailingTitle;
};

/// The boxes of the three titles (zero size for none) and how far each keeps from the plot.
struct ChartAxisTitles
{
    QSizeF bottom;
    QSizeF leading;
    QSizeF trailing;
    double bottomPadding = 0;
    double leadingPadding = 0;
    double trailingPadding = 0;
};

/// Lays out a chart within @p bounds: the labels and outward ticks of the groups and the
/// titles around a plot area as large as they leave. A plot area never has a negative size.
ChartAxesLayout layoutChartAxes(
    const QRectF &bounds, const QList<AxisMarkGroup> &groups, const ChartAxisTitles &titles);

/// Draws the grid lines of the groups (under the data).
void drawAxisGrid(QPainter &painter, const ChartPlotFrame &frame, const QList<AxisMarkGroup> &groups);
/// Draws the ticks and labels of the groups (over the data).
void drawAxisTicksAndLabels(QPainter &painter, const ChartPlotFrame &frame, const QList<AxisMarkGroup> &groups);

} // namespace korvane::render::chart
