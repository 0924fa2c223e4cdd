// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

namespace korvane::model {

/// One point of a plotted series. Two points are equal when both coordinates compare equal,
/// so a point with a not-a-number coordinate equals nothing.
struct XYPoint
{
    double x = 0.0;
    double y = 0.0;

    friend bool operator==(const XYPoint &, const XYPoint &) = default;
};

} // namespace korvane::model
