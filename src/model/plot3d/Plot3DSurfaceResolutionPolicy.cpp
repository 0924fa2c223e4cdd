// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/plot3d/Plot3DSurfaceResolutionPolicy.h"

#include "model/results/HeatMapBinning.h"

#include <QtCore/QSet>

#include <algorithm>
#include <cmath>
#include <optional>

namespace korvane::model {

double Plot3DFiniteTripleStatistics::aspectRatio() const
{
    if (count < 1)
        return 1.0;
    // Data inside about the unit square keep a square grid.
    if (xMin >= -1.1 && xMax <= 1.1 && yMin >= -1.1 && yMax <= 1.1)
        return 1.0;
    const double dx = xMax - xMin;
    const double dy = yMax - yMin;
    if (!std::isfinite(dx) || !(dx > 0.0) || !std::isfinite(dy) || !(dy > 0.0))
        return 1.0;
    const double ratio = dx / dy;
    return std::isfinite(ratio) && ratio > 0.0 ? ratio : 1.0;
}

namespace {

/// The most nodes of an automatic grid along one axis.
constexpr qsizetype surfaceLatticeLimit = 240;

/// The distinct values of @p axis at the samples @p used, ascending; none once there are more
/// than the grid's limit, so scattered data stop the count early.
template <typename Used> std::optional<QList<double>> surfaceDistinctValues(const QList<double> &axis, const Used &used)
{
    QSet<double> seen;
    for (qsizetype i = 0; i < axis.size(); ++i) {
        if (!used(i))
            continue;
        seen.insert(axis[i]);
        if (seen.size() > surfaceLatticeLimit)
            return std::nullopt;
    }
    QList<double> values(seen.cbegin(), seen.cend());
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
    return values;
}

} // namespace

namespace Plot3DSurfaceResolutionPolicy {

Plot3DSurfaceResolution automaticResolution(qint64 pointCount, double aspectRatio)
{
    const double aspect = std::isfinite(aspectRatio) && aspectRatio > 0.0 ? aspectRatio : 1.0;
    double pointsPerCell = 18.0;
    if (pointCount < 10'000)
        pointsPerCell = 4.0;
    else if (pointCount < 100'000)
        pointsPerCell = 8.0;
    else if (pointCount < 500'000)
        pointsPerCell = 12.0;
    else if (pointCount < 2'000'000)
        pointsPerCell = 14.0;
    const double cells = double(std::max<qint64>(pointCount, 1)) / pointsPerCell;
    return {
        HeatMapBinningPolicy::snappedInt(std::sqrt(aspect * cells), 10, 40, 240),
        HeatMapBinningPolicy::snappedInt(std::sqrt(cells / aspect), 10, 40, 240),
    };
}

qsizetype latticeNode(const QList<double> &nodes, double value)
{
    return std::lower_bound(nodes.cbegin(), nodes.cend(), value) - nodes.cbegin();
}

Plot3DSurfaceGridChoice automaticGrid(const QList<double> &x, const QList<double> &y, const QList<double> &z,
    const Plot3DFiniteTripleStatistics &statistics)
{
    const qsizetype n = std::min({x.size(), y.size(), z.size()});
    const auto used
        = [&](qsizetype i) { return i < n && std::isfinite(x[i]) && std::isfinite(y[i]) && std::isfinite(z[i]); };
    Plot3DSurfaceGridChoice choice {automaticResolution(statistics.count, statistics.aspectRatio()), {}, {}};
    const std::optional<QList<double>> xValues = surfaceDistinctValues(x, used);
    const std::optional<QList<double>> yValues = surfaceDistinctValues(y, used);
    if (xValues && yValues && xValues->size() >= 2 && yValues->size() >= 2) {
        const qsizetype columns = xValues->size();
        QList<bool> occupied(columns * yValues->size(), false);
        qsizetype filled = 0;
        for (qsizetype i = 0; i < n; ++i) {
            if (!used(i))
                continue;
            bool &node = occupied[latticeNode(*yValues, y[i]) * columns + latticeNode(*xValues, x[i])];
            filled += node ? 0 : 1;
            node = true;
        }
        if (2 * filled >= occupied.size()) {
            choice.resolution = {int(columns), int(yValues->size())};
            choice.xNodes = *xValues;
            choice.yNodes = *yValues;
            return choice;
        }
    }
    if (xValues)
        choice.resolution.binsX = std::min(choice.resolution.binsX, int(std::max<qsizetype>(xValues->size(), 2)));
    if (yValues)
        choice.resolution.binsY = std::min(choice.resolution.binsY, int(std::max<qsizetype>(yValues->size(), 2)));
    return choice;
}

} // namespace Plot3DSurfaceResolutionPolicy

} // namespace korvane::model
