// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "render/chart/ChartMarker.h"

#include "model/style/PlotMarkerGeometry.h"

#include <QtGui/QPainter>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace korvane::render::chart::ChartMarker {

namespace {

void addPolygon(QPainterPath &path, const QList<QPointF> &vertices, bool reversed)
{
    if (vertices.isEmpty())
        return;
    QList<QPointF> ordered = vertices;
    if (reversed)
        std::reverse(ordered.begin(), ordered.end());
    path.moveTo(ordered.first());
    for (qsizetype i = 1; i < ordered.size(); ++i)
        path.lineTo(ordered.at(i));
    path.closeSubpath();
}

void addCircle(QPainterPath &path, const QPointF &center, double radius, bool reversed)
{
    path.moveTo(center.x() + radius, center.y());
    path.arcTo(QRectF(center.x() - radius, center.y() - radius, 2 * radius, 2 * radius), 0, reversed ? -360 : 360);
    path.closeSubpath();
}

} // namespace

double edgeWidth(double side)
{
    const double width = std::min(std::max(std::min(0.09 * side, 0.6), 0.3), 0.2 * side);
    return std::isfinite(width) && width > 0 ? width : 0.0;
}

double side(double area)
{
    return area > 0 && std::isfinite(area) ? std::sqrt(area) : 0.0;
}

QPainterPath path(model::PlotSymbolType symbol, const QRectF &rect, Part part)
{
    QPainterPath result;
    result.setFillRule(Qt::WindingFill);
    const double s = std::min(rect.width(), rect.height());
    if (!(s > 0) || !std::isfinite(s))
        return result;
    const double radius = s / 2;
    const QPointF center = rect.center();
    const double edge = part == Part::outline ? 0.0 : std::min(edgeWidth(s), radius);

    if (symbol == model::PlotSymbolType::circle) {
        const double inner = radius - edge;
        if (part == Part::edge) {
            addCircle(result, center, radius, false);
            if (inner > 0)
                addCircle(result, center, inner, true);
        } else if (inner > 0) {
            result.addEllipse(center, inner, inner);
        }
        return result;
    }
    const auto outer = model::PlotMarkerGeometry::polygon(symbol, center, radius, 0);
    const auto inner = model::PlotMarkerGeometry::polygon(symbol, center, radius, edge);
    switch (part) {
    case Part::outline:
        if (outer)
            addPolygon(result, *outer, false);
        break;
    case Part::fill:
        if (inner)
            addPolygon(result, *inner, false);
        break;
    case Part::edge:
        if (outer)
            addPolygon(result, *outer, false);
        if (inner)
            addPolygon(result, *inner, true);
        break;
    }
    return result;
}

QColor edgeColor(const QColor &fill)
{
    const QColor rgb = fill.toRgb();
    const double luma = 0.2126 * rgb.redF() + 0.7152 * rgb.greenF() + 0.0722 * rgb.blueF();
    const auto moved = [luma](double c) { return luma < 0.18 ? c + (1 - c) * 0.38 : c * 0.68; };
    return QColor::fromRgbF(static_cast<float>(moved(rgb.redF())), static_cast<float>(moved(rgb.greenF())),
        static_cast<float>(moved(rgb.blueF())), rgb.alphaF());
}

void paint(QPainter &painter, model::PlotSymbolType symbol, const QRectF &rect, const QColor &fill, const QColor &edge)
{
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawPath(path(symbol, rect, Part::fill));
    painter.setBrush(edge.isValid() ? edge : edgeColor(fill));
    painter.drawPath(path(symbol, rect, Part::edge));
    painter.restore();
}

} // namespace korvane::render::chart::ChartMarker
