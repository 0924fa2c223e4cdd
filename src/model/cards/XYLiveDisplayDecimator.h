// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/results/PlotPoint.h"

#include <QtCore/QList>
#include <QtCore/QSizeF>

namespace korvane::model {

/// Pure functions that thin an ordered list of points for drawing while keeping what the eye
/// sees: the extremes of every small stretch of a line, regular samples of a symbol series,
/// and, for CCDF plots, every point that moves by a pixel-sized step with the tail kept
/// exactly. Results are copies of input points in input order; a list that needs no thinning
/// comes back as the same (shared) list. Linear, with one allocation of the output.
class XYLiveDisplayDecimator
{
public:
    XYLiveDisplayDecimator() = delete;

    /// The minimum and maximum of each of max(1, @p maxPoints / 2) buckets, by x when the x
    /// values are finite and ascending, else by index; the first and last points always
    /// stay. At most 2·max(1, maxPoints/2) + 2 points.
    static PlotPoints envelope(const PlotPoints &points, int maxPoints);
    /// The envelope over buckets of equal width in x from @p xMin to @p xMax; points with a
    /// non-finite coordinate are skipped.
    static PlotPoints envelopeByXValue(const PlotPoints &points, int maxPoints, double xMin, double xMax);
    /// The envelope over buckets of equal point counts; not-a-number y values are ignored and
    /// the first of equal extremes is kept.
    static PlotPoints envelopeByIndex(const PlotPoints &points, int maxPoints);
    /// Every ⌈count / @p maxPoints⌉-th point and the last one: at most maxPoints + 1 points.
    static PlotPoints stride(const PlotPoints &points, int maxPoints);

    /// The points of a live CCDF that move by at least a pixel at @p plotSize (points) and
    /// @p scale, thinned to @p maxPoints with the tail kept exactly.
    static PlotPoints ccdfLiveDisplay(const PlotPoints &points, int maxPoints, QSizeF plotSize, double scale);

    /// The points of an exported CCDF: the last points kept exactly, the others only where
    /// they move by @p minPointSpacing on the page. @p xDomain and @p yDomain are used when
    /// they hold exactly two values; on a logarithmic axis non-positive values are dropped.
    static PlotPoints ccdfExportDisplay(const PlotPoints &points, QSizeF plotSize, const QList<double> &xDomain,
        const QList<double> &yDomain, bool canUseLogX, bool canUseLogY, double symbolArea, double minPointSpacing,
        int tailExactCount, int maxPoints);
};

} // namespace korvane::model
