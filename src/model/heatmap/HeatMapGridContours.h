// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/heatmap/HeatMapCard.h"
#include "model/results/HeatMapData.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <optional>

/// The contour lines of a heat map's own grid without a window: the level rule, the regular
/// grid handed to the contour computation and the task key. The live chart and the export both
/// use them, so an exported figure contours the same input.
namespace korvane::model::HeatMapGridContours {

/// The most automatic levels a card may ask for; a larger stored count is read as this.
inline constexpr qint64 maxLevelCount = 100;
/// The most grid nodes along one axis; a finer grid is contoured at this size.
inline constexpr qint64 maxGridSide = 2048;

/// The distinct finite numbers of @p levelsText (separated by commas or blanks) in ascending
/// order; without any, @p levelCount (2...maxLevelCount) levels spaced evenly strictly between
/// @p zMin and @p zMax.
QList<double> levels(const QString &levelsText, qint64 levelCount, double zMin, double zMax);

/// The regular grid of node centres, rows of nx from the smallest y up, with the cells'
/// values placed (a later cell in the same place wins), holes filled and, above a radius of
/// 0.01 cells, smoothed.
struct Input
{
    QList<double> x;
    QList<double> y;
    QList<double> z;
    qint64 nx = 0;
    qint64 ny = 0;
};
/// None when the grid has no positive cell size.
std::optional<Input> input(const HeatMapData &grid, double smoothingRadius);

/// "off" while the card hides its grid contours, else the card, the grid's source and shape,
/// the level settings and the grid's ranges, cell count and steps joined by "|".
QString taskKey(const HeatMapCard &card, const HeatMapData &grid);

/// "OK (<n> levels)".
QString okStatus(qsizetype levelCount);

} // namespace korvane::model::HeatMapGridContours
