// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtCore/QList>

#include <optional>

namespace korvane::model {

/// How scattered samples become a surface grid; the first four come from the scene's fields
/// of the same names.
struct Plot3DSurfaceSamplingConfiguration
{
    bool autoSurfaceResolution = true;
    qint64 binsX = 60;
    qint64 binsY = 60;
    double heightScale = 1.0;
    /// Centre of the height scaling; none means the middle of the finite Z range. Samplers
    /// that must share one vertical scaling pass a fixed centre.
    std::optional<double> heightCenter;

    friend bool operator==(const Plot3DSurfaceSamplingConfiguration &, const Plot3DSurfaceSamplingConfiguration &)
        = default;
};

/// Where a value falls along increasing coordinates: on a node (exact, with lower == upper ==
/// exact and fraction 0) or between the nodes lower and upper at fraction.
struct Plot3DSurfaceAxisLocation
{
    qsizetype lower = 0;
    qsizetype upper = 0;
    double fraction = 0.0;
    std::optional<qsizetype> exact;
};

/// The height grid from which a 3D surface is drawn; immutable once built.
struct Plot3DSurfaceSampler
{
    /// Scaled node heights row by row, X fastest (row r, column c at r * columnCount + c);
    /// NaN marks a node without a height.
    QList<double> values;
    /// The nodes' coordinates, increasing.
    QList<double> xCoordinates;
    QList<double> yCoordinates;
    qsizetype columnCount = 0;
    qsizetype rowCount = 0;
    double xMin = 0.0;
    double xMax = 0.0;
    double yMin = 0.0;
    double yMax = 0.0;
    /// Range of the finite scaled heights; equal ends are widened by 1 on both sides.
    double heightMin = 0.0;
    double heightMax = 0.0;
    /// Range of the source Z values before scaling, widened the same way.
    double visualHeightMin = 0.0;
    double visualHeightMax = 0.0;
    qint64 pointCount = 0;
    qsizetype gridColumns = 0;
    qsizetype gridRows = 0;
    /// Identity of the grid's content for render caches.
    quint64 contentSignature = 0;
    /// A value v is stored as zCenter + heightScale * (v - zCenter).
    double zCenter = 0.0;
    double heightScale = 1.0;

    /// Bins the finite (x, y, z) triples among the first n values (n = the shortest length)
    /// onto a regular grid, averaging the samples of each node; none without such a triple.
    /// An automatic grid is Plot3DSurfaceResolutionPolicy::automaticGrid: samples on a lattice
    /// get its nodes, which need not be evenly spaced.
    static std::optional<Plot3DSurfaceSampler> fromSamples(const Plot3DSurfaceSamplingConfiguration &configuration,
        const QList<double> &xValues, const QList<double> &yValues, const QList<double> &zValues);

    /// The scaled height at (x, y), interpolated from the surrounding nodes and taken from the
    /// edge outside the grid; none when a node it reads, or the result, is not finite.
    std::optional<double> finiteValue(double x, double y) const;

    /// Where @p value falls along the non-empty increasing @p coordinates; values beyond an
    /// end land exactly on it.
    static Plot3DSurfaceAxisLocation axisLocation(double value, const QList<double> &coordinates);
    /// 64-bit FNV-1a-style hash of the bit patterns of x, then y, then z.
    static quint64 signature(const QList<double> &x, const QList<double> &y, const QList<double> &z);
};

} // namespace korvane::model
