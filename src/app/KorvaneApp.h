// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QUrl>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class QAction;
class QSessionManager;
class QSettings;

namespace korvane::model {
class FigureState;
}
namespace korvane::python {
class PythonEngine;
}
namespace korvane::services {
class UpdaterService;
}
namespace korvane::state {
class AccountState;
class AIState;
class AppAnalyticsSessionTracker;
class AppAnalyticsTracking;
class AppState;
} // namespace korvane::state
namespace korvane::ui {
class KorvaneAppearanceSetting;
class MainWindow;
class UpdateCheckPresenter;
class WorkspaceFilePanels;
} // namespace korvane::ui

namespace korvane::app {

class Application;
class LocalOnlyHostedAIBackend;
class SameBundleLaunchGuard;

/// Where a launch keeps its things; the defaults are the user's, tests choose their own.
struct LaunchOptions
{
    /// The folder of the single-instance lock and socket.
    QString guardDirectory;
    /// The installed copy's name (see SameBundleLaunchGuard::installKey).
    QString installKey;
    /// How long a later launch tries to reach the running instance.
    std::chrono::milliseconds forwardTimeout {std::chrono::seconds(10)};
    /// The user defaults; none: the application's own settings.
    QSettings *defaults = nullptr;
    /// Whether the Python engine starts at launch; none: unless the process is a test host.
    std::optional<bool> warmUpPython;
    /// The folder of the application's Python modules; none: found beside the application.
    std::optional<QString> pythonScriptsPath;
    /// Ends the event loop; by default the application's quit.
    std::function<void()> quitApplication;
    /// Tells the user that the launch cannot go on; by default an alert and a line on stderr.
    std::function<void(const QString &message, const QString &detail)> reportFatal;

    /// The options of a real launch of this installed copy.
    static LaunchOptions standard();
};

/// The application: the launch in its fixed order (single-instance guard first, then the
/// tracker, the state and the window), the routing of files and URLs from outside, and quitting.
class KorvaneApp : public QObject
{
    Q_OBJECT

public:
    enum class LaunchOutcome {
        /// This process is the running instance; the event loop may start.
        running,
        /// Another instance runs and took the files over; this process ends.
        forwarded,
        /// The launch cannot go on (the running instance never answered, a resource is missing).
        failed,
    };

    explicit KorvaneApp(LaunchOptions options, QObject *parent = nullptr);
    ~KorvaneApp() override;

    /// Launches with the files and URLs this process was given.
    LaunchOutcome launch(const QList<QUrl> &incoming);

    /// The user's workspace state; none before launch and in a process that forwarded.
    state::AppState *appState() const { return m_appState.get(); }
    /// The main window; none when it is closed.
    ui::MainWindow *mainWindow() const;
    SameBundleLaunchGuard *launchGuard() const { return m_guard.get(); }
    python::PythonEngine *pythonEngine() const;

    /// Brings the main window forward, making it anew (with the same workspace) when closed.
    void showMainWindow();
    /// Opens a workspace file, refuses other files, hands other URLs on (AppState::handleIncomingURL).
    void routeIncomingURL(const QUrl &url);
    /// Quits after the same question as closing the window; stays when the user cancels.
    void quit();

private:
    void makeInitialAppState(state::AppAnalyticsTracking &analytics);
    void runWindowStartTask();
    void mainWindowClosed();
    void commitDataRequested(QSessionManager &manager);

    LaunchOptions m_options;
    std::unique_ptr<SameBundleLaunchGuard> m_guard;
    std::unique_ptr<QSettings> m_ownDefaults;
    QSettings *m_defaults = nullptr;
    std::shared_ptr<state::AppAnalyticsTracking> m_analytics;
    std::unique_ptr<services::UpdaterService> m_updater;
    std::unique_ptr<ui::UpdateCheckPresenter> m_updateCheckPresenter;
    QPointer<QAction> m_checkForUpdates;
    std::unique_ptr<state::AppAnalyticsSessionTracker> m_analyticsSession;
    std::unique_ptr<ui::KorvaneAppearanceSetting> m_appearance;
    std::unique_ptr<LocalOnlyHostedAIBackend> m_backend;
    std::unique_ptr<state::AccountState> m_account;
    std::unique_ptr<state::AIState> m_ai;
    std::unique_ptr<model::FigureState> m_figure;
    std::unique_ptr<Application> m_application;
    std::unique_ptr<ui::WorkspaceFilePanels> m_filePanels;
    std::unique_ptr<state::AppState> m_appState;
    QPointer<ui::MainWindow> m_mainWindow;
};

} // namespace korvane::app
