// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

namespace korvane::exporting {

/// The matplotlib payload of a board of categorical and distribution chart panels.
struct MatplotlibStaticChartsSnapshot
{
    friend bool operator==(const MatplotlibStaticChartsSnapshot &, const MatplotlibStaticChartsSnapshot &) = default;
};

} // namespace korvane::exporting
