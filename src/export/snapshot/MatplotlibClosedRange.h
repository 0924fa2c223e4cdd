// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

namespace korvane::exporting {

/// A closed range of a payload, lower <= upper, in the units of the quantity it bounds.
struct MatplotlibClosedRange
{
    double lower = 0.0;
    double upper = 0.0;

    friend bool operator==(const MatplotlibClosedRange &, const MatplotlibClosedRange &) = default;
};

} // namespace korvane::exporting
