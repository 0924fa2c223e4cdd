// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtCore/QList>
#include <QtCore/QtGlobal>

namespace korvane::model {

/// How many finite (x, y, z) triples a scene has and their extent on each axis; every bound
/// is NaN when there is none.
struct Plot3DFiniteTripleStatistics
{
    qint64 count = 0;
    double xMin = 0.0;
    double xMax = 0.0;
    double yMin = 0.0;
    double yMax = 0.0;
    double zMin = 0.0;
    double zMax = 0.0;

    /// The X span over the Y span; 1 for no data, data inside about the unit square or a span
    /// that is not finite and positive. Always finite and positive.
    double aspectRatio() const;
};

/// Columns and rows of an automatic surface grid.
struct Plot3DSurfaceResolution
{
    int binsX = 0;
    int binsY = 0;

    friend bool operator==(const Plot3DSurfaceResolution &, const Plot3DSurfaceResolution &) = default;
};

/// An automatic surface grid: evenly spaced columns and rows, or the nodes of the lattice the
/// samples lie on.
struct Plot3DSurfaceGridChoice
{
    Plot3DSurfaceResolution resolution;
    /// The lattice's X and Y values, ascending; both empty for an evenly spaced grid.
    QList<double> xNodes;
    QList<double> yNodes;
};

/// The surface grid size chosen from the data when a scene's resolution is automatic.
namespace Plot3DSurfaceResolutionPolicy {

/// Denser data get a finer grid that follows the data's shape: multiples of 10 in 40...240;
/// an aspect ratio that is not finite and positive counts as 1.
Plot3DSurfaceResolution automaticResolution(qint64 pointCount, double aspectRatio);

/// The automatic grid of the finite (x, y, z) triples among the first n values (n the shortest
/// length), which @p statistics describes. Samples on a lattice of 2 ... 240 distinct X and 2
/// ... 240 distinct Y values that fill at least half of its nodes get exactly those nodes, so
/// neighbouring samples make whole cells (an evenly spaced finer grid would leave every other
/// node empty). Otherwise the grid is automaticResolution with no more columns or rows than
/// there are distinct X or Y values.
Plot3DSurfaceGridChoice automaticGrid(const QList<double> &x, const QList<double> &y, const QList<double> &z,
    const Plot3DFiniteTripleStatistics &statistics);

/// The place of @p value among the ascending lattice @p nodes that hold it.
qsizetype latticeNode(const QList<double> &nodes, double value);

} // namespace Plot3DSurfaceResolutionPolicy

} // namespace korvane::model
