// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/xy/FigurePlotView.h"

#include "model/cards/AUCCard.h"
#include "model/cards/CDFCard.h"
#include "model/cards/ESFitCard.h"
#include "model/cards/FSSCollapseCard.h"
#include "model/cards/FitCard.h"
#include "model/cards/HistogramCustomFitCard.h"
#include "model/cards/PSDCard.h"
#include "model/cards/PeakFitCard.h"
#include "model/cards/XminDiagnosticCard.h"
#include "model/results/CustomFitResult.h"
#include "model/results/ESScalingResult.h"
#include "model/results/FitResult.h"
#include "model/results/HistogramBinnedData.h"
#include "model/results/PSDResult.h"
#include "model/results/PeakDeconvolutionResult.h"
#include "model/style/NamedColor.h"
#include "render/style/PlatformColor.h"

#include "ui/xy/XYPlotTestSupport.h"

#include <cmath>

using namespace korvane;
using namespace korvane::test;
using render::DerivedSeriesRole;
using render::derivedSeriesID;
using OutputKind = model::FigureOutputKey::Kind;

namespace {

void hideCardOutput(XYPlotBench &bench, model::AnalysisCardKind kind, const QUuid &id, const model::FigureOutputKey &output)
{
    bench.editFigure(
        [&](model::Figure &figure) { figure.layerPresentation.setVisibility(false, {kind, id}, output); });
}

template <typename Records> QList<QUuid> layerRecordIDs(const Records &records)
{
    QList<QUuid> ids;
    for (const auto &record : records)
        ids.append(record.id);
    return ids;
}

} // namespace

TEST(FigurePlotViewAnalysisSeries, FitCardsTakeTheFirstStoredResult)
{
    XYPlotBench bench;
    model::FitCard card;
    card.yOffset = 1;
    card.extrapolateFit = true;
    card.extrapolateXmin = QStringLiteral("1");
    card.extrapolateXmax = QStringLiteral("not a number");
    bench.appState.analysisFitCards.edit([&](QList<model::FitCard> &cards) { cards.append(card); });
    bench.attach(model::FigureCardKind::analysis, card.id);

    model::FitResult fit;
    fit.A = 1;
    fit.alpha = 2;
    fit.xmin = 1;
    fit.xmax = 5;
    fit.centers = {1, 10, 0, 100};
    fit.densities = {0.1, 0.01, 1, NAN};
    model::TruncatedFitResult truncated;
    truncated.centers = {1000};
    truncated.densities = {1};
    bench.appState.analysisFitResults.edit([&](auto &results) { results.insert(card.id, fit); });
    bench.appState.analysisTruncatedResults.edit([&](auto &results) { results.insert(card.id, truncated); });

    const QList<render::WorkspacePointSeries> points = bench.view->analysisPointSeries();
    ASSERT_EQ(points.size(), 1);
    EXPECT_EQ(points.first().id, card.id);
    EXPECT_EQ(points.first().data, (model::PlotPoints {{0, 0}, {1, -1}}));

    // The line starts at the typed 10^1 and ends at the result's own bound, raised above it.
    const QList<render::WorkspaceLineSeries> lines = bench.view->analysisLineSeries();
    ASSERT_EQ(lines.size(), 1);
    EXPECT_FALSE(lines.first().label);
    ASSERT_EQ(lines.first().data.size(), 100);
    EXPECT_DOUBLE_EQ(lines.first().data.first().x, 1);
    EXPECT_DOUBLE_EQ(lines.first().data.first().y, -2 + 1);
    EXPECT_NEAR(lines.first().data.last().x, std::log10(10 * 1.0001), 1e-12);

    // A result without bins gives no line and no fall back to a later store.
    fit.centers.clear();
    fit.densities.clear();
    bench.appState.analysisFitResults.edit([&](auto &results) { results.insert(card.id, fit); });
    EXPECT_TRUE(bench.view->analysisLineSeries().isEmpty());
    EXPECT_TRUE(bench.view->analysisPointSeries().isEmpty());

    // The data output hidden: no points, the line stays.
    bench.appState.analysisFitResults.edit([&](auto &results) { results.remove(card.id); });
    hideCardOutput(bench, model::AnalysisCardKind::analysis, card.id, OutputKind::data);
    EXPECT_TRUE(bench.view->analysisPointSeries().isEmpty());
    EXPECT_EQ(bench.view->analysisLineSeries().size(), 1);
}

TEST(FigurePlotViewAnalysisSeries, CDFLinesNeedBothBoundsAndDropZeroProbabilities)
{
    XYPlotBench bench;
    model::CDFCard card;
    card.extrapolateFit = true;
    card.extrapolateXmin = QStringLiteral("1");
    card.extrapolateXmax = QStringLiteral("x");
    bench.appState.cdfCards.edit([&](QList<model::CDFCard> &cards) { cards.append(card); });
    bench.attach(model::FigureCardKind::cdf, card.id);
    model::CDFFitResult result;
    result.fitMode = model::CDFCard::FitMode::logNormal;
    result.xmin = 1;
    result.xmax = 1000;
    result.fitX = QList<double> {1, 10, 100, 1000};
    result.fitY = QList<double> {1, 0.1, 0.01, 0};
    bench.appState.cdfFitResults.edit([&](auto &results) { results.insert(card.id, result); });

    // One bound alone is not used: the engine's own curve, its zero dropped.
    QList<render::WorkspaceLineSeries> lines = bench.view->cdfLineSeries();
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines.first().data, (model::PlotPoints {{0, 0}, {1, -1}, {2, -2}}));

    // Both bounds: a log-normal line keeps its own points inside them instead of vanishing.
    bench.appState.cdfCards.edit([](QList<model::CDFCard> &cards) { cards.first().extrapolateXmax = QStringLiteral("2"); });
    lines = bench.view->cdfLineSeries();
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines.first().data, (model::PlotPoints {{1, -1}, {2, -2}}));
}

TEST(FigurePlotViewAnalysisSeries, XminAndESLayers)
{
    XYPlotBench bench;
    model::XminDiagnosticCard first;
    model::XminDiagnosticCard second;
    second.dataLabel = QStringLiteral("Tail");
    bench.appState.xminDiagnosticCards.edit([&](auto &cards) { cards << first << second; });
    bench.attach(model::FigureCardKind::xminDiagnostic, first.id);
    bench.attach(model::FigureCardKind::xminDiagnostic, second.id);
    model::XminTestResult withBest;
    withBest.xmins = {0, 1, 10, 100};
    withBest.Ds = {0.5, 0.4, INFINITY, 0.2};
    withBest.bestXmin = 10;
    withBest.bestSigma = NAN;
    model::XminTestResult noBest = withBest;
    noBest.bestXmin = 0;
    bench.appState.xminDiagnosticResults.edit([&](auto &results) {
        results.insert(first.id, withBest);
        results.insert(second.id, noBest);
    });

    const QList<render::WorkspaceLineSeries> lines = bench.view->xminLineSeries();
    ASSERT_EQ(layerRecordIDs(lines), (QList<QUuid> {first.id, second.id}));
    EXPECT_EQ(lines.first().label, QStringLiteral("Xmin diagnostic"));
    EXPECT_EQ(lines.last().label, QStringLiteral("Tail"));
    EXPECT_EQ(lines.first().data, (model::PlotPoints {{0, 0.4}, {2, 0.2}}));
    // bestSigma not finite: the rule but no marker; bestXmin 0: neither.
    EXPECT_TRUE(bench.view->xminPointSeries().isEmpty());
    const QList<render::WorkspaceRuleSeries> rules = bench.view->xminBestRules();
    ASSERT_EQ(rules.size(), 1);
    EXPECT_EQ(rules.first().id, QStringLiteral("xmin-best-") + first.id.toString(QUuid::WithoutBraces).toUpper());
    EXPECT_EQ(rules.first().x, 1);
    EXPECT_EQ(rules.first().lineStyle, model::LineStyle::dashed);
    withBest.bestSigma = 0.3;
    bench.appState.xminDiagnosticResults.edit([&](auto &results) { results.insert(first.id, withBest); });
    const QList<render::WorkspacePointSeries> marker = bench.view->xminPointSeries();
    ASSERT_EQ(marker.size(), 1);
    EXPECT_EQ(marker.first().id, derivedSeriesID(first.id, DerivedSeriesRole::xminBestPoint));
    EXPECT_EQ(marker.first().symbolSize, 39.375);
    EXPECT_EQ(marker.first().data, (model::PlotPoints {{1, 0.3}}));

    model::ESFitCard es;
    es.showCloud = true;
    es.yOffset = 1;
    es.extrapolateFit = true;
    es.extrapolateXmin = QStringLiteral("5");
    bench.appState.esScalingFitCards.edit([&](auto &cards) { cards.append(es); });
    bench.attach(model::FigureCardKind::esScaling, es.id);
    model::ESScalingResult scaling;
    scaling.A = 1;
    scaling.gamma = 2;
    scaling.sMin = 0;
    scaling.sMax = 1000;
    scaling.rawS = QList<double> {10, -1};
    scaling.rawE = QList<double> {100, 5};
    scaling.binnedData = model::BinnedData {{1, 2}, {3, 4}, {0.1, 0.1}, {}};
    bench.appState.esScalingResults.edit([&](auto &results) { results.insert(es.id, scaling); });
    const QList<render::WorkspacePointSeries> esPoints = bench.view->esPointSeries();
    ASSERT_EQ(layerRecordIDs(esPoints), (QList<QUuid> {es.id, derivedSeriesID(es.id, DerivedSeriesRole::esBinned)}));
    EXPECT_EQ(esPoints.first().opacity, 0.15);
    EXPECT_EQ(esPoints.first().data, (model::PlotPoints {{1, 3}}));
    EXPECT_EQ(esPoints.last().opacity, 0.9);
    EXPECT_EQ(esPoints.last().ownerID, es.id);
    EXPECT_EQ(esPoints.last().data, (model::PlotPoints {{1, 4}, {2, 5}}));
    // The typed range takes no part: 100 samples from log10 s = -6 to 3.
    const QList<render::WorkspaceLineSeries> esLine = bench.view->esLineSeries();
    ASSERT_EQ(esLine.size(), 1);
    ASSERT_EQ(esLine.first().data.size(), 100);
    EXPECT_DOUBLE_EQ(esLine.first().data.first().x, -6);
    EXPECT_DOUBLE_EQ(esLine.first().data.last().x, 3);
    EXPECT_DOUBLE_EQ(esLine.first().data.last().y, 7);
}

TEST(FigurePlotViewAnalysisSeries, PSDAndAUCLayers)
{
    XYPlotBench bench;
    model::PSDCard psd;
    psd.displaySpace = model::PSDDisplaySpace::linear;
    psd.yOffset = 1;
    bench.appState.psdCards.edit([&](auto &cards) { cards.append(psd); });
    bench.attach(model::FigureCardKind::psd, psd.id);
    model::PSDResult spectrum;
    spectrum.frequencies = {1, 2};
    spectrum.power = {10, 20};
    spectrum.log10Frequencies = {0, std::log10(2)};
    spectrum.log10Power = {1, std::log10(20)};
    spectrum.alpha = 1;
    spectrum.fitFrequencies = {1, 2};
    spectrum.fitPower = {9, 19};
    bench.appState.psdResults.edit([&](auto &results) { results.insert(psd.id, spectrum); });
    const QList<render::WorkspaceLineSeries> data = bench.view->psdDataLineSeries();
    ASSERT_EQ(data.size(), 1);
    EXPECT_EQ(data.first().id, derivedSeriesID(psd.id, DerivedSeriesRole::psdData));
    EXPECT_EQ(data.first().ownerID, psd.id);
    EXPECT_EQ(data.first().data, (model::PlotPoints {{1, 11}, {2, 21}}));
    // No marker chosen: no points. alpha without log10A: no fitted line.
    EXPECT_TRUE(bench.view->psdDataPointSeries().isEmpty());
    EXPECT_TRUE(bench.view->psdFitLineSeries().isEmpty());
    spectrum.log10A = 1;
    bench.appState.psdResults.edit([&](auto &results) { results.insert(psd.id, spectrum); });
    ASSERT_EQ(bench.view->psdFitLineSeries().size(), 1);
    EXPECT_EQ(bench.view->psdFitLineSeries().first().id, psd.id);

    model::AUCCard auc;
    auc.showCurve = false;
    auc.showBaseline = false;
    bench.appState.aucCards.edit([&](auto &cards) { cards.append(auc); });
    bench.attach(model::FigureCardKind::auc, auc.id);
    model::AUCResult area;
    area.xmin = 1;
    area.xmax = 3;
    area.lineX = {1, 2, 3, 4, 5};
    area.lineY = {1, 1, 1, 1};
    area.regionX = {1, 2, 3};
    area.regionY = {1, 1, 3};
    area.baselineY = {2, NAN, 2};
    bench.appState.aucResults.edit([&](auto &results) { results.insert(auc.id, area); });
    // Everything switched off still shades the area; a NaN baseline row is dropped.
    EXPECT_TRUE(bench.view->aucCurveSeries().isEmpty());
    EXPECT_TRUE(bench.view->aucBaselineSeries().isEmpty());
    EXPECT_EQ(bench.view->aucAreaSeries(),
        (QList<render::WorkspaceAreaSeries> {{derivedSeriesID(auc.id, DerivedSeriesRole::aucArea),
            render::toQColor(auc.fillColorData), auc.fillOpacity, {{1, 2, 2}, {3, 2, 3}}}}));
    const QList<render::WorkspaceRuleSeries> bounds = bench.view->aucBounds();
    const QString text = auc.id.toString(QUuid::WithoutBraces).toUpper();
    ASSERT_EQ(bounds.size(), 2);
    EXPECT_EQ(bounds.first().id, QStringLiteral("auc-left-") + text);
    EXPECT_EQ(bounds.last().id, QStringLiteral("auc-right-") + text);
    EXPECT_EQ(bounds.last().x, 3);

    bench.appState.aucCards.edit([](auto &cards) {
        cards.first().showCurve = true;
        cards.first().includeNegativeArea = true;
    });
    const QList<render::WorkspaceLineSeries> curve = bench.view->aucCurveSeries();
    ASSERT_EQ(curve.size(), 1);
    EXPECT_EQ(curve.first().id, derivedSeriesID(auc.id, DerivedSeriesRole::aucCurve));
    EXPECT_EQ(curve.first().data.size(), 4);
    EXPECT_EQ(bench.view->aucAreaSeries().first().data.first(), (render::XYBandPoint {1, 2, 1}));

    hideCardOutput(bench, model::AnalysisCardKind::auc, auc.id, OutputKind::primary);
    EXPECT_TRUE(bench.view->aucAreaSeries().isEmpty());
    EXPECT_TRUE(bench.view->aucBounds().isEmpty());
}

TEST(FigurePlotViewAnalysisSeries, FSSCollapseLayers)
{
    XYPlotBench bench;
    model::FSSCollapseCard card;
    card.dataLabel = QStringLiteral(" ");
    card.masterCurveShowSymbols = false;
    bench.appState.fssCollapseCards.edit([&](auto &cards) { cards.append(card); });
    bench.attach(model::FigureCardKind::fssCollapse, card.id);
    model::FSSCollapseResult result;
    result.id = QUuid::createUuid();
    for (qsizetype i = 0; i < 2; ++i) {
        model::FSSCollapsedSeries dataset;
        dataset.id = QUuid::createUuid();
        dataset.rowId = card.rows.at(i).id;
        dataset.label = QStringLiteral("L%1").arg(i);
        dataset.colorData = {0, 0, 0, 1};
        dataset.logX = {0, 1, 2};
        dataset.logY = {0, INFINITY};
        result.series.append(dataset);
    }
    result.masterLogX = {0, 1};
    result.masterLogY = {0, -1};
    bench.appState.fssCollapseResults.edit([&](auto &results) { results.insert(card.id, result); });

    const QList<render::WorkspaceLineSeries> lines = bench.view->fssCollapseSeries();
    ASSERT_EQ(layerRecordIDs(lines), (QList<QUuid> {result.series.at(0).id, result.series.at(1).id}));
    EXPECT_EQ(lines.first().data, (model::PlotPoints {{0, 0}}));
    // The allocated row colour wins over the one stored in the result.
    const model::CodableColor allocated = bench.view->allocatedCards(bench.appState.fssCollapseCards()).first().rows.first().colorData;
    EXPECT_EQ(lines.first().color, render::toQColor(allocated));
    const QList<render::WorkspaceLineSeries> master = bench.view->fssMasterSeries();
    ASSERT_EQ(master.size(), 1);
    EXPECT_EQ(master.first().id, result.id);
    EXPECT_EQ(master.first().label, QStringLiteral("  master"));
    EXPECT_TRUE(bench.view->fssMasterPointSeries().isEmpty());

    hideCardOutput(bench, model::AnalysisCardKind::fssCollapse, card.id,
        model::FigureOutputKey(OutputKind::fssSeries, card.rows.first().id));
    EXPECT_EQ(layerRecordIDs(bench.view->fssCollapseSeries()), QList<QUuid> {result.series.at(1).id});
    EXPECT_EQ(bench.view->fssMasterSeries().size(), 1);

    // A result whose card is gone keeps its datasets but has no master curve.
    bench.appState.fssCollapseCards.edit([](auto &cards) { cards.clear(); });
    EXPECT_TRUE(bench.view->fssMasterSeries().isEmpty());
}

TEST(FigurePlotViewAnalysisSeries, PeakDeconvolutionLayers)
{
    XYPlotBench bench;
    const QUuid y = bench.addVariable("counts", {1, 3, 1, 5, 1});
    model::PeakFitCard card;
    card.yVariableId = y;
    card.showResiduals = true;
    card.componentPaletteColors = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
    model::PeakSeed seed;
    seed.center = 3;
    card.seeds = {seed};
    bench.appState.peakFitCards.edit([&](auto &cards) { cards.append(card); });
    bench.attach(model::FigureCardKind::peakFit, card.id);

    // Before a fit: data line and seed pins only.
    EXPECT_EQ(bench.view->peakDataLineSeries().size(), 1);
    EXPECT_TRUE(bench.view->peakDataPointSeries().isEmpty());
    EXPECT_TRUE(bench.view->peakFitLineSeries().isEmpty());
    const QList<render::WorkspaceDropPinSeries> seedPins = bench.view->peakMarkerDropPinSeries();
    ASSERT_EQ(seedPins.size(), 1);
    EXPECT_EQ(seedPins.first().id, derivedSeriesID(card.id, DerivedSeriesRole::peakMarkers));
    EXPECT_EQ(seedPins.first().pins.size(), 1);

    model::PeakDeconvolutionResult fit;
    fit.baselineMode = model::PeakBaselineMode::none;
    fit.x = {0, 1};
    fit.residualY = {0.1, -0.1};
    fit.curveX = {0, 1, 2};
    fit.baselineY = {0, 0, 0};
    fit.totalFitY = {1, 2, 1};
    for (qint64 i = 0; i < 5; ++i) {
        model::PeakComponentCurve component;
        component.peakIndex = i;
        component.label = QStringLiteral("P%1").arg(i);
        component.componentOnlyY = i == 4 ? QList<double> {1, 1} : QList<double> {1, 2, 1};
        fit.componentCurves.append(component);
    }
    bench.appState.peakDeconvolutionResults.edit([&](auto &results) { results.insert(card.id, fit); });

    const QList<render::WorkspaceLineSeries> total = bench.view->peakFitLineSeries();
    ASSERT_EQ(total.size(), 1);
    EXPECT_EQ(total.first().id, card.id);
    EXPECT_TRUE(bench.view->peakBaselineLineSeries().isEmpty()); // baseline mode none
    const QList<render::WorkspaceLineSeries> residual = bench.view->peakResidualLineSeries();
    ASSERT_EQ(residual.size(), 1);
    EXPECT_EQ(residual.first().opacity, 0.9);
    EXPECT_EQ(residual.first().id, derivedSeriesID(card.id, DerivedSeriesRole::peakResidual));
    // The fifth component's baseline differs in length: it is left out, the others cycle colours.
    const QList<render::WorkspaceLineSeries> components = bench.view->peakComponentLineSeries();
    ASSERT_EQ(components.size(), 4);
    EXPECT_EQ(components.at(3).color, render::toQColor({1, 0, 0, 1}));
    EXPECT_EQ(components.at(3).label, QStringLiteral("P3"));
    EXPECT_EQ(components.at(1).id, derivedSeriesID(card.id, DerivedSeriesRole::peakComponent, 1));

    hideCardOutput(bench, model::AnalysisCardKind::peakFit, card.id, OutputKind::fit);
    EXPECT_TRUE(bench.view->peakFitLineSeries().isEmpty());
    EXPECT_TRUE(bench.view->peakResidualLineSeries().isEmpty());
    EXPECT_EQ(bench.view->peakComponentLineSeries().size(), 4);
    EXPECT_EQ(bench.view->peakDataLineSeries().size(), 1);
}

TEST(FigurePlotViewAnalysisSeries, CardsDrawInTheFiguresResolvedColours)
{
    XYPlotBench bench;
    model::CDFCard first;
    model::CDFCard second;
    bench.appState.cdfCards.edit([&](auto &cards) { cards << first << second; });
    model::CDFFitResult result;
    result.xmin = 1;
    result.xmax = 10;
    result.alpha = 2;
    for (const model::CDFCard &card : {first, second}) {
        bench.attach(model::FigureCardKind::cdf, card.id);
        bench.appState.cdfFitResults.edit([&](auto &results) { results.insert(card.id, result); });
    }
    // An allocated colour that differs only in opacity is no change; another one replaces it.
    model::CodableColor faded = first.fitLineColorData;
    faded.a = 0.3;
    const model::CodableColor teal {0, 0.5, 0.5, 1};
    model::FigureLayerCatalog::ResolvedSeriesColors colors;
    colors.insert({bench.figureId, {model::AnalysisCardKind::cdf, first.id}, OutputKind::fit}, faded);
    colors.insert({bench.figureId, {model::AnalysisCardKind::cdf, second.id}, OutputKind::fit}, teal);
    bench.view->seriesColorPassCache.colors = colors;
    const QList<render::WorkspaceLineSeries> lines = bench.view->cdfLineSeries();
    ASSERT_EQ(layerRecordIDs(lines), (QList<QUuid> {first.id, second.id}));
    EXPECT_EQ(lines.first().color, render::toQColor(first.fitLineColorData));
    EXPECT_EQ(lines.last().color, render::toQColor(teal));
}

TEST(FigurePlotViewAnalysisSeries, HistogramMarkElements)
{
    model::HistogramBinnedData binned;
    binned.allCenters = {1, 2, NAN};
    binned.allDensities = {0.5};
    EXPECT_EQ(ui::FigurePlotView::binPointElement(0, binned), (model::PlotPoint {1, 0.5}));
    EXPECT_EQ(ui::FigurePlotView::binPointElement(1, binned), (model::PlotPoint {2, 0}));
    EXPECT_FALSE(ui::FigurePlotView::binPointElement(2, binned));

    model::HistogramCustomFitCard card;
    card.lineWidth = 0.8;
    model::CustomFitResult fit;
    fit.fitX = {1, 2, 3};
    fit.fitY = {-0.0, -1e-12};
    const auto kept = ui::FigurePlotView::customFitLineElement(0, fit, card);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->series, card.id.toString(QUuid::WithoutBraces).toUpper() + QStringLiteral("_custom"));
    EXPECT_EQ(kept->stroke.lineWidth, 0.5);
    EXPECT_FALSE(ui::FigurePlotView::customFitLineElement(1, fit, card));
    EXPECT_EQ(ui::FigurePlotView::customFitLineElement(2, fit, card)->point, (model::PlotPoint {3, 0}));
    card.lineWidth = 3;
    EXPECT_EQ(ui::FigurePlotView::customFitLineElement(2, fit, card)->stroke.lineWidth, 2.5);
}

TEST(FigurePlotViewAnalysisSeries, CDFPointsThinnedForDisplayOncePerKey)
{
    XYPlotBench bench;
    ui::FigurePlotView &view = *bench.view;
    EXPECT_EQ(view.roundedLiveChartPixels(401.3), 803); // no main screen: scale 2
    EXPECT_EQ(view.roundedLiveChartPixels(NAN), 0);
    view.liveFitScale = 1.0004;
    EXPECT_EQ(view.currentLiveCDFDecimationKey().scaleMilli, 1000);

    model::CDFCard card;
    bench.appState.cdfCards.edit([&](auto &cards) { cards.append(card); });
    bench.attach(model::FigureCardKind::cdf, card.id);
    model::CDFFitResult result;
    for (int i = 1; i <= 20000; ++i) {
        result.xValues.append(i);
        result.cdfValues.append(1.0 / i);
    }
    bench.appState.cdfFitResults.edit([&](auto &results) { results.insert(card.id, result); });
    view.refreshLiveCDFSeriesPassCache();
    const QList<render::WorkspacePointSeries> full = view.liveCDFSeriesPassCache.fullSeries;
    ASSERT_EQ(full.size(), 1);

    view.lastChartSize = QSizeF(200, 100);
    const QList<render::WorkspacePointSeries> live = view.displayCDFPointSeriesForLiveRendering(full);
    ASSERT_EQ(live.size(), 1);
    EXPECT_LT(live.first().data.size(), full.first().data.size());
    EXPECT_EQ(live.first().id, card.id);
    EXPECT_EQ(view.liveCDFSeriesPassCache.decimationKey, view.currentLiveCDFDecimationKey());

    // Other series are thinned but not stored.
    QList<render::WorkspacePointSeries> other = full;
    other.first().symbolSize += 1;
    view.displayCDFPointSeriesForLiveRendering(other);
    EXPECT_EQ(view.liveCDFSeriesPassCache.liveSeries, live);

    // Without an export configuration the export plot is 800 x 600 points.
    view.displayCDFPointSeriesForExportRendering(full);
    ASSERT_TRUE(view.liveCDFSeriesPassCache.exportDecimationKey);
    EXPECT_EQ(view.liveCDFSeriesPassCache.exportDecimationKey->plotWidthMilliPoints, 800000);
    EXPECT_EQ(view.liveCDFSeriesPassCache.exportDecimationKey->plotHeightMilliPoints, 600000);

    view.exportCDFDecimationEnabled = false;
    EXPECT_EQ(view.displayCDFPointSeriesForExportRendering(full), full);
    view.isExport = true;
    EXPECT_EQ(view.displayCDFPointSeriesForLiveRendering(full), full);
}
