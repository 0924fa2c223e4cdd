// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/shell/MainWindow.h"

#include "state/core/AppStateTestSupport.h"
#include "state/persistence/ProjectAlertProvider.h"
#include "ui/shell/ContentView.h"
#include "ui/shell/titlebar/FullScreenAppBar.h"
#include "ui/shell/titlebar/TitlebarAccessoryHost.h"
#include "ui/shell/titlebar/TitlebarTrailingControls.h"
#include "ui/shell/titlebar/TopLevelPhaseTabs.h"
#include "ui/shell/titlebar/WindowTitlebarAccessories.h"
#include "ui/theme/KorvaneAppearance.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

using korvane::ui::MainWindow;

namespace {

/// The shared appearance setting every main window needs, over defaults of its own.
struct MainWindowAppearance
{
    korvane::ui::MainWindowServices services()
    {
        korvane::ui::MainWindowServices services;
        services.appearance = &setting;
        return services;
    }

    QTemporaryDir folder;
    QSettings defaults {folder.filePath(QStringLiteral("user.ini")), QSettings::IniFormat};
    korvane::ui::KorvaneAppearanceSetting setting {defaults};
};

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
    MainWindowAppearance appearance;
    MainWindow window(state, state, appearance.services());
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

    MainWindowAppearance appearance;
    MainWindow window(demo, primary, appearance.services());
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
    MainWindowAppearance appearance;
    MainWindow window(state, state, appearance.services());
    window.show();
    EXPECT_TRUE(window.close());
    EXPECT_TRUE(alerts.questions.isEmpty());
    state.projectAlerts = nullptr;
}

TEST(MainWindow, TheTopBarHoldsThePhaseTabsAndTheTrailingControlsAndCtrl2SelectsAnalyzeAndPlot)
{
    korvane::test::StateHarness harness;
    korvane::state::AppState &state = harness.make();
    MainWindowAppearance appearance;
    MainWindow window(state, state, appearance.services());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    QWidget *leading = window.contentView().topBarLeading();
    ASSERT_NE(leading, nullptr);
    auto *tabs = leading->findChild<korvane::ui::TopLevelPhaseTabs *>();
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->tab(1)->phase().title, QStringLiteral("Import & Assign"));
    EXPECT_EQ(tabs->tab(2)->phase().title, QStringLiteral("Analyze & Plot"));
    EXPECT_EQ(tabs->tab(3)->phase().title, QStringLiteral("Compose & Export"));
    ASSERT_NE(window.contentView().topBarTrailing(), nullptr);
    EXPECT_NE(
        window.contentView().topBarTrailing()->findChild<korvane::ui::SharedTitlebarTrailingControls *>(), nullptr);

    state.selectedTab.set(korvane::state::AppStateTab::dataImport);
    QTest::keyClick(&window, Qt::Key_2, Qt::ControlModifier);
    EXPECT_EQ(state.selectedTab(), korvane::state::AppStateTab::analysisWorkspace);
}

TEST(MainWindow, FullScreenSwapsTheTopBarForTheFullScreenBar)
{
    korvane::test::StateHarness harness;
    korvane::state::AppState &state = harness.make();
    MainWindowAppearance appearance;
    MainWindow window(state, state, appearance.services());
    window.show();
    korvane::ui::ContentView &content = window.contentView();

    window.showFullScreen();
    korvane::ui::FullScreenAppBar *bar = window.titlebarAccessories().fullScreenAppBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(content.fullScreenBar(), bar);
    EXPECT_TRUE(content.topBar()->isHidden());
    EXPECT_EQ(content.topBarLeading(), nullptr);
    EXPECT_NE(bar->findChild<korvane::ui::TopLevelPhaseTabs *>(), nullptr);

    window.showNormal();
    EXPECT_EQ(content.fullScreenBar(), nullptr);
    EXPECT_FALSE(content.topBar()->isHidden());
    ASSERT_NE(content.topBarLeading(), nullptr);
    EXPECT_NE(content.topBarLeading()->findChild<korvane::ui::TopLevelPhaseTabs *>(), nullptr);
}
