// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/plot3d/Plot3DSurfaceSampler.h"

#include "model/plot3d/Plot3DSurfaceResolutionPolicy.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

namespace korvane::model {

namespace {

constexpr double surfaceSamplerEpsilon = 2.220446049250313e-16;

/// A range whose ends meet is widened to value - 1 ... value + 1.
std::pair<double, double> surfaceSamplerWidened(double lower, double upper)
{
    if (lower == upper)
        return {lower - 1.0, upper + 1.0};
    return {lower, upper};
}

/// @p count evenly spaced values from @p low to @p high.
QList<double> surfaceSamplerCoordinates(double low, double high, qsizetype count)
{
    QList<double> coordinates;
    coordinates.reserve(count);
    for (qsizetype i = 0; i < count; ++i)
        coordinates.append(low + (high - low) * double(i) / double(count - 1));
    return coordinates;
}

/// The nearest of @p count nodes spanning [low, low + extent] to @p value.
qsizetype surfaceSamplerNode(double value, double low, double extent, qsizetype count)
{
    const double t = std::clamp((value - low) / std::max(extent, surfaceSamplerEpsilon), 0.0, 1.0);
    return std::clamp<qsizetype>(qsizetype(std::round(t * double(count - 1))), 0, count - 1);
}

} // namespace

std::optional<Plot3DSurfaceSampler> Plot3DSurfaceSampler::fromSamples(
    const Plot3DSurfaceSamplingConfiguration &configuration, const QList<double> &xValues, const QList<double> &yValues,
    const QList<double> &zValues)
{
    const qsizetype n = std::min({xValues.size(), yValues.size(), zValues.size()});
    const auto used = [&](qsizetype i) {
        return std::isfinite(xValues[i]) && std::isfinite(yValues[i]) && std::isfinite(zValues[i]);
    };
    constexpr double largest = std::numeric_limits<double>::max();
    Plot3DFiniteTripleStatistics statistics {0, largest, -largest, largest, -largest, largest, -largest};
    for (qsizetype i = 0; i < n; ++i) {
        if (!used(i))
            continue;
        ++statistics.count;
        statistics.xMin = std::min(statistics.xMin, xValues[i]);
        statistics.xMax = std::max(statistics.xMax, xValues[i]);
        statistics.yMin = std::min(statistics.yMin, yValues[i]);
        statistics.yMax = std::max(statistics.yMax, yValues[i]);
        statistics.zMin = std::min(statistics.zMin, zValues[i]);
        statistics.zMax = std::max(statistics.zMax, zValues[i]);
    }
    if (statistics.count == 0)
        return std::nullopt;

    qsizetype columns = 0;
    qsizetype rows = 0;
    Plot3DSurfaceGridChoice choice;
    if (configuration.autoSurfaceResolution) {
        choice = Plot3DSurfaceResolutionPolicy::automaticGrid(xValues, yValues, zValues, statistics);
        columns = choice.resolution.binsX;
        rows = choice.resolution.binsY;
    } else {
        columns = qsizetype(std::clamp<qint64>(configuration.binsX, 10, 240));
        rows = qsizetype(std::clamp<qint64>(configuration.binsY, 10, 240));
    }
    columns = std::max<qsizetype>(columns, 2);
    rows = std::max<qsizetype>(rows, 2);

    // A single X or Y value still spans a cell so the grid has width.
    const auto [xLow, xHigh] = statistics.xMin == statistics.xMax
        ? std::pair(statistics.xMin - 0.5, statistics.xMax + 0.5)
        : std::pair(statistics.xMin, statistics.xMax);
    const auto [yLow, yHigh] = statistics.yMin == statistics.yMax
        ? std::pair(statistics.yMin - 0.5, statistics.yMax + 0.5)
        : std::pair(statistics.yMin, statistics.yMax);

    // On a lattice every sample sits on its own node.
    const bool onLattice = !choice.xNodes.isEmpty();
    const auto column = [&](double x) {
        return onLattice ? Plot3DSurfaceResolutionPolicy::latticeNode(choice.xNodes, x)
                         : surfaceSamplerNode(x, xLow, xHigh - xLow, columns);
    };
    const auto row = [&](double y) {
        return onLattice ? Plot3DSurfaceResolutionPolicy::latticeNode(choice.yNodes, y)
                         : surfaceSamplerNode(y, yLow, yHigh - yLow, rows);
    };
    QList<double> sums(columns * rows, 0.0);
    QList<qint64> counts(columns * rows, 0);
    for (qsizetype i = 0; i < n; ++i) {
        if (!used(i))
            continue;
        const qsizetype node = row(yValues[i]) * columns + column(xValues[i]);
        sums[node] += zValues[i];
        ++counts[node];
    }

    Plot3DSurfaceSampler sampler;
    sampler.zCenter = configuration.heightCenter.value_or((statistics.zMin + statistics.zMax) / 2.0);
    sampler.heightScale = configuration.heightScale <= 0.01 ? 0.01 : configuration.heightScale;
    sampler.values.fill(std::numeric_limits<double>::quiet_NaN(), columns * rows);
    double filledMin = largest;
    double filledMax = -largest;
    bool anyFilled = false;
    for (qsizetype node = 0; node < sampler.values.size(); ++node) {
        if (counts[node] == 0)
            continue; // Empty nodes stay holes; they are never filled from neighbours.
        const double mean = sums[node] / double(counts[node]);
        const double height = sampler.zCenter + sampler.heightScale * (mean - sampler.zCenter);
        sampler.values[node] = height;
        if (std::isfinite(height)) {
            filledMin = std::min(filledMin, height);
            filledMax = std::max(filledMax, height);
            anyFilled = true;
        }
    }
    std::tie(sampler.heightMin, sampler.heightMax) = anyFilled
        ? surfaceSamplerWidened(filledMin, filledMax)
        : surfaceSamplerWidened(statistics.zMin, statistics.zMax);
    std::tie(sampler.visualHeightMin, sampler.visualHeightMax)
        = surfaceSamplerWidened(statistics.zMin, statistics.zMax);
    sampler.xCoordinates = onLattice ? choice.xNodes : surfaceSamplerCoordinates(xLow, xHigh, columns);
    sampler.yCoordinates = onLattice ? choice.yNodes : surfaceSamplerCoordinates(yLow, yHigh, rows);
    sampler.contentSignature = signature(sampler.xCoordinates, sampler.yCoordinates, sampler.values);
    sampler.xMin = xLow;
    sampler.xMax = xHigh;
    sampler.yMin = yLow;
    sampler.yMax = yHigh;
    sampler.columnCount = sampler.gridColumns = columns;
    sampler.rowCount = sampler.gridRows = rows;
    sampler.pointCount = statistics.count;
    return sampler;
}

std::optional<double> Plot3DSurfaceSampler::finiteValue(double x, double y) const
{
    const Plot3DSurfaceAxisLocation column = axisLocation(x, xCoordinates);
    const Plot3DSurfaceAxisLocation row = axisLocation(y, yCoordinates);
    const auto node = [&](qsizetype r, qsizetype c) { return values[r * columnCount + c]; };
    const auto linear = [](double a, double b, double fraction) { return a + fraction * (b - a); };
    // An exact location reads one node along its axis, so its lower and upper are the same and
    // the one formula covers all four cases; its fraction 0 leaves the other end unused.
    const double lowerLeft = node(row.lower, column.lower);
    const double lowerRight = node(row.lower, column.upper);
    const double upperLeft = node(row.upper, column.lower);
    const double upperRight = node(row.upper, column.upper);
    if (!std::isfinite(lowerLeft) || !std::isfinite(lowerRight) || !std::isfinite(upperLeft)
        || !std::isfinite(upperRight)) {
        return std::nullopt;
    }
    double result = 0.0;
    if (column.exact && row.exact)
        result = lowerLeft;
    else if (column.exact)
        result = linear(lowerLeft, upperLeft, row.fraction);
    else if (row.exact)
        result = linear(lowerLeft, lowerRight, column.fraction);
    else
        result = linear(linear(lowerLeft, lowerRight, column.fraction), linear(upperLeft, upperRight, column.fraction),
            row.fraction);
    if (!std::isfinite(result))
        return std::nullopt;
    return result;
}

Plot3DSurfaceAxisLocation Plot3DSurfaceSampler::axisLocation(double value, const QList<double> &coordinates)
{
    const qsizetype last = coordinates.size() - 1;
    const auto exactAt = [](qsizetype index) { return Plot3DSurfaceAxisLocation {index, index, 0.0, index}; };
    if (value <= coordinates.first())
        return exactAt(0);
    if (value >= coordinates.last())
        return exactAt(last);
    qsizetype lo = 0;
    qsizetype hi = last;
    while (lo + 1 < hi) {
        const qsizetype mid = (lo + hi) / 2;
        if (coordinates[mid] < value)
            lo = mid;
        else
            hi = mid;
    }
    if (std::abs(coordinates[lo] - value) <= 1e-12)
        return exactAt(lo);
    if (std::abs(coordinates[hi] - value) <= 1e-12)
        return exactAt(hi);
    return {lo, hi, (value - coordinates[lo]) / (coordinates[hi] - coordinates[lo]), std::nullopt};
}

quint64 Plot3DSurfaceSampler::signature(const QList<double> &x, const QList<double> &y, const QList<double> &z)
{
    quint64 hash = 14695981039346656037ULL;
    for (const QList<double> *values : {&x, &y, &z}) {
        for (const double value : *values)
            hash = (hash ^ std::bit_cast<quint64>(value)) * 1099511628211ULL;
    }
    return hash;
}

} // namespace korvane::model
