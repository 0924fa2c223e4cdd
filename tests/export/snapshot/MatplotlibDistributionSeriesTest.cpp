// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "export/snapshot/MatplotlibSnapshotTestSupport.h"

#include "model/cards/AUCCard.h"
#include "model/cards/CDFCard.h"
#include "model/cards/FitCard.h"
#include "model/cards/HistogramCard.h"
#include "model/cards/HistogramCustomFitCard.h"
#include "model/cards/XminDiagnosticCard.h"
#include "model/results/CustomFitResult.h"
#include "model/results/FitResult.h"
#include "model/results/GaussianFitResult.h"
#include "model/results/HistogramBinnedData.h"

#include "common/ModelTestSupport.h"

#include <gtest/gtest.h>

using namespace korvane;
using namespace korvane::exporting;
using Kind = korvane::exporting::MatplotlibStaticSeriesKind;
using OutputKind = korvane::model::FigureOutputKey::Kind;

namespace {

using MatplotlibDistributionSeriesTest = test::MatplotlibSnapshotTest;

} // namespace

TEST_F(MatplotlibDistributionSeriesTest, HistogramsDrawBarsAndTheChosenFit)
{
    const QUuid values = addVariable("height", {1.0, 2.0});
    model::HistogramCard card(values);
    card.id = QUuid::createUuid();
    card.vizStyle = model::HistogramVizStyle::step;
    appState.histogramCards.set({card});
    addEntry(model::FigureCardKind::histogram, card.id);
    model::HistogramBinnedData binned;
    binned.allCenters = {1.0, 2.0};
    binned.allDensities = {0.5, 0.5};
    appState.histogramBinnedData.set({{card.id, binned}});
    // No counted bins: the histogram has not run, whatever is shown.
    hide(model::AnalysisCardKind::histogram, card.id, OutputKind::data);
    EXPECT_EQ(staticFigureError(), missingData("Run the histogram before exporting this figure."));

    binned.centers = {1.0, 2.0};
    appState.histogramBinnedData.set({{card.id, binned}});
    EXPECT_EQ(staticFigureError(), missingData("Run the Gaussian histogram fit before exporting this figure."));
    model::GaussianFitResult gaussian;
    gaussian.fitX = {0.0, 3.0};
    gaussian.fitY = {0.1, 0.1};
    appState.histogramGaussianResults.set({{card.id, gaussian}});
    QList<MatplotlibSeriesSnapshot> series = builtStaticFigure().series;
    ASSERT_EQ(seriesLabels(series), QStringList {"height Gaussian Fit"});
    EXPECT_EQ(series[0].kind, Kind::line);
    EXPECT_EQ(series[0].x, (QList<double> {0.0, 3.0}));
    EXPECT_EQ(series[0].lineStyle, QStringLiteral("korvane-fine-dotted"));

    // The custom fit, selected but not shown, needs no result; bars alone remain.
    appState.setFigureLayerVisibility(
        {figureId, {model::AnalysisCardKind::histogram, card.id}, model::FigureOutputKey(OutputKind::data)}, true,
        nullptr);
    appState.histogramCards.edit([](QList<model::HistogramCard> &cards) {
        cards[0].fitType = model::HistogramFitType::custom;
        cards[0].showCustomFit = false;
    });
    series = builtStaticFigure().series;
    ASSERT_EQ(seriesLabels(series), QStringList {"height"});
    EXPECT_EQ(series[0].kind, Kind::step);
    EXPECT_EQ(series[0].y, (QList<double> {0.5, 0.5}));
    // The script names the card the arrays came from.
    EXPECT_EQ(series[0].source, QStringLiteral("height"));

    hide(model::AnalysisCardKind::histogram, card.id, OutputKind::data);
    EXPECT_EQ(staticFigureError(), missingData("A visible layer has nothing to export."));
}

TEST_F(MatplotlibDistributionSeriesTest, HistogramCustomFitsUseAFixedBarMarker)
{
    model::HistogramCustomFitCard card;
    card.id = QUuid::createUuid();
    card.vizStyle = model::HistogramVizStyle::scatter;
    appState.histogramCustomFitCards.set({card});
    addEntry(model::FigureCardKind::histogramCustomFit, card.id);
    EXPECT_EQ(staticFigureError(), missingData("Run the custom histogram fit before exporting this figure."));

    appState.histogramBinnedData.set({{card.id, model::HistogramBinnedData {}}});
    EXPECT_EQ(staticFigureError(), missingData("Run the custom histogram fit before exporting this figure."));
    model::CustomFitResult fit;
    fit.fitX = {1.0};
    fit.fitY = {2.0};
    appState.histogramCustomResults.set({{card.id, fit}});
    const QList<MatplotlibSeriesSnapshot> series = builtStaticFigure().series;
    ASSERT_EQ(seriesLabels(series), (QStringList {"Histogram", "Custom fit"}));
    EXPECT_EQ(series[0].markerSize, 22.5);
    EXPECT_EQ(series[0].kind, Kind::scatter);

    appState.histogramCustomFitCards.edit([](QList<model::HistogramCustomFitCard> &cards) {
        cards[0].showHistogram = false;
        cards[0].showCustomFit = false;
    });
    EXPECT_EQ(staticFigureError(), missingData("A visible layer has nothing to export."));
}

TEST_F(MatplotlibDistributionSeriesTest, FitCardsDrawTheFirstResultInLogSpace)
{
    model::FitCard card;
    card.yOffset = 1.0;
    appState.analysisFitCards.set({card});
    addEntry(model::FigureCardKind::analysis, card.id);
    EXPECT_EQ(staticFigureError(), missingData("Run the analysis before exporting this figure."));

    model::FitResult power;
    power.centers = {10.0, 0.0, 100.0, 1000.0};
    power.densities = {0.1, 1.0, -1.0, 0.01};
    power.xmin = 1.0;
    power.xmax = 10.0;
    power.A = 1.0;
    power.alpha = 2.0;
    model::TruncatedFitResult truncated;
    truncated.centers = {5.0};
    truncated.densities = {5.0};
    appState.analysisFitResults.set({{card.id, power}});
    appState.analysisTruncatedResults.set({{card.id, truncated}});
    const QList<MatplotlibSeriesSnapshot> series = builtStaticFigure().series;
    ASSERT_EQ(seriesLabels(series), (QStringList {"Binned data", "Fit"}));
    EXPECT_EQ(series[0].x, (QList<double> {1.0, 3.0}));
    EXPECT_EQ(series[0].y, (QList<double> {0.0, -1.0}));
    EXPECT_EQ(series[0].lineWidth, 1.0);
    EXPECT_EQ(series[0].markerSize, card.symbolSize);
    EXPECT_FALSE(series[1].x.isEmpty());
    EXPECT_EQ(series[1].markerSize, 30.0);

    appState.analysisFitCards.edit([](QList<model::FitCard> &cards) { cards[0].showFit = false; });
    hide(model::AnalysisCardKind::analysis, card.id, OutputKind::data);
    EXPECT_EQ(staticFigureError(), missingData("A visible layer has nothing to export."));
    appState.analysisFitCards.set({});
    EXPECT_EQ(staticFigureError(), missingData("The selected analysis no longer exists."));
}

TEST_F(MatplotlibDistributionSeriesTest, CCDFFitsExtrapolateOnlyWithBothBounds)
{
    model::CDFCard card;
    card.extrapolateFit = true;
    card.extrapolateXmin = QStringLiteral("-1");
    card.extrapolateXmax = QStringLiteral("far");
    appState.cdfCards.set({card});
    addEntry(model::FigureCardKind::cdf, card.id);
    EXPECT_EQ(staticFigureError(), missingData("Run the CCDF fit before exporting this figure."));

    model::CDFFitResult result;
    result.xValues = {1.0, 10.0, 0.0};
    result.cdfValues = {1.0, 0.1, 0.5};
    result.xmin = 1.0;
    result.xmax = 100.0;
    result.fitX = QList<double> {1.0, 100.0};
    result.fitY = QList<double> {1.0, 0.01};
    appState.cdfFitResults.set({{card.id, result}});
    const QList<MatplotlibSeriesSnapshot> series = builtStaticFigure().series;
    ASSERT_EQ(seriesLabels(series), (QStringList {"CCDF", "Fit"}));
    EXPECT_EQ(series[0].x, (QList<double> {0.0, 1.0}));
    EXPECT_EQ(series[0].y, (QList<double> {0.0, -1.0}));
    // The stored fit over the result's own range, not half extrapolated.
    EXPECT_EQ(series[1].x, (QList<double> {0.0, 2.0}));
    EXPECT_EQ(series[1].y, (QList<double> {0.0, -2.0}));
}

TEST_F(MatplotlibDistributionSeriesTest, XminDiagnosticsMarkTheBestXminWhenThereIsOne)
{
    model::XminDiagnosticCard card;
    appState.xminDiagnosticCards.set({card});
    addEntry(model::FigureCardKind::xminDiagnostic, card.id);
    EXPECT_EQ(staticFigureError(), missingData("Run the xmin diagnostic before exporting this figure."));

    model::XminTestResult result;
    result.xmins = {1.0, 10.0, -1.0, 100.0};
    result.Ds = {0.5, 0.2, 0.1, test::values::infinity};
    result.bestXmin = 10.0;
    result.bestSigma = 0.05;
    appState.xminDiagnosticResults.set({{card.id, result}});
    QList<MatplotlibSeriesSnapshot> series = builtStaticFigure().series;
    ASSERT_EQ(seriesLabels(series), (QStringList {"Xmin diagnostic", "Best xmin", ""}));
    EXPECT_EQ(series[0].x, (QList<double> {0.0, 1.0}));
    EXPECT_EQ(series[0].y, (QList<double> {0.5, 0.2}));
    EXPECT_EQ(series[1].x, QList<double> {1.0});
    EXPECT_EQ(series[1].markerSize, 39.375);
    EXPECT_EQ(series[2].kind, Kind::verticalRule);
    EXPECT_EQ(series[2].lineStyle, QStringLiteral("korvane-fine-dotted"));

    result.bestSigma = test::values::notANumber;
    appState.xminDiagnosticResults.set({{card.id, result}});
    EXPECT_EQ(builtStaticFigure().series.size(), 1);
}

TEST_F(MatplotlibDistributionSeriesTest, AreasAlwaysFillTheirRegion)
{
    model::AUCCard card;
    card.showCurve = false;
    card.showBaseline = false;
    card.showBounds = false;
    appState.aucCards.set({card});
    addEntry(model::FigureCardKind::auc, card.id);
    EXPECT_EQ(staticFigureError(), missingData("Run the AUC calculation before exporting this figure."));

    model::AUCResult result;
    result.xmin = 0.0;
    result.xmax = 2.0;
    result.regionX = {0.0, 1.0, 2.0};
    result.regionY = {1.0, -1.0, 2.0};
    result.baselineY = {0.0, 0.0, 0.0};
    appState.aucResults.set({{card.id, result}});
    QList<MatplotlibSeriesSnapshot> series = builtStaticFigure().series;
    ASSERT_EQ(seriesLabels(series), QStringList {"AUC"});
    EXPECT_EQ(series[0].kind, Kind::area);
    EXPECT_EQ(series[0].y, (QList<double> {0.0, 0.0, 0.0}));
    EXPECT_EQ(series[0].y2, (QList<double> {1.0, 0.0, 2.0}));
    EXPECT_EQ(series[0].opacity, card.fillOpacity);

    appState.aucCards.edit([](QList<model::AUCCard> &cards) {
        cards[0].showCurve = true;
        cards[0].showBaseline = true;
        cards[0].showBounds = true;
        cards[0].includeNegativeArea = true;
    });
    series = builtStaticFigure().series;
    ASSERT_EQ(seriesLabels(series), (QStringList {"AUC", "AUC", "Baseline", "", ""}));
    EXPECT_EQ(series[1].y2, (QList<double> {1.0, -1.0, 2.0}));
    EXPECT_EQ(series[2].lineStyle, QStringLiteral("korvane-fine-dotted"));
    EXPECT_EQ(series[4].x, QList<double> {2.0});
}
