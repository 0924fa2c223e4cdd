// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/results/HeatMapColorbarPlacement.h"

#include <QtCore/QPointF>
#include <QtCore/QRectF>
#include <QtCore/QSizeF>

namespace korvane::model {

/// The outer box of a drawn colour bar and how far (in points) its centre may leave the plot.
struct HeatMapColorbarMetrics
{
    double width = 0.0;
    double height = 0.0;
    double padding = 0.0;
    double outsideAllowance = 0.0;
};

/// The sizes a heat-map view draws a colour bar with, in points.
struct HeatMapColorbarResolvedGeometry
{
    /// The factor applied to the fixed margins.
    double scale = 1.0;
    /// Thickness of the colour strip.
    double barWidth = 0.0;
    /// Length of the colour strip.
    double barHeight = 0.0;
    double fontSize = 0.0;
    /// Space around the whole bar.
    double padding = 0.0;

    /// The outer box of a vertical or horizontal bar.
    HeatMapColorbarMetrics metrics(bool isVertical) const;
};

/// Turning stored colour-bar placements into points of a plot of any size.
namespace HeatMapColorbarLayout {

/// The bar's centre in the plot's coordinates: the placement clamped so the centre stays
/// within the plot grown by the allowance (at most the plot's own size) on every side.
QPointF position(
    const HeatMapColorbarPlacement &placement, const QSizeF &plotSize, const HeatMapColorbarMetrics &metrics);
/// Where a dragged centre may go.
QRectF centerBounds(const QSizeF &plotSize, const HeatMapColorbarMetrics &metrics);

} // namespace HeatMapColorbarLayout

/// Keeping the overlay-series legend in place when a heat-map plot is resized.
namespace HeatMapOverlayLegendLayout {

/// The stored legend centre, clamped into the natural plot rectangle and scaled to @p plotSize.
QPointF center(const QPointF &storedPosition, const QSizeF &naturalPlotSize, const QSizeF &plotSize);

} // namespace HeatMapOverlayLegendLayout

} // namespace korvane::model
