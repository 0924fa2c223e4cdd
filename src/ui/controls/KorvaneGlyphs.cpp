// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/controls/KorvaneGlyphs.h"

#include "model/style/PlotMarkerGeometry.h"
#include "render/style/PlatformColor.h"

#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <QtGui/QPolygonF>

namespace korvane::ui {

std::optional<KorvanePlacementMark> korvanePlacementMark(const QString &legendPosition)
{
    struct Entry
    {
        const char *text;
        KorvanePlacementMark mark;
    };
    static constexpr Entry entries[] = {
        {"Top", KorvanePlacementMark::top},
        {"Bottom", KorvanePlacementMark::bottom},
        {"Leading", KorvanePlacementMark::leading},
        {"Trailing", KorvanePlacementMark::trailing},
        {"topLeft", KorvanePlacementMark::topLeading},
        {"topRight", KorvanePlacementMark::topTrailing},
        {"bottomLeft", KorvanePlacementMark::bottomLeading},
        {"bottomRight", KorvanePlacementMark::bottomTrailing},
    };
    for (const Entry &entry : entries) {
        if (legendPosition == QLatin1String(entry.text))
            return entry.mark;
    }
    return std::nullopt;
}

namespace KorvaneGlyphs {

namespace {

QColor withOpacity(QColor color, double opacity)
{
    color.setAlphaF(static_cast<float>(color.alphaF() * opacity));
    return color;
}

QPainterPath roundedRect(const QRectF &rect, double radius)
{
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

QPainterPath closedPath(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points)));
    path.closeSubpath();
    return path;
}

QPainterPath ellipse(const QRectF &rect)
{
    QPainterPath path;
    path.addEllipse(rect);
    return path;
}

void fillThenStroke(QPainter &painter, const QPainterPath &path, const QColor &fill, const QColor &stroke, double width)
{
    painter.fillPath(path, fill);
    painter.strokePath(path, QPen(stroke, width));
}

} // namespace

QPainterPath markerPath(model::PlotSymbolType symbol, const QRectF &rect)
{
    const double r = std::min(rect.width(), rect.height()) / 2.0;
    const QPointF c = rect.center();
    QPainterPath path;
    if (symbol == model::PlotSymbolType::circle) {
        if (r > 0.0)
            path.addEllipse(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r));
        return path;
    }
    if (const std::optional<QList<QPointF>> outline = model::PlotMarkerGeometry::polygon(symbol, c, r, 0.0)) {
        path.addPolygon(QPolygonF(*outline));
        path.closeSubpath();
    }
    return path;
}

QPainterPath strokePath(const QRectF &rect)
{
    QPainterPath path(QPointF(rect.left(), rect.center().y()));
    path.lineTo(rect.right(), rect.center().y());
    return path;
}

QPen strokePen(model::LineStyle style, const QColor &tint)
{
    model::StrokeStyle stroke;
    stroke.cap = model::StrokeStyle::Cap::round;
    stroke.join = model::StrokeStyle::Join::miter;
    stroke.miterLimit = 10.0;
    // Near-zero dashes with round caps draw as dots.
    switch (style) {
    case model::LineStyle::solid:
        stroke.lineWidth = 1.5;
        break;
    case model::LineStyle::dashed:
        stroke.lineWidth = 0.75;
        stroke.dash = {0.01, 1.5};
        break;
    case model::LineStyle::dotted:
        stroke.lineWidth = 1.5;
        stroke.dash = {0.01, 3.0};
        break;
    }
    return render::toPen(stroke, tint);
}

QRectF placementMarkRect(KorvanePlacementMark mark, const QRectF &rect)
{
    const QRectF e = rect.adjusted(1.5, 1.5, -1.5, -1.5);
    switch (mark) {
    case KorvanePlacementMark::top:
        return {e.left(), e.top(), e.width(), 3};
    case KorvanePlacementMark::bottom:
        return {e.left(), e.bottom() - 3, e.width(), 3};
    case KorvanePlacementMark::leading:
        return {e.left(), e.top(), 4, e.height()};
    case KorvanePlacementMark::trailing:
        return {e.right() - 4, e.top(), 4, e.height()};
    case KorvanePlacementMark::topLeading:
        return {e.left(), e.top(), 6, 4};
    case KorvanePlacementMark::topTrailing:
        return {e.right() - 6, e.top(), 6, 4};
    case KorvanePlacementMark::bottomLeading:
        return {e.left(), e.bottom() - 4, 6, 4};
    case KorvanePlacementMark::bottomTrailing:
        return {e.right() - 6, e.bottom() - 4, 6, 4};
    case KorvanePlacementMark::inside:
        break;
    }
    return {e.center().x() - 4, e.center().y() - 1.5, 8, 3};
}

void paintMarker(QPainter &painter, const QRectF &frame, model::PlotSymbolType symbol, const QColor &tint)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(markerPath(symbol, frame), tint);
    painter.restore();
}

void paintStroke(QPainter &painter, const QRectF &frame, model::LineStyle style, const QColor &tint)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.strokePath(strokePath(frame), strokePen(style, tint));
    painter.restore();
}

void paintPlacement(QPainter &painter, const QRectF &frame, KorvanePlacementMark mark, const QColor &tint)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.strokePath(roundedRect(frame, 2.0), QPen(withOpacity(tint, 0.6), 1.0));
    painter.fillRect(placementMarkRect(mark, frame), tint);
    painter.restore();
}

void paintColormap(QPainter &painter, const QRectF &frame, const QList<QColor> &stops, const QColor &tint)
{
    const QList<QColor> colors = stops.isEmpty() ? QList<QColor> {tint} : stops;
    QLinearGradient gradient(frame.topLeft(), frame.topRight());
    if (colors.size() == 1) {
        gradient.setColorAt(0.0, colors.front());
        gradient.setColorAt(1.0, colors.front());
    } else {
        for (qsizetype i = 0; i < colors.size(); ++i)
            gradient.setColorAt(static_cast<double>(i) / static_cast<double>(colors.size() - 1), colors[i]);
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QPainterPath shape = roundedRect(frame, 2.0);
    painter.fillPath(shape, gradient);
    painter.strokePath(shape, QPen(withOpacity(tint, 0.5), 0.5));
    painter.restore();
}

void paintPointSymbol3D(QPainter &painter, const QRectF &frame, model::Plot3DPointSymbol symbol, const QColor &tint)
{
    const QRectF r = frame.adjusted(1.5, 1.5, -1.5, -1.5);
    const double w = r.width();
    const double h = r.height();
    const QColor fill = withOpacity(tint, 0.22);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    switch (symbol) {
    case model::Plot3DPointSymbol::sphere:
        fillThenStroke(painter, ellipse(r), fill, tint, 1.2);
        painter.fillPath(
            ellipse(QRectF(r.left() + 0.22 * w, r.top() + 0.18 * h, 0.24 * w, 0.18 * h)), withOpacity(tint, 0.35));
        break;
    case model::Plot3DPointSymbol::cylinder: {
        const double c = 0.28 * h;
        const QRectF b(r.left(), r.top() + c / 2, w, h - c);
        fillThenStroke(painter, closedPath({b.topLeft(), b.bottomLeft(), b.bottomRight(), b.topRight()}), fill,
            withOpacity(tint, 0.75), 1.0);
        fillThenStroke(painter, ellipse(QRectF(r.left(), r.top(), w, c)), fill, tint, 1.2);
        painter.strokePath(ellipse(QRectF(r.left(), r.bottom() - c, w, c)), QPen(withOpacity(tint, 0.82), 1.0));
        break;
    }
    case model::Plot3DPointSymbol::cone: {
        const double g = 0.24 * h;
        const QRectF base(r.left(), r.bottom() - g, w, g);
        fillThenStroke(painter,
            closedPath({QPointF(r.center().x(), r.top()), QPointF(r.right(), base.center().y()),
                QPointF(r.left(), base.center().y())}),
            fill, tint, 1.2);
        fillThenStroke(painter, ellipse(base), fill, withOpacity(tint, 0.85), 1.0);
        break;
    }
    case model::Plot3DPointSymbol::cube: {
        const double d = 0.22 * w;
        const QRectF f(r.left(), r.top() + d, w - d, h - d);
        const double backRight = r.left() + d + f.width();
        const QPainterPath top
            = closedPath({f.topLeft(), QPointF(r.left() + d, r.top()), QPointF(backRight, r.top()), f.topRight()});
        const QPainterPath side = closedPath(
            {f.topRight(), QPointF(backRight, r.top()), QPointF(backRight, r.top() + f.height()), f.bottomRight()});
        QPainterPath front;
        front.addRect(f);
        painter.fillPath(top, fill);
        painter.fillPath(side, withOpacity(fill, 0.92));
        painter.fillPath(front, fill);
        painter.strokePath(top, QPen(tint, 1.0));
        painter.strokePath(side, QPen(withOpacity(tint, 0.86), 1.0));
        painter.strokePath(front, QPen(tint, 1.2));
        break;
    }
    }
    painter.restore();
}

} // namespace KorvaneGlyphs

} // namespace korvane::ui
