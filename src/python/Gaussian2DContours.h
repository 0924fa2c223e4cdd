// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtCore/QList>

namespace korvane::python {

/// Contour lines of a surface at given levels.
struct Gaussian2DContours
{
    /// The levels as the module reported them, in its order.
    QList<double> levels;
    /// One entry per entry of the module's segment list (normally one per level), each holding
    /// that level's polylines as flat x0, y0, x1, y1, ... lists of at least two points.
    QList<QList<QList<double>>> segments;
    /// The grid the caller asked for.
    qint64 nx = 0;
    qint64 ny = 0;
};

} // namespace korvane::python
