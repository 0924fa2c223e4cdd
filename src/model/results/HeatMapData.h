// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtCore/QList>

namespace korvane::model {

/// The prepared grid of one heat map: its cells and the data and value extents they span.
/// This holds what the colour bars read so far; the heat-map chart's grid preparation extends it.
struct HeatMapData
{
    /// One cell: its centre as fractions 0...1 of the x and y ranges, and its value.
    struct DataPoint
    {
        double x = 0.0;
        double y = 0.0;
        double value = 0.0;
    };

    QList<DataPoint> cells;
    double xMin = 0.0;
    double xMax = 1.0;
    double yMin = 0.0;
    double yMax = 1.0;
    double zMin = 0.0;
    double zMax = 1.0;
};

} // namespace korvane::model
