// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/settings/AppSettingsWindowController.h"

#include "state/core/AppState.h"
#include "ui/theme/KorvaneAppearance.h"

#include <QtGui/QScreen>
#include <QtWidgets/QApplication>

namespace korvane::ui {

AppSettingsWindowController &AppSettingsWindowController::shared()
{
    static AppSettingsWindowController controller;
    return controller;
}

void AppSettingsWindowController::show(state::AppState &appState, AppSettingsSection section)
{
    m_router.setSelectedSection(section);
    installWindowIfNeeded(appState);
    if (!m_window)
        return;
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

void AppSettingsWindowController::installWindowIfNeeded(state::AppState &appState)
{
    if (m_window && m_installedAppState == &appState)
        return;
    // A window built for another state would edit the wrong workspace: it goes first.
    if (m_window)
        m_window->close();
    m_installedAppState = &appState;
    auto *window = new AppSettingsView(m_router, appState, m_services);
    window->setWindowTitle(QStringLiteral("Settings"));
    // Closing drops the window; the next show builds a new one, centred again.
    window->setAttribute(Qt::WA_DeleteOnClose);
    if (m_services.appearance)
        new KorvaneAppAppearanceModifier(window, m_services.appearance);
    window->resize(760, 540);
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect frame(QPoint(), window->size());
        frame.moveCenter(screen->availableGeometry().center());
        window->move(frame.topLeft());
    }
    m_window = window;
}

} // namespace korvane::ui
