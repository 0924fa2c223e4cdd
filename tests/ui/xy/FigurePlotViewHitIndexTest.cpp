// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/xy/FigurePlotView.h"

#include "model/annotation/AnnotationManager.h"
#include "render/xy/PlotViewportProjector.h"

#include "ui/xy/XYPlotTestSupport.h"

#include <limits>

using namespace korvane;
using namespace korvane::test;
using ui::FigurePlotView;
using ui::HitColumnBucket;

namespace {

const QRectF hitPlotArea(40, 10, 400, 300);

// One XY card of @p count points on the line y = x / 2, drawn unreduced.
struct LineBench : XYPlotBench
{
    explicit LineBench(int count = 5000)
    {
        const QUuid x = addVariable("x", ramp(count));
        card = addXYCard(x, addVariable("y", ramp(count, 0.5))).id;
        editXYCard(card, [](model::XYPlotCard &edited) { edited.downsample = false; });
        view->hasLiveGpuDevice = true;
        appearance.autoAxisRange = false;
        appearance.xMin = 0;
        appearance.xMax = count;
        appearance.yMin = 0;
        appearance.yMax = count;
    }

    // Where the data point (x, y) is drawn.
    QPointF at(double x, double y) const
    {
        render::PlotViewportProjector projector = render::PlotViewportProjector::make(
            view->xDomain(), view->yDomain(), view->canUseLogX(), view->canUseLogY(), hitPlotArea.size());
        projector.origin = hitPlotArea.topLeft();
        return *projector.project(x, y);
    }

    QUuid card;
};

} // namespace

TEST(FigurePlotViewHitIndex, TheIndexIsRebuiltOnlyWhenItsInputsChange)
{
    LineBench bench;
    FigurePlotView &view = *bench.view;
    view.evaluate();
    const ui::XYDataHitIndex &index = view.dataHitIndex(hitPlotArea);
    EXPECT_TRUE(index.contains(bench.at(2000, 1000)));
    EXPECT_FALSE(index.contains(bench.at(2000, 3000)));
    view.evaluate();
    view.dataHitIndex(hitPlotArea);
    EXPECT_EQ(bench.diagnostics.hitIndexBuildCount, 1);

    // A pan moves every drawn point; a new plot area too.
    bench.appearance.xMin = 1000;
    view.evaluate();
    EXPECT_TRUE(view.dataHitIndex(hitPlotArea).contains(bench.at(3000, 1500)));
    EXPECT_EQ(bench.diagnostics.hitIndexBuildCount, 2);
    view.dataHitIndex(hitPlotArea.adjusted(0, 0, -20, 0));
    EXPECT_EQ(bench.diagnostics.hitIndexBuildCount, 3);
    // Nothing of this touched the series or the tracker.
    EXPECT_EQ(bench.diagnostics.makeXYSeriesCount, 1);
}

TEST(FigurePlotViewHitIndex, LargeSeriesBecomeColumnEnvelopes)
{
    LineBench bench;
    FigurePlotView &view = *bench.view;
    view.evaluate();
    ASSERT_EQ(view.liveSeriesPassCache.series.first().data.size(), 5000);
    const ui::XYDataHitIndex &index = view.dataHitIndex(hitPlotArea);
    EXPECT_GT(index.segmentEntryCount(), 0);
    EXPECT_LE(index.segmentEntryCount(), 400);
    EXPECT_EQ(index.pointEntryCount(), 0);
    EXPECT_TRUE(index.contains(bench.at(4000, 2000)));
}

TEST(FigurePlotViewHitIndex, OnlyTrackedLayersAreIndexed)
{
    LineBench bench(100);
    // Without a layer interaction there is no tracker and nothing to gate.
    bench.view->layerInteraction = nullptr;
    bench.view->evaluate();
    const ui::XYDataHitIndex &index = bench.view->dataHitIndex(hitPlotArea);
    EXPECT_EQ(index.segmentEntryCount() + index.pointEntryCount(), 0);
    EXPECT_FALSE(index.contains(bench.at(50, 25)));
}

TEST(FigurePlotViewHitIndex, ColumnRecorders)
{
    const QRectF area(10, 0, 5, 100);
    QList<HitColumnBucket> buckets(5);
    // A point just left of the area within the pad lands in the first column, one far away nowhere.
    FigurePlotView::recordPoint({8, 40}, buckets, area, 3, 90.0);
    FigurePlotView::recordPoint({-1e300, 50}, buckets, area, 3, std::nullopt);
    FigurePlotView::recordPoint({std::numeric_limits<double>::quiet_NaN(), 50}, buckets, area, 3, std::nullopt);
    FigurePlotView::recordPoint({16, 5}, buckets, area, 3, std::nullopt);
    EXPECT_EQ(buckets[0].minY, 40);
    EXPECT_EQ(buckets[0].maxY, 90);
    EXPECT_EQ(buckets[4].minY, 5);
    EXPECT_GT(buckets[2].minY, buckets[2].maxY);

    // A segment spends one unit per column and stops when the budget is gone.
    QList<HitColumnBucket> line(5);
    qint64 budget = 2;
    FigurePlotView::recordLinearSegment({10, 0}, {15, 50}, line, area, std::nullopt, budget);
    EXPECT_EQ(budget, 0);
    EXPECT_EQ(line[0].minY, 0);
    EXPECT_EQ(line[0].maxY, 10);
    EXPECT_EQ(line[1].maxY, 20);
    EXPECT_GT(line[2].minY, line[2].maxY);
    // A segment across a huge range visits only the area's columns.
    budget = 100;
    FigurePlotView::recordLinearSegment({-1e300, 1}, {1e300, 1}, line, area, std::nullopt, budget);
    EXPECT_EQ(budget, 95);

    QList<ui::XYDataHitPrimitive> primitives;
    FigurePlotView::appendColumnEnvelopes(line, area, 2, primitives);
    ASSERT_EQ(primitives.size(), 5);
    EXPECT_EQ(primitives[0].start, QPointF(10.5, 0));
    EXPECT_EQ(primitives[0].end, QPointF(10.5, 10));
}

TEST(FigurePlotViewHitIndex, HistogramCurvesAreTwelveSegmentsPerSpan)
{
    const QList<std::optional<QPointF>> points {QPointF(0, 0), QPointF(10, 10), std::nullopt, QPointF(20, 0)};
    const QList<ui::XYDataHitPrimitive> curve = FigurePlotView::histogramCurveBoundaries(points, 3);
    ASSERT_EQ(curve.size(), 12);
    EXPECT_EQ(curve.first().start, QPointF(0, 0));
    EXPECT_NEAR(curve.last().end.x(), 10, 1e-9);
    EXPECT_NEAR(curve.last().end.y(), 10, 1e-9);
    EXPECT_EQ(curve.first().radius, 1.5);
}

TEST(FigurePlotViewHitIndex, TheLegendAndVisibleTextLabelsHideTheTracker)
{
    LineBench bench(100);
    FigurePlotView &view = *bench.view;
    render::PlotViewportProjector proxy = render::PlotViewportProjector::make(
        view.xDomain(), view.yDomain(), false, false, hitPlotArea.size());
    const QString key = QStringLiteral("figure:") + bench.figureId.toString(QUuid::WithoutBraces).toUpper();

    view.liveLegendBounds = QRectF(300, 20, 100, 40);
    EXPECT_FALSE(view.trackerExcludes({350, 40}, proxy, hitPlotArea));
    view.showsLiveLegend = true;
    EXPECT_TRUE(view.trackerExcludes({350, 40}, proxy, hitPlotArea));

    // A label "abcd" of size 10 at data (50, 50), drawn at (240, 160): half width 20 (the
    // floor), half height 12, pad 10.
    model::PlotAnnotation label(model::PlotAnnotationType::textLabel);
    label.label = QStringLiteral("abcd");
    label.fontSize = 10;
    label.lineWidth = 1;
    label.x1 = 50;
    label.y1 = 50;
    label.rotation = 0;
    bench.appState.annotationManager().add(label, key);
    EXPECT_TRUE(view.trackerExcludes({269, 160}, proxy, hitPlotArea));
    EXPECT_FALSE(view.trackerExcludes({240, 194}, proxy, hitPlotArea));
    // Turned by 90 degrees the box stands upright.
    label.rotation = 90;
    bench.appState.annotationManager().update(label, key);
    EXPECT_TRUE(view.trackerExcludes({240, 189}, proxy, hitPlotArea));
    EXPECT_FALSE(view.trackerExcludes({269, 160}, proxy, hitPlotArea));
    // A hidden label leaves the data under it to the tracker.
    label.isVisible = false;
    bench.appState.annotationManager().update(label, key);
    EXPECT_FALSE(view.trackerExcludes({240, 189}, proxy, hitPlotArea));
}

TEST(FigurePlotViewHitIndex, FilledRibbonRunsAreClosedAtTheirEnds)
{
    LineBench bench(100);
    FigurePlotView &view = *bench.view;
    view.evaluate();
    render::WorkspaceXYSeries &ribbon = view.liveSeriesPassCache.series.first();
    ribbon.seriesStyle = model::XYPlotSeriesStyle::ribbon;
    ribbon.fillOpacity = 0.3;
    ribbon.data.clear();
    QList<render::XYBandPoint> band;
    for (int i = 0; i < 100; ++i)
        band.append({double(i), i == 50 ? std::numeric_limits<double>::quiet_NaN() : 10.0, 90.0});
    ribbon.band = band;
    const ui::XYDataHitIndex &index = view.dataHitIndex(hitPlotArea);
    // Caps at rows 0, 49, 51 and 99, from the lower to the upper edge; none inside a run.
    for (const int row : {0, 49, 51, 99})
        EXPECT_TRUE(index.contains(bench.at(row, 50))) << row;
    EXPECT_FALSE(index.contains(bench.at(25, 50)));
    EXPECT_TRUE(index.contains(bench.at(25, 90)));
}
