// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/heatmap/HeatMapCard.h"

#include <QtCore/QList>

#include <variant>

namespace korvane::model {

/// The points of one binning run: only the first min(count of x, y, z) points are used.
struct HeatMapBinningInput
{
    QList<double> xValues;
    QList<double> yValues;
    QList<double> zValues;
    double xMin = 0.0;
    double xMax = 0.0;
    double yMin = 0.0;
    double yMax = 0.0;
};

/// The grid resolution: columns and rows of a rectangular grid, the density of a hexagonal one.
struct HeatMapBinningResolution
{
    int binsX = 0;
    int binsY = 0;
    int hexDensity = 0;

    friend bool operator==(const HeatMapBinningResolution &, const HeatMapBinningResolution &) = default;
};

/// One heat-map cell: its centre, aggregated value (NaN without values), point count and outline.
struct HeatMapBinnedCell
{
    struct Rectangle
    {
        double width = 0.0;
        double height = 0.0;
        friend bool operator==(const Rectangle &, const Rectangle &) = default;
    };
    /// A flat-topped hexagon: 2 x radius wide and sqrt(3) x radius high (radius centre to corner).
    struct Hexagon
    {
        double radius = 0.0;
        friend bool operator==(const Hexagon &, const Hexagon &) = default;
    };
    using Shape = std::variant<Rectangle, Hexagon>;

    double xCenter = 0.0;
    double yCenter = 0.0;
    double value = 0.0;
    qint64 sampleCount = 0;
    Shape shape;

    friend bool operator==(const HeatMapBinnedCell &, const HeatMapBinnedCell &) = default;
};

/// How fine a heat-map grid is: automatic from the point count and aspect ratio, or the card's.
namespace HeatMapBinningPolicy {

/// @p value rounded to a multiple of @p step (halves away from zero) and clamped into
/// [@p lower, @p upper]; a non-finite value counts as @p lower.
int snappedInt(double value, int step, int lower, int upper);
/// The automatic resolution for @p pointCount points whose x span is @p aspectRatio times the
/// y span (a ratio that is not positive and finite counts as 1).
HeatMapBinningResolution automaticResolution(qint64 pointCount, double aspectRatio);
/// The automatic resolution when the card asks for it, else the card's numbers within bounds.
HeatMapBinningResolution effectiveResolution(const HeatMapCard &card, qint64 pointCount, double aspectRatio);

} // namespace HeatMapBinningPolicy

/// Sorting scattered points (x, y, z) into heat-map cells. One pass over the points and one
/// over the cells; nothing is allocated per point.
namespace HeatMapBinning {

/// The finite values of @p values reduced with @p mode; NaN when none is finite.
double aggregate(const QList<double> &values, HeatMapAggregationMode mode);
/// max(binsX, 2) x max(binsY, 2) cells covering the input's range, empty ones included, row by
/// row from the bottom; no cells for a range that is empty or not finite.
QList<HeatMapBinnedCell> rectangular(
    const HeatMapBinningInput &input, int binsX, int binsY, HeatMapAggregationMode aggregation);
/// The occupied cells of a flat-topped hexagonal grid with max(density, 4) columns across the
/// x range, ordered by y centre, then x centre.
QList<HeatMapBinnedCell> hexagonal(const HeatMapBinningInput &input, int density, HeatMapAggregationMode aggregation);

} // namespace HeatMapBinning

} // namespace korvane::model
