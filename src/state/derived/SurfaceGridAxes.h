// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtCore/QList>

#include <optional>

namespace korvane::state {

/// The sampling grid of a fitted surface over the range of two variables: the nx by ny cell
/// centres as parallel lists, row by row with x varying fastest, and the range they cover.
/// The bounds are present together or absent together (with no points and zero counts).
struct SurfaceGridAxes
{
    QList<double> x;
    QList<double> y;
    std::optional<double> xMin;
    std::optional<double> xMax;
    std::optional<double> yMin;
    std::optional<double> yMax;
    qint64 nx = 0;
    qint64 ny = 0;
};

} // namespace korvane::state
