// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/figure/FigureLayerCatalog.h"

#include "model/figure/FigureTestSupport.h"

using namespace korvane::model;
using namespace korvane::test;
using K = AnalysisCardKind;
using N = NamedColor;
using Allocation = FigureLayerCatalog::SeriesColorAllocation;

namespace {

/// One output as "key|title|colour|allocation|legacy ready range drawable legend|section|depth",
/// the flags as 1 and 0, an absent range as "-", keys with an item cut at the colon.
QString describe(const FigureLayerCatalog::Output &output)
{
    const char *allocations[] = {"allocate", "reserve", "none"};
    const auto flag = [](bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); };
    const QString range = output.rangeReady ? flag(*output.rangeReady) : QStringLiteral("-");
    return output.key.stableKey().section(QLatin1Char(':'), 0, 0) + QLatin1Char('|') + output.title + QLatin1Char('|')
        + output.color.toHex() + QLatin1Char('|') + QLatin1String(allocations[static_cast<int>(output.allocation)])
        + QLatin1Char('|') + flag(output.legacyVisible) + QLatin1Char(' ') + flag(output.ready) + QLatin1Char(' ')
        + range + QLatin1Char(' ') + flag(output.drawable) + QLatin1Char(' ') + flag(output.legend) + QLatin1Char('|')
        + output.section + QLatin1Char('|') + QString::number(output.hierarchyDepth);
}

QStringList described(const AnalysisCardRef &card, const FigureCatalogInput &state)
{
    QStringList lines;
    for (const FigureLayerCatalog::Output &output : FigureLayerCatalog::outputs(card, state))
        lines.push_back(describe(output));
    return lines;
}

const QString blue = hexOf(N::blue);
const QString red = hexOf(N::red);
const QString green = hexOf(N::green);

} // namespace

TEST(FigureCardOutputs, XYPlotAndDualAxisCards)
{
    FigureCatalogInput state;
    state.variables = {variable(901, QStringLiteral("Signal"))};
    XYPlotCard xy(testId(900), testId(901), namedColor(N::blue));
    xy.id = testId(1);
    xy.isPlotted = true;
    DualAxisSeries named;
    named.id = testId(11);
    named.dataLabel = QStringLiteral("Baseline");
    named.showLine = false;
    DualAxisSeries untitled;
    untitled.id = testId(12);
    untitled.yFunctionId = testId(950);
    untitled.setColorData(namedColor(N::green));
    xy.additionalSeries = {named, untitled};
    XYFunctionOverlay overlay;
    overlay.id = testId(13);
    overlay.isEnabled = false;
    overlay.functionId = testId(950);
    xy.functionOverlays = {overlay};
    xy.showTrendOverlay = true;
    xy.trendLabel.clear();
    xy.trendShowInLegend = false;
    XYDataOperation operation(XYDataOperationKind::smoothing);
    operation.id = testId(14);
    operation.label.clear();
    operation.colorData = namedColor(N::red);
    xy.dataOperations = {operation};
    state.xyPlotCards = {xy};

    const QString orange = hexOf(N::orange);
    const QString black = namedColor(N::black).toHex();
    EXPECT_EQ(described(ref(K::xy, 1), state),
        QStringList({"primary|Signal|" + blue + "|reserve|1 1 - 1 1|Mark|0",
            "series|Baseline|" + blue + "|reserve|1 0 - 0 1|Mark|0",
            "series|Additional series|" + green + "|reserve|1 1 - 1 1|Mark|0",
            "function|Function|" + orange + "|reserve|0 1 - 1 1|Overlays & analysis|0",
            "runningAverage||" + black + "|reserve|1 1 - 1 0|Overlays & analysis|0",
            "operation||" + red + "|reserve|1 1 - 1 1|Overlays & analysis|0"}));

    // Not plotted: only the function overlay stays ready. Without line and symbols a line
    // series draws nothing; other series styles still draw.
    xy.isPlotted = false;
    xy.showLine = false;
    xy.dataLabel.clear();
    xy.yVariableId = testId(999);
    state.xyPlotCards = {xy};
    QList<bool> ready;
    for (const FigureLayerCatalog::Output &output : FigureLayerCatalog::outputs(ref(K::xy, 1), state))
        ready.push_back(output.ready);
    EXPECT_EQ(ready, (QList {false, false, false, true, false, false}));
    EXPECT_EQ(described(ref(K::xy, 1), state).front(), "primary|Data|" + blue + "|reserve|1 0 - 0 1|Mark|0");
    xy.seriesStyle = XYPlotSeriesStyle::stem;
    state.xyPlotCards = {xy};
    EXPECT_TRUE(FigureLayerCatalog::outputs(ref(K::xy, 1), state).front().drawable);

    DualAxisCard dual;
    dual.id = testId(2);
    dual.showPlot = false;
    dual.series.front().id = testId(21);
    state.dualAxisCards = {dual};
    EXPECT_EQ(
        described(ref(K::dualAxis, 2), state), QStringList({"series|Series|" + blue + "|reserve|0 0 - 1 1|Mark|0"}));
    EXPECT_TRUE(described(ref(K::xy, 3), state).isEmpty());
    EXPECT_TRUE(described(ref(K::dualAxis, 3), state).isEmpty());
}

TEST(FigureCardOutputs, AnalysisCards)
{
    FigureCatalogInput state;
    FitCard fit;
    fit.id = testId(1);
    fit.showDataInLegend = false;
    CDFCard cdf;
    cdf.id = testId(2);
    cdf.variableId = testId(901);
    HistogramCard histogram;
    histogram.id = testId(3);
    histogram.fitType = HistogramFitType::custom;
    histogram.showCustomFit = false;
    FSSCollapseCard collapse;
    collapse.id = testId(4);
    collapse.rows[1].label = QStringLiteral("L = 64");
    ESFitCard scaling;
    scaling.id = testId(5);
    scaling.sVariableId = testId(901);
    PSDCard psd;
    psd.id = testId(6);
    psd.showDataLine = false;
    PeakFitCard peak;
    peak.id = testId(7);
    PeakSeed seed;
    peak.seeds = {seed};
    peak.yVariableId = testId(901);
    state.analysisFitCards = {fit};
    state.cdfCards = {cdf};
    state.histogramCards = {histogram};
    state.fssCollapseCards = {collapse};
    state.esScalingFitCards = {scaling};
    state.psdCards = {psd};
    state.peakFitCards = {peak};

    // Results: a power-law fit whose bins are unusable on log axes (the truncated fit's usable
    // ones are not looked at), a collapse holding the second row only, a spectrum without fit.
    FitResult powerLaw;
    powerLaw.centers = {0.0, -1.0, 2.0};
    powerLaw.densities = {1.0, 1.0, 0.0};
    state.analysisFitResults.insert(testId(1), powerLaw);
    TruncatedFitResult truncated;
    truncated.centers = {1.0};
    truncated.densities = {1.0};
    state.analysisTruncatedResults.insert(testId(1), truncated);
    state.histogramBinnedData.insert(testId(3), {});
    FSSCollapseResult collapsed;
    FSSCollapsedSeries series;
    series.rowId = collapse.rows[1].id;
    collapsed.series = {series};
    state.fssCollapseResults.insert(testId(4), collapsed);
    state.psdResults.insert(testId(6), {});

    const QString pinkGreen = QStringLiteral("#1AB333");
    const QString white = QStringLiteral("#FFFFFF");
    const QString rowRed = red;
    const QString rowGreen = green;
    const struct
    {
        AnalysisCardRef card;
        QStringList outputs;
    } cases[] = {
        {ref(K::analysis, 1),
            {"data|Data|" + blue + "|reserve|1 0 - 1 0|Mark|0", "fit|Fit|" + red + "|reserve|1 1 - 1 1|Fit|0"}},
        {ref(K::cdf, 2),
            {"data|CCDF|" + blue + "|reserve|1 1 - 1 1|Mark|0", "fit|Fit|" + red + "|reserve|1 0 - 1 1|Fit|0"}},
        {ref(K::histogram, 3),
            {"data|Histogram|" + blue + "|reserve|1 1 - 1 1|Mark|0",
                "fit|Fit|" + pinkGreen + "|reserve|0 0 - 1 1|Fit|0"}},
        {ref(K::fssCollapse, 4),
            {"fss|Dataset|" + blue + "|reserve|1 0 - 1 1|Mark|0", "fss|L = 64|" + rowRed + "|reserve|1 1 - 1 1|Mark|0",
                "fss|Dataset|" + rowGreen + "|reserve|1 0 - 1 1|Mark|0",
                "fssMaster|Master curve|" + white + "|reserve|1 1 - 1 1|Mark|0"}},
        {ref(K::esScaling, 5),
            {"data|Data|" + blue + "|reserve|1 0 - 1 1|Mark|0", "fit|Fit|" + red + "|reserve|1 0 - 1 1|Fit|0"}},
        {ref(K::psd, 6),
            {"data|PSD|" + blue + "|reserve|0 1 - 0 1|Mark|0",
                "fit|1/f^\u03B1 Fit|" + red + "|reserve|1 0 - 1 1|Spectrum & fit|0"}},
        {ref(K::peakFit, 7),
            {"fit|Peak Fit|#D6302E|reserve|1 0 - 1 1|Fit & style|0", "data|Signal|#1F70C2|reserve|1 1 - 1 1|Mark|1",
                "peakComponents|Peak Components|" + peak.componentColor(0).toHex() + "|none|1 0 - 1 1|Fit & style|1",
                "peakMarkers|Peak Markers|#D9591A|none|1 1 - 1 1|Detection|1"}},
        // Absent cards: nothing, or one output in blue for the kinds with a fallback colour.
        {ref(K::analysis, 99), {}},
        {ref(K::histogramCustomFit, 99), {"fit|Custom fit|" + blue + "|reserve|1 0 - 1 1|Fit|0"}},
        {ref(K::auc, 99), {"primary|Area under curve|" + blue + "|reserve|1 0 - 1 1|Mark|0"}},
        {ref(K::xminDiagnostic, 99), {"primary|Xmin diagnostic|" + blue + "|reserve|1 0 - 1 1|Mark|0"}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(described(c.card, state), c.outputs) << c.card.id().toStdString();
    EXPECT_EQ(QStringLiteral("1/f^\u03B1 Fit").toUtf8().size(), 10);

    // Results make the outputs ready.
    state.aucResults.insert(testId(99), {});
    state.xminDiagnosticResults.insert(testId(99), {});
    state.histogramCustomResults.insert(testId(99), {});
    for (const K kind : {K::auc, K::xminDiagnostic, K::histogramCustomFit})
        EXPECT_TRUE(FigureLayerCatalog::outputs(ref(kind, 99), state).front().ready);
    PSDResult fitted;
    fitted.alpha = 1.0;
    fitted.log10A = 0.5;
    fitted.fitFrequencies = {1.0, 2.0};
    fitted.fitPower = {1.0, 0.5};
    state.psdResults.insert(testId(6), fitted);
    EXPECT_TRUE(FigureLayerCatalog::outputs(ref(K::psd, 6), state)[1].ready);
    PeakDeconvolutionResult deconvolution;
    deconvolution.componentCurves = {PeakComponentCurve {}};
    state.peakDeconvolutionResults.insert(testId(7), deconvolution);
    EXPECT_TRUE(FigureLayerCatalog::outputs(ref(K::peakFit, 7), state)[2].ready);
    // A usable point in the first result found makes the data ready; NaN is no point.
    state.analysisFitResults[testId(1)].centers = {qQNaN(), 3.0};
    state.analysisFitResults[testId(1)].densities = {1.0, 0.5};
    EXPECT_TRUE(FigureLayerCatalog::outputs(ref(K::analysis, 1), state).front().ready);
    state.analysisFitResults.clear();
    EXPECT_TRUE(FigureLayerCatalog::outputs(ref(K::analysis, 1), state).front().ready);
    state.analysisTruncatedResults.clear();
    BinFitCustomResult custom;
    custom.centers = {qQNaN()};
    custom.densities = {1.0};
    state.binFitCustomResults.insert(testId(1), custom);
    const auto onlyCustom = FigureLayerCatalog::outputs(ref(K::analysis, 1), state);
    EXPECT_FALSE(onlyCustom[0].ready);
    EXPECT_TRUE(onlyCustom[1].ready);
}

TEST(FigureCardOutputs, HeatMapAnimatedAndSingleLayerCards)
{
    FigureCatalogInput state;
    state.variables = {variable(901, QStringLiteral("X")), variable(902, QStringLiteral("Y"))};
    HeatMapCard field(testId(901), testId(902), std::nullopt, std::nullopt, HeatMapCardPurpose::jointDensity);
    field.id = testId(1);
    field.hasRun = true;
    for (int i = 0; i < 3; ++i) {
        HeatMapOverlaySeries overlay;
        overlay.label.clear();
        overlay.isVisible = i != 1;
        overlay.showSymbols = i != 2;
        overlay.xVariableId = testId(901);
        overlay.yVariableId = i == 0 ? std::optional(testId(902)) : std::nullopt;
        field.overlaySeries.push_back(overlay);
    }
    field.overlaySeries[1].label = QStringLiteral("Ridge");
    field.overlaySeries[2].showLine = true;
    field.overlaySeries[2].setLineColorData(namedColor(N::green));
    HeatMapCard spectrogram;
    spectrogram.id = testId(2);
    spectrogram.purpose = HeatMapCardPurpose::spectrogram;
    spectrogram.spectrogramConfig = SpectrogramConfig {};
    spectrogram.spectrogramConfig->signalVariableId = testId(901);
    spectrogram.spectrogramConfig->timeVariableId = testId(902);
    state.heatMapCards = {field, spectrogram};
    HeatMapFitCard fit;
    fit.id = testId(3);
    fit.overlayColorData = namedColor(N::purple);
    state.heatMapFitCards = {fit};
    AnimatedLineCard line;
    line.id = testId(4);
    line.isVisible = false;
    line.showLine = false;
    AnimatedFieldCard animatedField;
    animatedField.id = testId(5);
    animatedField.source = AnimatedFieldSource(AnimatedFieldSource::VariableWideImplicit {});
    state.animatedLineCards = {line};
    state.animatedFieldCards = {animatedField};

    const QString purple = hexOf(N::purple);
    const struct
    {
        AnalysisCardRef card;
        QStringList outputs;
    } cases[] = {
        // A joint density without z draws but does not count for the range.
        {ref(K::heatMap, 1),
            {"primary|Heat map|" + blue + "|none|1 1 0 1 1|Mark|0",
                "heatMapOverlay|Overlay 1|" + red + "|allocate|1 1 - 1 1|Mark|1",
                "heatMapOverlay|Ridge|" + red + "|allocate|0 0 - 1 1|Mark|1",
                "heatMapOverlay|Overlay 3|" + green + "|allocate|1 0 - 1 1|Mark|1"}},
        {ref(K::heatMap, 2), {"primary|Spectrogram|" + blue + "|none|1 0 0 1 1|Mark|0"}},
        {ref(K::heatMapFit, 3), {"fit|Fit|" + purple + "|allocate|1 0 - 1 1|Fit|0"}},
        {ref(K::heatMapFit, 99), {"fit|Fit|" + red + "|allocate|1 0 - 1 1|Fit|0"}},
        {ref(K::heatMapCustomFit, 99), {"fit|Custom fit|" + green + "|allocate|1 0 - 1 1|Fit|0"}},
        {ref(K::heatMap, 99), {}},
        {ref(K::animatedLine, 4), {"primary|Animated line|" + blue + "|reserve|0 0 - 0 1|Mark|0"}},
        {ref(K::animatedField, 5), {"primary|Animated field|" + blue + "|allocate|1 1 - 1 1|Mark|0"}},
        {ref(K::animatedLine, 99), {}},
        {ref(K::animatedField, 99), {}},
        // These look up no card at all.
        {ref(K::plot3DFit, 99), {"primary|3D plot fit|" + blue + "|allocate|1 1 - 1 1|Mark|0"}},
        {ref(K::plot3DCustomFit, 99), {"primary|3D plot custom fit|" + blue + "|allocate|1 1 - 1 1|Mark|0"}},
        {ref(K::correlationMatrix, 99), {"primary|Correlation matrix|" + blue + "|allocate|1 1 - 1 1|Mark|0"}},
        {ref(K::pieDonutChart, 99), {"primary|Chart|" + blue + "|allocate|1 1 - 1 1|Mark|0"}},
        {ref(K::distributionChart, 99), {"primary|Distribution chart|" + blue + "|allocate|1 1 - 1 1|Mark|0"}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(described(c.card, state), c.outputs) << c.card.id().toStdString();

    // With z it counts for the range, drawing or not; a spectrogram's range is its readiness.
    state.heatMapCards[0].zFunctionId = testId(950);
    EXPECT_EQ(FigureLayerCatalog::outputs(ref(K::heatMap, 1), state)[0].rangeReady, true);
    state.heatMapCards[0].purpose = HeatMapCardPurpose::scalarField;
    EXPECT_EQ(FigureLayerCatalog::outputs(ref(K::heatMap, 1), state)[0].rangeReady, true);
    EXPECT_FALSE(FigureLayerCatalog::outputs(ref(K::heatMap, 1), state)[0].ready);
    SpectrogramResult spectrum;
    spectrum.timeCenters = {0.5};
    spectrum.frequencies = {1.0};
    spectrum.gridValues = {{2.0}};
    state.spectrogramResults.insert(testId(2), spectrum);
    EXPECT_EQ(
        described(ref(K::heatMap, 2), state), QStringList({"primary|Spectrogram|" + blue + "|none|1 1 1 1 1|Mark|0"}));
    state.heatMapGaussianMixtureFitResults.insert(testId(99), {});
    EXPECT_TRUE(FigureLayerCatalog::outputs(ref(K::heatMapFit, 99), state).front().ready);
}

TEST(FigureCardOutputs, ThreeDimensionalCards)
{
    FigureCatalogInput state;
    const auto plot = [](int n) {
        Plot3DCard card;
        card.id = testId(n);
        card.title = QStringLiteral("Plot %1").arg(n);
        card.pointColorData = namedColor(N::pink);
        return card;
    };
    Plot3DCard surface = plot(1);
    surface.zVariableId = testId(901);
    Plot3DCard points = plot(2);
    points.showSurface = false;
    points.pointOpacity = 0.5;
    Plot3DCard hiddenPoints = plot(3);
    hiddenPoints.showSurface = false;
    hiddenPoints.pointOpacity = 0.0;
    hiddenPoints.isVisible = false;
    Plot3DCard particles = plot(4);
    particles.sceneContentKind = Plot3DSceneContentKind::animatedParticles;
    Plot3DCard lonelyParticles = plot(5);
    lonelyParticles.sceneContentKind = Plot3DSceneContentKind::animatedParticles;
    Plot3DCard animatedSurface = plot(6);
    animatedSurface.sceneContentKind = Plot3DSceneContentKind::animatedParticles;
    animatedSurface.animatedSurface = Plot3DAnimatedSurfaceConfiguration {};
    state.plot3DCards = {surface, points, hiddenPoints, particles, lonelyParticles, animatedSurface};

    Plot3DScatterCard plain(testId(4), QStringLiteral("Cloud"));
    plain.id = testId(10);
    plain.colorData = namedColor(N::cyan);
    Plot3DScatterCard particleCard(testId(4), QStringLiteral("Particles"));
    particleCard.id = testId(11);
    particleCard.isAnimatedParticleCard = true;
    particleCard.colorData = namedColor(N::indigo);
    particleCard.animatedSource = AnimatedParticleSource(AnimatedParticleSource::VariableSnapshots {});
    Plot3DScatterCard scalar = plain;
    scalar.id = testId(12);
    scalar.usesScalarColor = true;
    scalar.isVisible = false;
    state.plot3DScatterCards = {plain, particleCard, scalar};
    Plot3DLineCard solid(testId(1), QStringLiteral("Path"));
    solid.id = testId(20);
    solid.lineColorData = namedColor(N::brown);
    Plot3DLineCard indexed = solid;
    indexed.id = testId(21);
    indexed.lineColorMode = Plot3DLineColorMode::index;
    state.plot3DLineCards = {solid, indexed};

    const QString pink = hexOf(N::pink);
    const QString indigo = hexOf(N::indigo);
    const QString cyan = hexOf(N::cyan);
    const QString brown = hexOf(N::brown);
    const struct
    {
        AnalysisCardRef card;
        QString output;
    } cases[] = {
        {ref(K::plot3D, 1), "primary|Surface|" + blue + "|none|1 1 - 1 1|Mark|0"},
        {ref(K::plot3D, 2), "primary|Surface|" + pink + "|reserve|1 0 - 1 1|Mark|0"},
        {ref(K::plot3D, 3), "primary|Surface|" + blue + "|none|0 0 - 1 1|Mark|0"},
        {ref(K::plot3D, 4), "primary|Plot 4|" + indigo + "|none|1 1 - 1 1|Mark|0"},
        {ref(K::plot3D, 5), "primary|Surface|" + blue + "|none|1 0 - 1 1|Mark|0"},
        {ref(K::plot3D, 6), "primary|Animated 3D Surface|" + blue + "|none|1 0 - 1 1|Mark|0"},
        {ref(K::plot3DScatter, 10), "primary|Cloud|" + cyan + "|allocate|1 1 - 1 1|Mark|0"},
        {ref(K::plot3DScatter, 12), "primary|Cloud|" + cyan + "|none|0 1 - 1 1|Mark|0"},
        {ref(K::plot3DLine, 20), "primary|Path|" + brown + "|allocate|1 1 - 1 1|Mark|0"},
        {ref(K::plot3DLine, 21), "primary|Path|" + brown + "|none|1 1 - 1 1|Mark|0"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(described(c.card, state), QStringList {c.output}) << c.card.id().toStdString();
    for (const K kind : {K::plot3D, K::plot3DScatter, K::plot3DLine})
        EXPECT_TRUE(FigureLayerCatalog::outputs(ref(kind, 99), state).isEmpty());
}
