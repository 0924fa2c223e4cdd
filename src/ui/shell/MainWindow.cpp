// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/shell/MainWindow.h"

#include "state/core/AppState.h"
#include "ui/shell/ContentView.h"
#include "ui/shell/MainMenuCommands.h"
#include "ui/shell/WindowChrome.h"
#include "ui/shell/titlebar/FullScreenAppBar.h"
#include "ui/shell/titlebar/TitlebarAccessoryHost.h"
#include "ui/shell/titlebar/WindowFullScreenObserver.h"
#include "ui/shell/titlebar/WindowTitlebarAccessories.h"
#include "ui/theme/KorvaneAppearance.h"

#include <QtCore/QTimer>
#include <QtGui/QCloseEvent>
#include <QtGui/QScreen>
#include <QtWidgets/QMenuBar>

namespace korvane::ui {

namespace {

/// What the title bar takes from the window's services; the tour, the wiki store and the
/// account's profile are not there yet.
TitlebarEnvironment titlebarEnvironment(const MainWindowServices &services)
{
    TitlebarEnvironment environment;
    environment.openAccountSettings = services.openSettings;
    if (services.showWiki)
        environment.showWiki = [showWiki = services.showWiki] { showWiki(QUrl()); };
    environment.appearance = services.appearance;
    return environment;
}

} // namespace

MainWindow::MainWindow(
    state::AppState &displayed, state::AppState &primary, MainWindowServices services, QWidget *parent)
    : QMainWindow(parent)
    , m_displayed(displayed)
    , m_primary(primary)
    , m_contentView(new ContentView(displayed, services, this))
    , m_menuCommands(new MainMenuCommands(*menuBar(), primary, displayed, services, this))
    , m_titlebarAccessories(new WindowTitlebarAccessories(displayed, titlebarEnvironment(services),
          TitlebarSlots {
              .setLeading = [this](QWidget *widget) { m_contentView->setTopBarLeading(widget); },
              .setTrailing = [this](QWidget *widget) { m_contentView->setTopBarTrailing(widget); },
              .setFullScreenBar = [this](QWidget *widget) { m_contentView->setFullScreenBar(widget); },
          },
          this))
    , m_fullScreenObserver(new WindowFullScreenObserver(this))
{
    setObjectName(QStringLiteral("main-window"));
    setCentralWidget(m_contentView);
    new KorvaneAppAppearanceModifier(this, services.appearance);
    connect(m_fullScreenObserver, &WindowFullScreenObserver::isFullScreenChanged, m_titlebarAccessories,
        &WindowTitlebarAccessories::setFullScreen);
    m_fullScreenObserver->attach(this);
    setRequiredContentMinimumHeight(WindowChrome::minimumHeightFloor);
    resize(WindowChrome::launchSize(availableScreenArea()));
    applyTitle();
    connect(&displayed, &state::AppState::fieldChanged, this, [this](state::AppStateField field) {
        if (field == state::AppStateField::currentProjectURL)
            applyTitle();
    });
}

MainWindow::~MainWindow() = default;

void MainWindow::applyTitle()
{
    const QString title = WindowChrome::title(m_displayed.currentProjectURL());
    if (windowTitle() != title)
        setWindowTitle(title);
}

QRect MainWindow::availableScreenArea() const
{
    const QScreen *screen = this->screen();
    return screen ? screen->availableGeometry() : QRect();
}

void MainWindow::setRequiredContentMinimumHeight(double height)
{
    const QSize wanted = WindowChrome::minimumSize(height, availableScreenArea());
    if (minimumSize() != wanted)
        setMinimumSize(wanted);
}

bool MainWindow::windowShouldClose()
{
    // The tour step ends even when the close is refused afterwards.
    if (closeOnboardingTourForWindow)
        closeOnboardingTourForWindow();
    flushPendingAutosave(m_primary);
    return m_primary.confirmSaveOrDiscardUnsavedChanges(state::ProjectUnsavedChangeReason::closingWindow);
}

void MainWindow::flushPendingAutosave(state::AppState &state)
{
    QTimer *pending = state.projectAutosaveDebounceTask;
    if (!pending || !pending->isActive())
        return;
    pending->stop();
    if (!state.isAutosaveEnabled() || state.isEphemeralOnboardingWorkspace())
        return;
    // Written here and now: the off-thread autosave would not finish before the process ends.
    if (state.currentProjectURL())
        state.saveProject(*state.currentProjectURL(), std::nullopt, std::nullopt);
    else
        state.writeAnonymousAutosaveIfNeeded(std::nullopt, std::nullopt);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (!windowShouldClose()) {
        event->ignore();
        return;
    }
    event->accept();
    Q_EMIT closed();
}

} // namespace korvane::ui
