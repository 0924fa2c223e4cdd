// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "render/xy/PlotViewportProjector.h"

#include <cmath>

namespace korvane::render {

namespace {

// The bounds in axis space with 1 / span; none when they allow no mapping.
std::optional<std::pair<double, double>> axisSpace(const QList<double> &domain, bool isLog)
{
    if (domain.size() != 2)
        return std::nullopt;
    double lower = domain.at(0);
    double upper = domain.at(1);
    if (!std::isfinite(lower) || !std::isfinite(upper))
        return std::nullopt;
    if (isLog) {
        if (lower <= 0 || upper <= 0)
            return std::nullopt;
        lower = std::log10(lower);
        upper = std::log10(upper);
    }
    const double span = upper - lower;
    if (!std::isfinite(span) || span <= 0)
        return std::nullopt;
    return std::pair {lower, 1 / span};
}

} // namespace

PlotViewportProjector PlotViewportProjector::make(
    const QList<double> &xDomain, const QList<double> &yDomain, bool canUseLogX, bool canUseLogY, const QSizeF &size)
{
    PlotViewportProjector projector;
    projector.xDomain = xDomain;
    projector.yDomain = yDomain;
    projector.canUseLogX = canUseLogX;
    projector.canUseLogY = canUseLogY;
    projector.plotSize = size;
    const auto x = axisSpace(xDomain, canUseLogX);
    const auto y = axisSpace(yDomain, canUseLogY);
    if (!x || !y || !(size.width() > 0) || !(size.height() > 0))
        return projector;
    projector.isValid = true;
    projector.xBase = x->first;
    projector.xInvSpan = x->second;
    projector.yBase = y->first;
    projector.yInvSpan = y->second;
    return projector;
}

std::optional<QPointF> PlotViewportProjector::project(double x, double y) const
{
    if (!isValid || !std::isfinite(x))
        return std::nullopt;
    if (canUseLogX) {
        if (!(x > 0))
            return std::nullopt;
        x = std::log10(x);
    }
    const double u = (x - xBase) * xInvSpan;
    if (!std::isfinite(u) || !std::isfinite(y))
        return std::nullopt;
    if (canUseLogY) {
        if (!(y > 0))
            return std::nullopt;
        y = std::log10(y);
    }
    const double v = (y - yBase) * yInvSpan;
    if (!std::isfinite(v))
        return std::nullopt;
    return QPointF(origin.x() + u * plotSize.width(), origin.y() + plotSize.height() * (1 - v));
}

} // namespace korvane::render
