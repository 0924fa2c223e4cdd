// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/style/PlotMarkerGeometry.h"

#include <cmath>
#include <numbers>

namespace korvane::model {

namespace {

std::optional<QList<QPointF>> plusOutline(QPointF c, double r, double d, double angle)
{
    const double a = r - d;
    const double w = 0.3 * r - d;
    if (!(a > 0.0) || !(w > 0.0))
        return std::nullopt;
    const QPointF arms[]
        = {{-w, -a}, {w, -a}, {w, -w}, {a, -w}, {a, w}, {w, w}, {w, a}, {-w, a}, {-w, w}, {-a, w}, {-a, -w}, {-w, -w}};
    const double cosine = std::cos(angle);
    const double sine = std::sin(angle);
    QList<QPointF> points;
    points.reserve(std::size(arms));
    for (const QPointF &p : arms)
        points.append({c.x() + cosine * p.x() - sine * p.y(), c.y() + sine * p.x() + cosine * p.y()});
    return points;
}

} // namespace

std::optional<QList<QPointF>> PlotMarkerGeometry::polygon(PlotSymbolType symbol, QPointF c, double r, double d)
{
    switch (symbol) {
    case PlotSymbolType::circle:
        return std::nullopt;
    case PlotSymbolType::square: {
        const double s = 0.886 * r - d;
        if (!(s > 0.0))
            return std::nullopt;
        return QList<QPointF> {
            {c.x() - s, c.y() - s}, {c.x() + s, c.y() - s}, {c.x() + s, c.y() + s}, {c.x() - s, c.y() + s}};
    }
    case PlotSymbolType::diamond: {
        const double s = r - d * std::numbers::sqrt2;
        if (!(s > 0.0))
            return std::nullopt;
        return QList<QPointF> {{c.x(), c.y() - s}, {c.x() + s, c.y()}, {c.x(), c.y() + s}, {c.x() - s, c.y()}};
    }
    case PlotSymbolType::triangle: {
        const double f = 1.1 * r;
        const double k = (f / 2.0 - d) / (f / 2.0);
        if (!(k > 0.0))
            return std::nullopt;
        const double g = f * k;
        const double y0 = c.y() + 0.1 * r;
        return QList<QPointF> {{c.x(), y0 - g}, {c.x() + 0.866 * g, y0 + 0.5 * g}, {c.x() - 0.866 * g, y0 + 0.5 * g}};
    }
    case PlotSymbolType::plus:
        return plusOutline(c, r, d, 0.0);
    case PlotSymbolType::cross:
        return plusOutline(c, r, d, std::numbers::pi / 4.0);
    }
    return std::nullopt;
}

} // namespace korvane::model
