// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

namespace korvane::exporting {

/// The matplotlib payload of a correlogram or correlation network.
struct MatplotlibStaticCorrelationSnapshot
{
    friend bool operator==(const MatplotlibStaticCorrelationSnapshot &, const MatplotlibStaticCorrelationSnapshot &)
        = default;
};

} // namespace korvane::exporting
