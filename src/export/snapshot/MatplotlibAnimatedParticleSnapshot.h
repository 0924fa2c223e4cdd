// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

namespace korvane::exporting {

/// The matplotlib payload of one animated particle cloud, 2D or 3D.
struct MatplotlibAnimatedParticleSnapshot
{
    friend bool operator==(const MatplotlibAnimatedParticleSnapshot &, const MatplotlibAnimatedParticleSnapshot &)
        = default;
};

} // namespace korvane::exporting
