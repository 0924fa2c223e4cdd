// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtCore/QList>

/// Smoothing and hole filling of flat value grids (row after row, NaN for a missing place),
/// shared by the heat-map image, the grid contours and the heat-map export. Pure.
namespace korvane::model::HeatMapChart {

/// A Gaussian blur of standard deviations @p sigmaX and @p sigmaY cells that ignores missing
/// places; a place whose covered kernel weight is under a tenth of the whole stays (or becomes)
/// missing. Grids narrower or lower than 2 and unusable sigmas leave the grid as it is.
QList<double> gaussianBlurGrid(const QList<double> &grid, int width, int height, double sigmaX, double sigmaY);

/// Up to @p passes passes, each filling a missing place with the mean of its finite neighbours
/// (of the eight around it) when there are at least three; stops early when nothing is missing
/// or a pass fills nothing.
QList<double> filledContourGrid(const QList<double> &grid, int width, int height, int passes);

} // namespace korvane::model::HeatMapChart
