// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/xy/FigurePlotView.h"

#include "model/style/NamedColor.h"
#include "render/style/PlatformColor.h"

#include "ui/xy/XYPlotTestSupport.h"

#include <QtCore/QStringList>

using namespace korvane;
using namespace korvane::test;
using render::DerivedSeriesRole;
using render::derivedSeriesID;
using render::WorkspaceXYSeries;

namespace {

QList<QUuid> xySeriesIDs(const QList<WorkspaceXYSeries> &series)
{
    QList<QUuid> ids;
    for (const WorkspaceXYSeries &one : series)
        ids.append(one.id);
    return ids;
}

const WorkspaceXYSeries *xySeriesWithID(const QList<WorkspaceXYSeries> &series, const QUuid &id)
{
    for (const WorkspaceXYSeries &one : series) {
        if (one.id == id)
            return &one;
    }
    return nullptr;
}

model::DerivedFunction twoOverX(const char *name)
{
    model::DerivedFunction function;
    function.id = QUuid::createUuid();
    function.name = QString::fromUtf8(name);
    function.kind = model::DerivedFunction::Kind::powerLaw;
    function.parameters = {{QUuid::createUuid(), QStringLiteral("A"), 2, {}},
        {QUuid::createUuid(), QStringLiteral("alpha"), 1, {}}};
    function.xMin = 1;
    function.xMax = 10;
    return function;
}

} // namespace

TEST(FigurePlotViewXYSeries, ACardWithEveryKindOfSeries)
{
    XYPlotBench bench;
    const QUuid x = bench.addVariable("time", ramp(40));
    const QUuid y = bench.addVariable("signal", ramp(40, 2));
    const QUuid z = bench.addVariable("echo", ramp(40, 3));
    const model::DerivedFunction function = twoOverX("law");
    bench.appState.derivedFunctions.edit([&](QList<model::DerivedFunction> &all) { all.append(function); });

    model::DualAxisSeries extra;
    extra.id = QUuid::createUuid();
    extra.xVariableId = x;
    extra.yVariableId = z;
    extra.axisSide = model::TimeSeriesPlotSettings::AxisSide::right;
    model::XYFunctionOverlay overlay;
    overlay.functionId = function.id;
    overlay.label = QStringLiteral("   ");
    const model::XYPlotCard card = bench.addXYCard(x, y);
    model::XYDataOperation average(model::XYDataOperationKind::runningAverage, card.id);
    average.window = 5;
    model::XYDataOperation ensemble(model::XYDataOperationKind::ensembleSummary);
    ensemble.label = QStringLiteral("Spread");
    ensemble.binCount = 8;
    model::XYDataOperation bars(model::XYDataOperationKind::errorBars, extra.id);
    bars.errorBarConstant = 0.5;
    bench.editXYCard(card.id, [&](model::XYPlotCard &edited) {
        edited.additionalSeries = {extra};
        edited.functionOverlays = {overlay};
        edited.dataOperations = {average, ensemble, bars};
        edited.showTrendOverlay = true;
        edited.trendWindow = 4;
        edited.trendLabel = QStringLiteral("   ");
        edited.dataLabel = QStringLiteral("   ");
        edited.symbolColorData = edited.colorData();
    });

    // A second, plain card: its data series comes before the first card's derived curves.
    const model::XYPlotCard second = bench.addXYCard(x, z);
    const QList<WorkspaceXYSeries> series = bench.view->makeXYSeries(false);
    const QUuid band = derivedSeriesID(ensemble.id, DerivedSeriesRole::ensembleBand);
    const QUuid trend = derivedSeriesID(card.id, DerivedSeriesRole::runningAverage);
    // Unlisted cards draw later-first: the second card's data leads.
    EXPECT_EQ(xySeriesIDs(series),
        (QList<QUuid> {second.id, card.id, extra.id, trend, overlay.id, average.id, band, ensemble.id}));

    const WorkspaceXYSeries &primary = *xySeriesWithID(series, card.id);
    EXPECT_EQ(primary.label, QStringLiteral("   ")); // a data label is used untrimmed
    EXPECT_EQ(primary.data.size(), 40);
    EXPECT_TRUE(primary.errorBars.isEmpty());
    EXPECT_FALSE(primary.isTrendOverlay);

    const WorkspaceXYSeries &additional = *xySeriesWithID(series, extra.id);
    EXPECT_EQ(additional.label, QStringLiteral("echo"));
    EXPECT_EQ(additional.axisSide, model::TimeSeriesPlotSettings::AxisSide::right);
    ASSERT_EQ(additional.errorBars.size(), 40);
    EXPECT_EQ(additional.errorBars.at(2), (render::WorkspaceXYErrorBarPoint {2, 5.5, 6.5, 0}));

    const WorkspaceXYSeries &trendSeries = *xySeriesWithID(series, trend);
    EXPECT_EQ(trendSeries.label, QStringLiteral("Running Average"));
    EXPECT_TRUE(trendSeries.isTrendOverlay);
    // The trend runs on the axis of the last data series, over both series' points.
    EXPECT_EQ(trendSeries.axisSide, model::TimeSeriesPlotSettings::AxisSide::right);
    EXPECT_EQ(trendSeries.data.size(), 80 - 4 + 1);
    EXPECT_EQ(trendSeries.color, render::toQColor(model::namedColor(model::NamedColor::black)));

    const WorkspaceXYSeries &overlaySeries = *xySeriesWithID(series, overlay.id);
    EXPECT_EQ(overlaySeries.label, QStringLiteral("law"));
    EXPECT_FALSE(overlaySeries.showSymbol);
    EXPECT_EQ(overlaySeries.symbolSize, 30);
    EXPECT_EQ(overlaySeries.data.size(), 200);

    const WorkspaceXYSeries &averageSeries = *xySeriesWithID(series, average.id);
    EXPECT_EQ(averageSeries.label, QStringLiteral("Running Average"));
    EXPECT_EQ(averageSeries.data.size(), 36);

    const WorkspaceXYSeries &bandSeries = *xySeriesWithID(series, band);
    EXPECT_EQ(bandSeries.label, QStringLiteral("Spread band"));
    EXPECT_EQ(bandSeries.seriesStyle, model::XYPlotSeriesStyle::ribbon);
    EXPECT_EQ(bandSeries.fillOpacity, 0.22);
    EXPECT_FALSE(bandSeries.showInLegend);
    EXPECT_FALSE(bandSeries.showLine);
    EXPECT_TRUE(bandSeries.data.isEmpty());
    ASSERT_TRUE(bandSeries.band);
    EXPECT_EQ(bandSeries.band->size(), 8);
    // Sources on both axes: the ensemble sits on the card's axis.
    EXPECT_EQ(bandSeries.axisSide, model::TimeSeriesPlotSettings::AxisSide::left);
    EXPECT_EQ(xySeriesWithID(series, ensemble.id)->label, QStringLiteral("Spread"));
    EXPECT_EQ(xySeriesWithID(series, ensemble.id)->data.size(), 8);

    // Hiding an operation's layer drops its curve and its error bars.
    bench.editFigure([&](model::Figure &figure) {
        figure.layerPresentation.setVisibility(false, {model::AnalysisCardKind::xy, card.id},
            model::FigureOutputKey(model::FigureOutputKey::Kind::operation, bars.id));
        figure.layerPresentation.setVisibility(false, {model::AnalysisCardKind::xy, card.id},
            model::FigureOutputKey(model::FigureOutputKey::Kind::operation, ensemble.id));
    });
    const QList<WorkspaceXYSeries> hidden = bench.view->makeXYSeries(false);
    EXPECT_TRUE(xySeriesWithID(hidden, extra.id)->errorBars.isEmpty());
    EXPECT_FALSE(xySeriesWithID(hidden, band));
    EXPECT_FALSE(xySeriesWithID(hidden, ensemble.id));
}

TEST(FigurePlotViewXYSeries, OrderFollowsTheStoredLayerOrder)
{
    XYPlotBench bench;
    const QUuid x = bench.addVariable("x", ramp(5));
    const QUuid y = bench.addVariable("y", ramp(8));
    const QUuid a = bench.addXYCard(x, y).id;
    const QUuid b = bench.addXYCard(x, y).id;
    const QUuid c = bench.addXYCard(x, y).id;
    bench.editFigure([&](model::Figure &figure) {
        figure.layerPresentation.parentOrder
            = QList<model::AnalysisCardRef> {{model::AnalysisCardKind::xy, c}, {model::AnalysisCardKind::xy, a}};
    });
    const QList<WorkspaceXYSeries> series = bench.view->makeXYSeries(true);
    EXPECT_EQ(xySeriesIDs(series), (QList<QUuid> {b, a, c}));
    // Five x values and eight y values give five points.
    EXPECT_EQ(series.first().data.size(), 5);
}

TEST(FigurePlotViewXYSeries, CardsThatDrawNothing)
{
    XYPlotBench bench;
    const QUuid x = bench.addVariable("x", ramp(10));
    const QUuid y = bench.addVariable("y", ramp(10));
    const QUuid single = bench.addVariable("single", {4});
    const model::DerivedFunction function = twoOverX("f");
    bench.appState.derivedFunctions.edit([&](QList<model::DerivedFunction> &all) { all.append(function); });

    // One y value: no primary series, and the function is not tried instead.
    const QUuid short1 = bench.addXYCard(x, single).id;
    bench.editXYCard(short1, [&](model::XYPlotCard &card) { card.yFunctionId = function.id; });
    // An ensemble card draws nothing of its own.
    const QUuid ensemble = bench.addXYCard(x, y).id;
    bench.editXYCard(ensemble, [](model::XYPlotCard &card) { card.isEnsemble = true; });
    // Hidden in the figure.
    const QUuid hidden = bench.addXYCard(x, y).id;
    bench.appState.figure().updateActiveFigure([&](model::Figure &figure) {
        for (model::FigureCardEntry &entry : figure.cardEntries) {
            if (entry.ref == model::FigureCardRef {model::FigureCardKind::xy, hidden})
                entry.isVisible = false;
        }
    });
    // Selected into the state but not into the view.
    const model::XYPlotCard unselected = bench.addXYCard(x, y);
    bench.view->selectedCards.remove({model::FigureCardKind::xy, unselected.id});
    EXPECT_TRUE(bench.view->makeXYSeries(true).isEmpty());

    // Without a y variable the function draws, over the x variable's values.
    bench.editXYCard(short1, [](model::XYPlotCard &card) { card.yVariableId.reset(); });
    const QList<WorkspaceXYSeries> series = bench.view->makeXYSeries(true);
    ASSERT_EQ(series.size(), 1);
    EXPECT_EQ(series.first().label, QStringLiteral("f"));
    EXPECT_EQ(series.first().data.size(), 9); // x = 0 has no value
}

TEST(FigurePlotViewXYSeries, RibbonsTrendsAndOperationTargets)
{
    XYPlotBench bench;
    const QUuid x = bench.addVariable("x", ramp(1000));
    const QUuid low = bench.addVariable("low", ramp(1000));
    const QUuid high = bench.addVariable("high", ramp(1000, 2));

    // A ribbon between two variables: only a band, thinned by stride, and no trend.
    const QUuid ribbon = bench.addXYCard(x, low).id;
    bench.editXYCard(ribbon, [&](model::XYPlotCard &card) {
        card.seriesStyle = model::XYPlotSeriesStyle::ribbon;
        card.ribbonMode = model::XYPlotRibbonMode::betweenVariables;
        card.yLowerVariableId = low;
        card.yUpperVariableId = high;
        card.maxPoints = 300;
        card.showTrendOverlay = true;
        card.dataOperations = {model::XYDataOperation(model::XYDataOperationKind::runningAverage)};
    });
    QList<WorkspaceXYSeries> series = bench.view->makeXYSeries(true);
    ASSERT_EQ(series.size(), 1);
    EXPECT_EQ(series.first().label, QStringLiteral("Band"));
    EXPECT_TRUE(series.first().data.isEmpty());
    ASSERT_TRUE(series.first().band);
    EXPECT_EQ(series.first().band->size(), 334);
    EXPECT_EQ(bench.view->makeXYSeries(false).first().band->size(), 1000);

    // Around the series: the band has the half width on either side of every point.
    bench.editXYCard(ribbon, [](model::XYPlotCard &card) {
        card.ribbonMode = model::XYPlotRibbonMode::aroundSeries;
        card.ribbonHalfWidth = 0.5;
        card.showTrendOverlay = false;
        card.dataOperations.clear();
    });
    series = bench.view->makeXYSeries(false);
    ASSERT_EQ(series.size(), 1);
    EXPECT_EQ(series.first().data.size(), 1000);
    EXPECT_EQ(series.first().band->at(3), (render::XYBandPoint {3, 2.5, 3.5}));

    // An operation without a target, on a card without a primary series, takes the additional
    // series whose id text sorts first.
    model::DualAxisSeries first;
    first.id = QUuid(QStringLiteral("{00000000-0000-0000-0000-00000000000B}"));
    first.yVariableId = high;
    model::DualAxisSeries second;
    second.id = QUuid(QStringLiteral("{00000000-0000-0000-0000-00000000000A}"));
    second.yVariableId = low;
    model::XYDataOperation trend(model::XYDataOperationKind::linearTrend);
    const QUuid card = bench.addXYCard(x, low).id;
    bench.editXYCard(card, [&](model::XYPlotCard &edited) {
        edited.yVariableId.reset();
        edited.additionalSeries = {first, second};
        edited.dataOperations = {trend};
    });
    bench.editXYCard(ribbon, [](model::XYPlotCard &edited) { edited.showPlot = false; });
    series = bench.view->makeXYSeries(false);
    ASSERT_EQ(xySeriesIDs(series), (QList<QUuid> {first.id, second.id, trend.id}));
    EXPECT_EQ(series.last().label, QStringLiteral("Linear Trend"));
    ASSERT_EQ(series.last().data.size(), 2);
    EXPECT_NEAR(series.last().data.last().y, 999, 1e-6);
}

TEST(FigurePlotViewXYSeries, StoredColoursReachTheMarkersOnlyWhenTheyShowedTheLine)
{
    XYPlotBench bench;
    const QUuid x = bench.addVariable("x", ramp(10));
    const QUuid y = bench.addVariable("y", ramp(10));
    const model::XYPlotCard same = bench.addXYCard(x, y);
    const model::XYPlotCard apart = bench.addXYCard(x, y);
    const model::CodableColor red = model::namedColor(model::NamedColor::red);
    bench.editXYCard(apart.id, [&](model::XYPlotCard &card) { card.symbolColorData = red; });
    const model::CodableColor stored {0.2, 0.4, 0.6, 1};
    model::FigureLayerCatalog::ResolvedSeriesColors colors;
    for (const QUuid &id : {same.id, apart.id})
        colors.insert({bench.figureId, {model::AnalysisCardKind::xy, id}, model::FigureOutputKey::Kind::primary},
            stored);
    bench.view->seriesColorPassCache.colors = colors;
    const QList<WorkspaceXYSeries> series = bench.view->makeXYSeries(true);
    const WorkspaceXYSeries &follows = *xySeriesWithID(series, same.id);
    EXPECT_EQ(follows.color, render::toQColor(stored));
    EXPECT_EQ(follows.symbolColor, render::toQColor(stored));
    const WorkspaceXYSeries &keeps = *xySeriesWithID(series, apart.id);
    EXPECT_EQ(keeps.color, render::toQColor(stored));
    EXPECT_EQ(keeps.symbolColor, render::toQColor(red));
}
