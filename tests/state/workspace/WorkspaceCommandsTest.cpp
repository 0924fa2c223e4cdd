// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "../core/AppStateTestSupport.h"

#include "model/plot3d/Plot3DFitCard.h"
#include "model/plot3d/Plot3DScatterCard.h"
#include "state/assistant/AIState.h"

using namespace korvane;
using namespace korvane::test;

class WorkspaceCommandsTest : public AppStateTest
{
};

TEST_F(WorkspaceCommandsTest, TheLoadClearsDropTransientStateAndTheResultsNotKeptInDocuments)
{
    const QUuid card = QUuid::createUuid();
    int cancellations = 0;
    appState.currentTask.set(python::PythonCall([&] { ++cancellations; }));
    appState.setIsThinking(true);
    appState.selectedComposePanelId.set(QUuid::createUuid());
    appState.cdfFitResults.set({{card, model::CDFFitResult()}});
    appState.heatMapContourStatus.set({{card, QStringLiteral("running")}});
    appState.fittingPSDCardIds.set({card});
    appState.aucResults.set({{card, model::AUCResult()}});
    appState.xminDiagnosticResults.set({{card, model::XminTestResult()}});
    appState.fssCollapseResults.set({{card, model::FSSCollapseResult()}});
    appState.variables.set({variable("kept")});
    const qint64 dataVersion = appState.dataVersion();

    appState.clearProjectScopedTransientStateForLoad();
    appState.clearNonPersistedAnalysisResultsForLoad();

    EXPECT_EQ(cancellations, 1);
    EXPECT_FALSE(appState.currentTask());
    EXPECT_FALSE(appState.isThinking());
    EXPECT_FALSE(appState.selectedComposePanelId());
    EXPECT_TRUE(appState.cdfFitResults().isEmpty());
    EXPECT_TRUE(appState.heatMapContourStatus().isEmpty());
    EXPECT_TRUE(appState.fittingPSDCardIds().isEmpty());
    // The document replaces these; data and the data version are the load's business.
    EXPECT_EQ(appState.aucResults().size(), 1);
    EXPECT_EQ(appState.xminDiagnosticResults().size(), 1);
    EXPECT_EQ(appState.fssCollapseResults().size(), 1);
    EXPECT_EQ(appState.variables().size(), 1);
    EXPECT_EQ(appState.dataVersion(), dataVersion);
}

TEST_F(WorkspaceCommandsTest, FocusingTheAssistantRenewsItsTokenAndOpensItsWindowUnlessPinned)
{
    int windowRequests = 0;
    QObject context;
    QObject::connect(&appState, &state::AppState::assistantWindowRequested, &context, [&] { ++windowRequests; });

    for (const bool pinned : {false, true}) {
        appState.isAssistantPinned.set(pinned);
        appState.isAssistantVisible.set(false);
        const QUuid token = appState.assistantFocusToken();
        appState.focusAssistant();
        EXPECT_TRUE(appState.isAssistantVisible()) << pinned;
        EXPECT_NE(appState.assistantFocusToken(), token) << pinned;
    }
    EXPECT_EQ(windowRequests, 1);
}

TEST_F(WorkspaceCommandsTest, ASelectionBelongsToTheSceneOfItsCard)
{
    using Kind = model::Plot3DSelection::Kind;
    const QUuid scene = QUuid::createUuid();
    model::Plot3DScatterCard scatter;
    scatter.sourcePlot3DCardId = scene;
    model::Plot3DFitCard orphan;
    appState.plot3DScatterCards.set({scatter});
    appState.plot3DFitCards.set({orphan});

    struct Case
    {
        const char *what;
        std::optional<model::Plot3DSelection> selection;
        std::optional<QUuid> expected;
    };
    const QList<Case> cases = {
        {"none", std::nullopt, std::nullopt},
        {"scene", model::Plot3DSelection {Kind::scene, scene}, scene},
        {"base surface", model::Plot3DSelection {Kind::baseSurface, scene}, scene},
        {"scatter", model::Plot3DSelection {Kind::scatter, scatter.id}, scene},
        {"fit of no scene", model::Plot3DSelection {Kind::fit, orphan.id}, std::nullopt},
        {"deleted fit", model::Plot3DSelection {Kind::fit, QUuid::createUuid()}, std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(appState.selectedPlot3DSelectionSourceId(c.selection), c.expected) << c.what;
}
