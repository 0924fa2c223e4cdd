// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtCore/QString>

namespace korvane::state {

/// The names of the three variables an export writes for one grid or surface.
struct XYZVariableNames
{
    QString x;
    QString y;
    QString z;

    friend bool operator==(const XYZVariableNames &, const XYZVariableNames &) = default;
};

} // namespace korvane::state
