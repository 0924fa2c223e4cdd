// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/figure/FigureInputUsage.h"

#include "model/figure/FigureCatalogFixture.h"

using namespace korvane::model;
using namespace korvane::test;
using F = FigureCardKind;
using K = AnalysisCardKind;

namespace {

/// One use as "<num|cat|fn> <input number> <card number>/<output> <role>".
QStringList described(const QList<FigureInputUse> &uses)
{
    const char *kinds[] = {"num", "cat", "fn"};
    QStringList lines;
    for (const FigureInputUse &use : uses) {
        lines.push_back(QStringLiteral("%1 %2 %3/%4 %5")
                            .arg(QLatin1String(kinds[static_cast<int>(use.input.kind)]),
                                numbers({{K::xy, use.input.id}}), numbers({use.target.card}),
                                use.target.output->stableKey().section(QLatin1Char(':'), 0, 0), use.role));
    }
    return lines;
}

QStringList usesOf(const QUuid &figure, const FigureCatalogInput &state)
{
    return described(FigureInputUsage::uses(figure, state));
}

/// A figure numbered 1 in @p mode with @p supplemental entries.
void addFigure(FigureCatalogInput &state, AnalysisWorkspaceMode mode, const QList<FigureCardRef> &primary,
    const QList<AnalysisCardRef> &supplemental = {})
{
    state.figures.push_back(figureWith(testId(1), primary, supplemental));
    state.analysisWorkspaceModes.insert(testId(1), mode);
}

QList<VariableFieldFrameReference> frames(std::initializer_list<int> variables)
{
    QList<VariableFieldFrameReference> result;
    for (const int n : variables)
        result.push_back({testId(800 + n), 0.0, testId(n), std::nullopt});
    return result;
}

} // namespace

TEST(FigureInputUsage, XYAndAnalysisLayers)
{
    FigureCatalogInput state;
    XYPlotCard xy(testId(901), testId(902));
    xy.id = testId(1);
    xy.yLowerVariableId = testId(903);
    xy.yUpperVariableId = testId(904);
    xy.yErrorVariableId = testId(905);
    xy.yFunctionId = testId(950);
    DualAxisSeries series;
    series.id = testId(11);
    series.yVariableId = testId(906);
    series.yFunctionId = testId(951);
    xy.additionalSeries = {series};
    XYFunctionOverlay overlay;
    overlay.id = testId(12);
    overlay.functionId = testId(952);
    overlay.isEnabled = false;
    XYFunctionOverlay unset;
    unset.id = testId(15);
    xy.functionOverlays = {overlay, unset};
    XYDataOperation operation;
    operation.id = testId(13);
    operation.yErrorVariableId = testId(907);
    operation.isEnabled = false;
    xy.dataOperations = {operation};
    xy.ensembleSourcePairs = {{testId(908), testId(909)}, {testId(908), testId(910)}};
    state.xyPlotCards = {xy};
    DualAxisCard dual;
    dual.id = testId(2);
    dual.series = {series};
    state.dualAxisCards = {dual};
    HistogramCard histogram(testId(901));
    histogram.id = testId(3);
    histogram.yVariableId = testId(902);
    state.histogramCards = {histogram};
    FSSCollapseCard collapse;
    collapse.id = testId(5);
    collapse.rows[0].variableId = testId(901);
    state.fssCollapseCards = {collapse};
    HistogramCustomFitCard custom(testId(901));
    custom.id = testId(6);
    state.histogramCustomFitCards = {custom};
    AnimatedLineCard line(QStringLiteral("Line"),
        AnimatedLineSource(AnimatedLineSource::Variables {testId(901),
            {{testId(801), 0.0, testId(902), std::nullopt}, {testId(802), 1.0, testId(903), std::nullopt}}}));
    line.id = testId(7);
    AnimatedLineCard table(QStringLiteral("Table"),
        AnimatedLineSource(VariableAnimatedLineLongTableSource {testId(911), testId(912), testId(913)}));
    table.id = testId(8);
    state.animatedLineCards = {line, table};
    // The CDF card 4 no longer exists; the collapse card is hidden.
    addFigure(state, AnalysisWorkspaceMode::xy,
        {{F::xy, testId(1)}, {F::dualAxis, testId(2)}, {F::histogram, testId(3)}, {F::cdf, testId(4)},
            {F::fssCollapse, testId(5)}, {F::histogramCustomFit, testId(6)}, {F::animatedLine, testId(7)},
            {F::animatedLine, testId(8)}});
    state.figures[0].cardEntries[4].isVisible = false;

    EXPECT_EQ(usesOf(testId(1), state),
        QStringList({"num 901 1/primary X", "num 902 1/primary Y", "num 903 1/primary Lower bound",
            "num 904 1/primary Upper bound", "num 905 1/primary Y error", "fn 950 1/primary Y function",
            // An extra series without its own X reads the card's.
            "num 901 1/series X", "num 906 1/series Y", "fn 951 1/series Y function", "fn 952 1/function Function",
            "num 907 1/operation Y error", "num 908 1/primary Ensemble X", "num 909 1/primary Ensemble Y",
            "num 910 1/primary Ensemble Y",
            // The same series on a dual-axis card has no X to fall back on.
            "num 906 2/series Y", "fn 951 2/series Y function", "num 901 3/data Data", "num 902 3/data Density",
            "num 901 5/fss Dataset", "num 901 6/fit Data", "num 901 7/primary X", "num 902 7/primary Frame Y",
            "num 903 7/primary Frame Y", "num 912 8/primary X", "num 911 8/primary Time", "num 913 8/primary Value"}));

    // Targets name the figure and always an output; the input's stale id is kept.
    for (const FigureInputUse &use : FigureInputUsage::uses(testId(1), state)) {
        EXPECT_EQ(use.target.figureID, testId(1));
        EXPECT_TRUE(use.target.output);
    }
    EXPECT_TRUE(FigureInputUsage::uses(testId(999), state).isEmpty());
    state.figures[0].cardEntries.clear();
    EXPECT_TRUE(FigureInputUsage::uses(testId(1), state).isEmpty());
}

TEST(FigureInputUsage, HeatMapLayers)
{
    FigureCatalogInput state;
    HeatMapCard spectrogram;
    spectrogram.id = testId(1);
    spectrogram.purpose = HeatMapCardPurpose::spectrogram;
    spectrogram.xVariableId = testId(901);
    spectrogram.spectrogramConfig = SpectrogramConfig {};
    spectrogram.spectrogramConfig->signalVariableId = testId(902);
    spectrogram.spectrogramConfig->timeVariableId = testId(903);
    HeatMapCard unconfigured = spectrogram;
    unconfigured.id = testId(2);
    unconfigured.spectrogramConfig.reset();
    HeatMapCard field(testId(904), testId(905), testId(906), std::nullopt, HeatMapCardPurpose::scalarField);
    field.id = testId(3);
    field.zFunctionId = testId(950);
    field.spectrogramConfig = spectrogram.spectrogramConfig;
    HeatMapOverlaySeries overlay;
    overlay.xVariableId = testId(907);
    field.overlaySeries = {overlay};
    state.heatMapCards = {spectrogram, unconfigured, field};
    HeatMapFitCard fit;
    fit.id = testId(4);
    fit.xVariableId = testId(904);
    fit.zVariableId = testId(906);
    state.heatMapFitCards = {fit};
    HeatMapCustomFitCard custom;
    custom.id = testId(5);
    custom.yVariableId = testId(905);
    state.heatMapCustomFitCards = {custom};
    AnimatedFieldCard wide;
    wide.id = testId(6);
    wide.source = AnimatedFieldSource(AnimatedFieldSource::VariableWideAxes {
        testId(908), testId(909), AnimatedFieldGridStorageOrder::xFastest, frames({910, 911})});
    AnimatedFieldCard longTable;
    longTable.id = testId(7);
    longTable.source = AnimatedFieldSource(
        VariableAnimatedFieldLongTableSource {testId(912), testId(913), testId(914), testId(915)});
    AnimatedFieldCard columns;
    columns.id = testId(8);
    columns.source = AnimatedFieldSource(AnimatedFieldSource::LoadedColumnLongTable {});
    state.animatedFieldCards = {wide, longTable, columns};
    addFigure(state, AnalysisWorkspaceMode::heatMap, {});
    HeatMapWorkspace workspace;
    workspace.id = testId(1);
    using P = HeatMapPlotRef::Kind;
    workspace.plotRefs = {{P::staticHeatMap, testId(1)}, {P::staticHeatMap, testId(2)}, {P::staticHeatMap, testId(3)},
        {P::animatedField, testId(6)}, {P::animatedField, testId(7)}, {P::animatedField, testId(8)}};
    workspace.fitCardIds = {testId(4)};
    workspace.customFitCardIds = {testId(5)};
    state.heatMapWorkspaces = {workspace};

    EXPECT_EQ(usesOf(testId(1), state),
        QStringList({"num 902 1/primary Signal", "num 903 1/primary Time", "num 904 3/primary X", "num 905 3/primary Y",
            "num 906 3/primary Z", "fn 950 3/primary Z function", "num 908 6/primary X", "num 909 6/primary Y",
            "num 910 6/primary Frame Z", "num 911 6/primary Frame Z", "num 913 7/primary X", "num 914 7/primary Y",
            "num 915 7/primary Z", "num 912 7/primary Time", "num 904 4/fit X", "num 906 4/fit Z", "num 905 5/fit Y"}));
}

TEST(FigureInputUsage, ThreeDimensionalLayers)
{
    FigureCatalogInput state;
    Plot3DCard columns(testId(901), testId(902), testId(903));
    columns.id = testId(1);
    columns.animatedSurface = Plot3DAnimatedSurfaceConfiguration {};
    columns.animatedSurface->source = AnimatedFieldSource(AnimatedFieldSource::LoadedColumnLongTable {});
    Plot3DCard axes(testId(901));
    axes.id = testId(2);
    axes.animatedSurface = Plot3DAnimatedSurfaceConfiguration {};
    axes.animatedSurface->source
        = AnimatedFieldSource(AnimatedFieldSource::VariableWideCoordinates {testId(904), testId(905), frames({906})});
    Plot3DCard plain(testId(901), testId(902));
    plain.id = testId(3);
    plain.zFunctionId = testId(950);
    plain.pointColorVariableId = testId(920);
    // A configuration without a source: the card's own inputs count.
    plain.animatedSurface = Plot3DAnimatedSurfaceConfiguration {};
    state.plot3DCards = {columns, axes, plain};
    Plot3DScatterCard snapshots(testId(3));
    snapshots.id = testId(10);
    snapshots.xVariableId = testId(907);
    snapshots.colorVariableId = testId(921);
    VariableParticleSnapshotReference snapshot;
    snapshot.xVariableId = testId(908);
    snapshot.yVariableId = testId(909);
    snapshot.sizeVariableId = testId(910);
    snapshot.shapeVariableId = testId(922);
    snapshots.animatedSource = AnimatedParticleSource(AnimatedParticleSource::VariableSnapshots {{snapshot}});
    Plot3DScatterCard table(testId(3));
    table.id = testId(11);
    VariableParticleLongTableSource particles;
    particles.timeVariableId = testId(911);
    particles.xVariableId = testId(912);
    particles.yVariableId = testId(913);
    particles.idVariableId = testId(914);
    table.animatedSource = AnimatedParticleSource(particles);
    state.plot3DScatterCards = {snapshots, table};
    Plot3DLineCard line(testId(3));
    line.id = testId(12);
    line.zVariableId = testId(915);
    line.lineColorMode = Plot3DLineColorMode::solid;
    line.lineColorVariableId = testId(916);
    state.plot3DLineCards = {line};
    Plot3DFitCard fit;
    fit.id = testId(13);
    fit.sourcePlot3DCardId = testId(3);
    state.plot3DFitCards = {fit};
    Plot3DCustomFitCard orphan;
    orphan.id = testId(14);
    orphan.sourcePlot3DCardId = testId(3);
    state.plot3DCustomFitCards = {orphan};
    addFigure(state, AnalysisWorkspaceMode::plot3D,
        {{F::plot3d, testId(1)}, {F::plot3d, testId(2)}, {F::plot3d, testId(3)}},
        {ref(K::plot3DScatter, 10), ref(K::plot3DScatter, 11), ref(K::plot3DLine, 12), ref(K::plot3DFit, 13),
            ref(K::plot3DCustomFit, 14)});

    const QStringList fitInputs {"num 901 13/primary X", "num 902 13/primary Y", "fn 950 13/primary Z function"};
    EXPECT_EQ(usesOf(testId(1), state),
        QStringList({"num 904 2/primary Surface X coordinates", "num 905 2/primary Surface Y coordinates",
            "num 906 2/primary Surface frame Z", "num 901 3/primary X", "num 902 3/primary Y",
            "fn 950 3/primary Z function", "num 907 10/primary X", "num 908 10/primary X", "num 909 10/primary Y",
            "num 910 10/primary Size", "num 912 11/primary X", "num 913 11/primary Y", "num 911 11/primary Time",
            "num 914 11/primary Particle ID", "num 915 12/primary Z", "num 916 12/primary Color"})
            + fitInputs
            + QStringList({"num 901 14/primary X", "num 902 14/primary Y", "fn 950 14/primary Z function"}));

    // A fit whose plot is gone, or that names none, lists nothing.
    state.plot3DCustomFitCards[0].sourcePlot3DCardId = testId(99);
    state.plot3DFitCards[0].sourcePlot3DCardId.reset();
    EXPECT_FALSE(usesOf(testId(1), state).contains(fitInputs[0]));
    EXPECT_FALSE(usesOf(testId(1), state).contains(QStringLiteral("num 901 14/primary X")));
}

TEST(FigureInputUsage, ChartAndCorrelationLayers)
{
    FigureCatalogInput state;
    PieDonutChartCard pie;
    pie.id = testId(1);
    pie.categorySource = PieCategorySource {PieCategorySource::Kind::categoricalVariable, testId(901)};
    pie.valueVariableId = testId(902);
    pie.stackedBarDateSource = PieCategorySource {PieCategorySource::Kind::numericVariable, testId(903)};
    pie.stackedBarCategorySource = PieCategorySource {PieCategorySource::Kind::categoricalVariable, testId(901)};
    pie.stackedBarValueVariableIds = {testId(904), testId(902)};
    state.pieDonutChartCards = {pie};
    DistributionChartCard distribution;
    distribution.id = testId(2);
    distribution.valueVariableId = testId(905);
    distribution.groupSource = DistributionGroupSource {DistributionGroupSource::Kind::numeric, testId(906)};
    distribution.splitSource = DistributionGroupSource {DistributionGroupSource::Kind::categorical, testId(907)};
    distribution.wideVariableIds = {testId(908)};
    state.distributionChartCards = {distribution};
    addFigure(state, AnalysisWorkspaceMode::charts, {}, {ref(K::pieDonutChart, 1), ref(K::distributionChart, 2)});
    // A categorical and a numeric use of one id are two inputs; one input in two roles, two uses.
    EXPECT_EQ(usesOf(testId(1), state),
        QStringList({"cat 901 1/primary Category", "num 902 1/primary Value", "num 903 1/primary Date",
            "num 904 1/primary Value", "num 905 2/primary Value", "num 906 2/primary Group", "cat 907 2/primary Split",
            "num 908 2/primary Value"}));

    CorrelationMatrixCard matrix;
    matrix.id = testId(3);
    matrix.selectedVariableIds = {testId(901), testId(902), testId(901)};
    state.correlationMatrixCards = {matrix};
    state.figures[0].supplementalCardEntries->push_back(AnalysisFigureCardEntry(ref(K::correlationMatrix, 3)));
    state.analysisWorkspaceModes.insert(testId(1), AnalysisWorkspaceMode::correlations);
    EXPECT_EQ(usesOf(testId(1), state), QStringList({"num 901 3/primary Variable", "num 902 3/primary Variable"}));
}
