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

} // namespace

QKeySequence MainMenuCommands::shortcut(Command command)
{
    switch (command) {
    case Command::openWorkspace:
        return QKeySequence(Qt::CTRL | Qt::Key_O);
    case Command::importDataFile:
        return QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O);
    case Command::saveWorkspace:
        return QKeySequence(Qt::CTRL | Qt::Key_S);
    case Command::saveWorkspaceAs:
        return QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S);
    case Command::resetAllData:
        return QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R);
    case Command::settings:
        return QKeySequence(Qt::CTRL | Qt::Key_Comma);
    case Command::quit:
        return QKeySequence(Qt::CTRL | Qt::Key_Q);
    case Command::aiAssistant:
        return QKeySequence(Qt::CTRL | Qt::Key_L);
    case Command::showMainWindow:
    case Command::wiki:
    case Command::takeTour:
    case Command::checkForUpdates:
        break;
    }
    return {};
}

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
    addItem(file, Command::openWorkspace, QStringLiteral("Open Workspace..."));
    addItem(file, Command::importDataFile, QStringLiteral("Import Data File..."));
    addItem(file, Command::saveWorkspace, QStringLiteral("Save Workspace"));
    addItem(file, Command::saveWorkspaceAs, QStringLiteral("Save Workspace As..."));
    file->addSeparator();
    addItem(file, Command::resetAllData, QStringLiteral("Reset All Data"));
    // Linux has no application menu: its settings and quit items close the File menu.
    file->addSeparator();
    addItem(file, Command::settings, QStringLiteral("Settings..."));
    file->addSeparator();
    addItem(file, Command::quit, QStringLiteral("Quit"));

    QMenu *windowMenu = menuBar.addMenu(QStringLiteral("&Window"));
    addItem(windowMenu, Command::showMainWindow, QStringLiteral("Show Main Window"));
    windowMenu->addSeparator();
    addItem(windowMenu, Command::aiAssistant, QStringLiteral("AI Assistant"));
    addItem(windowMenu, Command::wiki, QStringLiteral("Wiki"));

    QMenu *help = menuBar.addMenu(QStringLiteral("&Help"));
    addItem(help, Command::takeTour, QStringLiteral("Take the Korvane Tour"));
    if (m_services.checkForUpdates)
        addItem(help, Command::checkForUpdates, QStringLiteral("Check for Updates..."));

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

QAction *MainMenuCommands::addItem(QWidget *menu, Command command, const QString &title)
{
    auto *item = new QAction(title, menu);
    item->setShortcut(shortcut(command));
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
