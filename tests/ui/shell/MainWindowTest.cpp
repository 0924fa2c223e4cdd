// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/shell/MainWindow.h"

#include "state/core/AppStateTestSupport.h"
#include "state/persistence/ProjectAlertProvider.h"

#include <QtTest/QSignalSpy>

using korvane::ui::MainWindow;

namespace {

/// Answers the unsaved-changes alert with a chosen button (-1: dismissed).
class AnsweringAlerts : public korvane::state::ProjectAlertProvider
{
public:
    bool endEditingInKeyWindow() override { return true; }
    int runModal(const korvane::state::ProjectAlert &alert) override
    {
        questions.append(alert.informativeText);
        return answer;
    }

    int answer = -1;
    QStringList questions;
};

} // namespace

TEST(MainWindow, TitlesItselfAfterTheWorkspaceFile)
{
    korvane::test::StateHarness harness;
    korvane::state::AppState &state = harness.make();
    MainWindow window(state, state, {});
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Korvane"));
    state.currentProjectURL.set(QUrl::fromLocalFile(QStringLiteral("/home/ann/My Study.vorn")));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("My Study — Korvane"));
    state.currentProjectURL.set(std::nullopt);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Korvane"));
    EXPECT_EQ(window.minimumWidth(), std::min(1444, window.screen()->availableGeometry().width()));
}

TEST(MainWindow, ClosingTellsTheTourThenAsksAboutTheUsersOwnWorkspace)
{
    korvane::test::StateHarness primaryHarness;
    korvane::test::StateHarness demoHarness;
    korvane::state::AppState &primary = primaryHarness.make();
    korvane::state::AppState &demo = demoHarness.make();
    AnsweringAlerts alerts;
    primary.projectAlerts = &alerts;
    primary.startProjectDirtyObservation();
    korvane::model::Variable variable;
    variable.name = QStringLiteral("x");
    primary.variables.set({variable});

    MainWindow window(demo, primary, {});
    int tourClosings = 0;
    window.closeOnboardingTourForWindow = [&tourClosings] { ++tourClosings; };
    QSignalSpy closed(&window, &MainWindow::closed);
    window.show();

    EXPECT_FALSE(window.close());
    EXPECT_EQ(tourClosings, 1);
    EXPECT_EQ(alerts.questions,
        QStringList {QStringLiteral("Save changes before closing this window, or discard them and close.")});
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(closed.size(), 0);

    alerts.answer = 1; // "Discard Changes"
    EXPECT_TRUE(window.close());
    EXPECT_EQ(tourClosings, 2);
    EXPECT_EQ(closed.size(), 1);
    primary.projectAlerts = nullptr;
}

TEST(MainWindow, AWorkspaceWithoutUnsavedChangesClosesWithoutAQuestion)
{
    korvane::test::StateHarness harness;
    korvane::state::AppState &state = harness.make();
    AnsweringAlerts alerts;
    state.projectAlerts = &alerts;
    MainWindow window(state, state, {});
    window.show();
    EXPECT_TRUE(window.close());
    EXPECT_TRUE(alerts.questions.isEmpty());
    state.projectAlerts = nullptr;
}
