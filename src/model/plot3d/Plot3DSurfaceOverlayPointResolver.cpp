// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/plot3d/Plot3DSurfaceOverlayPointResolver.h"

#include "model/plot3d/Plot3DCard.h"
#include "model/plot3d/Plot3DSurfaceSampler.h"

#include <algorithm>
#include <cmath>

namespace korvane::model::Plot3DSurfaceOverlayPointResolver {

namespace {

/// A bound takes part only when it is set and finite.
bool overlayPointWithin(double value, const std::optional<double> &lower, const std::optional<double> &upper)
{
    if (lower && std::isfinite(*lower) && value < *lower)
        return false;
    return !(upper && std::isfinite(*upper) && value > *upper);
}

} // namespace

QList<Plot3DSurfaceOverlayPoint> points(const Plot3DSurfaceSampler &sampler, const Plot3DCard &card)
{
    QList<Plot3DSurfaceOverlayPoint> result;
    const qsizetype rows = std::max<qsizetype>(sampler.gridRows, 2);
    const qsizetype columns = std::max<qsizetype>(sampler.gridColumns, 2);
    for (qsizetype r = 0; r < rows; ++r) {
        const double y = sampler.yCoordinates[std::min(r, sampler.rowCount - 1)];
        if (!overlayPointWithin(y, card.clipYMin, card.clipYMax))
            continue;
        for (qsizetype c = 0; c < columns; ++c) {
            const double x = sampler.xCoordinates[std::min(c, sampler.columnCount - 1)];
            if (!overlayPointWithin(x, card.clipXMin, card.clipXMax))
                continue;
            const std::optional<double> z = sampler.finiteValue(x, y);
            if (z && overlayPointWithin(*z, card.clipZMin, card.clipZMax))
                result.append({x, y, *z});
        }
    }
    return result;
}

} // namespace korvane::model::Plot3DSurfaceOverlayPointResolver
