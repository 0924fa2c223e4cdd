// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "render/chart/ChartsPanelChrome.h"

#include "render/text/QtTextMeasurer.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <QtGui/QTextLayout>

#include <algorithm>
#include <cmath>

namespace korvane::render::chart {

namespace {

constexpr double warningFontSize = 11.0;
constexpr double warningSymbolWidth = 14.0;
// The platform's standard orange.
const QColor warningOrange = QColor::fromRgbF(1.0f, 0.584f, 0.0f);

QFont warningFont()
{
    return QtTextMeasurer::qFont({warningFontSize, model::TextWeight::regular, false, false});
}

} // namespace

QStringList chartsTwoLineWrapped(const QString &text, const QFont &font, double width)
{
    const QFontMetricsF metrics(font);
    QTextLayout layout(text, font);
    layout.beginLayout();
    QStringList lines;
    while (true) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(std::max(width, 1.0));
        if (lines.size() == 1) {
            lines.append(metrics.elidedText(text.mid(line.textStart()), Qt::ElideRight, std::max(width, 1.0)));
            break;
        }
        lines.append(text.mid(line.textStart(), line.textLength()).trimmed());
    }
    layout.endLayout();
    return lines;
}

QPainterPath chartsRoundedRect(const QRectF &rect, double radius)
{
    QPainterPath path;
    const double r = std::clamp(radius, 0.0, std::min(rect.width(), rect.height()) / 2.0);
    path.addRoundedRect(rect, r, r);
    return path;
}

double ChartsPanelChrome::outlineWidth() const
{
    if (isSelected)
        return std::max(borderWidth + 1.0, 2.0);
    return borderWidth > 0.0 ? std::max(borderWidth - 0.5, 0.5) : 0.0;
}

double ChartsPanelChrome::effectiveShadowRadius() const
{
    return isSelected && shadowRadius <= 16.0 ? 16.0 : shadowRadius;
}

QRectF ChartsPanelChrome::paint(QPainter &painter, const QRectF &frame) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QPainterPath surface = chartsRoundedRect(frame, cornerRadius);

    // A soft shadow 6 points down: rings of falling opacity out to the radius.
    const double radius = effectiveShadowRadius();
    const double opacity = isSelected ? 0.16 : 0.08;
    if (radius > 0.0) {
        const int rings = 8;
        painter.setPen(Qt::NoPen);
        for (int i = rings; i >= 1; --i) {
            const double grow = radius * double(i) / double(rings) / 2.0;
            QColor shade(Qt::black);
            shade.setAlphaF(float(opacity * 2.0 / double(rings)));
            painter.setBrush(shade);
            painter.drawPath(chartsRoundedRect(frame.adjusted(-grow, -grow + 6.0, grow, grow + 6.0), cornerRadius + grow));
        }
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(background);
    painter.drawPath(surface);

    const double width = outlineWidth();
    if (width > 0.0) {
        QPen pen(isSelected ? selectionOutline : border, width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
        pen.setMiterLimit(10.0);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(surface);
    }
    painter.restore();
    return frame.adjusted(padding, padding, -padding, -padding);
}

double ChartsWarningList::height(const QStringList &warnings, double width)
{
    if (warnings.isEmpty())
        return 0.0;
    const double line = QFontMetricsF(warningFont()).height();
    double total = 0.0;
    for (const QString &warning : warnings)
        total += line * double(chartsTwoLineWrapped(warning, warningFont(), width - warningSymbolWidth).size());
    return total + 4.0 * double(warnings.size() - 1);
}

double ChartsWarningList::paint(QPainter &painter, const QRectF &rect, const QStringList &warnings)
{
    if (warnings.isEmpty())
        return 0.0;
    const QFont font = warningFont();
    const QFontMetricsF metrics(font, painter.device());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(font);
    double top = rect.top();
    for (const QString &warning : warnings) {
        // The exclamation-mark triangle.
        const double side = 9.0;
        const QPointF apex(rect.left() + side / 2.0, top + (metrics.height() - side) / 2.0);
        QPainterPath triangle;
        triangle.moveTo(apex);
        triangle.lineTo(apex + QPointF(side / 2.0, side));
        triangle.lineTo(apex + QPointF(-side / 2.0, side));
        triangle.closeSubpath();
        painter.setPen(Qt::NoPen);
        painter.setBrush(warningOrange);
        painter.drawPath(triangle);
        painter.setPen(warningOrange);
        for (const QString &line : chartsTwoLineWrapped(warning, warningFont(), rect.width() - warningSymbolWidth)) {
            painter.drawText(QPointF(rect.left() + warningSymbolWidth, top + metrics.ascent()), line);
            top += metrics.height();
        }
        top += 4.0;
    }
    painter.restore();
    return top - 4.0 - rect.top();
}

} // namespace korvane::render::chart
