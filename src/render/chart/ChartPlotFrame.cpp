// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "render/chart/ChartPlotFrame.h"

#include <cmath>
#include <limits>

namespace korvane::render::chart {

namespace {

ChartScale scaleOf(const QList<double> &domain, ScaleType type, double start, double end)
{
    if (domain.size() != 2) {
        const double nan = std::numeric_limits<double>::quiet_NaN();
        return ChartScale(type, nan, nan, start, end);
    }
    return ChartScale(type, domain.at(0), domain.at(1), start, end);
}

} // namespace

ChartPlotFrame::ChartPlotFrame(const QRectF &plotArea, const QList<double> &xDomain, ScaleType xType,
    const QList<double> &yDomain, ScaleType yType)
    : m_plotArea(plotArea)
    , m_x(scaleOf(xDomain, xType, plotArea.left(), plotArea.right()))
    , m_y(scaleOf(yDomain, yType, plotArea.bottom(), plotArea.top()))
{ }

std::optional<QPointF> ChartPlotFrame::position(double x, double y) const
{
    const double px = m_x.position(x);
    const double py = m_y.position(y);
    if (std::isnan(px) || std::isnan(py))
        return std::nullopt;
    return QPointF(px, py);
}

std::optional<QPointF> ChartPlotFrame::value(const QPointF &point) const
{
    const double x = m_x.value(point.x());
    const double y = m_y.value(point.y());
    if (std::isnan(x) || std::isnan(y))
        return std::nullopt;
    return QPointF(x, y);
}

} // namespace korvane::render::chart
