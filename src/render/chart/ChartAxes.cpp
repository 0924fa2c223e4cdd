// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "render/chart/ChartAxes.h"

#include "render/chart/ChartStroke.h"
#include "render/chart/ChartTicks.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace korvane::render::chart {

namespace {

// Between a tick's outer end and its label, and between labels and a title.
constexpr double labelGap = 3;
constexpr double titleGap = 4;
// What the plot keeps from the chart's edges where no axis stands.
constexpr double bareEdge = 4;

QString labelOf(const AxisMarkGroup &group, double value)
{
    return group.labelText ? group.labelText(value) : ChartTicks::text(value);
}

double outwardTick(const AxisMarkGroup &group)
{
    return group.tick && std::isfinite(group.tick->length) ? std::max(group.tick->length, 0.0) : 0.0;
}

const ChartScale &scaleFor(const ChartPlotFrame &frame, AxisEdge edge)
{
    return edge == AxisEdge::bottom ? frame.xScale() : frame.yScale();
}

// The position of a value along its axis, when it lies within the plot area.
std::optional<double> placed(const ChartPlotFrame &frame, AxisEdge edge, double value)
{
    const double position = scaleFor(frame, edge).position(value);
    if (std::isnan(position))
        return std::nullopt;
    const QRectF &area = frame.plotArea();
    const double low = edge == AxisEdge::bottom ? area.left() : area.top();
    const double high = edge == AxisEdge::bottom ? area.right() : area.bottom();
    constexpr double slack = 0.5;
    if (position < low - slack || position > high + slack)
        return std::nullopt;
    return position;
}

struct EdgeExtent
{
    double labels = 0; // width of leading/trailing labels, height of bottom labels
    double across = 0; // the other dimension of the largest label
    double tick = 0;
    bool present = false;
};

EdgeExtent extentOf(const QList<AxisMarkGroup> &groups, AxisEdge edge)
{
    EdgeExtent extent;
    for (const AxisMarkGroup &group : groups) {
        if (group.edge != edge)
            continue;
        extent.present = true;
        extent.tick = std::max(extent.tick, outwardTick(group));
        const QSizeF size = labelExtent(group);
        extent.labels = std::max(extent.labels, edge == AxisEdge::bottom ? size.height() : size.width());
        extent.across = std::max(extent.across, edge == AxisEdge::bottom ? size.width() : size.height());
    }
    return extent;
}

double titleRoom(double extent, double padding)
{
    return extent > 0 ? extent + padding + titleGap : 0;
}

} // namespace

QSizeF rotatedBoundingSize(const QSizeF &size, double degrees)
{
    const double theta = degrees * std::numbers::pi / 180;
    const double c = std::abs(std::cos(theta));
    const double s = std::abs(std::sin(theta));
    return {c * size.width() + s * size.height(), s * size.width() + c * size.height()};
}

void drawAnchoredText(QPainter &painter, const QString &text, const QFont &font, const QColor &color, double degrees,
    const QPointF &anchor, Qt::Alignment alignment)
{
    if (text.isEmpty())
        return;
    const QFontMetricsF metrics(font);
    const QSizeF size(metrics.horizontalAdvance(text), metrics.height());
    const QSizeF box = rotatedBoundingSize(size, degrees);
    QPointF center = anchor;
    if (alignment & Qt::AlignTop)
        center.ry() += box.height() / 2;
    else if (alignment & Qt::AlignBottom)
        center.ry() -= box.height() / 2;
    if (alignment & Qt::AlignRight)
        center.rx() -= box.width() / 2;
    else if (alignment & Qt::AlignLeft)
        center.rx() += box.width() / 2;
    painter.save();
    painter.setFont(font);
    painter.setPen(color);
    painter.translate(center);
    painter.rotate(degrees);
    painter.drawText(QRectF(-size.width() / 2, -size.height() / 2, size.width(), size.height()), Qt::AlignCenter, text);
    painter.restore();
}

QSizeF labelExtent(const AxisMarkGroup &group)
{
    if (!group.label)
        return {};
    const QFontMetricsF metrics(group.label->font);
    QSizeF extent;
    for (const double value : group.values) {
        const QString text = labelOf(group, value);
        if (text.isEmpty())
            continue;
        const QSizeF box
            = rotatedBoundingSize(QSizeF(metrics.horizontalAdvance(text), metrics.height()), group.label->rotation);
        extent = extent.expandedTo(box);
    }
    return extent;
}

ChartAxesLayout layoutChartAxes(const QRectF &bounds, const QList<AxisMarkGroup> &groups, const ChartAxisTitles &titles)
{
    const EdgeExtent bottom = extentOf(groups, AxisEdge::bottom);
    const EdgeExtent leading = extentOf(groups, AxisEdge::leading);
    const EdgeExtent trailing = extentOf(groups, AxisEdge::trailing);

    const auto labelRoom = [](const EdgeExtent &extent) {
        return extent.labels > 0 ? extent.tick + labelGap + extent.labels : extent.tick;
    };
    const double left = labelRoom(leading) + titleRoom(titles.leading.width(), titles.leadingPadding);
    const double below = labelRoom(bottom) + titleRoom(titles.bottom.height(), titles.bottomPadding);
    // Without a right axis the last bottom label may reach half its width past the plot.
    const double right = trailing.present || titles.trailing.width() > 0
        ? labelRoom(trailing) + titleRoom(titles.trailing.width(), titles.trailingPadding)
        : std::max(bareEdge, bottom.across / 2);
    const double top = std::max({bareEdge, leading.across / 2, trailing.across / 2});

    ChartAxesLayout layout;
    const double width = std::max(0.0, bounds.width() - std::max(left, bareEdge) - right);
    const double height = std::max(0.0, bounds.height() - top - std::max(below, bareEdge));
    layout.plotArea = QRectF(bounds.left() + std::max(left, bareEdge), bounds.top() + top, width, height);

    const QRectF &plot = layout.plotArea;
    layout.bottomTitle = QRectF(QPointF(plot.center().x() - titles.bottom.width() / 2,
                                    plot.bottom() + labelRoom(bottom) + titleGap + titles.bottomPadding),
        titles.bottom);
    layout.leadingTitle
        = QRectF(QPointF(plot.left() - labelRoom(leading) - titleGap - titles.leadingPadding - titles.leading.width(),
                     plot.center().y() - titles.leading.height() / 2),
            titles.leading);
    layout.trailingTitle = QRectF(QPointF(plot.right() + labelRoom(trailing) + titleGap + titles.trailingPadding,
                                      plot.center().y() - titles.trailing.height() / 2),
        titles.trailing);
    return layout;
}

void drawAxisGrid(QPainter &painter, const ChartPlotFrame &frame, const QList<AxisMarkGroup> &groups)
{
    const QRectF &area = frame.plotArea();
    for (const AxisMarkGroup &group : groups) {
        if (!group.grid)
            continue;
        for (const double value : group.values) {
            const std::optional<double> at = placed(frame, group.edge, value);
            if (!at)
                continue;
            const QLineF line = group.edge == AxisEdge::bottom ? QLineF(*at, area.top(), *at, area.bottom())
                                                               : QLineF(area.left(), *at, area.right(), *at);
            strokeLine(painter, line, group.grid->stroke, group.grid->color);
        }
    }
}

void drawAxisTicksAndLabels(QPainter &painter, const ChartPlotFrame &frame, const QList<AxisMarkGroup> &groups)
{
    const QRectF &area = frame.plotArea();
    for (const AxisMarkGroup &group : groups) {
        const double outward = outwardTick(group);
        for (const double value : group.values) {
            const std::optional<double> at = placed(frame, group.edge, value);
            if (!at)
                continue;
            if (group.tick && std::isfinite(group.tick->length)) {
                const double length = group.tick->length;
                QLineF line;
                switch (group.edge) {
                case AxisEdge::bottom:
                    line = QLineF(*at, area.bottom(), *at, area.bottom() + length);
                    break;
                case AxisEdge::leading:
                    line = QLineF(area.left(), *at, area.left() - length, *at);
                    break;
                case AxisEdge::trailing:
                    line = QLineF(area.right(), *at, area.right() + length, *at);
                    break;
                }
                strokeLine(painter, line, group.tick->stroke, group.tick->color);
            }
            if (!group.label)
                continue;
            const QString text = labelOf(group, value);
            switch (group.edge) {
            case AxisEdge::bottom:
                drawAnchoredText(painter, text, group.label->font, group.label->color, group.label->rotation,
                    QPointF(*at, area.bottom() + outward + labelGap), Qt::AlignTop | Qt::AlignHCenter);
                break;
            case AxisEdge::leading:
                drawAnchoredText(painter, text, group.label->font, group.label->color, group.label->rotation,
                    QPointF(area.left() - outward - labelGap, *at), Qt::AlignRight | Qt::AlignVCenter);
                break;
            case AxisEdge::trailing:
                drawAnchoredText(painter, text, group.label->font, group.label->color, group.label->rotation,
                    QPointF(area.right() + outward + labelGap, *at), Qt::AlignLeft | Qt::AlignVCenter);
                break;
            }
        }
    }
}

} // namespace korvane::render::chart
