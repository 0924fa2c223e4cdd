// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/workspace/FigureCanvasLayoutPolicy.h"

#include "common/TestSupport.h"

#include <gtest/gtest.h>

#include <limits>

using namespace korvane;
using namespace korvane::ui;
namespace Tiling = FigureCanvasLayoutPolicy;

namespace {

QList<QUuid> ids(int count)
{
    QList<QUuid> made;
    for (int i = 0; i < count; ++i)
        made.append(QUuid::createUuid());
    return made;
}

model::FigurePanelLayout panel(double x, double y, double width, double height, double z)
{
    return {x, y, width, height, z, false};
}

} // namespace

TEST(FigureCanvasLayoutPolicy, GridDimensionsByPanelCount)
{
    const std::tuple<int, int, int> grids[] = {{0, 1, 1}, {1, 1, 1}, {2, 2, 1}, {3, 2, 2}, {4, 2, 2}, {5, 3, 2},
        {6, 3, 2}, {7, 3, 3}, {9, 3, 3}, {10, 4, 3}, {12, 4, 3}, {13, 4, 4}, {16, 4, 4}, {17, 5, 4}, {20, 5, 4}};
    for (const auto &[count, columns, rows] : grids)
        EXPECT_EQ(Tiling::gridDimensions(count), std::make_pair(columns, rows)) << count;
}

TEST(FigureCanvasLayoutPolicy, NoVisiblePanelsGiveNoGridAndTheSanitisedViewport)
{
    const QList<QUuid> panels = ids(2);
    for (const FigureCanvasTiledPanelLayout &tiled : {Tiling::tiledPanelLayouts({}, {}, {300, 200}),
             Tiling::tiledPanelLayouts(panels, {panels[0], panels[1]}, {1000, 700})}) {
        EXPECT_EQ(tiled.columns, 0);
        EXPECT_EQ(tiled.rows, 0);
        EXPECT_TRUE(tiled.layouts.isEmpty());
    }
    EXPECT_EQ(Tiling::tiledPanelLayouts({}, {}, {300, 200}).canvasExtent, QSizeF(800, 600));
    EXPECT_EQ(Tiling::tiledPanelLayouts(panels, {panels[0], panels[1]}, {1000, 700}).canvasExtent, QSizeF(1000, 700));
}

TEST(FigureCanvasLayoutPolicy, OnePanelFillsTheTiledAreaAndTheCanvasScrollsByTheMargins)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    // Viewports that are not usable count as 800 × 600.
    for (const QSizeF &viewport : {QSizeF(800, 600), QSizeF(nan, 0), QSizeF(infinity, -5), QSizeF(0, nan)}) {
        const QUuid id = QUuid::createUuid();
        const FigureCanvasTiledPanelLayout tiled = Tiling::tiledPanelLayouts({id}, {}, viewport);
        EXPECT_EQ(tiled.columns, 1);
        EXPECT_EQ(tiled.layouts.value(id), panel(10, 10, 800, 600, 1));
        EXPECT_EQ(tiled.canvasExtent, QSizeF(820, 620));
    }
}

TEST(FigureCanvasLayoutPolicy, TilesFillRowByRowWithGapsAndMargins)
{
    const QList<QUuid> four = ids(4);
    const FigureCanvasTiledPanelLayout grid = Tiling::tiledPanelLayouts(four, {}, {1200, 800});
    EXPECT_EQ(grid.layouts.value(four[0]), panel(10, 10, 588, 388, 1));
    EXPECT_EQ(grid.layouts.value(four[1]), panel(602, 10, 588, 388, 2));
    EXPECT_EQ(grid.layouts.value(four[2]), panel(10, 402, 588, 388, 3));
    EXPECT_EQ(grid.layouts.value(four[3]), panel(602, 402, 588, 388, 4));
    EXPECT_EQ(grid.canvasExtent, QSizeF(1200, 800));

    const QList<QUuid> two = ids(2);
    const FigureCanvasTiledPanelLayout pair = Tiling::tiledPanelLayouts(two, {}, {1600, 900});
    EXPECT_EQ(pair.layouts.value(two[0]), panel(10, 10, 788, 880, 1));
    EXPECT_EQ(pair.layouts.value(two[1]), panel(802, 10, 788, 880, 2));
    EXPECT_EQ(pair.canvasExtent, QSizeF(1600, 900));
}

TEST(FigureCanvasLayoutPolicy, SmallViewportsHoldTilesAtTheirMinimumAndGrowTheExtent)
{
    const QList<QUuid> seven = ids(7);
    const FigureCanvasTiledPanelLayout tiled = Tiling::tiledPanelLayouts(seven, {}, {900, 500});
    EXPECT_EQ(tiled.columns, 3);
    EXPECT_EQ(tiled.rows, 3);
    EXPECT_EQ(tiled.layouts.value(seven[6]), panel(10, 498, 300, 240, 7));
    EXPECT_EQ(tiled.canvasExtent, QSizeF(928, 748));
}

TEST(FigureCanvasLayoutPolicy, MinimisedPanelsTakeNoCellAndStackDownTheLeftEdge)
{
    const QList<QUuid> panels = ids(3);
    const FigureCanvasTiledPanelLayout tiled = Tiling::tiledPanelLayouts(panels, {panels[1]}, {1600, 900});
    EXPECT_EQ(tiled.columns, 2);
    EXPECT_FALSE(tiled.layouts.contains(panels[1]));
    EXPECT_EQ(tiled.layouts.value(panels[2]).zIndex, 2);
    EXPECT_EQ(tiled.layouts.value(panels[2]).x, 802);

    for (const QSizeF &extent : {QSizeF(820, 620), QSizeF(4000, 3000)}) {
        const QHash<QUuid, model::FigurePanelLayout> bars = Tiling::minimizedPanelLayouts(panels, extent);
        EXPECT_EQ(bars.value(panels[0]), panel(18, 18, 360, 42, 1));
        EXPECT_EQ(bars.value(panels[1]), panel(18, 78, 360, 42, 2));
        EXPECT_EQ(bars.value(panels[2]), panel(18, 138, 360, 42, 3));
    }
}

TEST(FigureCanvasLayoutPolicy, MetricsNeverTileBelowTheSmallestArea)
{
    const FigureCanvasTilingMetrics metrics = Tiling::tiledCanvasMetrics({780, 580}, 1, 1);
    EXPECT_EQ(metrics.tileSize, QSizeF(800, 600));
    const FigureCanvasTilingMetrics zeroGrid = Tiling::tiledCanvasMetrics({1000, 700}, 0, -2);
    EXPECT_EQ(zeroGrid.tileSize, QSizeF(1000, 700));
    EXPECT_EQ(Tiling::tiledCanvasMetrics({1000, 700}, 3, 1).tileSize.width(), (1000.0 - 8) / 3);
}
