// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/shell/MainMenuCommands.h"

#include "state/core/AppState.h"
#include "ui/import/DataFileOpenPanel.h"

#include <QtCore/QFuture>
#include <QtGui/QAction>
#include <QtGui/QKeySequence>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>

namespace korvane::ui {

namespace {

using Command = MainMenuCommands::Command;

QKeySequence keys(QKeyCombination combination)
{
    return QKeySequence(combination);
}

} // namespace

MainMenuCommands::MainMenuCommands(QMenuBar &menuBar, state::AppState &primary, state::AppState &displayed,
    MainWindowServices services, QWidget *window)
    : QObject(&menuBar)
    , m_primary(primary)
    , m_displayed(displayed)
    , m_services(std::move(services))
    , m_window(window)
{
    presentDataFileOpenPanel = [this] { return DataFileOpenPanel(m_services.userDefaults).present(m_window); };

    // Menu titles end in three full stops, never an ellipsis character.
    QMenu *file = menuBar.addMenu(QStringLiteral("&File"));
    addItem(file, Command::openWorkspace, QStringLiteral("Open Workspace..."), keys(Qt::CTRL | Qt::Key_O));
    addItem(
        file, Command::importDataFile, QStringLiteral("Import Data File..."), keys(Qt::CTRL | Qt::SHIFT | Qt::Key_O));
    addItem(file, Command::saveWorkspace, QStringLiteral("Save Workspace"), keys(Qt::CTRL | Qt::Key_S));
    addItem(
        file, Command::saveWorkspaceAs, QStringLiteral("Save Workspace As..."), keys(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    file->addSeparator();
    addItem(file, Command::resetAllData, QStringLiteral("Reset All Data"), keys(Qt::CTRL | Qt::SHIFT | Qt::Key_R));
    // Linux has no application menu: its settings and quit items close the File menu.
    file->addSeparator();
    addItem(file, Command::settings, QStringLiteral("Settings..."), keys(Qt::CTRL | Qt::Key_Comma));
    file->addSeparator();
    addItem(file, Command::quit, QStringLiteral("Quit"), keys(Qt::CTRL | Qt::Key_Q));

    QMenu *windowMenu = menuBar.addMenu(QStringLiteral("&Window"));
    addItem(windowMenu, Command::showMainWindow, QStringLiteral("Show Main Window"), {});
    windowMenu->addSeparator();
    addItem(windowMenu, Command::aiAssistant, QStringLiteral("AI Assistant"), keys(Qt::CTRL | Qt::Key_L));
    addItem(windowMenu, Command::wiki, QStringLiteral("Wiki"), {});

    QMenu *help = menuBar.addMenu(QStringLiteral("&Help"));
    addItem(help, Command::takeTour, QStringLiteral("Take the Korvane Tour"), {});
    if (m_services.checkForUpdates)
        addItem(help, Command::checkForUpdates, QStringLiteral("Check for Updates..."), {});

    connect(action(Command::openWorkspace), &QAction::triggered, this, [this] { m_primary.triggerProjectImport(); });
    connect(action(Command::importDataFile), &QAction::triggered, this, [this] { triggerFileImportFromMenu(); });
    connect(action(Command::saveWorkspace), &QAction::triggered, this, [this] { m_primary.saveProjectFromMenu(); });
    connect(action(Command::saveWorkspaceAs), &QAction::triggered, this, [this] { m_primary.triggerProjectExport(); });
    connect(action(Command::resetAllData), &QAction::triggered, this,
        [this] { m_primary.isResetConfirmationPresented.set(true); });
    connect(action(Command::aiAssistant), &QAction::triggered, this, [this] { m_displayed.focusAssistant(); });
    const auto call = [this](Command command, const std::function<void()> &service) {
        if (service)
            connect(action(command), &QAction::triggered, this, service);
    };
    call(Command::settings, m_services.openSettings);
    call(Command::quit, m_services.quit);
    call(Command::showMainWindow, m_services.showMainWindow);
    call(Command::takeTour, m_services.beginTour);
    call(Command::checkForUpdates, m_services.checkForUpdates);
    if (m_services.showWiki)
        connect(action(Command::wiki), &QAction::triggered, this, [this] { m_services.showWiki(QUrl()); });

    applyTourGuard({});
}

QAction *MainMenuCommands::action(Command command) const
{
    return m_actions.value(command);
}

QAction *MainMenuCommands::addItem(QWidget *menu, Command command, const QString &title, const QKeySequence &shortcut)
{
    auto *item = new QAction(title, menu);
    item->setShortcut(shortcut);
    // The window's shortcuts reach the items while the menus are closed.
    item->setShortcutContext(Qt::ApplicationShortcut);
    menu->addAction(item);
    m_actions.insert(command, item);
    return item;
}

void MainMenuCommands::applyTourGuard(const TourGuard &guard)
{
    m_tourGuard = guard;
    const bool free = !guard.holds();
    for (Command command :
        {Command::openWorkspace, Command::importDataFile, Command::saveWorkspace, Command::saveWorkspaceAs})
        action(command)->setEnabled(free);
    action(Command::resetAllData)->setEnabled(free && m_services.resetAll);
    action(Command::wiki)->setEnabled(free && m_services.showWiki);
    action(Command::takeTour)->setEnabled(free && m_services.beginTour);
    action(Command::aiAssistant)->setEnabled(!guard.hasActiveStep || guard.isAgentDraftStep);
    action(Command::settings)->setEnabled(bool(m_services.openSettings));
    action(Command::showMainWindow)->setEnabled(bool(m_services.showMainWindow));
    action(Command::quit)->setEnabled(bool(m_services.quit));
}

void MainMenuCommands::triggerFileImportFromMenu()
{
    // The import returns to the page it was started from.
    const state::AppState::Tab originTab = m_primary.selectedTab();
    const QList<QUrl> urls = presentDataFileOpenPanel();
    if (urls.isEmpty())
        return;
    m_primary.importChosenFiles(urls, originTab);
}

} // namespace korvane::ui
