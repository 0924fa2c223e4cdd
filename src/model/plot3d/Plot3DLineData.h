// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/data/Variable.h"

#include <QtCore/QList>

#include <functional>
#include <optional>

namespace korvane::model {

/// One kept vertex of a 3D trajectory.
struct Plot3DLinePoint
{
    qsizetype index = 0;
    double x = 0.0;
    double y = 0.0;
    /// The lifted, scaled height that is drawn.
    double z = 0.0;
    double rawZ = 0.0;
    double colorValue = 0.0;

    friend bool operator==(const Plot3DLinePoint &, const Plot3DLinePoint &) = default;
};

/// The vertices of 3D trajectories.
namespace Plot3DLineData {

/// At most max(@p maxPoints, 2), and never more than 500,000, evenly spaced source indices (first
/// and last always among them), keeping the finite points inside the clip; each carries the
/// colour source's value at its index, or the index itself where there is none.
QList<Plot3DLinePoint> points(const Variable &xSource, const Variable &ySource, const Variable &zSource,
    const std::optional<Variable> &colorSource, qint64 maxPoints, const std::function<double(double)> &scaledHeight,
    double liftedHeight, const std::function<bool(double, double, double)> &isInsideClip);

} // namespace Plot3DLineData

} // namespace korvane::model
