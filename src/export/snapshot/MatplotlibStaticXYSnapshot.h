// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

namespace korvane::exporting {

/// The matplotlib payload of XY plots and every analysis drawn on XY axes.
struct MatplotlibStaticXYSnapshot
{
    friend bool operator==(const MatplotlibStaticXYSnapshot &, const MatplotlibStaticXYSnapshot &) = default;
};

} // namespace korvane::exporting
