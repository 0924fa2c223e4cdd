// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "ui/settings/AppSettingsRouter.h"
#include "ui/settings/AppSettingsView.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>

namespace korvane::ui {

/// Owns the settings window for the life of the process: builds it when first shown and again
/// after the user closes it, and keeps the selected section across windows. Main thread only.
class AppSettingsWindowController : public QObject
{
    Q_OBJECT

public:
    /// The one controller, made on first use.
    static AppSettingsWindowController &shared();

    /// What the windows built from now on edit besides the state (the launch sets it once).
    void setServices(const AppSettingsServices &services) { m_services = services; }

    /// Selects @p section, builds the window when there is none or it shows another state, and
    /// brings it to the front. Every caller opens it at `account`.
    void show(state::AppState &appState, AppSettingsSection section);

    AppSettingsRouter &router() { return m_router; }
    /// The open window, or null.
    QWidget *window() const { return m_window; }

private:
    AppSettingsWindowController() = default;
    void installWindowIfNeeded(state::AppState &appState);

    AppSettingsRouter m_router;
    AppSettingsServices m_services;
    QPointer<QWidget> m_window;
    QPointer<state::AppState> m_installedAppState;
};

} // namespace korvane::ui
