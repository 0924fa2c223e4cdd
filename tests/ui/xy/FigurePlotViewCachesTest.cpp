// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/xy/FigurePlotView.h"

#include "render/xy/FigureMetalBufferCache.h"

#include "ui/xy/XYPlotTestSupport.h"

#include <QtCore/QSet>

#include <limits>

using namespace korvane;
using namespace korvane::test;
using ui::FigurePlotView;

namespace {

// A bench with two XY cards of 5000 points each.
struct TwoCards : XYPlotBench
{
    TwoCards()
    {
        const QUuid x = addVariable("x", ramp(5000));
        first = addXYCard(x, addVariable("y", ramp(5000, 0.5))).id;
        second = addXYCard(x, addVariable("z", ramp(5000, 2))).id;
        // Full resolution, so the tracker reads the live cache's series.
        for (const QUuid &id : {first, second})
            editXYCard(id, [](model::XYPlotCard &card) { card.downsample = false; });
        // Thin to the live budget, as the software canvas does.
        view->lastChartSize = QSizeF(300, 200);
    }

    QUuid first;
    QUuid second;
};

} // namespace

TEST(FigurePlotViewCaches, APanOrAHoverRecomputesNothing)
{
    TwoCards bench;
    FigurePlotView &view = *bench.view;
    view.evaluate();
    EXPECT_EQ(bench.diagnostics.makeXYSeriesCount, 1);
    EXPECT_EQ(bench.diagnostics.computeRawCDFPointSeriesCount, 1);
    EXPECT_EQ(bench.diagnostics.trackerIndexRebuildCount, 1);
    ASSERT_EQ(view.liveSeriesPassCache.fullSeries.size(), 2);
    const qint64 revision = view.liveSeriesPassCache.fullRevision;
    const qint64 cdfRevision = view.liveCDFSeriesPassCache.fullRevision;
    const qint64 trackerRevision = view.trackerSeriesPassCache.revision;

    // Another evaluation, a pan (new axis ranges) and a hover (a cursor) touch no cache.
    view.evaluate();
    bench.appearance.xMin = 40;
    bench.appearance.xMax = 900;
    bench.appearance.yMin = -5;
    view.evaluate();
    bench.interaction.tracker.setCursor(QPointF(10, 10));
    view.evaluate();
    EXPECT_EQ(bench.diagnostics.makeXYSeriesCount, 1);
    EXPECT_EQ(bench.diagnostics.computeRawCDFPointSeriesCount, 1);
    EXPECT_EQ(bench.diagnostics.trackerIndexRebuildCount, 1);
    EXPECT_EQ(view.liveSeriesPassCache.fullRevision, revision);
    EXPECT_EQ(view.liveCDFSeriesPassCache.fullRevision, cdfRevision);
    EXPECT_EQ(view.trackerSeriesPassCache.revision, trackerRevision);

    // A card edit rebuilds (its whole value is in the key), even a style switch.
    bench.editXYCard(bench.first, [](model::XYPlotCard &card) { card.showLine = false; });
    view.evaluate();
    EXPECT_EQ(bench.diagnostics.makeXYSeriesCount, 2);
    EXPECT_NE(view.liveSeriesPassCache.fullRevision, revision);
    EXPECT_EQ(bench.diagnostics.trackerIndexRebuildCount, 2);
}

TEST(FigurePlotViewCaches, AWidthChangeOnlyThinsAgain)
{
    struct Case
    {
        bool hasGpu;
        std::optional<int> budgetOverride;
        bool reduces;
        bool reducesAgainOnResize;
        int budget; // the decimation key's, at 300 points wide on a scale-2 screen
    } cases[] = {
        {false, std::nullopt, true, true, 1200},
        {true, std::nullopt, false, false, 0},
        {true, 100, true, false, 100},
        {false, 100, true, false, 100},
    };
    for (const Case &c : cases) {
        TwoCards bench;
        FigurePlotView &view = *bench.view;
        view.hasLiveGpuDevice = c.hasGpu;
        view.liveDisplayDecimationBudgetOverride = c.budgetOverride;
        view.evaluate();
        const ui::LiveXYDecimationKey key = *view.liveSeriesPassCache.decimationKey;
        EXPECT_EQ(key.isExport, !c.reduces);
        EXPECT_EQ(key.budget, c.budget);
        EXPECT_EQ(view.liveSeriesPassCache.series.first().data.size() < 5000, c.reduces);
        const qint64 revision = view.liveSeriesPassCache.fullRevision;

        view.lastChartSize = QSizeF(900, 200);
        view.evaluate();
        EXPECT_EQ(bench.diagnostics.makeXYSeriesCount, 1) << c.hasGpu;
        EXPECT_EQ(view.liveSeriesPassCache.fullRevision != revision, c.reducesAgainOnResize) << c.hasGpu;
    }
}

TEST(FigurePlotViewCaches, ExportsNeverThin)
{
    TwoCards bench;
    FigurePlotView &view = *bench.view;
    view.isExport = true;
    view.evaluate();
    EXPECT_EQ(view.liveSeriesPassCache.decimationKey->isExport, true);
    EXPECT_EQ(view.liveSeriesPassCache.decimationKey->budget, 0);
    EXPECT_EQ(view.liveSeriesPassCache.series.first().data.size(), 5000);
    // An export view keeps no tracker.
    EXPECT_EQ(view.trackerSeriesPassCache.revision, 0);
    EXPECT_TRUE(view.trackerSeriesPassCache.indexProviders.isEmpty());
}

TEST(FigurePlotViewCaches, RevisionsNeverRepeat)
{
    TwoCards bench;
    const auto other = bench.makeView();
    QSet<qint64> seen;
    for (const FigurePlotView *view : {bench.view.get(), other.get()}) {
        seen.insert(view->liveSeriesPassCache.fullRevision);
        seen.insert(view->liveCDFSeriesPassCache.fullRevision);
    }
    bench.view->evaluate();
    seen.insert(bench.view->liveSeriesPassCache.fullRevision);
    seen.insert(bench.view->liveCDFSeriesPassCache.fullRevision);
    EXPECT_EQ(seen.size(), 6);
    EXPECT_GT(render::FigureMetalBufferCache::nextMonotonicRevision(), *std::max_element(seen.cbegin(), seen.cend()));
}

TEST(FigurePlotViewCaches, AnEmptyFigureHasNoSeries)
{
    XYPlotBench bench;
    bench.view->evaluate();
    EXPECT_TRUE(bench.view->liveSeriesPassCache.fullSeries.isEmpty());
    EXPECT_TRUE(bench.view->liveSeriesPassCache.series.isEmpty());
    EXPECT_TRUE(bench.view->liveSeriesPassCache.decimationKey->styleKeys.isEmpty());
}

TEST(FigurePlotViewCaches, TheCDFCacheRebuildsOnNewResultsOnly)
{
    XYPlotBench bench;
    model::CDFCard card;
    model::CDFFitResult result;
    result.xValues = {100, 0, 10};
    result.cdfValues = {0.01, 0.5, 0.1};
    card.yOffset = 0.5;
    bench.appState.cdfCards.set({card});
    bench.appState.cdfFitResults.set({{card.id, result}});
    bench.attach(model::FigureCardKind::cdf, card.id);
    FigurePlotView &view = *bench.view;
    view.evaluate();
    ASSERT_EQ(view.liveCDFSeriesPassCache.fullSeries.size(), 1);
    // x = 0 is skipped; values go to decades, the offset added.
    EXPECT_EQ(view.liveCDFSeriesPassCache.fullSeries.first().data, (model::PlotPoints {{2, -1.5}, {1, -0.5}}));
    const qint64 revision = view.liveCDFSeriesPassCache.fullRevision;

    view.liveCDFSeriesPassCache.decimationKey = ui::LiveCDFDecimationKey {};
    view.liveCDFSeriesPassCache.exportDecimationKey = ui::ExportCDFDecimationKey {};
    view.refreshLiveCDFSeriesPassCache();
    EXPECT_EQ(view.liveCDFSeriesPassCache.fullRevision, revision);
    EXPECT_TRUE(view.liveCDFSeriesPassCache.decimationKey);

    bench.appState.analysisResultsRevision.bump();
    view.refreshLiveCDFSeriesPassCache();
    EXPECT_NE(view.liveCDFSeriesPassCache.fullRevision, revision);
    EXPECT_FALSE(view.liveCDFSeriesPassCache.decimationKey);
    EXPECT_FALSE(view.liveCDFSeriesPassCache.exportDecimationKey);
    EXPECT_EQ(bench.diagnostics.computeRawCDFPointSeriesCount, 2);

    // Without points shown, or hidden in the figure, the card gives no series.
    bench.editFigure([&](model::Figure &figure) {
        figure.layerPresentation.setVisibility(
            false, {model::AnalysisCardKind::cdf, card.id}, model::FigureOutputKey::Kind::data);
    });
    view.refreshLiveCDFSeriesPassCache();
    EXPECT_TRUE(view.liveCDFSeriesPassCache.fullSeries.isEmpty());
}

TEST(FigurePlotViewCaches, AShownBackgroundImageIsMirrored)
{
    TwoCards bench;
    FigurePlotView &view = *bench.view;
    bench.appearance.useActiveRendering = false;
    view.renderBackgroundImage = [](const render::WorkspaceBackgroundSnapshot &, const QSizeF &size) {
        return QImage(size.toSize(), QImage::Format_ARGB32_Premultiplied);
    };
    view.reportPlotArea(QRectF(40, 10, 300, 200));
    view.evaluate();
    ASSERT_TRUE(view.backgroundSnapshot);
    ASSERT_TRUE(view.backgroundImage);
    // Showing the image changes what the tracker reads of histograms, so the render task
    // starts once more; from then on the image stays.
    view.evaluate();
    const qint64 builds = bench.diagnostics.makeXYSeriesCount;
    const qint64 generation = view.backgroundRenderGeneration;

    // While the image is shown the cache holds what it was drawn from.
    view.evaluate();
    EXPECT_EQ(view.backgroundRenderGeneration, generation);
    EXPECT_FALSE(view.liveSeriesPassCache.fullKey);
    EXPECT_FALSE(view.liveSeriesPassCache.decimationKey);
    EXPECT_EQ(view.liveSeriesPassCache.fullRevision, view.backgroundSnapshot->payload.revisions.xyRevision);
    EXPECT_EQ(view.liveSeriesPassCache.series, view.backgroundSnapshot->payload.xySeries);
    EXPECT_EQ(bench.diagnostics.makeXYSeriesCount, builds);

    // Active rendering builds from the state again.
    bench.appearance.useActiveRendering = true;
    view.evaluate();
    EXPECT_TRUE(view.liveSeriesPassCache.fullKey);
    EXPECT_GT(bench.diagnostics.makeXYSeriesCount, builds);
}

TEST(FigurePlotViewCaches, TheLiveBudgetFollowsTheChartWidth)
{
    XYPlotBench bench;
    FigurePlotView &view = *bench.view;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct
    {
        std::optional<int> budgetOverride;
        std::optional<QSizeF> sizeOverride;
        QSizeF chartSize;
        std::optional<double> screenScale;
        int expected;
    } cases[] = {
        {100, std::nullopt, {1000, 500}, 2.0, 100},
        {3, std::nullopt, {1000, 500}, 2.0, 3},
        {std::nullopt, std::nullopt, {1000, 500}, 2.0, 4000},
        {std::nullopt, std::nullopt, {1000, 500}, std::nullopt, 4000}, // no screen: scale 2
        {std::nullopt, std::nullopt, {400, 500}, 0.5, 800},
        {std::nullopt, std::nullopt, {0, 500}, 2.0, 512},
        {std::nullopt, std::nullopt, {nan, 500}, 2.0, 512},
        {std::nullopt, QSizeF(300, 10), {1000, 500}, 1.0, 600},
    };
    for (const auto &c : cases) {
        view.liveDisplayDecimationBudgetOverride = c.budgetOverride;
        view.liveDisplayChartSizeOverride = c.sizeOverride;
        view.lastChartSize = c.chartSize;
        view.mainScreenBackingScale = c.screenScale;
        EXPECT_EQ(view.liveDisplayDecimationBudget(), c.expected) << c.chartSize.width();
    }
}

TEST(FigurePlotViewCaches, ThinningFollowsTheDrawingStyle)
{
    using Style = model::XYPlotSeriesStyle;
    render::WorkspaceXYSeries series;
    for (int i = 0; i < 100; ++i)
        series.data.append({double(i), double(i % 7)});
    const struct
    {
        Style style;
        bool showLine;
        bool showSymbol;
        bool thinned;
    } cases[] = {
        {Style::bars, true, true, false},
        {Style::stem, true, false, false},
        {Style::lollipop, true, true, false},
        {Style::ribbon, true, false, false},
        {Style::area, false, false, true},
        {Style::line, true, false, true},
        {Style::step, false, true, true},
        {Style::line, false, false, false},
    };
    for (const auto &c : cases) {
        series.seriesStyle = c.style;
        series.showLine = c.showLine;
        series.showSymbol = c.showSymbol;
        const render::WorkspaceXYSeries reduced = FigurePlotView::decimateForLiveDisplay(series, 20);
        EXPECT_EQ(reduced.data.size() < series.data.size(), c.thinned) << static_cast<int>(c.style);
        EXPECT_EQ(reduced.id, series.id);
    }
    // Markers alone are strided (every fifth point and the last), a line is enveloped.
    series.seriesStyle = Style::line;
    series.showLine = false;
    series.showSymbol = true;
    EXPECT_EQ(FigurePlotView::decimateForLiveDisplay(series, 20).data.size(), 21);
    // A series no longer than the budget, or a budget of 3 or less, stays as it is.
    EXPECT_EQ(FigurePlotView::decimateForLiveDisplay(series, 100).data.size(), 100);
    EXPECT_EQ(FigurePlotView::decimateForLiveDisplay(series, 3).data.size(), 100);
}

TEST(FigurePlotViewCaches, AnyChangeOfTheVisibleSelectionRebuilds)
{
    TwoCards bench;
    FigurePlotView &view = *bench.view;
    view.evaluate();
    ASSERT_EQ(bench.diagnostics.makeXYSeriesCount, 1);

    // A selected card of a kind that draws no XY series still changes the key.
    view.selectedCards.insert({model::FigureCardKind::cdf, QUuid::createUuid()});
    view.evaluate();
    EXPECT_EQ(bench.diagnostics.makeXYSeriesCount, 2);

    // Hiding a card in the figure drops its series.
    bench.editFigure([&](model::Figure &figure) {
        for (model::FigureCardEntry &entry : figure.cardEntries) {
            if (entry.ref == model::FigureCardRef {model::FigureCardKind::xy, bench.second})
                entry.isVisible = false;
        }
    });
    view.evaluate();
    EXPECT_EQ(bench.diagnostics.makeXYSeriesCount, 3);
    EXPECT_EQ(view.liveSeriesPassCache.fullSeries.size(), 1);
}
