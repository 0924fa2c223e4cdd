// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/shell/titlebar/WindowTitlebarAccessories.h"

#include "state/core/AppState.h"
#include "ui/shell/titlebar/FullScreenAppBar.h"
#include "ui/shell/titlebar/TitlebarAccessoryHost.h"

namespace korvane::ui {

WindowTitlebarAccessories::WindowTitlebarAccessories(
    state::AppState &appState, TitlebarEnvironment environment, TitlebarSlots slots, QObject *parent)
    : QObject(parent)
    , m_appState(&appState)
    , m_environment(std::move(environment))
    , m_slots(std::move(slots))
{
    install();
}

WindowTitlebarAccessories::~WindowTitlebarAccessories() = default;

void WindowTitlebarAccessories::setFullScreen(bool fullScreen)
{
    if (m_isFullScreen == fullScreen)
        return;
    m_isFullScreen = fullScreen;
    install();
}

void WindowTitlebarAccessories::setAppState(state::AppState &appState)
{
    m_appState = &appState;
    install();
}

void WindowTitlebarAccessories::install()
{
    if (!m_appState)
        return;
    if (m_isFullScreen) {
        if (m_leading || m_trailing) {
            m_slots.setLeading(nullptr);
            m_slots.setTrailing(nullptr);
            // The places delete what they held; whatever they left goes too.
            delete m_leading.data();
            delete m_trailing.data();
        }
        if (!m_appBar || m_appBarState != m_appState) {
            // The place deletes the bar it held; whatever it left goes too.
            const QPointer<FullScreenAppBar> previous = m_appBar;
            m_appBar = new FullScreenAppBar(*m_appState, m_environment);
            m_appBarState = m_appState;
            m_slots.setFullScreenBar(m_appBar);
            delete previous.data();
        }
        return;
    }
    if (m_appBar) {
        m_slots.setFullScreenBar(nullptr);
        delete m_appBar.data();
    }
    // Leaving full screen builds both boxes anew; while they stay, only a new state rebuilds
    // their content.
    if (!m_leading) {
        m_leading = new TitlebarAccessoryHost(TitlebarAccessoryHost::Edge::leading);
        m_slots.setLeading(m_leading);
    }
    if (!m_trailing) {
        m_trailing = new TitlebarAccessoryHost(TitlebarAccessoryHost::Edge::trailing);
        m_slots.setTrailing(m_trailing);
    }
    m_leading->installIfNeeded(*m_appState, m_environment);
    m_trailing->installIfNeeded(*m_appState, m_environment);
}

} // namespace korvane::ui
