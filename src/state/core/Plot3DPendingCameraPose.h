// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

namespace korvane::state {

/// A camera pose moved in a 3D view and not yet written into its card, in degrees.
struct Plot3DPendingCameraPose
{
    double azimuth = 0.0;
    double inclination = 0.0;
};

} // namespace korvane::state
