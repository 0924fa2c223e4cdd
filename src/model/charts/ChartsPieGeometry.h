// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/charts/ChartsCategoricalDataResolver.h"
#include "model/charts/PieDonutChartCard.h"
#include "model/text/TextMeasurer.h"

#include <QtCore/QList>
#include <QtCore/QPointF>

#include <optional>

namespace korvane::model {

/// The geometry of pie and donut slices. Angles are radians from twelve o'clock, clockwise on
/// screen (y grows downwards).
namespace ChartsPieGeometry {

/// Half of the gap between neighbouring slices, in points.
inline constexpr double halfGap = 0.875;

struct Sector
{
    /// The slice's position in the slices, also its identity.
    int index = 0;
    double startAngle = 0.0;
    double endAngle = 0.0;

    friend bool operator==(const Sector &, const Sector &) = default;
};

/// The outline of one slice: a polygon, or whole circles (a single slice: the disc, and for a
/// donut the hole as a second circle).
struct SectorShape
{
    QList<QPointF> polygon;
    /// Radii of whole circles around the centre; the second one is a hole.
    QList<double> circles;

    friend bool operator==(const SectorShape &, const SectorShape &) = default;
};

/// Sectors from angle 0 by the running sum of the shares times 2π; a negative share is empty.
QList<Sector> sectors(const QList<double> &shares);
/// One point per degree (at least two segments) from @p from to @p to at @p radius.
QList<QPointF> arcPoints(const QPointF &center, double radius, double from, double to);
/// The point at @p angle and @p radius from @p center.
QPointF pointAt(const QPointF &center, double radius, double angle);
/// A slice's outline with its straight edges pulled in by the half gap; none when there is no
/// room or the slice is too thin for its gap.
std::optional<SectorShape> sectorShape(
    const QPointF &center, double outerRadius, double innerRadius, const Sector &sector, int sectorCount);
/// The outer radius min(w, h)/2 − 1 (0 when negative) of a plot of that size.
double outerRadius(double width, double height);
/// Where a slice label sits: (R + r)/2 on a ring, 0.62 R on a disc.
double labelRadius(double outerRadius, double innerRadius);
/// Whether a label of @p labelSize fits its slice at the label radius.
bool labelFits(const QSizeF &labelSize, const Sector &sector, double outerRadius, double innerRadius);
/// The width of the legend column for a body @p available points wide.
double legendWidth(const PieDonutChartCard &card, const QList<ChartsPreparedPieSlice> &slices, double available,
    const TextMeasurer &measurer = TextMeasurer::shared());
/// The legend swatch side: 0.8 f held to 8...10.
double legendSwatchSize(double legendFontSize);

} // namespace ChartsPieGeometry

} // namespace korvane::model
