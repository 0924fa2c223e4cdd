// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/figure/FigureCardDisplayTitle.h"
#include "model/figure/FigureLayerCatalog.h"

#include "model/figure/FigureTestSupport.h"

using namespace korvane::model;
using namespace korvane::test;
using F = FigureCardKind;
using K = AnalysisCardKind;

namespace {

const QString emDash = QStringLiteral(" \u2014 ");

/// A card of every primary kind, numbered by the kind's position (1 to 14), with no label,
/// reading the variable 901 "Signal" where the kind reads one.
FigureCatalogInput unlabelledCards()
{
    FigureCatalogInput state;
    state.variables = {variable(901, QStringLiteral("Signal"))};
    const QUuid signal = testId(901);
    XYPlotCard xy(std::nullopt, signal);
    xy.id = testId(1);
    state.xyPlotCards = {xy};
    AnimatedLineCard line(QStringLiteral("Waves"));
    line.id = testId(2);
    state.animatedLineCards = {line};
    HistogramCard histogram(signal);
    histogram.id = testId(3);
    state.histogramCards = {histogram};
    HistogramCustomFitCard custom(signal);
    custom.id = testId(4);
    state.histogramCustomFitCards = {custom};
    FitCard fit;
    fit.id = testId(5);
    fit.variableId = signal;
    state.analysisFitCards = {fit};
    AUCCard auc;
    auc.id = testId(6);
    auc.yVariableId = signal;
    state.aucCards = {auc};
    CDFCard cdf;
    cdf.id = testId(7);
    cdf.variableId = signal;
    state.cdfCards = {cdf};
    XminDiagnosticCard xmin;
    xmin.id = testId(8);
    xmin.variableId = signal;
    state.xminDiagnosticCards = {xmin};
    FSSCollapseCard collapse;
    collapse.id = testId(9);
    state.fssCollapseCards = {collapse};
    ESFitCard scaling;
    scaling.id = testId(10);
    scaling.sVariableId = signal;
    state.esScalingFitCards = {scaling};
    PSDCard psd;
    psd.id = testId(11);
    psd.variableId = signal;
    state.psdCards = {psd};
    PeakFitCard peak;
    peak.id = testId(12);
    peak.yVariableId = signal;
    state.peakFitCards = {peak};
    DualAxisCard dual;
    dual.id = testId(13);
    state.dualAxisCards = {dual};
    Plot3DCard plot;
    plot.id = testId(14);
    plot.title = QStringLiteral("Terrain");
    state.plot3DCards = {plot};
    return state;
}

/// Each kind's titles: with the variable (or card title), without it, and without a card.
struct Titles
{
    F kind;
    QString named;
    const char *unassigned;
    const char *missing;
};

const Titles titles[] = {
    {F::xy, QStringLiteral("Signal"), "Unassigned Plot Data", "Plot Data"},
    {F::animatedLine, QStringLiteral("Waves"), "Animated Line", "Animated Line"},
    {F::histogram, QStringLiteral("Signal"), "Unassigned Histogram Fit", "Histogram"},
    {F::histogramCustomFit, QStringLiteral("Signal"), "Unassigned Custom Fit", "Custom Fit"},
    {F::analysis, QStringLiteral("Signal"), "Unassigned Log-Space PDF Fit", "Log-Space PDF Fit"},
    {F::auc, QStringLiteral("AUC - Area Under Curve") + emDash + QStringLiteral("Signal"),
        "Unassigned AUC - Area Under Curve", "AUC - Area Under Curve"},
    {F::cdf, QStringLiteral("Signal"), "Unassigned CCDF", "CCDF"},
    {F::xminDiagnostic, QStringLiteral("Xmin") + emDash + QStringLiteral("Signal"), "Unassigned Xmin",
        "Xmin Diagnostic"},
    {F::fssCollapse, QStringLiteral("FSS Collapse"), "FSS Collapse", "FSS Collapse"},
    {F::esScaling, QStringLiteral("Scaling Relation"), "Scaling Relation", "Scaling Relation"},
    {F::psd, QStringLiteral("Signal"), "Unassigned PSD", "PSD & 1/f^\u03B1"},
    {F::peakFit, QStringLiteral("Signal"), "Unassigned Peak Deconvolution", "Peak Deconvolution"},
    {F::dualAxis, QStringLiteral("Legacy Dual Axis"), "Legacy Dual Axis", "Dual Axis"},
    {F::plot3d, QStringLiteral("Terrain"), "3D Plot", "3D Plot"},
};

} // namespace

TEST(FigureCardDisplayTitle, LabelThenInputThenTheKindsTexts)
{
    FigureCatalogInput state = unlabelledCards();
    for (std::size_t i = 0; i < std::size(titles); ++i) {
        const FigureCardRef card {titles[i].kind, testId(static_cast<int>(i) + 1)};
        EXPECT_EQ(figureCardDisplayTitle(card, state), titles[i].named) << card.id().toStdString();
        EXPECT_EQ(figureCardDisplayTitle({card.kind, testId(99)}, state), QString::fromUtf8(titles[i].missing));
        // The layer title of these kinds is the same text.
        EXPECT_EQ(FigureLayerCatalog::title(card.analysisRef(), state), titles[i].named);
    }
    // Without the variable (and the titles of the kinds that show theirs).
    FigureCatalogInput bare = state;
    bare.variables.clear();
    bare.animatedLineCards[0].title.clear();
    bare.plot3DCards[0].title.clear();
    for (std::size_t i = 0; i < std::size(titles); ++i) {
        const FigureCardRef card {titles[i].kind, testId(static_cast<int>(i) + 1)};
        EXPECT_EQ(figureCardDisplayTitle(card, bare), QString::fromUtf8(titles[i].unassigned))
            << card.id().toStdString();
    }
    // A label wins as stored, a single space included; the 3D plot has none.
    FigureCatalogInput labelled = state;
    labelled.histogramCards[0].dataLabel = QStringLiteral(" ");
    labelled.aucCards[0].dataLabel = QStringLiteral("Area");
    labelled.dualAxisCards[0].dataLabel = QStringLiteral("Pair");
    EXPECT_EQ(figureCardDisplayTitle({F::histogram, testId(3)}, labelled), QStringLiteral(" "));
    EXPECT_EQ(figureCardDisplayTitle({F::auc, testId(6)}, labelled), QStringLiteral("Area"));
    EXPECT_EQ(figureCardDisplayTitle({F::dualAxis, testId(13)}, labelled), QStringLiteral("Pair"));
}

TEST(FigureCardDisplayTitle, VariablesFunctionsAndRepeatedIds)
{
    FigureCatalogInput state = unlabelledCards();
    // A deleted y variable falls back to the y function's name.
    DerivedFunction function;
    function.id = testId(950);
    function.name = QStringLiteral("fit(x)");
    state.derivedFunctions = {function};
    state.xyPlotCards[0].yVariableId = testId(999);
    state.xyPlotCards[0].yFunctionId = testId(950);
    EXPECT_EQ(figureCardDisplayTitle({F::xy, testId(1)}, state), QStringLiteral("fit(x)"));
    // An empty variable name is shown as it is.
    state.variables[0].name.clear();
    EXPECT_EQ(figureCardDisplayTitle({F::cdf, testId(7)}, state), QString());
    EXPECT_EQ(figureCardDisplayTitle({F::auc, testId(6)}, state), QStringLiteral("AUC - Area Under Curve") + emDash);
    // The first card of a repeated id decides.
    HistogramCard later = state.histogramCards[0];
    later.dataLabel = QStringLiteral("Later");
    state.histogramCards.push_back(later);
    EXPECT_EQ(figureCardDisplayTitle({F::histogram, testId(3)}, state), QString());
    state.histogramCards.front().variableId.reset();
    EXPECT_EQ(figureCardDisplayTitle({F::histogram, testId(3)}, state), QStringLiteral("Unassigned Histogram Fit"));
}

TEST(FigureLayerTitles, OtherKindsByTheirCards)
{
    FigureCatalogInput state;
    HeatMapCard spectrogram;
    spectrogram.id = testId(1);
    spectrogram.purpose = HeatMapCardPurpose::spectrogram;
    HeatMapCard density;
    density.id = testId(2);
    density.purpose = HeatMapCardPurpose::jointDensity;
    state.heatMapCards = {spectrogram, density};
    HeatMapFitCard densityFit;
    densityFit.id = testId(3);
    densityFit.fitDomain = HeatMapFitDomain::density;
    HeatMapFitCard surfaceFit;
    surfaceFit.id = testId(4);
    surfaceFit.fitDomain = HeatMapFitDomain::surface;
    state.heatMapFitCards = {densityFit, surfaceFit};
    HeatMapCustomFitCard customDensity;
    customDensity.id = testId(5);
    customDensity.fitDomain = HeatMapFitDomain::density;
    HeatMapCustomFitCard customSurface;
    customSurface.id = testId(6);
    customSurface.fitDomain = HeatMapFitDomain::surface;
    state.heatMapCustomFitCards = {customDensity, customSurface};
    Plot3DScatterCard scatter(std::nullopt, QString());
    scatter.id = testId(7);
    state.plot3DScatterCards = {scatter};
    Plot3DLineCard line(std::nullopt, QStringLiteral("Orbit"));
    line.id = testId(8);
    state.plot3DLineCards = {line};
    PieDonutChartCard pie;
    pie.id = testId(9);
    pie.title = QStringLiteral("Share");
    state.pieDonutChartCards = {pie};
    DistributionChartCard distribution;
    distribution.id = testId(10);
    distribution.title = QStringLiteral("Spread");
    state.distributionChartCards = {distribution};

    const struct
    {
        AnalysisCardRef card;
        const char *title;
    } cases[] = {
        {ref(K::heatMap, 1), "Spectrogram"},
        {ref(K::heatMap, 2), "Heat map"},
        {ref(K::heatMap, 99), "Heat map"},
        {ref(K::heatMapFit, 3), "2D Density Fit"},
        {ref(K::heatMapFit, 4), "2D Gaussian Surface Fit"},
        {ref(K::heatMapFit, 99), "Heat map fit"},
        {ref(K::heatMapCustomFit, 5), "Custom Density Fit"},
        {ref(K::heatMapCustomFit, 6), "Custom Surface Fit"},
        {ref(K::heatMapCustomFit, 99), "Heat map custom fit"},
        // An existing card's empty title is kept.
        {ref(K::plot3DScatter, 7), ""},
        {ref(K::plot3DScatter, 99), "Scatter"},
        {ref(K::plot3DLine, 8), "Orbit"},
        {ref(K::plot3DLine, 99), "Trajectory"},
        {ref(K::pieDonutChart, 9), "Share"},
        {ref(K::pieDonutChart, 99), "Chart"},
        {ref(K::distributionChart, 10), "Spread"},
        {ref(K::distributionChart, 99), "Distribution"},
        {ref(K::animatedField, 1), "Heat map"},
        {ref(K::plot3DFit, 1), "3D plot fit"},
        {ref(K::plot3DCustomFit, 1), "3D plot custom fit"},
        {ref(K::correlationMatrix, 1), "Correlation matrix"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FigureLayerCatalog::title(c.card, state), QString::fromUtf8(c.title)) << c.card.id().toStdString();
}
