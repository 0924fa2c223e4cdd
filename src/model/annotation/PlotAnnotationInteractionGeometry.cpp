// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/annotation/PlotAnnotationInteractionGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace korvane::model {

namespace PlotAnnotationInteractionGeometry {

namespace {

double nonZeroSpan(double lower, double upper)
{
    const double span = upper - lower;
    constexpr double smallest = std::numeric_limits<double>::min();
    return span > smallest ? span : smallest;
}

double segmentDistance(const QPointF &p, const QPointF &a, const QPointF &b)
{
    const QPointF ab = b - a;
    const double lengthSquared = QPointF::dotProduct(ab, ab);
    if (lengthSquared <= 0.0)
        return std::hypot(p.x() - a.x(), p.y() - a.y());
    const double t = std::clamp(QPointF::dotProduct(p - a, ab) / lengthSquared, 0.0, 1.0);
    const QPointF nearest = a + t * ab;
    return std::hypot(p.x() - nearest.x(), p.y() - nearest.y());
}

} // namespace

QPointF Viewport::screenPoint(double x, double y) const
{
    const double sx = nonZeroSpan(xLower, xUpper);
    const double sy = nonZeroSpan(yLower, yUpper);
    return {plot.left() + (x - xLower) / sx * plot.width(), plot.bottom() - plot.height() * (y - yLower) / sy};
}

QList<QPointF> handlePoints(const PlotAnnotation &annotation, const Viewport &viewport)
{
    const QPointF p1 = viewport.screenPoint(annotation.x1, annotation.y1);
    switch (annotation.type) {
    case PlotAnnotationType::horizontalLine:
        return {QPointF(viewport.plot.center().x(), p1.y())};
    case PlotAnnotationType::verticalLine:
        return {QPointF(p1.x(), viewport.plot.center().y())};
    case PlotAnnotationType::lineSegment:
    case PlotAnnotationType::rectangle:
    case PlotAnnotationType::circle:
        return {p1, viewport.screenPoint(annotation.x2, annotation.y2)};
    case PlotAnnotationType::textLabel: {
        const auto corners = textLabelCornerPixels(p1.x(), p1.y(), annotation.fontSize, annotation.label);
        return {corners.begin(), corners.end()};
    }
    }
    return {};
}

double distance(const QPointF &p, const PlotAnnotation &annotation, const Viewport &viewport)
{
    const QPointF p1 = viewport.screenPoint(annotation.x1, annotation.y1);
    const QPointF p2 = viewport.screenPoint(annotation.x2, annotation.y2);
    switch (annotation.type) {
    case PlotAnnotationType::horizontalLine:
        return std::abs(p.y() - p1.y());
    case PlotAnnotationType::verticalLine:
        return std::abs(p.x() - p1.x());
    case PlotAnnotationType::lineSegment:
        return segmentDistance(p, p1, p2);
    case PlotAnnotationType::rectangle: {
        const QRectF box = QRectF(p1, p2).normalized();
        if (p.x() >= box.left() && p.x() <= box.right() && p.y() >= box.top() && p.y() <= box.bottom())
            return 0.0;
        return std::min({segmentDistance(p, box.topLeft(), box.topRight()),
            segmentDistance(p, box.topRight(), box.bottomRight()),
            segmentDistance(p, box.bottomRight(), box.bottomLeft()),
            segmentDistance(p, box.bottomLeft(), box.topLeft())});
    }
    case PlotAnnotationType::circle: {
        const double a = std::abs(p2.x() - p1.x()) / 2.0;
        const double b = std::abs(p2.y() - p1.y()) / 2.0;
        const QPointF m = (p1 + p2) / 2.0;
        if (a > 0.0 && b > 0.0) {
            const double q = std::hypot((p.x() - m.x()) / a, (p.y() - m.y()) / b);
            return q <= 1.0 ? 0.0 : std::min(a, b) * (q - 1.0);
        }
        return std::hypot(p.x() - m.x(), p.y() - m.y());
    }
    case PlotAnnotationType::textLabel:
        return std::hypot(p.x() - p1.x(), p.y() - p1.y());
    }
    return std::numeric_limits<double>::infinity();
}

} // namespace PlotAnnotationInteractionGeometry

std::array<QPointF, 4> textLabelCornerPixels(double cx, double cy, double fontSize, const QString &label)
{
    const double hw = std::max(fontSize * static_cast<double>(label.size()) * 0.28 + 4.0, 20.0);
    const double hh = fontSize * 0.8 + 4.0;
    return {QPointF(cx - hw, cy - hh), QPointF(cx + hw, cy - hh), QPointF(cx - hw, cy + hh), QPointF(cx + hw, cy + hh)};
}

} // namespace korvane::model
