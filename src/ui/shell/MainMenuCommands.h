// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "ui/shell/MainWindowServices.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QUrl>
#include <QtGui/QKeySequence>

#include <functional>

class QAction;
class QMenuBar;
class QWidget;

namespace korvane::state {
class AppState;
}

namespace korvane::ui {

/// The main window's menus: the workspace commands in File, the windows in Window, the tour
/// and the update check in Help. The workspace items are off while the onboarding tour holds
/// the window.
class MainMenuCommands : public QObject
{
    Q_OBJECT

public:
    /// What the onboarding tour shows now.
    struct TourGuard
    {
        bool hasActiveStep = false;
        /// The active step is the one that tells the user about the assistant's shortcut.
        bool isAgentDraftStep = false;
        bool isDemoWorkspaceActive = false;

        bool holds() const { return hasActiveStep || isDemoWorkspaceActive; }
    };

    enum class Command {
        openWorkspace,
        importDataFile,
        saveWorkspace,
        saveWorkspaceAs,
        resetAllData,
        settings,
        quit,
        showMainWindow,
        aiAssistant,
        wiki,
        takeTour,
        checkForUpdates,
    };

    /// Fills @p menuBar. @p primary is the user's own workspace; @p displayed the one the
    /// window shows (the tour's demo workspace while it is open), for the assistant item.
    MainMenuCommands(QMenuBar &menuBar, state::AppState &primary, state::AppState &displayed,
        MainWindowServices services, QWidget *window);

    /// The item of @p command; none for the update check where updates are not offered.
    QAction *action(Command command) const;
    /// The keys of @p command's item (none for the items without); the title bar's key cap of
    /// the assistant shows the same.
    static QKeySequence shortcut(Command command);

    /// Switches the guarded items for the tour's current state.
    void applyTourGuard(const TourGuard &guard);

    /// The open panel of "Import Data File..."; by default the platform's (DataFileOpenPanel),
    /// for several data files and no folders. Returns nothing when cancelled.
    std::function<QList<QUrl>()> presentDataFileOpenPanel;

private:
    QAction *addItem(QWidget *menu, Command command, const QString &title);
    void triggerFileImportFromMenu();

    state::AppState &m_primary;
    state::AppState &m_displayed;
    MainWindowServices m_services;
    QPointer<QWidget> m_window;
    QMap<Command, QAction *> m_actions;
    TourGuard m_tourGuard;
};

} // namespace korvane::ui
