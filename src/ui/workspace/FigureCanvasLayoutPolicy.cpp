// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/workspace/FigureCanvasLayoutPolicy.h"

#include <algorithm>
#include <cmath>

namespace korvane::ui::FigureCanvasLayoutPolicy {

namespace {

constexpr double smallestViewportWidth = 800;
constexpr double smallestViewportHeight = 600;
constexpr double tilingInset = 20;
constexpr double outerMargin = 10;
constexpr double gap = 4;
constexpr double smallestTileWidth = 300;
constexpr double smallestTileHeight = 240;
constexpr double minimizedX = 18;
constexpr double minimizedTop = 18;
constexpr double minimizedPitch = 60;
constexpr double minimizedWidth = 360;
constexpr double minimizedHeight = 42;

/// A dimension that is not finite or below 1 counts as 1, then at least @p smallest.
double sanitized(double value, double smallest)
{
    const double usable = std::isfinite(value) && value >= 1 ? value : 1.0;
    return std::max(usable, smallest);
}

QSizeF sanitized(const QSizeF &size)
{
    return {sanitized(size.width(), smallestViewportWidth), sanitized(size.height(), smallestViewportHeight)};
}

} // namespace

std::pair<int, int> gridDimensions(int count)
{
    if (count <= 1)
        return {1, 1};
    if (count == 2)
        return {2, 1};
    if (count <= 4)
        return {2, (count + 1) / 2};
    const int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
    return {columns, (count + columns - 1) / columns};
}

FigureCanvasTilingMetrics tiledCanvasMetrics(const QSizeF &viewportSize, int columns, int rows)
{
    const QSizeF area = sanitized(viewportSize);
    const int c = std::max(columns, 1);
    const int r = std::max(rows, 1);
    const double horizontalGaps = (c - 1) * gap;
    const double verticalGaps = (r - 1) * gap;
    const double tileWidth = std::max((area.width() - horizontalGaps) / c, smallestTileWidth);
    const double tileHeight = std::max((area.height() - verticalGaps) / r, smallestTileHeight);
    return {{tileWidth, tileHeight},
        {std::max(area.width(), tileWidth * c + horizontalGaps),
            std::max(area.height(), tileHeight * r + verticalGaps)}};
}

FigureCanvasTiledPanelLayout tiledPanelLayouts(
    const QList<QUuid> &panelIDs, const QSet<QUuid> &minimizedIDs, const QSizeF &viewportSize)
{
    QList<QUuid> visible;
    for (const QUuid &id : panelIDs) {
        if (!minimizedIDs.contains(id))
            visible.append(id);
    }
    const QSizeF viewport = sanitized(viewportSize);
    FigureCanvasTiledPanelLayout tiled;
    if (visible.isEmpty()) {
        tiled.canvasExtent = viewport;
        return tiled;
    }
    const auto [columns, rows] = gridDimensions(static_cast<int>(visible.size()));
    // The metrics sanitise the inset area again, so the area tiled is never below 800 × 600.
    const FigureCanvasTilingMetrics metrics
        = tiledCanvasMetrics({viewport.width() - tilingInset, viewport.height() - tilingInset}, columns, rows);
    for (qsizetype i = 0; i < visible.size(); ++i) {
        const qsizetype column = i % columns;
        const qsizetype row = i / columns;
        tiled.layouts.insert(visible[i],
            {(metrics.tileSize.width() + gap) * column + outerMargin,
                (metrics.tileSize.height() + gap) * row + outerMargin, metrics.tileSize.width(),
                metrics.tileSize.height(), static_cast<double>(i + 1), false});
    }
    tiled.columns = columns;
    tiled.rows = rows;
    tiled.canvasExtent = {std::max(viewport.width(), metrics.contentSize.width() + tilingInset),
        std::max(viewport.height(), metrics.contentSize.height() + tilingInset)};
    return tiled;
}

QHash<QUuid, model::FigurePanelLayout> minimizedPanelLayouts(
    const QList<QUuid> &panelIDs, const QSizeF & /*canvasExtent*/)
{
    QHash<QUuid, model::FigurePanelLayout> layouts;
    for (qsizetype i = 0; i < panelIDs.size(); ++i) {
        layouts.insert(panelIDs[i],
            {minimizedX, minimizedTop + minimizedPitch * static_cast<double>(i), minimizedWidth, minimizedHeight,
                static_cast<double>(i + 1), false});
    }
    return layouts;
}

} // namespace korvane::ui::FigureCanvasLayoutPolicy
