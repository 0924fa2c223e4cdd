// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtCore/QList>

#include <functional>

namespace korvane::model {

/// Which points of a 3D point cloud are drawn under a point budget.
namespace Plot3DScatterSampling {

/// Ascending indices below the shortest length whose x, y and scaled z are finite and pass
/// @p isIncluded: every one when the budget (maxPoints, at least 1, at most @p cap) covers
/// them all, the first for a budget of 1, else for each of the budget's evenly spaced targets
/// the first qualifying index at or after it and after the previous pick.
QList<qsizetype> sampledIndices(const QList<double> &xValues, const QList<double> &yValues,
    const QList<double> &zValues, qint64 maxPoints, qint64 cap, const std::function<double(double)> &scaledZ,
    const std::function<bool(double, double, double)> &isIncluded);

} // namespace Plot3DScatterSampling

} // namespace korvane::model
