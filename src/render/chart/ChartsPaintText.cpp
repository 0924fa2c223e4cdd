// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "render/chart/ChartsPaintText.h"

#include "render/tex/TeXLabelView.h"
#include "render/text/QtTextMeasurer.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>

#include <algorithm>

namespace korvane::render::chart::ChartsPaintText {

namespace {

TeXRenderer::TeXLabelView chartsTeXView(const QString &source, const model::TextFont &font, bool isAxisTitle)
{
    TeXRenderer::FontAtSize atSize;
    if (isAxisTitle) {
        atSize = [font](qreal pixelSize) {
            model::TextFont reduced = font;
            reduced.size = pixelSize;
            return QtTextMeasurer::qFont(reduced);
        };
    }
    return TeXRenderer::TeXLabelView(source, QtTextMeasurer::qFont(font), font.size, 1.0, atSize, isAxisTitle);
}

} // namespace

QRectF aligned(const QSizeF &boxSize, const QPointF &anchor, Qt::Alignment alignment)
{
    double x = anchor.x() - boxSize.width() / 2.0;
    if (alignment & Qt::AlignLeft)
        x = anchor.x();
    else if (alignment & Qt::AlignRight)
        x = anchor.x() - boxSize.width();
    double y = anchor.y() - boxSize.height() / 2.0;
    if (alignment & Qt::AlignTop)
        y = anchor.y();
    else if (alignment & Qt::AlignBottom)
        y = anchor.y() - boxSize.height();
    return {QPointF(x, y), boxSize};
}

QSizeF size(const QString &text, const QFont &font, const QPaintDevice *device)
{
    const QFontMetricsF metrics = device ? QFontMetricsF(font, device) : QFontMetricsF(font);
    const QStringList lines = text.split(QLatin1Char('\n'));
    double widest = 0.0;
    for (const QString &line : lines)
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return {widest, metrics.height() * double(lines.size())};
}

QRectF draw(QPainter &painter, const QString &text, const QFont &font, const QColor &color, const QPointF &anchor,
    Qt::Alignment alignment)
{
    const QRectF box = aligned(size(text, font, painter.device()), anchor, alignment);
    const QFontMetricsF metrics(font, painter.device());
    painter.save();
    painter.setFont(font);
    painter.setPen(color);
    double top = box.top();
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        const double width = metrics.horizontalAdvance(line);
        painter.drawText(QPointF(box.center().x() - width / 2.0, top + metrics.ascent()), line);
        top += metrics.height();
    }
    painter.restore();
    return box;
}

QSizeF labelSize(const QString &text, const model::TextFont &font, bool isAxisTitle)
{
    if (const std::optional<QString> source = model::explicitLegendTeXSource(text))
        return chartsTeXView(*source, font, isAxisTitle).size();
    return size(text, QtTextMeasurer::qFont(font));
}

QRectF drawLabel(QPainter &painter, const QString &text, const model::TextFont &font, const QColor &color,
    const QPointF &anchor, Qt::Alignment alignment, bool isAxisTitle)
{
    const std::optional<QString> source = model::explicitLegendTeXSource(text);
    if (!source)
        return draw(painter, text, QtTextMeasurer::qFont(font), color, anchor, alignment);
    const TeXRenderer::TeXLabelView view = chartsTeXView(*source, font, isAxisTitle);
    const QRectF box = aligned(view.size(), anchor, alignment);
    painter.save();
    painter.setPen(color);
    view.paint(painter, box.topLeft());
    painter.restore();
    return box;
}

} // namespace korvane::render::chart::ChartsPaintText
