// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

namespace korvane::model {

/// A closed range of values of a 3D scene, lower <= upper.
struct Plot3DClosedRange
{
    double lower = 0.0;
    double upper = 0.0;

    friend bool operator==(const Plot3DClosedRange &, const Plot3DClosedRange &) = default;
};

} // namespace korvane::model
