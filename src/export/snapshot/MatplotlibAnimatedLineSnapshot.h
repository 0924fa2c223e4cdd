// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

namespace korvane::exporting {

/// The matplotlib payload of one animated line.
struct MatplotlibAnimatedLineSnapshot
{
    friend bool operator==(const MatplotlibAnimatedLineSnapshot &, const MatplotlibAnimatedLineSnapshot &) = default;
};

} // namespace korvane::exporting
