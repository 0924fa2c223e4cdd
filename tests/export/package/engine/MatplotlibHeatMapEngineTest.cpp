// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
// A heat-map workspace of the application state, with an overlay, a Gaussian fit and a custom
// fit evaluated by the real engine, exported to a package whose script is run as its user runs it.
#include "MatplotlibFigureFacts.h"
#include "export/package/MatplotlibPackageTestSupport.h"
#include "export/snapshot/MatplotlibSnapshotTestSupport.h"
#include "model/results/HeatMapChart.h"
#include "model/results/HeatMapCustomFitResult.h"
#include "python/AnalysisTestSupport.h"
#include "python/PythonTestSupport.h"

#include <QtCore/QMetaObject>
#include <QtCore/QScopeGuard>

#include <algorithm>
#include <cmath>

namespace korvane::test {
namespace {

class MatplotlibHeatMapEngineTest : public ::testing::Test
{
protected:
    QUuid addVariable(const char *name, QList<double> data)
    {
        return test::addVariable(appState, name, std::move(data));
    }
    /// Runs the script saving its figure to @p output.
    static void expectRuns(const QString &folder, const QString &script, const QString &output)
    {
        EXPECT_EQ(packageScriptFailure(folder, {script, QStringLiteral("--save"), output}), std::nullopt);
        EXPECT_GT(QFileInfo(QDir(folder).filePath(output)).size(), 1000);
    }

    /// The figure's snapshot, its grid made by the chart's generation and delivered later on
    /// the main thread as the chart does; none when nothing arrived.
    std::optional<exporting::MatplotlibExportOutcome<exporting::MatplotlibFigureExportSnapshot>> exportedFigure(
        const QUuid &id)
    {
        appState.heatMapGridPreparation = [this](const model::HeatMapCard &card,
                                              const QList<model::Variable> &variables,
                                              const QList<model::DerivedFunction> &, const auto &spectrogramResult,
                                              auto done) {
            QMetaObject::invokeMethod(
                &context,
                [=] { done(model::HeatMapChart::generateGridData(card, variables, std::nullopt, spectrogramResult)); },
                Qt::QueuedConnection);
        };
        std::optional<exporting::MatplotlibExportOutcome<exporting::MatplotlibFigureExportSnapshot>> snapshot;
        exporting::MatplotlibFigureSnapshotBuilder::buildFigure(
            id, appState, 1, 1, &context, [&](auto outcome) { snapshot.emplace(std::move(outcome)); });
        spinUntil([&] { return snapshot.has_value(); });
        return snapshot;
    }

    python::PythonEngine &engine = sharedPythonEngine();
    StateHarness harness;
    state::AppState &appState = harness.make(&engine);
    QObject context;
};

TEST_F(MatplotlibHeatMapEngineTest, AHeatMapWorkspaceBecomesARunnablePackage)
{
    ASSERT_TRUE(engine.isInitialized());
    // The custom surface is evaluated by the application's own analysis module.
    useRealMathLogic(engine);
    const auto restore = qScopeGuard([this] { resetFakeModule(engine); });
    QList<double> xs, ys, zs;
    for (int i = 0; i < 30; ++i) {
        for (int j = 0; j < 30; ++j) {
            xs.append(i * 0.1);
            ys.append(j * 0.1);
            zs.append(std::exp(-((i - 15) * (i - 15) + (j - 12) * (j - 12)) / 50.0));
        }
    }
    const QUuid x = addVariable("x", xs);
    const QUuid y = addVariable("y", ys);
    const QUuid z = addVariable("z", zs);
    const QUuid trackX = addVariable("track x", {0.2, 1.0, 2.5});
    const QUuid trackY = addVariable("track y", {0.5, 2.0, 1.0});

    model::HeatMapCard map(x, y, z, std::nullopt, model::HeatMapCardPurpose::scalarField);
    map.autoBinResolution = false;
    map.binsX = map.binsY = 12;
    map.showGridContours = true;
    model::HeatMapOverlaySeries track;
    track.xVariableId = trackX;
    track.yVariableId = trackY;
    track.label = QStringLiteral("track");
    track.showLine = track.interpolate = true;
    map.overlaySeries = {track};
    model::HeatMapFitCard gaussian;
    gaussian.sourceHeatMapCardId = map.id;
    gaussian.contourGridResolution = 64;
    gaussian.showColorbar = false;
    model::HeatMapGaussian2DFitResult gaussianResult;
    gaussianResult.fitCardId = gaussian.id;
    gaussianResult.sourceHeatMapCardId = map.id;
    gaussianResult.amplitude = 1;
    gaussianResult.x0 = 1.5;
    gaussianResult.y0 = 1.2;
    gaussianResult.sigmaX = gaussianResult.sigmaY = 0.5;
    model::HeatMapCustomFitCard custom;
    custom.sourceHeatMapCardId = map.id;
    custom.contourGridResolution = 64;
    custom.showSurface = false;
    model::HeatMapCustomFitResult customResult;
    customResult.fitCardId = custom.id;
    customResult.sourceHeatMapCardId = map.id;
    customResult.formula = QStringLiteral("amp*exp(-((x-x0)**2+(y-y0)**2)/2)");
    customResult.paramNames = {QStringLiteral("amp"), QStringLiteral("x0"), QStringLiteral("y0")};
    customResult.paramValues = {1, 1.5, 1.2};

    appState.heatMapCards.set({map});
    appState.heatMapFitCards.set({gaussian});
    appState.heatMapCustomFitCards.set({custom});
    appState.heatMapGaussianFitResults.edit([&](auto &results) { results.insert(gaussian.id, gaussianResult); });
    appState.heatMapCustomResults.edit([&](auto &results) { results.insert(custom.id, customResult); });
    const QUuid id = harness.figures.addFigure(QStringLiteral("Peak map"), {}).id;
    appState.analysisWorkspaceModes.edit([&](auto &modes) { modes.insert(id, model::AnalysisWorkspaceMode::heatMap); });
    appState.ensureHeatMapWorkspace(id);
    appState.heatMapWorkspaces.edit([&](QList<model::HeatMapWorkspace> &list) {
        model::HeatMapWorkspace &workspace = list.last();
        ASSERT_EQ(workspace.id, id);
        workspace.plotRefs = {{model::HeatMapPlotRef::Kind::staticHeatMap, map.id}};
        workspace.fitCardIds = {gaussian.id};
        workspace.customFitCardIds = {custom.id};
    });
    appState.normalizeFigureLayers(id);
    const auto snapshot = exportedFigure(id);
    ASSERT_TRUE(snapshot.has_value());
    ASSERT_TRUE(snapshot->isSuccess()) << snapshot->failure().description.toStdString();
    EXPECT_EQ(snapshot->value().suggestedStem, QStringLiteral("Peak_map"));
    const auto &payload = std::get<exporting::MatplotlibStaticHeatMapSnapshot>(snapshot->value().payload);
    ASSERT_EQ(payload.fitLayers.size(), 2);
    EXPECT_EQ(payload.fitLayers[1].kind, exporting::MatplotlibHeatMapFitKind::custom);
    EXPECT_EQ(payload.fitLayers[1].z.size(), 64 * 64);
    EXPECT_EQ(payload.fitLayers[1].centers, (QList<exporting::MatplotlibHeatMapPointSnapshot> {{1.5, 1.2}}));
    EXPECT_FALSE(payload.showsHeatMap);
    ASSERT_EQ(payload.overlays.size(), 1);

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const auto written = writePackage(snapshot->value(), snapshot->value().suggestedStem, folder.path(), &engine);
    ASSERT_TRUE(written.isSuccess()) << written.failure().description.toStdString();

    expectRuns(folder.path(), QStringLiteral("Peak_map.py"), QStringLiteral("out.png"));
}

TEST_F(MatplotlibHeatMapEngineTest, LevelsMarkersAndLabelsDrawAsTheApplicationDraws)
{
    ASSERT_TRUE(engine.isInitialized());
    QList<double> xs, ys, zs;
    for (int i = 0; i < 10; ++i) {
        for (int j = 0; j < 10; ++j) {
            xs.append(i);
            ys.append(j);
            zs.append(0.25 * (i + j));
        }
    }
    model::HeatMapCard map(addVariable("x", xs), addVariable("y", ys), addVariable("z", zs), std::nullopt,
        model::HeatMapCardPurpose::scalarField);
    map.autoBinResolution = false;
    map.binsX = map.binsY = 10;
    map.showGridContours = true;
    // Matplotlib refused levels in text order with repeats, after the sheet said "Created".
    map.gridContourLevelsText = QStringLiteral("3, 1, 1");
    // Matplotlib 3.6 has no \text; \frac without its second argument parses nowhere.
    map.xAxisLabel = QStringLiteral("$T_\\text{max}$ (K)");
    map.yAxisLabel = QStringLiteral("$\\frac{1}$ per s");
    map.plotWidth = 460;
    model::HeatMapOverlaySeries peaks;
    peaks.xVariableId = addVariable("peak x", {2, 5, 7});
    peaks.yVariableId = addVariable("peak y", {3, 5, 1});
    peaks.label = QStringLiteral("peaks");
    peaks.showSymbols = true;
    peaks.showLine = false;
    peaks.symbolSize = 22.5;
    map.overlaySeries = {peaks};
    // A sigma multiple of 2^62 looped on the main thread; 64 levels at most are drawn.
    model::HeatMapFitCard gaussian;
    gaussian.sourceHeatMapCardId = map.id;
    gaussian.showSurface = gaussian.showCenter = false;
    gaussian.contourSigmaMax = qint64(1) << 62;
    model::HeatMapGaussian2DFitResult result;
    result.fitCardId = gaussian.id;
    result.sourceHeatMapCardId = map.id;
    result.amplitude = 4;
    result.x0 = result.y0 = 4.5;
    result.sigmaX = result.sigmaY = 2;
    appState.heatMapCards.set({map});
    appState.heatMapFitCards.set({gaussian});
    appState.heatMapGaussianFitResults.edit([&](auto &results) { results.insert(gaussian.id, result); });
    const QUuid id = harness.figures.addFigure(QStringLiteral("Levels"), {}).id;
    appState.analysisWorkspaceModes.edit([&](auto &modes) { modes.insert(id, model::AnalysisWorkspaceMode::heatMap); });
    appState.ensureHeatMapWorkspace(id);
    appState.heatMapWorkspaces.edit([&](QList<model::HeatMapWorkspace> &list) {
        list.last().plotRefs = {{model::HeatMapPlotRef::Kind::staticHeatMap, map.id}};
        list.last().fitCardIds = {gaussian.id};
    });
    appState.normalizeFigureLayers(id);
    const auto snapshot = exportedFigure(id);
    ASSERT_TRUE(snapshot.has_value());
    ASSERT_TRUE(snapshot->isSuccess()) << snapshot->failure().description.toStdString();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const auto written = writePackage(snapshot->value(), QStringLiteral("Levels"), folder.path(), &engine);
    ASSERT_TRUE(written.isSuccess()) << written.failure().description.toStdString();

    const model::Json facts = figureFacts(folder.path(), written.value().script);
    ASSERT_FALSE(facts.is_null());
    const model::Json &levels = facts.at("contour_levels");
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_EQ(model::fromJson<QList<double>>(levels.at(0)), (QList<double> {1, 3}));
    const QList<double> sigmaLevels = model::fromJson<QList<double>>(levels.at(1));
    EXPECT_LE(sigmaLevels.size(), 64);
    EXPECT_TRUE(std::is_sorted(sigmaLevels.cbegin(), sigmaLevels.cend()));

    const model::Json &plot = facts.at("axes").at(0);
    QStringList texts;
    for (const model::Json &text : plot.at("texts"))
        texts.append(QString::fromStdString(text.at("text").get<std::string>()));
    EXPECT_TRUE(texts.contains(QStringLiteral("$T_\\mathrm{max}$ (K)"))) << texts.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("\\frac{1} per s"))) << texts.join(QLatin1Char('|')).toStdString();

    // The markers keep their size against the plot: 22.5 of the application's 460 points.
    const QRectF box = factsBox(plot.at("box"));
    const double plotPoints = box.width() * 72 / facts.at("dpi").get<double>();
    ASSERT_EQ(plot.at("marker_sizes").size(), 1u);
    const double side = std::sqrt(plot.at("marker_sizes").at(0).at(0).get<double>());
    EXPECT_NEAR(side, 22.5 * plotPoints / 460, 0.01 * side);
}

TEST_F(MatplotlibHeatMapEngineTest, ASpectrogramThatRanExportsItsGridAsARunnablePackage)
{
    model::HeatMapCard map(
        std::nullopt, std::nullopt, std::nullopt, std::nullopt, model::HeatMapCardPurpose::spectrogram);
    map.hasRun = true;
    model::SpectrogramResult result;
    for (int t = 0; t < 20; ++t)
        result.timeCenters.append(0.05 + 0.1 * t);
    for (int f = 0; f < 8; ++f) {
        result.frequencies.append(25.0 * f);
        QList<double> row;
        for (int t = 0; t < 20; ++t)
            row.append(-60.0 + 5.0 * f + t);
        result.gridValues.append(row);
    }
    appState.heatMapCards.set({map});
    appState.spectrogramResults.edit([&](auto &results) { results.insert(map.id, result); });
    const QUuid id = harness.figures.addFigure(QStringLiteral("Chirp"), {}).id;
    appState.analysisWorkspaceModes.edit([&](auto &modes) { modes.insert(id, model::AnalysisWorkspaceMode::heatMap); });
    appState.ensureHeatMapWorkspace(id);
    appState.heatMapWorkspaces.edit([&](QList<model::HeatMapWorkspace> &list) {
        list.last().plotRefs = {{model::HeatMapPlotRef::Kind::staticHeatMap, map.id}};
    });
    appState.normalizeFigureLayers(id);

    const auto snapshot = exportedFigure(id);
    ASSERT_TRUE(snapshot.has_value());
    ASSERT_TRUE(snapshot->isSuccess()) << snapshot->failure().description.toStdString();
    const auto &payload = std::get<exporting::MatplotlibStaticHeatMapSnapshot>(snapshot->value().payload);
    ASSERT_EQ(payload.cells.size(), 20 * 8);
    // Time along x from the first centre's lower edge, frequency along y.
    EXPECT_NEAR(payload.cells.first().x, 0.05, 1e-12);
    EXPECT_NEAR(payload.cells.first().y, 0.0, 1e-12);
    EXPECT_NEAR(payload.cells.first().width, 0.1, 1e-12);
    EXPECT_NEAR(payload.cells.first().height, 25.0, 1e-12);
    EXPECT_EQ(payload.cells.first().value, -60.0);

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const auto written = writePackage(snapshot->value(), snapshot->value().suggestedStem, folder.path(), &engine);
    ASSERT_TRUE(written.isSuccess()) << written.failure().description.toStdString();
    expectRuns(folder.path(), QStringLiteral("Chirp.py"), QStringLiteral("out.png"));
}

TEST_F(MatplotlibHeatMapEngineTest, AHandMadeHeatMapWithEveryElementRuns)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    exporting::MatplotlibStaticHeatMapSnapshot map = heatMapOfFourCells();
    map.colorbarHorizontal = true;
    map.contourLevels = {1.5, 2.5};
    const auto written = writePackage({QStringLiteral("Field"), map}, QStringLiteral("Field"), folder.path(), &engine);
    ASSERT_TRUE(written.isSuccess()) << written.failure().description.toStdString();
    expectRuns(folder.path(), QStringLiteral("Field.py"), QStringLiteral("out.pdf"));
}

} // namespace
} // namespace korvane::test
