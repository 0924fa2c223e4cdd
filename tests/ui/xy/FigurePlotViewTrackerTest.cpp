// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/xy/FigurePlotView.h"

#include "ui/xy/XYPlotTestSupport.h"

using namespace korvane;
using namespace korvane::test;
using ui::FigurePlotView;
using Key = model::FigureOutputKey::Kind;

namespace {

// One card on the left axis and an additional series on the right.
struct TrackedFigure : XYPlotBench
{
    TrackedFigure()
    {
        const QUuid x = addVariable("x", {1, 2, 3, 4});
        card = addXYCard(x, addVariable("left", {1, 2, 3, 4})).id;
        model::DualAxisSeries series;
        series.xVariableId = x;
        series.yVariableId = addVariable("right", {10, 20, 30, 40});
        series.axisSide = model::TimeSeriesPlotSettings::AxisSide::right;
        series.downsample = false;
        rightSeries = series.id;
        editXYCard(card, [&](model::XYPlotCard &xy) {
            xy.downsample = false;
            xy.additionalSeries.append(series);
        });
        appearance.yMin = 1;
        appearance.yMax = 10;
    }

    model::FigureLayerID layer(const model::FigureOutputKey &output) const
    {
        return {figureId, {model::AnalysisCardKind::xy, card}, output};
    }

    QUuid card;
    QUuid rightSeries;
};

} // namespace

TEST(FigurePlotViewTracker, ExportsAndViewsWithoutInteractionKeepNoTracker)
{
    for (const bool exporting : {true, false}) {
        TrackedFigure bench;
        bench.view->isExport = exporting;
        if (!exporting)
            bench.view->layerInteraction = nullptr;
        bench.view->evaluate();
        EXPECT_EQ(bench.view->trackerSeriesPassCache.revision, 0);
        EXPECT_TRUE(bench.view->trackerSeriesPassCache.indexProviders.isEmpty());
        EXPECT_FALSE(bench.view->trackerSeriesPassCache.xyKey);
    }
}

TEST(FigurePlotViewTracker, EachDrawnLayerGetsAProviderAndAPresentation)
{
    TrackedFigure bench;
    bench.view->evaluate();
    const ui::TrackerSeriesPassCache &cache = bench.view->trackerSeriesPassCache;
    ASSERT_EQ(cache.indexProviders.size(), 2);
    const model::FigureLayerID left = bench.layer(Key::primary);
    const model::FigureLayerID right = bench.layer({Key::additionalSeries, bench.rightSeries});
    // A left series is shown as stored; the right one laid from its range (7...43) onto 1...10.
    EXPECT_EQ(cache.presentations.value(left).yScale, 1);
    EXPECT_EQ(cache.presentations.value(left).yIntercept, 0);
    EXPECT_TRUE(cache.presentations.value(right).usesRightAxis);
    EXPECT_TRUE(near(cache.presentations.value(right).yScale, 9.0 / 36));
    EXPECT_TRUE(near(cache.presentations.value(right).yIntercept, 1 - 7 * 9.0 / 36));
    // The provider builds the index when asked, from full-resolution samples.
    const ui::FigureLayerSampleIndex &index = bench.interaction.tracker.index(right, cache.indexProviders.value(right));
    EXPECT_EQ(index.samples().size(), 4);
    EXPECT_EQ(index.samples().at(2).y, 30);
    EXPECT_EQ(bench.view->trackerSeriesPassCache.syncToken(), (ui::FigureLayerTrackerSyncToken {cache.cacheID, 1}));
}

TEST(FigurePlotViewTracker, SeriesThatDrawNothingAreNotTracked)
{
    TrackedFigure bench;
    bench.editXYCard(bench.card, [](model::XYPlotCard &card) {
        card.showLine = false;
        card.showSymbol = false;
    });
    bench.view->evaluate();
    EXPECT_FALSE(bench.view->trackerSeriesPassCache.indexProviders.contains(bench.layer(Key::primary)));
    EXPECT_EQ(bench.view->trackerSeriesPassCache.rawXYSeries.size(), 2);
    bench.editXYCard(bench.card, [](model::XYPlotCard &card) { card.seriesStyle = model::XYPlotSeriesStyle::bars; });
    bench.view->evaluate();
    EXPECT_TRUE(bench.view->trackerSeriesPassCache.indexProviders.contains(bench.layer(Key::primary)));
}

TEST(FigurePlotViewTracker, TokensChangeOnlyWhereSamplesMayDiffer)
{
    TrackedFigure bench;
    FigurePlotView &view = *bench.view;
    const ui::TrackerSeriesPassCache &cache = view.trackerSeriesPassCache;
    const model::FigureLayerID left = bench.layer(Key::primary);
    const model::FigureLayerID right = bench.layer({Key::additionalSeries, bench.rightSeries});
    view.evaluate();
    const QUuid leftToken = cache.xySeriesTokens.value(left);
    const QUuid rightToken = cache.xySeriesTokens.value(right);

    // A colour edit rebuilds the XY part but keeps both tokens; the presentation follows.
    bench.editXYCard(bench.card, [](model::XYPlotCard &card) { card.setColorData({1, 0, 0, 1}); });
    view.evaluate();
    EXPECT_EQ(cache.revision, 2);
    EXPECT_EQ(cache.xySeriesTokens.value(left), leftToken);
    EXPECT_EQ(cache.xySeriesTokens.value(right), rightToken);
    EXPECT_EQ(cache.presentations.value(left).color, QColor::fromRgbF(1, 0, 0, 1));

    // A new left range on a linear axis changes the right presentation only.
    bench.appearance.yMax = 20;
    view.evaluate();
    EXPECT_EQ(cache.revision, 2);
    EXPECT_EQ(cache.xySeriesTokens.value(right), rightToken);
    EXPECT_TRUE(near(cache.presentations.value(right).yScale, 19.0 / 36));
    EXPECT_EQ(bench.diagnostics.trackerIndexRebuildCount, 2);

    // A logarithmic y axis renews every token.
    bench.appearance.yLogScale = true;
    view.evaluate();
    ASSERT_TRUE(view.canUseLogY());
    EXPECT_EQ(cache.revision, 3);
    EXPECT_NE(cache.xySeriesTokens.value(left), leftToken);
    EXPECT_NE(cache.xySeriesTokens.value(right), rightToken);
    const QUuid logLeft = cache.xySeriesTokens.value(left);
    const QUuid logRight = cache.xySeriesTokens.value(right);

    // Under it a new left range renews the right layer's token alone, with a new revision.
    bench.appearance.yMax = 30;
    view.evaluate();
    EXPECT_EQ(cache.revision, 4);
    EXPECT_EQ(cache.xySeriesTokens.value(left), logLeft);
    EXPECT_NE(cache.xySeriesTokens.value(right), logRight);
}

TEST(FigurePlotViewTracker, DownsamplingCardsGetFullResolutionSeriesOfTheirOwn)
{
    TrackedFigure bench;
    bench.editXYCard(bench.card, [](model::XYPlotCard &card) { card.downsample = true; });
    bench.view->evaluate();
    EXPECT_EQ(bench.diagnostics.makeXYSeriesCount, 2);
    bench.editXYCard(bench.card, [](model::XYPlotCard &card) { card.downsample = false; });
    bench.view->evaluate();
    EXPECT_EQ(bench.diagnostics.makeXYSeriesCount, 3);
}

TEST(FigurePlotViewTracker, AnalysisLayersKeepTheirTokensWhileTheirPointsStay)
{
    XYPlotBench bench;
    model::CDFCard card;
    model::CDFFitResult result;
    result.xValues = {1, 10, 100};
    result.cdfValues = {1, 0.1, 0.01};
    bench.appState.cdfCards.set({card});
    bench.appState.cdfFitResults.set({{card.id, result}});
    bench.attach(model::FigureCardKind::cdf, card.id);
    FigurePlotView &view = *bench.view;
    view.evaluate();
    const model::FigureLayerID layer {bench.figureId, {model::AnalysisCardKind::cdf, card.id}, Key::data};
    const ui::TrackerSeriesPassCache &cache = view.trackerSeriesPassCache;
    ASSERT_TRUE(cache.analysisTokens.contains(layer));
    const QUuid token = cache.analysisTokens.value(layer);

    // A label edit changes the inputs and the revision, not the points or the token.
    bench.appState.cdfCards.edit(
        [](QList<model::CDFCard> &cards) { cards.first().dataLabel = QStringLiteral("Sizes"); });
    view.evaluate();
    EXPECT_EQ(cache.revision, 2);
    EXPECT_EQ(cache.analysisTokens.value(layer), token);
    EXPECT_EQ(cache.analysisPointsByID.value(layer).size(), 3);
}
