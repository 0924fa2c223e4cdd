// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtCore/QList>

namespace korvane::model {

/// One point of a plotted line, in the plot's own coordinates (linear or decimal-logarithm).
struct PlotPoint
{
    double x = 0.0;
    double y = 0.0;

    friend bool operator==(const PlotPoint &, const PlotPoint &) = default;
};

using PlotPoints = QList<PlotPoint>;

/// Pairs @p xs with @p ys (each y plus @p yOffset), keeping only points whose x and y are both
/// finite, in index order. Arrays of different lengths, or an empty @p xs, give no points.
PlotPoints alignedPoints(const QList<double> &xs, const QList<double> &ys, double yOffset = 0.0);

} // namespace korvane::model
