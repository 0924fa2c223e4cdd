// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/plot3d/Plot3DSurfaceResolutionPolicy.h"

#include "model/results/HeatMapBinning.h"

#include <algorithm>
#include <cmath>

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

} // namespace Plot3DSurfaceResolutionPolicy

} // namespace korvane::model
