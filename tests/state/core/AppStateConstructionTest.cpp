// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/core/AppStateTestSupport.h"

#include "model/annotation/AnnotationManager.h"
#include "model/style/NamedColor.h"
#include "python/PythonEngine.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QProcessEnvironment>

using namespace korvane;
using namespace korvane::test;
using model::ChartAppearanceSettings;
using model::VariablesPanelSectionID;
using state::AppState;
using state::AppStateField;

TEST_F(AppStateTest, NewStateHoldsTheConstructionValues)
{
    EXPECT_EQ(appState.appMode(), state::AppMode::basic);
    EXPECT_EQ(appState.selectedTab(), AppState::Tab::dataImport);
    EXPECT_EQ(appState.currentSaveState(), state::SaveState::noProject());
    EXPECT_EQ(appState.collapsedVariablesPanelSections(),
        (QSet<VariablesPanelSectionID> {VariablesPanelSectionID::importedData, VariablesPanelSectionID::userData,
            VariablesPanelSectionID::derivedData, VariablesPanelSectionID::derivedFunctions,
            VariablesPanelSectionID::textCategories}));
    EXPECT_TRUE(appState.isAutosaveEnabled());
    EXPECT_FALSE(appState.hasUnsavedProjectChanges());
    EXPECT_FALSE(appState.isAssistantVisible());
    EXPECT_FALSE(appState.currentProjectURL());
    EXPECT_EQ(appState.xminProgress(), QString());
    EXPECT_FALSE(appState.errorMessage());
    for (const qint64 counter : {appState.dataVersion(), appState.variablesRevision(),
             appState.derivedFunctionsRevision(), appState.analysisResultsRevision(),
             appState.analysisCardsRenderVersion(), appState.histogramBinnedDataVersion()})
        EXPECT_EQ(counter, 0);
    EXPECT_EQ(appState.remoteImportSettings().remotePath, QStringLiteral("/"));
    EXPECT_EQ(appState.remoteImportSettings().selectedProtocol, io::RemoteImportProtocol::sftp);
    EXPECT_EQ(appState.remoteImportSettings().authMode, io::RemoteAuthMode::password);
    EXPECT_EQ(appState.importSheet().arrivalSequence, 0);
    EXPECT_FALSE(appState.importSheet().scopeGeneration.isNull());
    EXPECT_EQ(appState.annotationManager().maxUndoDepth, 30);

    // The tokens are fresh and distinct.
    const QSet<QUuid> tokens {appState.askAILauncherFocusToken(), appState.assistantFocusToken(),
        appState.figureAxisResetToken(), appState.figureTileToken(), appState.metalCacheScopeID};
    EXPECT_EQ(tokens.size(), 5);
    EXPECT_FALSE(tokens.contains(QUuid()));
}

TEST_F(AppStateTest, NewStateHasOneActiveHeatMapWorkspaceWithTheDefaultPanel)
{
    ASSERT_EQ(appState.heatMapWorkspaces().size(), 1);
    const model::HeatMapWorkspace &workspace = appState.heatMapWorkspaces().first();
    EXPECT_EQ(workspace.name, QStringLiteral("Heatmaps 1"));
    EXPECT_EQ(appState.activeHeatMapWorkspaceId(), workspace.id);
    EXPECT_TRUE(workspace.plotRefs.isEmpty());
    EXPECT_FALSE(workspace.activePlotRef);
    EXPECT_EQ(
        appState.heatMapPanelLayouts().value(workspace.id), (model::FigurePanelLayout {40, 80, 1200, 780, 1, false}));
    EXPECT_EQ(appState.nextHeatMapZIndex, 2.0);
}

TEST_F(AppStateTest, PageAppearancesShareTheStyleAndKeepTheirOwnAxes)
{
    struct Row
    {
        const ChartAppearanceSettings &settings;
        const char *x;
        const char *y;
        double xMin, xMax, yMin, yMax;
    };
    const Row rows[] = {
        {appState.figureUI(), "x", "y", 0, 100, 0, 100},
        {appState.xyPlotUI(), "x", "y", 0, 100, 0, 100},
        {appState.histogramUI(), "x", "Density", 0, 100, 0, 100},
        {appState.analysisUI(), "x", "P(x)", -5, 1, -10, 0},
        {appState.cdfUI(), "x", "P(X ≥ x)", -5, 1, -5, 0},
        {appState.esScalingUI(), "s", "E", -6, 0, -6, 0},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.y);
        const ChartAppearanceSettings &s = row.settings;
        EXPECT_EQ(s.xAxisLabel, QString::fromUtf8(row.x));
        EXPECT_EQ(s.yAxisLabel, QString::fromUtf8(row.y));
        EXPECT_EQ(std::tuple(s.xMin, s.xMax, s.yMin, s.yMax), std::tuple(row.xMin, row.xMax, row.yMin, row.yMax));
        EXPECT_EQ(std::tuple(s.xAxisLabelFontSize, s.yAxisLabelFontSize, s.tickLabelFontSize, s.legendFontSize),
            std::tuple(12.0, 12.0, 8.0, 12.0));
        EXPECT_EQ(s.tickLabelColorData, model::namedColor(model::NamedColor::primary));
        EXPECT_EQ(s.borderColorData, model::namedColor(model::NamedColor::primary));
        EXPECT_EQ(s.tickColorData, model::namedColor(model::NamedColor::primary));
        EXPECT_EQ(s.minorTickColorData, model::namedColor(model::NamedColor::secondary));
        EXPECT_EQ(s.plotBackgroundColorData, model::namedColor(model::NamedColor::clear));
        EXPECT_EQ(
            std::tuple(s.xAxisLabelRotation, s.yAxisLabelRotation, s.yAxisLabelRightRotation, s.tickLabelRotation),
            std::tuple(0.0, -90.0, -90.0, 0.0));
        EXPECT_EQ(s.fontName, QStringLiteral("Helvetica"));
        EXPECT_FALSE(s.isBold || s.isItalic || s.legendInside || s.plotAspectLocked || s.xLogScale || s.yLogScale);
        EXPECT_TRUE(s.showGridX && s.showGridY && s.showTicksX && s.showTicksY && s.ticksInside && s.showLegend
            && s.showBorder && s.autoAxisRange && s.useActiveRendering);
        EXPECT_EQ(std::tuple(s.tickLength, s.xTickCount, s.yTickCount), std::tuple(8.0, 6, 6));
        EXPECT_EQ(s.legendPosition, QStringLiteral("Top"));
        EXPECT_FALSE(s.legendFractionX || s.legendFractionY);
        EXPECT_EQ(
            std::tuple(s.borderThickness, s.tickThickness, s.minorTickCount, s.minorTickLength, s.minorTickThickness),
            std::tuple(0.75, 0.75, 4, 4.0, 0.75));
        EXPECT_EQ(std::tuple(s.plotWidth, s.plotHeight), std::tuple(640.0, 480.0));
    }
}

TEST(AppStateConstruction, TheActiveFiguresAppearanceBecomesTheFigureAppearanceAndLendsItsStyle)
{
    StateHarness harness;
    ChartAppearanceSettings stored;
    stored.xAxisLabel = QStringLiteral("time");
    stored.fontName = QStringLiteral("Courier");
    stored.xTickCount = 3;
    stored.showLegend = false;
    stored.tickColorData = model::namedColor(model::NamedColor::red);
    harness.figures.persistUI(stored);

    AppState &state = harness.make();

    EXPECT_EQ(state.figureUI(), stored);
    for (const ChartAppearanceSettings *page : {&state.xyPlotUI(), &state.cdfUI(), &state.histogramUI()}) {
        EXPECT_EQ(page->fontName, QStringLiteral("Courier"));
        EXPECT_EQ(page->xTickCount, 3);
        EXPECT_FALSE(page->showLegend);
        EXPECT_EQ(page->tickColorData, model::namedColor(model::NamedColor::red));
        EXPECT_EQ(page->xAxisLabel, QStringLiteral("x"));
    }
    EXPECT_EQ(state.cdfUI().yAxisLabel, QStringLiteral("P(X ≥ x)"));
    EXPECT_EQ(state.cdfUI().yMin, -5.0);
}

TEST(AppStateConstruction, PinnedFlagIsReadAndWrittenBackOnlyWhenTrue)
{
    {
        StateHarness harness;
        AppState &state = harness.make();
        EXPECT_FALSE(state.isAssistantPinned());
        EXPECT_FALSE(harness.presentationDefaults.contains(QStringLiteral("Korvane.assistantPinned.v1")));
    }
    {
        StateHarness harness;
        // Stored as text, so the state's own write (a Bool) can be told apart.
        harness.presentationDefaults.setValue(QStringLiteral("Korvane.assistantPinned.v1"), QStringLiteral("true"));
        AppState &state = harness.make();
        EXPECT_TRUE(state.isAssistantPinned());
        EXPECT_EQ(harness.presentationDefaults.value(QStringLiteral("Korvane.assistantPinned.v1")), QVariant(true));
    }
}

TEST(AppStateConstruction, FirstLaunchReadsNoReferenceAndStoresTheNoneForm)
{
    StateHarness harness;
    AppState &state = harness.make();

    EXPECT_EQ(state.lastActiveProjectReference(), state::LastActiveProjectReference());
    EXPECT_EQ(harness.recoveryDefaults.value(QStringLiteral("Korvane.lastActiveProjectReference.v1")).toByteArray(),
        QByteArray(R"({"none":{}})"));
}

TEST(AppStateConstruction, StoredReferenceIsReadAndUnreadableOnesCountAsNone)
{
    const std::pair<QVariant, state::LastActiveProjectReference> cases[] = {
        {QByteArray(R"({"anonymousRecovery":{"path":"/tmp/a.vorn"}})"),
            {state::LastActiveProjectReference::AnonymousRecovery {QStringLiteral("/tmp/a.vorn")}}},
        {QByteArray(R"({"none":{},"userFile":{"path":"/a"}})"), {}},
        {QByteArray(R"({"userFile":{"bookmarkData":"AAE="}})"), {}},
        {QByteArray("not json"), {}},
        // Text is not the stored form, even when it reads as JSON.
        {QStringLiteral(R"({"anonymousRecovery":{"path":"/tmp/a.vorn"}})"), {}},
    };
    for (const auto &[stored, expected] : cases) {
        SCOPED_TRACE(stored.toString().toStdString());
        StateHarness harness;
        harness.recoveryDefaults.setValue(QStringLiteral("Korvane.lastActiveProjectReference.v1"), stored);
        EXPECT_EQ(harness.make().lastActiveProjectReference(), expected);
    }
}

TEST(AppStateConstruction, PythonWarmUpIsSkippedForTestHosts)
{
    const auto environment = [](bool withConfiguration) {
        QProcessEnvironment made;
        made.insert(QStringLiteral("PATH"), QStringLiteral("/usr/bin"));
        if (withConfiguration)
            made.insert(QStringLiteral("XCTestConfigurationFilePath"), QString());
        return made;
    };
    struct Case
    {
        bool configuration;
        QStringList bundles;
        bool warmUp;
    };
    const Case cases[] = {
        {false, {}, true},
        {false, {QStringLiteral("/usr/bin/korvane")}, true},
        {true, {QStringLiteral("/usr/bin/korvane")}, false},
        {false, {QStringLiteral("/usr/bin/korvane"), QStringLiteral("/tmp/KorvaneTests.xctest")}, false},
        {false, {QStringLiteral("/tmp/KorvaneTests.XCTEST")}, true},
        {false, {QStringLiteral("/tmp/KorvaneTests.xctest/Contents")}, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.bundles.join(u',').toStdString());
        EXPECT_EQ(AppState::shouldWarmUpPython(environment(c.configuration), c.bundles), c.warmUp);
    }
}

TEST(AppStateConstruction, OurOwnTestProgramsAreTestHosts)
{
    QProcessEnvironment marked;
    marked.insert(QStringLiteral("KORVANE_TEST_HOST"), QString());
    EXPECT_FALSE(AppState::shouldWarmUpPython(marked, {QStringLiteral("/usr/bin/korvane")}));
    // Every test program sets it before it starts (tests/common/TestMain.cpp).
    EXPECT_FALSE(AppState::shouldWarmUpPythonByDefault());
}

TEST(AppStateConstruction, WithoutWarmUpTheEngineIsNotStarted)
{
    python::PythonEngine engine;
    StateHarness harness;
    harness.make(&engine, false);
    QCoreApplication::processEvents();
    EXPECT_FALSE(engine.isStartupFinished());
}

TEST_F(AppStateTest, FigureWithoutStoredModeIsInXYMode)
{
    appState.analysisWorkspaceModes.set({{QUuid::createUuid(), model::AnalysisWorkspaceMode::plot3D}});
    EXPECT_EQ(appState.analysisWorkspaceMode(QUuid::createUuid()), model::AnalysisWorkspaceMode::xy);
}

TEST_F(AppStateTest, AssistantMembersReadTheAssistantState)
{
    const QUrl folder = QUrl::fromLocalFile(QStringLiteral("/tmp/work"));
    harness.ai.setAIWorkingFolder(folder);
    harness.ai.setLastExecutedScriptCode(QStringLiteral("print(1)"));
    EXPECT_EQ(appState.aiWorkingFolder(), folder);
    EXPECT_EQ(appState.lastExecutedScriptCode(), QStringLiteral("print(1)"));

    int told = 0;
    QObject::connect(&harness.ai, &state::AIState::isThinkingChanged, [&] { ++told; });
    appState.setIsThinking(true);
    appState.setIsThinking(true);
    EXPECT_TRUE(harness.ai.isThinking());
    EXPECT_EQ(told, 1);
}

TEST_F(AppStateTest, CatalogInputSharesTheCardLists)
{
    appState.xyPlotCards.set({model::XYPlotCard()});
    const model::FigureCatalogInput input = appState.catalogInput();
    EXPECT_EQ(input.xyPlotCards.constData(), appState.xyPlotCards().constData());
    EXPECT_EQ(input.figures, figures.figures());
}
