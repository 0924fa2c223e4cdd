// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/plot3d/Plot3DLineProjectionDomains.h"

#include <cmath>

namespace korvane::model {

std::pair<double, double> Plot3DLineProjectionDomains::xyExtents() const
{
    const double xSpan = x.upper - x.lower;
    const double ySpan = y.upper - y.lower;
    const bool usable = std::isfinite(xSpan) && std::isfinite(ySpan) && xSpan > 0 && ySpan > 0;
    if (xyAspectMode != Plot3DXYAspectMode::equal || !usable)
        return {1.0, 1.0};
    const double larger = std::max(xSpan, ySpan);
    return {xSpan / larger, ySpan / larger};
}

} // namespace korvane::model
