// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

namespace korvane::exporting {

/// The matplotlib payload of one animated scalar field on a grid.
struct MatplotlibAnimatedFieldSnapshot
{
    friend bool operator==(const MatplotlibAnimatedFieldSnapshot &, const MatplotlibAnimatedFieldSnapshot &) = default;
};

} // namespace korvane::exporting
