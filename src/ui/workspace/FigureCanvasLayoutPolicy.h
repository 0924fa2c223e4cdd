// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/figure/FigurePanelLayout.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QSizeF>
#include <QtCore/QUuid>

#include <utility>

namespace korvane::ui {

/// How the figure canvas places its panels: `tiled` re-tiles them on every change of the
/// canvas, `freeform` keeps the user's placements. Not saved.
enum class FigureCanvasLayoutMode { tiled, freeform };

/// The measures of one tiling: one tile, and the area the tiles need (never smaller than the
/// area tiled).
struct FigureCanvasTilingMetrics
{
    QSizeF tileSize;
    QSizeF contentSize;

    friend bool operator==(const FigureCanvasTilingMetrics &, const FigureCanvasTilingMetrics &) = default;
};

/// The outcome of one tiling: the grid, the scrollable extent the canvas takes and each
/// visible panel's layout.
struct FigureCanvasTiledPanelLayout
{
    int columns = 0;
    int rows = 0;
    QSizeF canvasExtent;
    QHash<QUuid, model::FigurePanelLayout> layouts;
};

/// The two rules by which the figure canvas places panels itself: an even grid of the panels
/// that are not minimised, filling the visible area, and the minimised bars stacked down the
/// left edge. Pure functions of ids and sizes, in canvas points.
namespace FigureCanvasLayoutPolicy {

/// Columns and rows for @p count panels: 1 × 1 up to one, 2 × 1 for two, two columns up to
/// four, then the rounded-up square root of columns.
std::pair<int, int> gridDimensions(int count);
/// The tile size and content size of a grid over @p viewportSize (taken as at least 800 × 600).
FigureCanvasTilingMetrics tiledCanvasMetrics(const QSizeF &viewportSize, int columns, int rows);
/// The grid of the panels of @p panelIDs (in order) not in @p minimizedIDs, in the visible
/// area @p viewportSize.
FigureCanvasTiledPanelLayout tiledPanelLayouts(
    const QList<QUuid> &panelIDs, const QSet<QUuid> &minimizedIDs, const QSizeF &viewportSize);
/// The bars of the minimised panels, 360 × 42 at x 18, 60 points apart from y 18, whatever
/// the extent. The layouts carry `isMinimized` false; the canvas stores them minimised.
QHash<QUuid, model::FigurePanelLayout> minimizedPanelLayouts(const QList<QUuid> &panelIDs, const QSizeF &canvasExtent);

} // namespace FigureCanvasLayoutPolicy

} // namespace korvane::ui
