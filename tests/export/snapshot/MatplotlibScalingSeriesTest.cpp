// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "export/snapshot/MatplotlibExportSupport.h"
#include "export/snapshot/MatplotlibSnapshotTestSupport.h"

#include "model/cards/ESFitCard.h"
#include "model/cards/FSSCollapseCard.h"
#include "model/cards/PSDCard.h"
#include "model/cards/PeakFitCard.h"
#include "model/results/ESScalingResult.h"
#include "model/results/PSDResult.h"
#include "model/results/PeakDeconvolutionResult.h"

#include <gtest/gtest.h>

using namespace korvane;
using namespace korvane::exporting;
using Kind = korvane::exporting::MatplotlibStaticSeriesKind;
using OutputKind = korvane::model::FigureOutputKey::Kind;

namespace {

using MatplotlibScalingSeriesTest = test::MatplotlibSnapshotTest;

} // namespace

TEST_F(MatplotlibScalingSeriesTest, FSSCollapsesDrawVisibleSeriesAndTheirMasterCurve)
{
    model::FSSCollapseCard card;
    card.dataLabel = QStringLiteral("run");
    appState.fssCollapseCards.set({card});
    addEntry(model::FigureCardKind::fssCollapse, card.id);
    EXPECT_EQ(staticFigureError(), missingData("Run the FSS collapse before exporting this figure."));

    model::FSSCollapsedSeries kept;
    kept.rowId = card.rows.first().id;
    kept.label = QStringLiteral("L=8");
    kept.logX = {0.0, 1.0};
    kept.logY = {1.0, 2.0};
    model::FSSCollapsedSeries orphan = kept;
    orphan.rowId = QUuid::createUuid();
    orphan.label = QStringLiteral("L=16");
    orphan.colorData = {0.0, 1.0, 0.0, 1.0};
    model::FSSCollapseResult result;
    result.series = {kept, orphan};
    result.masterLogX = {0.0, 1.0};
    result.masterLogY = {1.0, 2.0};
    appState.fssCollapseResults.set({{card.id, result}});
    MatplotlibStaticXYSnapshot snapshot = builtStaticFigure();
    ASSERT_EQ(seriesLabels(snapshot.series), (QStringList {"L=8", "L=16", "run master"}));
    EXPECT_EQ(snapshot.series[1].colorHex, QStringLiteral("#00FF00"));
    EXPECT_EQ(snapshot.series[1].markerSize, 15.75);
    EXPECT_TRUE(snapshot.series[1].showsMarkers);
    EXPECT_EQ(snapshot.series[2].x, (QList<double> {0.0, 1.0}));

    hide(model::AnalysisCardKind::fssCollapse, card.id, {OutputKind::fssSeries, kept.rowId});
    appState.fssCollapseResults.edit([&](auto &results) { results[card.id].masterLogX.clear(); });
    // The hidden series adds neither error bars nor points; a master curve without points
    // draws nothing.
    EXPECT_EQ(seriesLabels(builtStaticFigure().series), QStringList {"L=16"});
}

TEST_F(MatplotlibScalingSeriesTest, ESCloudsStepBackBehindBinnedPoints)
{
    model::ESFitCard card;
    card.showCloud = true;
    card.showFit = false;
    appState.esScalingFitCards.set({card});
    addEntry(model::FigureCardKind::esScaling, card.id);
    EXPECT_EQ(staticFigureError(), missingData("Run the E-S scaling fit before exporting this figure."));

    model::ESScalingResult result;
    result.rawS = QList<double> {10.0, -1.0, 100.0};
    result.rawE = QList<double> {100.0, 5.0, 1000.0};
    result.binnedData = model::BinnedData {};
    result.binnedData->s = {1.0, 2.0};
    result.binnedData->eMean = {3.0, 4.0};
    appState.esScalingResults.set({{card.id, result}});
    MatplotlibStaticXYSnapshot snapshot = builtStaticFigure();
    ASSERT_EQ(seriesLabels(snapshot.series), (QStringList {"", "Binned data"}));
    EXPECT_EQ(snapshot.series[0].x, (QList<double> {1.0, 2.0}));
    EXPECT_EQ(snapshot.series[0].y, (QList<double> {2.0, 3.0}));
    EXPECT_EQ(snapshot.series[0].opacity, 0.15);
    EXPECT_EQ(snapshot.series[1].y, (QList<double> {3.0, 4.0}));

    result.binnedData->s.clear();
    appState.esScalingResults.set({{card.id, result}});
    EXPECT_EQ(seriesLabels(builtStaticFigure().series), QStringList {"Data"});
}

TEST_F(MatplotlibScalingSeriesTest, SpectraInLogSpaceSwitchTheLogScalesOff)
{
    model::PSDCard card;
    card.variableId = QUuid::createUuid();
    appState.psdCards.set({card});
    addEntry(model::FigureCardKind::psd, card.id);
    EXPECT_EQ(staticFigureError(), missingData("Run PSD analysis before exporting this figure."));

    model::PSDResult result;
    result.log10Frequencies = {0.0, 1.0};
    result.log10Power = {-1.0, -2.0};
    result.alpha = 1.0;
    result.log10A = 0.0;
    result.fitFrequencies = {1.0};
    result.fitPower = {1.0};
    result.fitLog10Frequencies = {0.0, 1.0};
    result.fitLog10Power = {-1.0, -2.0};
    appState.psdResults.set({{card.id, result}});
    QList<model::Figure> list = figures.figures();
    list.first().ui.xLogScale = true;
    list.first().ui.yLogScale = true;
    figures.setFigures(list);
    MatplotlibStaticXYSnapshot snapshot = builtStaticFigure();
    ASSERT_EQ(seriesLabels(snapshot.series), (QStringList {"Signal", "Signal 1/f^α Fit"}));
    EXPECT_EQ(snapshot.series[0].kind, Kind::line);
    EXPECT_FALSE(snapshot.series[0].showsMarkers);
    EXPECT_FALSE(snapshot.xLogScale);
    EXPECT_FALSE(snapshot.yLogScale);

    // Hidden spectrum layers still turn the scales off while another entry draws.
    hide(model::AnalysisCardKind::psd, card.id, OutputKind::data);
    hide(model::AnalysisCardKind::psd, card.id, OutputKind::fit);
    appState.psdCards.edit([](QList<model::PSDCard> &cards) { cards[0].dataMarker = model::PlotSymbolType::diamond; });
    const QUuid y = addVariable("y", {1.0});
    addXYCard(std::nullopt, y);
    QList<model::FigureCardEntry> entries = figure().cardEntries;
    std::reverse(entries.begin(), entries.end());
    const auto xyFirst = MatplotlibFigureSnapshotBuilder::buildStaticFigure(figure(), {entries[0]}, appState);
    EXPECT_TRUE(std::get<MatplotlibStaticXYSnapshot>(xyFirst.payload).xLogScale);
    EXPECT_THROW(
        MatplotlibFigureSnapshotBuilder::buildStaticFigure(figure(), entries, appState), MatplotlibFigureExportError);
    appState.setFigureLayerVisibility(
        {figureId, {model::AnalysisCardKind::psd, card.id}, model::FigureOutputKey(OutputKind::data)}, true, nullptr);
    snapshot = builtStaticFigure();
    ASSERT_EQ(seriesLabels(snapshot.series), (QStringList {"Signal", "y"}));
    EXPECT_EQ(snapshot.series[0].markerStyle, QStringLiteral("D"));
    EXPECT_TRUE(snapshot.series[0].showsMarkers);
    EXPECT_FALSE(snapshot.xLogScale);
}

TEST_F(MatplotlibScalingSeriesTest, PeakFitsDrawDataAndMarkersWithoutAResult)
{
    const QUuid signal = addVariable("counts", {1.0, 5.0, 1.0});
    model::PeakFitCard card;
    card.yVariableId = signal;
    model::PeakSeed seed;
    seed.center = 1.0;
    card.seeds = {seed};
    appState.peakFitCards.set({card});
    addEntry(model::FigureCardKind::peakFit, card.id);
    MatplotlibStaticXYSnapshot snapshot = builtStaticFigure();
    ASSERT_EQ(seriesLabels(snapshot.series), (QStringList {"counts", "", ""}));
    EXPECT_EQ(snapshot.series[1].x.size(), 2);
    EXPECT_EQ(snapshot.series[1].lineWidth, 1.25);
    EXPECT_EQ(snapshot.series[2].kind, Kind::scatter);
    EXPECT_EQ(snapshot.series[2].markerStyle, QStringLiteral("^"));

    model::PeakDeconvolutionResult result;
    result.baselineMode = model::PeakBaselineMode::constant;
    result.curveX = {0.0, 1.0, 2.0};
    result.baselineY = {1.0, 1.0};
    result.totalFitY = {1.0, 5.0, 1.0};
    result.x = {0.0, 1.0, 2.0};
    result.residualY = {0.0, 0.0, 0.0};
    model::PeakComponentCurve component;
    component.label = QStringLiteral("Peak 1");
    component.componentOnlyY = {0.0, 4.0, 0.0};
    result.componentCurves = {component};
    appState.peakDeconvolutionResults.set({{card.id, result}});
    appState.peakFitCards.edit([](QList<model::PeakFitCard> &cards) {
        cards[0].showResiduals = true;
        cards[0].showPeakMarkers = false;
    });
    snapshot = builtStaticFigure();
    // The baseline of another length gives no baseline curve and no component on it.
    ASSERT_EQ(seriesLabels(snapshot.series), (QStringList {"counts", "counts Total Fit", ""}));
    EXPECT_EQ(snapshot.series[2].lineStyle, QStringLiteral("korvane-dotted"));
    EXPECT_EQ(snapshot.series[2].lineWidth, 1.0);
    EXPECT_EQ(snapshot.series[2].colorHex, MatplotlibExportSupport::colorText(card.baselineColorData));

    appState.peakFitCards.edit([](QList<model::PeakFitCard> &cards) { cards[0].showComponentWithBaseline = false; });
    EXPECT_EQ(seriesLabels(builtStaticFigure().series), (QStringList {"counts", "counts Total Fit", "", "Peak 1"}));

    appState.peakFitCards.set({});
    EXPECT_EQ(staticFigureError(), missingData("Configure peak deconvolution before exporting this figure."));
}
