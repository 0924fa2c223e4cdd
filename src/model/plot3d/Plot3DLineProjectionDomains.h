// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/plot3d/Plot3DCard.h"
#include "model/plot3d/Plot3DClosedRange.h"

#include <utility>

namespace korvane::model {

/// The data domains a 3D scene box spans, with its X/Y aspect mode.
struct Plot3DLineProjectionDomains
{
    Plot3DClosedRange x;
    Plot3DClosedRange height;
    Plot3DClosedRange y;
    Plot3DXYAspectMode xyAspectMode = Plot3DXYAspectMode::stretch;

    /// The box's X and Y extents: in the equal mode with both spans positive and finite, 1 for
    /// the larger span and its ratio for the other; otherwise both 1.
    std::pair<double, double> xyExtents() const;
};

} // namespace korvane::model
