// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

namespace korvane::exporting {

/// The matplotlib payload of a 3D scene: surface, scatters, trajectories.
struct MatplotlibStatic3DSnapshot
{
    friend bool operator==(const MatplotlibStatic3DSnapshot &, const MatplotlibStatic3DSnapshot &) = default;
};

} // namespace korvane::exporting
