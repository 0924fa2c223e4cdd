// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "app/KorvaneApp.h"

#include "app/Application.h"
#include "app/LocalOnlyHostedAIBackend.h"
#include "app/SameBundleLaunchGuard.h"
#include "model/figure/FigureState.h"
#include "python/PythonEngine.h"
#include "python/PythonRuntime.h"
#include "render/heatmap/HeatMapChart.h"
#include "services/analytics/AppAnalyticsRuntime.h"
#include "services/updates/UpdateFeed.h"
#include "services/updates/UpdaterService.h"
#include "state/account/AccountState.h"
#include "state/analytics/AppAnalyticsSessionTracker.h"
#include "state/analytics/AppAnalyticsTracking.h"
#include "state/assistant/AIState.h"
#include "state/core/AppState.h"
#include "ui/settings/AppSettingsWindowController.h"
#include "ui/settings/CheckForUpdatesCommand.h"
#include "ui/shell/KorvaneMenuBarPruner.h"
#include "ui/shell/MainWindow.h"
#include "ui/shell/WorkspaceFilePanels.h"
#include "ui/theme/KorvaneAppearance.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QProcessEnvironment>
#include <QtCore/QSettings>
#include <QtGui/QAction>
#include <QtGui/QSessionManager>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QMessageBox>

#include <cstdio>

namespace korvane::app {

namespace {

/// Where the hosted backend sends a finished sign-in back to.
const QUrl accountDeepLinkBase {QStringLiteral("korvane://auth-callback")};

/// The build's declarations (the distribution channel), as an information dictionary.
QVariantMap applicationInfoDictionary()
{
    QVariantMap info;
    const QString channel = QStringLiteral(KORVANE_DISTRIBUTION_CHANNEL);
    if (!channel.isEmpty())
        info.insert(QString::fromLatin1(state::distributionChannelInfoKey), channel);
    info.insert(QStringLiteral("CFBundleShortVersionString"), QStringLiteral(KORVANE_VERSION));
    return info;
}

} // namespace

LaunchOptions LaunchOptions::standard()
{
    LaunchOptions options;
    options.guardDirectory = SameBundleLaunchGuard::defaultDirectory();
    options.installKey = SameBundleLaunchGuard::installKey(QCoreApplication::applicationDirPath());
    return options;
}

KorvaneApp::KorvaneApp(LaunchOptions options, QObject *parent)
    : QObject(parent)
    , m_options(std::move(options))
{
    if (!m_options.quitApplication) {
        m_options.quitApplication = [] {
            QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
        };
    }
    if (!m_options.reportFatal) {
        m_options.reportFatal = [](const QString &message, const QString &detail) {
            std::fprintf(stderr, "korvane: %s\n%s\n", qPrintable(message), qPrintable(detail));
            QMessageBox alert(QMessageBox::Critical, QStringLiteral("Korvane"), message, QMessageBox::Ok);
            alert.setInformativeText(detail);
            alert.exec();
        };
    }
}

KorvaneApp::~KorvaneApp()
{
    // The windows show the state and use the services; they go first.
    delete m_mainWindow;
    if (m_appState) {
        delete ui::AppSettingsWindowController::shared().window();
        ui::AppSettingsWindowController::shared().setServices({});
    }
}

KorvaneApp::LaunchOutcome KorvaneApp::launch(const QList<QUrl> &incoming)
{
    // Before anything else: a later launch only hands its files over and builds nothing.
    m_guard = std::make_unique<SameBundleLaunchGuard>(m_options.guardDirectory, m_options.installKey);
    switch (m_guard->claimOrForward(incoming, m_options.forwardTimeout)) {
    case SameBundleLaunchGuard::Outcome::forwarded:
        return LaunchOutcome::forwarded;
    case SameBundleLaunchGuard::Outcome::failed:
        m_options.reportFatal(QStringLiteral("Korvane is already running but does not answer."),
            QStringLiteral("Quit the running Korvane, then open the files again."));
        return LaunchOutcome::failed;
    case SameBundleLaunchGuard::Outcome::primary:
        break;
    }

    if (!m_options.pythonScriptsPath)
        m_options.pythonScriptsPath = python::appPythonScriptsPath(QDir::currentPath());
    if (!m_options.pythonScriptsPath || !QFileInfo(*m_options.pythonScriptsPath).isDir()) {
        m_options.reportFatal(QStringLiteral("unable to find bundle named Korvane_Korvane"),
            QStringLiteral("Korvane's Python modules (the folder \"python\" of its resources) are missing. "
                           "Reinstall Korvane."));
        return LaunchOutcome::failed;
    }

    if (m_options.defaults) {
        m_defaults = m_options.defaults;
    } else {
        m_ownDefaults = std::make_unique<QSettings>();
        m_defaults = m_ownDefaults.get();
    }
    const state::DistributionChannel channel
        = state::resolveDistributionChannel(applicationInfoDictionary(), state::DistributionChannel::direct);
    m_analytics = services::makeAnalyticsTracker(
        QProcessEnvironment::systemEnvironment(), applicationInfoDictionary(), channel);
    // The update service only checks; the menu item and the settings window share it.
    m_updater = std::make_unique<services::UpdaterService>(
        channel, *m_defaults, services::configuredUpdateFeedURL(), QStringLiteral(KORVANE_VERSION));
    m_updateCheckPresenter = std::make_unique<ui::UpdateCheckPresenter>(*m_updater);
    m_checkForUpdates = ui::makeCheckForUpdatesAction(*m_updater, this);
    m_analyticsSession = std::make_unique<state::AppAnalyticsSessionTracker>(*m_analytics);
    makeInitialAppState(*m_analytics);
    m_appearance = std::make_unique<ui::KorvaneAppearanceSetting>(*m_defaults);
    ui::AppSettingsWindowController::shared().setServices(ui::AppSettingsServices {
        .appearance = m_appearance.get(),
        .userDefaults = m_defaults,
        .updaterService = m_updater->isAvailable() ? m_updater.get() : nullptr,
        .channel = channel,
    });

    connect(m_guard.get(), &SameBundleLaunchGuard::activationRequested, this, [this](const QList<QUrl> &urls) {
        showMainWindow();
        for (const QUrl &url : urls)
            routeIncomingURL(url);
    });
    if (auto *application = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        connect(application, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
            if (state == Qt::ApplicationActive) {
                ui::KorvaneMenuBarPruner::pruneWithRetries(
                    [window = m_mainWindow] { return window ? window->menuBar() : nullptr; });
                m_analyticsSession->appDidBecomeActive();
            } else {
                m_analyticsSession->appDidLeaveActive();
            }
        });
        connect(application, &QGuiApplication::commitDataRequest, this, &KorvaneApp::commitDataRequested);
    }

    showMainWindow();
    for (const QUrl &url : incoming)
        routeIncomingURL(url);
    return LaunchOutcome::running;
}

void KorvaneApp::makeInitialAppState(state::AppAnalyticsTracking &analytics)
{
    m_backend = std::make_unique<LocalOnlyHostedAIBackend>();
    m_account = std::make_unique<state::AccountState>(*m_backend, accountDeepLinkBase);
    m_ai = std::make_unique<state::AIState>();
    m_figure = std::make_unique<model::FigureState>();
    python::PythonEngineSettings engineSettings;
    engineSettings.scriptsPath = m_options.pythonScriptsPath;
    // The application warms the engine up; the state is only handed it.
    m_application = std::make_unique<Application>(
        m_options.warmUpPython.value_or(state::AppState::shouldWarmUpPythonByDefault()), engineSettings);
    m_filePanels = std::make_unique<ui::WorkspaceFilePanels>();
    m_appState = std::make_unique<state::AppState>(
        state::AppStateServices {
            .account = m_account.get(),
            .ai = m_ai.get(),
            .figure = m_figure.get(),
            .analytics = &analytics,
            .assistantPresentationDefaults = m_defaults,
            .projectRecoveryDefaults = m_defaults,
            .pythonEngine = &m_application->pythonEngine(),
        },
        false);
    m_appState->projectFilePanels = m_filePanels.get();
    m_appState->projectAlerts = m_filePanels.get();
    state::AppState *appState = m_appState.get();
    m_appState->heatMapGridPreparation
        = [appState](const model::HeatMapCard &card, const QList<model::Variable> &variables,
              const QList<model::DerivedFunction> &derivedFunctions,
              const std::optional<model::SpectrogramResult> &spectrogramResult,
              std::function<void(model::HeatMapData)> done) {
              render::HeatMapChart::prepareGridData(
                  card, variables, derivedFunctions, spectrogramResult, appState, std::move(done));
          };
}

python::PythonEngine *KorvaneApp::pythonEngine() const
{
    return m_application ? &m_application->pythonEngine() : nullptr;
}

ui::MainWindow *KorvaneApp::mainWindow() const
{
    return m_mainWindow;
}

void KorvaneApp::showMainWindow()
{
    if (!m_appState)
        return;
    if (!m_mainWindow) {
        ui::MainWindowServices services;
        services.showMainWindow = [this] { showMainWindow(); };
        services.quit = [this] { quit(); };
        services.openSettings
            = [this] { ui::AppSettingsWindowController::shared().show(*m_appState, ui::AppSettingsSection::account); };
        if (m_updater->isAvailable())
            services.checkForUpdates = [action = m_checkForUpdates] {
                if (action)
                    action->trigger();
            };
        services.resetAll = [this] { m_appState->resetAll(); };
        services.appearance = m_appearance.get();
        services.userDefaults = m_defaults;
        m_mainWindow = new ui::MainWindow(*m_appState, *m_appState, std::move(services));
        m_mainWindow->setAttribute(Qt::WA_DeleteOnClose);
        connect(m_mainWindow, &ui::MainWindow::closed, this, &KorvaneApp::mainWindowClosed);
        m_mainWindow->show();
        runWindowStartTask();
    } else if (m_mainWindow->isMinimized()) {
        m_mainWindow->showNormal();
    } else {
        m_mainWindow->show();
    }
    m_mainWindow->raise();
    m_mainWindow->activateWindow();
}

void KorvaneApp::runWindowStartTask()
{
    ui::KorvaneMenuBarPruner::pruneWithRetries(
        [window = m_mainWindow] { return window ? window->menuBar() : nullptr; });
    m_analyticsSession->appDidBecomeActive();
    // Every launch starts with an empty workspace; these act once per state.
    m_appState->startFreshWorkspaceForLaunchIfNeeded();
    m_appState->startProjectDirtyObservation();
    m_appState->bootstrapHostedAccountOnLaunch();
}

void KorvaneApp::routeIncomingURL(const QUrl &url)
{
    if (m_appState)
        m_appState->handleIncomingURL(url);
}

void KorvaneApp::quit()
{
    if (m_mainWindow && m_mainWindow->isVisible()) {
        // The window's own close asks the question and quits when it closes.
        m_mainWindow->close();
        return;
    }
    if (m_appState)
        ui::MainWindow::flushPendingAutosave(*m_appState);
    if (!m_appState || m_appState->confirmSaveOrDiscardUnsavedChanges(state::ProjectUnsavedChangeReason::closingWindow))
        m_options.quitApplication();
}

void KorvaneApp::mainWindowClosed()
{
    m_options.quitApplication();
}

void KorvaneApp::commitDataRequested(QSessionManager &manager)
{
    if (!m_appState)
        return;
    if (!manager.allowsInteraction()) {
        ui::MainWindow::flushPendingAutosave(*m_appState);
        return;
    }
    // The same question as closing the window, with the window's own guard when it is open.
    const bool mayEnd = m_mainWindow ? m_mainWindow->windowShouldClose() : [this] {
        ui::MainWindow::flushPendingAutosave(*m_appState);
        return m_appState->confirmSaveOrDiscardUnsavedChanges(state::ProjectUnsavedChangeReason::closingWindow);
    }();
    manager.release();
    if (!mayEnd)
        manager.cancel();
}

} // namespace korvane::app
