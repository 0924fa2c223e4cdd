// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "render/chart/ChartLegend.h"

#include "render/chart/ChartMarker.h"
#include "render/chart/ChartStroke.h"
#include "render/tex/TeXLabelView.h"
#include "render/tex/TeXRenderer.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

#include <algorithm>
#include <cmath>

namespace korvane::render::chart {

namespace {

QFont sizedFont(const QFont &font, double size)
{
    QFont sized = font;
    if (size > 0 && std::isfinite(size))
        sized.setPixelSize(std::max(1, static_cast<int>(std::lround(size))));
    return sized;
}

// A label's natural size, TeX labels laid out as they are drawn.
QSizeF labelSize(const QString &label, const QFont &font, const LegendMetrics &metrics)
{
    if (const std::optional<QString> tex = TeXRenderer::explicitLegendTeXSource(label))
        return TeXRenderer::TeXLabelView(*tex, font, metrics.fontSize, metrics.sampleInkScale).size();
    const QFontMetricsF measure(font);
    return {measure.horizontalAdvance(label), measure.height()};
}

double cappedWidth(double width, std::optional<double> maxLabelWidth)
{
    return maxLabelWidth && *maxLabelWidth >= 0 ? std::min(width, *maxLabelWidth) : width;
}

double rowHeight(const LegendItem &item, const QFont &font, const LegendMetrics &metrics)
{
    return std::max(metrics.rowHeightFloor, labelSize(item.label, font, metrics).height());
}

void paintSample(QPainter &painter, const LegendItem &item, const QRectF &column, const LegendMetrics &metrics,
    const LegendStyle &style)
{
    const double middle = column.center().y();
    if (item.boxColor) {
        const QRectF box(column.left(), middle - metrics.boxHeight / 2, metrics.boxWidth, metrics.boxHeight);
        painter.save();
        painter.setPen(Qt::NoPen);
        painter.setBrush(*item.boxColor);
        painter.drawRect(box);
        painter.restore();
        model::StrokeStyle outline;
        outline.lineWidth = metrics.sampleBorderWidth;
        QPainterPath path;
        path.addRect(box);
        strokePath(painter, path, outline, style.sampleBorder);
        return;
    }
    double x = column.left();
    if (item.hasLineSample()) {
        const model::StrokeStyle stroke
            = scaledLegendStroke(figureStroke(*item.lineWidth, *item.lineStyle), metrics.sampleInkScale);
        strokeLine(painter, QLineF(x, middle, x + metrics.lineWidth, middle), stroke, *item.lineColor);
        x += metrics.lineWidth + metrics.sampleSpacing;
    }
    if (item.hasMarkerSample()) {
        const double side = legendMarkerSide(*item.symbolSize, metrics);
        ChartMarker::paint(painter, *item.symbolType, QRectF(x, middle - side / 2, side, side), *item.symbolColor);
    }
}

void paintLabel(QPainter &painter, const QString &label, const QRectF &box, const QFont &font,
    const LegendMetrics &metrics, const QColor &color)
{
    painter.save();
    painter.setClipRect(box, Qt::IntersectClip);
    painter.setPen(color);
    painter.setFont(font);
    if (const std::optional<QString> tex = TeXRenderer::explicitLegendTeXSource(label)) {
        const TeXRenderer::TeXLabelView view(*tex, font, metrics.fontSize, metrics.sampleInkScale);
        view.paint(painter, QPointF(box.left(), box.center().y() - view.size().height() / 2));
    } else {
        const QString shown = QFontMetricsF(font).elidedText(label, Qt::ElideMiddle, box.width());
        painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, shown);
    }
    painter.restore();
}

} // namespace

LegendMetrics LegendMetrics::defaults(double fontSize, double padding, double cornerRadius, double borderWidth)
{
    LegendMetrics metrics;
    metrics.fontSize = fontSize;
    metrics.padding = padding;
    metrics.cornerRadius = cornerRadius;
    metrics.borderWidth = borderWidth;
    metrics.rowHeightFloor = std::max(14.0, 1.25 * fontSize);
    return metrics;
}

double legendMarkerSide(double symbolSize, const LegendMetrics &metrics)
{
    const double length = metrics.lineWidth;
    const double root = symbolSize > 0 && std::isfinite(symbolSize) ? std::sqrt(symbolSize) : 0.0;
    return std::max(length * 6 / 18, length * 0.6 * root / 18);
}

QSizeF legendSize(const QList<LegendItem> &items, const LegendMetrics &metrics, const QFont &font,
    std::optional<double> maxLabelWidth)
{
    if (items.isEmpty())
        return {};
    const QFont sized = sizedFont(font, metrics.fontSize);
    double labels = 0;
    double height = 2 * metrics.padding + metrics.rowVerticalSpacing * static_cast<double>(items.size() - 1);
    for (const LegendItem &item : items) {
        labels = std::max(labels, cappedWidth(labelSize(item.label, sized, metrics).width(), maxLabelWidth));
        height += rowHeight(item, sized, metrics);
    }
    return {2 * metrics.padding + metrics.sampleColumnWidth + metrics.rowSpacing + labels, height};
}

void paintLegend(QPainter &painter, const QList<LegendItem> &items, const QPointF &center, const LegendMetrics &metrics,
    const LegendStyle &style, std::optional<double> maxLabelWidth, std::optional<QSizeF> containerSize,
    bool fixesHeight)
{
    if (items.isEmpty())
        return;
    const QFont font = sizedFont(style.font, metrics.fontSize);
    QSizeF size = legendSize(items, metrics, font, maxLabelWidth);
    if (containerSize) {
        size.setWidth(containerSize->width());
        if (fixesHeight)
            size.setHeight(containerSize->height());
    }
    const QRectF box(center.x() - size.width() / 2, center.y() - size.height() / 2, size.width(), size.height());

    QPainterPath outline;
    outline.addRoundedRect(box, metrics.cornerRadius, metrics.cornerRadius);
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(style.background);
    painter.drawPath(outline);
    painter.restore();
    model::StrokeStyle border;
    border.cap = model::StrokeStyle::Cap::butt;
    border.lineWidth = metrics.borderWidth;
    strokePath(painter, outline, border, style.border);

    const QRectF content = box.adjusted(metrics.padding, metrics.padding, -metrics.padding, -metrics.padding);
    const double labelLeft = content.left() + metrics.sampleColumnWidth + metrics.rowSpacing;
    const double labelWidth = std::max(0.0, content.right() - labelLeft);
    double rowsHeight = metrics.rowVerticalSpacing * static_cast<double>(items.size() - 1);
    for (const LegendItem &item : items)
        rowsHeight += rowHeight(item, font, metrics);
    double y = content.center().y() - rowsHeight / 2;
    for (const LegendItem &item : items) {
        const double height = rowHeight(item, font, metrics);
        paintSample(painter, item, QRectF(content.left(), y, metrics.sampleColumnWidth, height), metrics, style);
        paintLabel(painter, item.label, QRectF(labelLeft, y, labelWidth, height), font, metrics, style.text);
        y += height + metrics.rowVerticalSpacing;
    }
}

} // namespace korvane::render::chart
