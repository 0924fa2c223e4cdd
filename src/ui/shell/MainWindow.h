// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "ui/shell/MainWindowServices.h"

#include <QtWidgets/QMainWindow>

#include <functional>

namespace korvane::state {
class AppState;
}

namespace korvane::ui {

class ContentView;
class MainMenuCommands;
class WindowFullScreenObserver;
class WindowTitlebarAccessories;

/// The application's one main window: the content view, the menus, the title of the workspace
/// file, the minimum size and the close guard.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    /// @p displayed is the state the window shows; @p primary the user's own workspace, which
    /// the close guard asks about (they differ while the tour's demo workspace shows).
    MainWindow(
        state::AppState &displayed, state::AppState &primary, MainWindowServices services, QWidget *parent = nullptr);
    ~MainWindow() override;

    ContentView &contentView() const { return *m_contentView; }
    MainMenuCommands &menuCommands() const { return *m_menuCommands; }
    /// The phase tabs and trailing controls in the top bar, or the full-screen bar in full screen.
    WindowTitlebarAccessories &titlebarAccessories() const { return *m_titlebarAccessories; }

    /// Asks the onboarding tour to end its step (or leave its demo) because the window closes;
    /// none while the tour does not exist.
    std::function<void()> closeOnboardingTourForWindow;

    /// The close guard: tells the tour first, writes a waiting autosave, then asks to save or
    /// discard the user's unsaved work; true when the window may close.
    bool windowShouldClose();

    /// Writes a waiting autosave of @p state now, so quitting cannot lose it.
    static void flushPendingAutosave(state::AppState &state);

    /// Raises the minimum height to what the content asks for (never below 700 points).
    void setRequiredContentMinimumHeight(double height);

Q_SIGNALS:
    /// The window closed after its guard let it.
    void closed();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void applyTitle();
    QRect availableScreenArea() const;

    state::AppState &m_displayed;
    state::AppState &m_primary;
    ContentView *m_contentView;
    MainMenuCommands *m_menuCommands;
    WindowTitlebarAccessories *m_titlebarAccessories;
    WindowFullScreenObserver *m_fullScreenObserver;
};

} // namespace korvane::ui
