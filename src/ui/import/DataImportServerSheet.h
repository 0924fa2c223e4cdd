// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "io/remote/RemoteConnectionSettings.h"

#include <QtWidgets/QDialog>

namespace korvane::state {
class AppState;
class RemoteImportCoordinator;
} // namespace korvane::state

namespace korvane::ui {

class KorvaneAppearanceSetting;
class RemoteImportPanel;

/// "Import from a Server": the remote import panel under a title, "Done" and the choice of
/// password or key. Closing it leaves the page's coordinator and its connection alone; it
/// closes itself once the copied files are imported.
class DataImportServerSheet : public QDialog
{
    Q_OBJECT

public:
    DataImportServerSheet(state::AppState &appState, state::RemoteImportCoordinator &coordinator,
        KorvaneAppearanceSetting *appearance = nullptr, QWidget *parent = nullptr);

    io::RemoteAuthMode authMode() const { return m_authMode; }
    void setAuthMode(io::RemoteAuthMode mode);
    RemoteImportPanel *panel() const { return m_panel; }

private:
    io::RemoteAuthMode m_authMode;
    RemoteImportPanel *m_panel = nullptr;
};

} // namespace korvane::ui
