// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "../persistence/PersistenceTestSupport.h"

#include "model/figure/FigureState.h"
#include "state/assistant/AIState.h"
#include "state/core/AppStateSettings.h"

using namespace korvane;
using namespace korvane::test;
using state::SaveState;

class WorkspaceResetTest : public PersistenceTest
{
protected:
    /// A workspace with content, a file, a running task and an error, left unsaved.
    void fill()
    {
        appState.variables.set({variable("x")});
        appState.xyPlotCards.set({model::XYPlotCard()});
        appState.cdfFitResults.set({{QUuid::createUuid(), model::CDFFitResult()}});
        appState.addHeatMapWorkspace(QStringLiteral("Second"));
        appState.nextHeatMapZIndex = 7.0;
        appState.addFigure(QStringLiteral("Another"));
        appState.appMode.set(state::AppMode::advanced);
        appState.selectedTab.set(state::AppStateTab::xyPlot);
        appState.errorMessage.set(QStringLiteral("old"));
        appState.isLoading.set(true);
        appState.currentTask.set(python::PythonCall([this] { ++cancellations; }));
        appState.currentProjectURL.set(url(QStringLiteral("work.vorn")));
        appState.lastActiveProjectReference.set(
            state::LastActiveProjectReference {state::LastActiveProjectReference::AnonymousRecovery {path("a")}});
        appState.isAssistantVisible.set(true);
        appState.markProjectUnsaved();
    }

    int cancellations = 0;
};

TEST_F(WorkspaceResetTest, LeavesAnEmptySavedWorkspaceWithoutAProject)
{
    appState.startProjectDirtyObservation();
    fill();
    ASSERT_TRUE(appState.hasUnsavedProjectChanges());
    const QUuid workspaceBefore = appState.activeHeatMapWorkspaceId();
    const qint64 dataVersion = appState.dataVersion();

    appState.resetAll();

    EXPECT_TRUE(appState.variables().isEmpty());
    EXPECT_TRUE(appState.xyPlotCards().isEmpty());
    EXPECT_TRUE(appState.cdfFitResults().isEmpty());
    ASSERT_EQ(appState.figures().size(), 1);
    EXPECT_EQ(appState.figures()[0].name, QStringLiteral("Figure 1"));
    ASSERT_EQ(appState.heatMapWorkspaces().size(), 1);
    EXPECT_EQ(appState.heatMapWorkspaces()[0].name, QStringLiteral("Heatmaps 1"));
    EXPECT_NE(appState.activeHeatMapWorkspaceId(), workspaceBefore);
    EXPECT_EQ(appState.activeHeatMapWorkspaceId(), appState.heatMapWorkspaces()[0].id);
    EXPECT_EQ(appState.appMode(), state::AppMode::basic);
    EXPECT_EQ(appState.selectedTab(), state::AppStateTab::dataImport);
    EXPECT_FALSE(appState.errorMessage());
    EXPECT_FALSE(appState.isLoading());
    EXPECT_EQ(cancellations, 1);
    EXPECT_FALSE(appState.currentTask());
    EXPECT_EQ(appState.dataVersion(), dataVersion + 1);
    EXPECT_EQ(appState.cdfUI(), model::ChartAppearanceSettings());

    // No project, nothing unsaved, no autosave pending, and tracking back on.
    EXPECT_FALSE(appState.currentProjectURL());
    EXPECT_TRUE(isSaveState<SaveState::NoProject>(appState));
    EXPECT_FALSE(appState.hasUnsavedProjectChanges());
    EXPECT_FALSE(appState.projectAutosaveDebounceTask && appState.projectAutosaveDebounceTask->isActive());
    EXPECT_TRUE(appState.projectDirtyObservationIsActive);
    EXPECT_EQ(appState.lastActiveProjectReference(), state::LastActiveProjectReference());
    EXPECT_EQ(appState.loadLastActiveProjectReference(), state::LastActiveProjectReference());

    // Left as they were.
    EXPECT_TRUE(appState.isAssistantVisible());

    // A later change counts as unsaved again.
    appState.variables.set({variable("y")});
    EXPECT_TRUE(waitUntil([this] { return appState.hasUnsavedProjectChanges(); }));
}

TEST_F(WorkspaceResetTest, TrackingThatWasOffStaysOff)
{
    fill();
    appState.resetAll();
    EXPECT_FALSE(appState.projectDirtyObservationIsActive);
    EXPECT_FALSE(appState.hasUnsavedProjectChanges());
}

TEST_F(WorkspaceResetTest, ASecondResetMakesNewTokensAndWorkspace)
{
    appState.resetAll();
    const QUuid workspace = appState.activeHeatMapWorkspaceId();
    const QUuid axisToken = appState.figureAxisResetToken();
    const QUuid tileToken = appState.figureTileToken();
    const qint64 dataVersion = appState.dataVersion();

    appState.resetAll();

    EXPECT_NE(appState.activeHeatMapWorkspaceId(), workspace);
    EXPECT_NE(appState.figureAxisResetToken(), axisToken);
    EXPECT_NE(appState.figureTileToken(), tileToken);
    EXPECT_EQ(appState.dataVersion(), dataVersion + 1);
    EXPECT_EQ(appState.heatMapWorkspaces().size(), 1);
    // The one panel is laid out afresh at 1, and the next raised panel goes above it.
    ASSERT_EQ(appState.heatMapPanelLayouts().size(), 1);
    EXPECT_EQ(appState.heatMapPanelLayouts().first().zIndex, 1.0);
    EXPECT_EQ(appState.nextHeatMapZIndex, 2.0);
}
