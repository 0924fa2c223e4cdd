// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "render/chart/ChartMarks.h"

#include "render/chart/ChartAxes.h"
#include "render/chart/ChartMarker.h"
#include "render/chart/ChartStroke.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

namespace korvane::render::chart::ChartMarks {

void line(QPainter &painter, const ChartPlotFrame &frame, const model::PlotPoints &points,
    const model::StrokeStyle &stroke, const QColor &color)
{
    if (!strokePen(stroke, color))
        return;
    QPainterPath path;
    bool drawing = false;
    for (const model::PlotPoint &point : points) {
        const std::optional<QPointF> at = frame.position(point.x, point.y);
        if (!at) {
            drawing = false;
            continue;
        }
        if (drawing)
            path.lineTo(*at);
        else
            path.moveTo(*at);
        drawing = true;
    }
    strokePath(painter, path, stroke, color);
}

void points(QPainter &painter, const ChartPlotFrame &frame, const model::PlotPoints &points,
    model::PlotSymbolType symbol, double area, const QColor &fill)
{
    const double s = ChartMarker::side(area);
    if (s <= 0)
        return;
    const QColor edge = ChartMarker::edgeColor(fill);
    for (const model::PlotPoint &point : points) {
        if (const std::optional<QPointF> at = frame.position(point.x, point.y))
            ChartMarker::paint(painter, symbol, QRectF(at->x() - s / 2, at->y() - s / 2, s, s), fill, edge);
    }
}

void area(QPainter &painter, const ChartPlotFrame &frame, const QList<ChartBandPoint> &band, const QColor &fill)
{
    QPainterPath path;
    QList<QPointF> lower;
    QList<QPointF> upper;
    const auto closeStretch = [&] {
        if (lower.size() >= 2) {
            QPolygonF outline(lower);
            for (auto it = upper.crbegin(); it != upper.crend(); ++it)
                outline.append(*it);
            path.addPolygon(outline);
            path.closeSubpath();
        }
        lower.clear();
        upper.clear();
    };
    for (const ChartBandPoint &point : band) {
        const std::optional<QPointF> low = frame.position(point.x, point.y0);
        const std::optional<QPointF> high = frame.position(point.x, point.y1);
        if (!low || !high) {
            closeStretch();
            continue;
        }
        lower.append(*low);
        upper.append(*high);
    }
    closeStretch();
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawPath(path);
    painter.restore();
}

void rule(
    QPainter &painter, const ChartPlotFrame &frame, double x, const model::StrokeStyle &stroke, const QColor &color)
{
    const double at = frame.xScale().position(x);
    if (std::isnan(at))
        return;
    const QRectF &plot = frame.plotArea();
    strokeLine(painter, QLineF(at, plot.top(), at, plot.bottom()), stroke, color);
}

void rectangle(
    QPainter &painter, const ChartPlotFrame &frame, double x0, double y0, double x1, double y1, const QColor &fill)
{
    const std::optional<QPointF> a = frame.position(x0, y0);
    const std::optional<QPointF> b = frame.position(x1, y1);
    if (!a || !b)
        return;
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRect(QRectF(*a, *b).normalized());
    painter.restore();
}

void text(QPainter &painter, const ChartPlotFrame &frame, double x, double y, const QString &text, const QFont &font,
    const QColor &color)
{
    if (const std::optional<QPointF> at = frame.position(x, y))
        drawAnchoredText(painter, text, font, color, 0, *at, Qt::AlignCenter);
}

void errorBars(QPainter &painter, const ChartPlotFrame &frame, const QList<ChartErrorBar> &bars,
    const model::StrokeStyle &stroke, const QColor &color)
{
    QPainterPath path;
    for (const ChartErrorBar &bar : bars) {
        const std::optional<QPointF> low = frame.position(bar.x, bar.yLow);
        const std::optional<QPointF> high = frame.position(bar.x, bar.yHigh);
        if (!low || !high)
            continue;
        path.moveTo(*low);
        path.lineTo(*high);
        if (!(bar.capWidth > 0))
            continue;
        for (const double y : {bar.yLow, bar.yHigh}) {
            const std::optional<QPointF> left = frame.position(bar.x - bar.capWidth / 2, y);
            const std::optional<QPointF> right = frame.position(bar.x + bar.capWidth / 2, y);
            if (left && right) {
                path.moveTo(*left);
                path.lineTo(*right);
            }
        }
    }
    strokePath(painter, path, stroke, color);
}

} // namespace korvane::render::chart::ChartMarks
