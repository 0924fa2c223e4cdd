// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "ui/shell/titlebar/TitlebarEnvironment.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>

#include <functional>

class QWidget;

namespace korvane::state {
class AppState;
}

namespace korvane::ui {

class FullScreenAppBar;
class TitlebarAccessoryHost;

/// Where the main window takes the title-bar content: the two ends of its top bar and the bar
/// shown above the content in full screen. Each setter replaces (and deletes) what it held;
/// none empties the place.
struct TitlebarSlots
{
    std::function<void(QWidget *)> setLeading;
    std::function<void(QWidget *)> setTrailing;
    std::function<void(QWidget *)> setFullScreenBar;
};

/// Puts the phase tabs and the trailing controls where the window shows them: in two boxes of
/// fixed size at the ends of the top bar while windowed, and in the full-screen app bar in full
/// screen. Each switch builds the new place's content afresh and takes the old one away.
class WindowTitlebarAccessories : public QObject
{
    Q_OBJECT

public:
    WindowTitlebarAccessories(
        state::AppState &appState, TitlebarEnvironment environment, TitlebarSlots slots, QObject *parent = nullptr);
    ~WindowTitlebarAccessories() override;

    /// Follows the full-screen observer; the same value again changes nothing.
    void setFullScreen(bool fullScreen);
    bool isFullScreen() const { return m_isFullScreen; }
    /// Shows another state (the tour's demo workspace or the user's own again): the content is
    /// rebuilt once for a new object and left alone for the same one.
    void setAppState(state::AppState &appState);

    TitlebarAccessoryHost *leadingAccessory() const { return m_leading; }
    TitlebarAccessoryHost *trailingAccessory() const { return m_trailing; }
    FullScreenAppBar *fullScreenAppBar() const { return m_appBar; }

private:
    void install();

    state::AppState *m_appState;
    TitlebarEnvironment m_environment;
    TitlebarSlots m_slots;
    bool m_isFullScreen = false;
    QPointer<TitlebarAccessoryHost> m_leading;
    QPointer<TitlebarAccessoryHost> m_trailing;
    QPointer<FullScreenAppBar> m_appBar;
    state::AppState *m_appBarState = nullptr;
};

} // namespace korvane::ui
