// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

namespace korvane::exporting {

/// The matplotlib payload of a heat map with its overlays and fit layers.
struct MatplotlibStaticHeatMapSnapshot
{
    friend bool operator==(const MatplotlibStaticHeatMapSnapshot &, const MatplotlibStaticHeatMapSnapshot &) = default;
};

} // namespace korvane::exporting
