// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/shell/MainMenuCommands.h"

#include "state/core/AppStateTestSupport.h"

#include <QtGui/QAction>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>

using Command = korvane::ui::MainMenuCommands::Command;
using korvane::ui::MainMenuCommands;
using korvane::ui::MainWindowServices;

namespace {

struct MenuBench
{
    explicit MenuBench(MainWindowServices services = {})
        : state(harness.make())
        , commands(new MainMenuCommands(bar, state, state, std::move(services), nullptr))
    { }

    QStringList items(int menu) const
    {
        QStringList titles;
        for (const QAction *item : bar.actions().at(menu)->menu()->actions())
            titles.append(
                item->isSeparator() ? QStringLiteral("-") : item->text() + u' ' + item->shortcut().toString());
        return titles;
    }

    korvane::test::StateHarness harness;
    korvane::state::AppState &state;
    QMenuBar bar;
    MainMenuCommands *commands;
};

MainWindowServices everyService()
{
    MainWindowServices services;
    services.openSettings = [] {};
    services.checkForUpdates = [] {};
    services.showWiki = [](const QUrl &) {};
    services.beginTour = [] {};
    services.resetAll = [] {};
    services.showMainWindow = [] {};
    services.quit = [] {};
    return services;
}

} // namespace

TEST(MainMenuCommands, OffersTheCommandsWithTheirTitlesAndKeys)
{
    MenuBench bench(everyService());
    EXPECT_EQ(bench.items(0),
        (QStringList {QStringLiteral("Open Workspace... Ctrl+O"), QStringLiteral("Import Data File... Ctrl+Shift+O"),
            QStringLiteral("Save Workspace Ctrl+S"), QStringLiteral("Save Workspace As... Ctrl+Shift+S"),
            QStringLiteral("-"), QStringLiteral("Reset All Data Ctrl+Shift+R"), QStringLiteral("-"),
            QStringLiteral("Settings... Ctrl+,"), QStringLiteral("-"), QStringLiteral("Quit Ctrl+Q")}));
    EXPECT_EQ(bench.items(1),
        (QStringList {QStringLiteral("Show Main Window "), QStringLiteral("-"), QStringLiteral("AI Assistant Ctrl+L"),
            QStringLiteral("Wiki ")}));
    EXPECT_EQ(bench.items(2),
        (QStringList {QStringLiteral("Take the Korvane Tour "), QStringLiteral("Check for Updates... ")}));
}

TEST(MainMenuCommands, LeavesOutTheUpdateCheckAndDisablesServicesThisBuildLacks)
{
    MenuBench bench;
    EXPECT_EQ(bench.commands->action(Command::checkForUpdates), nullptr);
    for (Command command : {Command::resetAllData, Command::settings, Command::wiki, Command::takeTour})
        EXPECT_FALSE(bench.commands->action(command)->isEnabled()) << int(command);
    EXPECT_TRUE(bench.commands->action(Command::openWorkspace)->isEnabled());
}

TEST(MainMenuCommands, TheTourGuardDisablesTheWorkspaceItems)
{
    struct Case
    {
        MainMenuCommands::TourGuard guard;
        bool workspaceItems;
        bool assistant;
    };
    const Case cases[] = {
        {{}, true, true},
        {{.hasActiveStep = true}, false, false},
        {{.hasActiveStep = true, .isAgentDraftStep = true}, false, true},
        {{.isDemoWorkspaceActive = true}, false, true},
    };
    MenuBench bench(everyService());
    for (const Case &c : cases) {
        bench.commands->applyTourGuard(c.guard);
        for (Command command : {Command::openWorkspace, Command::importDataFile, Command::saveWorkspace,
                 Command::saveWorkspaceAs, Command::resetAllData, Command::wiki, Command::takeTour})
            EXPECT_EQ(bench.commands->action(command)->isEnabled(), c.workspaceItems) << int(command);
        EXPECT_EQ(bench.commands->action(Command::aiAssistant)->isEnabled(), c.assistant);
        for (Command command : {Command::settings, Command::showMainWindow, Command::checkForUpdates})
            EXPECT_TRUE(bench.commands->action(command)->isEnabled()) << int(command);
    }
}

TEST(MainMenuCommands, ResetOnlyAsksAndACancelledImportChangesNothing)
{
    MenuBench bench(everyService());
    bench.state.selectedTab.set(korvane::state::AppStateTab::compose);
    bench.commands->presentDataFileOpenPanel = [] { return QList<QUrl> {}; };
    bench.commands->action(Command::importDataFile)->trigger();
    EXPECT_EQ(bench.state.selectedTab(), korvane::state::AppStateTab::compose);

    bench.commands->action(Command::resetAllData)->trigger();
    EXPECT_TRUE(bench.state.isResetConfirmationPresented());
}

TEST(MainMenuCommands, AnImportFromAnotherPageSwitchesToTheImportPage)
{
    MenuBench bench(everyService());
    bench.state.selectedTab.set(korvane::state::AppStateTab::compose);
    QString openedWith;
    bench.commands->presentDataFileOpenPanel = [&bench, &openedWith] {
        openedWith = korvane::model::storedText(bench.state.selectedTab());
        return QList<QUrl> {QUrl::fromLocalFile(korvane::test::fixturePath(QStringLiteral("imports/a.csv")))};
    };
    bench.commands->action(Command::importDataFile)->trigger();
    EXPECT_EQ(openedWith, QStringLiteral("Compose"));
    EXPECT_EQ(bench.state.selectedTab(), korvane::state::AppStateTab::dataImport);
}
