// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "app/KorvaneApp.h"

#include "app/SameBundleLaunchGuard.h"
#include "python/PythonEngine.h"
#include "state/core/AppState.h"
#include "state/persistence/ProjectAlertProvider.h"
#include "ui/settings/AppSettingsWindowController.h"
#include "ui/shell/MainMenuCommands.h"
#include "ui/shell/MainWindow.h"

#include "common/TestSupport.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtTest/QTest>

#include <future>

using korvane::app::KorvaneApp;
using korvane::app::LaunchOptions;
using namespace std::chrono_literals;

namespace {

/// The folders and hooks of launches in a test: every launch made here is of one installed copy.
struct LaunchBench
{
    QTemporaryDir folder;
    QSettings defaults {folder.filePath(QStringLiteral("defaults.ini")), QSettings::IniFormat};
    int quits = 0;
    QStringList fatalMessages;

    LaunchOptions options()
    {
        LaunchOptions options;
        options.guardDirectory = folder.filePath(QStringLiteral("run"));
        options.installKey = QStringLiteral("copy");
        options.forwardTimeout = 5s;
        options.defaults = &defaults;
        options.warmUpPython = false;
        options.pythonScriptsPath = korvane::test::sourcePath(QStringLiteral("resources/python"));
        options.quitApplication = [this] { ++quits; };
        options.reportFatal = [this](const QString &message, const QString &) { fatalMessages.append(message); };
        return options;
    }

    /// A later launch, in a thread of its own, while this thread serves the running instance.
    KorvaneApp::LaunchOutcome launchAgain(const QList<QUrl> &urls, bool *builtState = nullptr)
    {
        LaunchOptions later = options();
        auto launched = std::async(std::launch::async, [later, urls, builtState] {
            KorvaneApp app(later);
            const KorvaneApp::LaunchOutcome outcome = app.launch(urls);
            if (builtState)
                *builtState = app.appState() != nullptr;
            return outcome;
        });
        while (launched.wait_for(10ms) != std::future_status::ready)
            QCoreApplication::processEvents();
        return launched.get();
    }
};

/// Answers the unsaved-changes alert with a chosen button and records what it was shown.
class ScriptedAlerts : public korvane::state::ProjectAlertProvider
{
public:
    bool endEditingInKeyWindow() override { return true; }
    int runModal(const korvane::state::ProjectAlert &alert) override
    {
        shown.append(alert);
        return answer;
    }

    int answer = -1;
    QList<korvane::state::ProjectAlert> shown;
};

/// Gives the workspace content worth saving, so closing asks about it.
void addContent(korvane::state::AppState &state)
{
    korvane::model::Variable variable;
    variable.name = QStringLiteral("x");
    variable.setData({1.0, 2.0});
    state.variables.set({variable});
}

} // namespace

TEST(KorvaneApp, TheFirstLaunchBuildsTheStateAndShowsTheWindow)
{
    LaunchBench bench;
    KorvaneApp app(bench.options());
    ASSERT_EQ(app.launch({}), KorvaneApp::LaunchOutcome::running);
    ASSERT_NE(app.appState(), nullptr);
    ASSERT_NE(app.mainWindow(), nullptr);
    EXPECT_TRUE(app.mainWindow()->isVisible());
    EXPECT_EQ(app.mainWindow()->windowTitle(), QStringLiteral("Korvane"));
    EXPECT_TRUE(app.launchGuard()->isPrimary());
    // Warm-up off: the engine exists but never started.
    EXPECT_FALSE(app.pythonEngine()->isStartupFinished());
}

TEST(KorvaneApp, TheMenuOpensTheSettingsWindowAtAccountAndOffersTheResetAndTheUpdateCheck)
{
    LaunchBench bench;
    KorvaneApp app(bench.options());
    ASSERT_EQ(app.launch({}), KorvaneApp::LaunchOutcome::running);
    korvane::ui::AppSettingsWindowController &settings = korvane::ui::AppSettingsWindowController::shared();
    settings.router().setSelectedSection(korvane::ui::AppSettingsSection::keyboardShortcuts);

    using Command = korvane::ui::MainMenuCommands::Command;
    korvane::ui::MainMenuCommands &menu = app.mainWindow()->menuCommands();
    ASSERT_TRUE(menu.action(Command::settings)->isEnabled());
    menu.action(Command::settings)->trigger();
    ASSERT_NE(settings.window(), nullptr);
    EXPECT_TRUE(settings.window()->isVisible());
    EXPECT_EQ(settings.router().selectedSection(), korvane::ui::AppSettingsSection::account);

    EXPECT_TRUE(menu.action(Command::resetAllData)->isEnabled());
    // This build declares no channel, so it is the direct download, which offers updates.
    ASSERT_NE(menu.action(Command::checkForUpdates), nullptr);
    EXPECT_EQ(menu.action(Command::checkForUpdates)->text(), QStringLiteral("Check for Updates..."));
}

TEST(KorvaneApp, ALaterLaunchBuildsNothingAndTheRunningOneOpensItsFiles)
{
    LaunchBench bench;
    KorvaneApp running(bench.options());
    ASSERT_EQ(running.launch({}), KorvaneApp::LaunchOutcome::running);

    bool laterBuiltState = true;
    const QUrl notes = QUrl::fromLocalFile(bench.folder.filePath(QStringLiteral("notes.txt")));
    EXPECT_EQ(bench.launchAgain({notes}, &laterBuiltState), KorvaneApp::LaunchOutcome::forwarded);
    EXPECT_FALSE(laterBuiltState);
    QTRY_COMPARE(running.appState()->errorMessage(),
        std::optional<QString>(QStringLiteral("Unsupported workspace file: notes.txt")));
}

TEST(KorvaneApp, OpensTheWorkspaceItWasGivenAndTitlesTheWindowAfterIt)
{
    LaunchBench bench;
    const QString study = bench.folder.filePath(QStringLiteral("My Study.vorn"));
    ASSERT_TRUE(QFile::copy(korvane::test::fixturePath(QStringLiteral("projects/annotations-and-charts.vorn")), study));
    KorvaneApp app(bench.options());
    ASSERT_EQ(app.launch({QUrl::fromLocalFile(study)}), KorvaneApp::LaunchOutcome::running);
    QTRY_COMPARE(app.mainWindow()->windowTitle(), QStringLiteral("My Study — Korvane"));
}

TEST(KorvaneApp, ALaterLaunchShowsTheWindowAgainAfterItWasClosed)
{
    LaunchBench bench;
    KorvaneApp app(bench.options());
    ASSERT_EQ(app.launch({}), KorvaneApp::LaunchOutcome::running);
    korvane::state::AppState *state = app.appState();
    ASSERT_TRUE(app.mainWindow()->close());
    EXPECT_EQ(bench.quits, 1);
    QTRY_VERIFY(app.mainWindow() == nullptr);

    EXPECT_EQ(bench.launchAgain({}), KorvaneApp::LaunchOutcome::forwarded);
    QTRY_VERIFY(app.mainWindow() != nullptr);
    EXPECT_TRUE(app.mainWindow()->isVisible());
    EXPECT_EQ(app.appState(), state);
}

TEST(KorvaneApp, QuitAsksTheQuestionOfClosingTheWindowAndStaysWhenCancelled)
{
    LaunchBench bench;
    KorvaneApp app(bench.options());
    ASSERT_EQ(app.launch({}), KorvaneApp::LaunchOutcome::running);
    ScriptedAlerts alerts;
    app.appState()->projectAlerts = &alerts;
    addContent(*app.appState());

    app.quit();
    ASSERT_EQ(alerts.shown.size(), 1);
    EXPECT_EQ(alerts.shown.at(0),
        (korvane::state::ProjectAlert {QStringLiteral("Do you want to save the workspace?"),
            QStringLiteral("Save changes before closing this window, or discard them and close."),
            {QStringLiteral("Save"), QStringLiteral("Discard Changes")}}));
    EXPECT_EQ(bench.quits, 0);
    EXPECT_TRUE(app.mainWindow()->isVisible());
    // The autosave waiting when the question came was written first.
    ASSERT_TRUE(app.appState()->projectAutosaveDebounceTask);
    EXPECT_FALSE(app.appState()->projectAutosaveDebounceTask->isActive());

    alerts.answer = 1; // "Discard Changes"
    app.quit();
    EXPECT_EQ(bench.quits, 1);
    app.appState()->projectAlerts = nullptr;
}

TEST(KorvaneApp, AMissingResourceEndsTheLaunchWithAMessageNamingIt)
{
    LaunchBench bench;
    LaunchOptions options = bench.options();
    options.pythonScriptsPath = bench.folder.filePath(QStringLiteral("missing"));
    KorvaneApp app(options);
    EXPECT_EQ(app.launch({}), KorvaneApp::LaunchOutcome::failed);
    EXPECT_EQ(bench.fatalMessages, QStringList {QStringLiteral("unable to find bundle named Korvane_Korvane")});
    EXPECT_EQ(app.appState(), nullptr);
    EXPECT_EQ(app.mainWindow(), nullptr);
}
