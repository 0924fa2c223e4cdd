// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "render/chart/ChartScale.h"

#include <QtCore/QList>
#include <QtCore/QPointF>
#include <QtCore/QRectF>

#include <optional>

namespace korvane::render::chart {

/// The plot area of a chart with its two scales: the x scale runs left to right across the
/// area, the y scale bottom to top. What hit tests and marks use to go between values and
/// positions.
class ChartPlotFrame
{
public:
    ChartPlotFrame() = default;
    /// A frame over @p plotArea for the domains (first value the lower end of the axis, as
    /// given, so an inverted domain flips it) and scale types.
    ChartPlotFrame(const QRectF &plotArea, const QList<double> &xDomain, ScaleType xType, const QList<double> &yDomain,
        ScaleType yType);

    const QRectF &plotArea() const { return m_plotArea; }
    const ChartScale &xScale() const { return m_x; }
    const ChartScale &yScale() const { return m_y; }

    /// The point of (@p x, @p y); none when either value cannot be placed.
    std::optional<QPointF> position(double x, double y) const;
    /// The values at @p point; none when a scale is invalid.
    std::optional<QPointF> value(const QPointF &point) const;

private:
    QRectF m_plotArea;
    ChartScale m_x;
    ChartScale m_y;
};

} // namespace korvane::render::chart
