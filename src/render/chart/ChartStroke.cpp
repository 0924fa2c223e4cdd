// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "render/chart/ChartStroke.h"

#include "render/style/PlatformColor.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

#include <algorithm>
#include <cmath>

namespace korvane::render::chart {

namespace {

double thinnedWidth(double width)
{
    return width > 0 ? std::max(width - 0.5, 0.5) : 0.0;
}

} // namespace

model::StrokeStyle figureStroke(double lineWidth, model::LineStyle style)
{
    return model::strokeStyle(style, thinnedWidth(lineWidth));
}

model::StrokeStyle scaledLegendStroke(const model::StrokeStyle &stroke, double factor)
{
    model::StrokeStyle scaled = stroke;
    scaled.lineWidth *= factor;
    for (double &length : scaled.dash)
        length *= factor;
    scaled.dashPhase *= factor;
    return scaled;
}

model::StrokeStyle structuralStroke(double thickness)
{
    model::StrokeStyle stroke;
    stroke.lineWidth = thinnedWidth(thickness);
    return stroke;
}

std::optional<QPen> strokePen(const model::StrokeStyle &stroke, const QColor &color)
{
    if (!std::isfinite(stroke.lineWidth) || stroke.lineWidth <= 0)
        return std::nullopt;
    return toPen(stroke, color);
}

void strokePath(QPainter &painter, const QPainterPath &path, const model::StrokeStyle &stroke, const QColor &color)
{
    const std::optional<QPen> pen = strokePen(stroke, color);
    if (!pen)
        return;
    painter.save();
    painter.setPen(*pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
    painter.restore();
}

void strokeLine(QPainter &painter, const QLineF &line, const model::StrokeStyle &stroke, const QColor &color)
{
    const std::optional<QPen> pen = strokePen(stroke, color);
    if (!pen)
        return;
    painter.save();
    painter.setPen(*pen);
    painter.drawLine(line);
    painter.restore();
}

} // namespace korvane::render::chart
