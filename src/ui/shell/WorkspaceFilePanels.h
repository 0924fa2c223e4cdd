// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "state/persistence/ProjectAlertProvider.h"
#include "state/persistence/ProjectFilePanelProvider.h"

namespace korvane::ui {

/// The platform's file panels and alerts for the workspace commands, shown over the active
/// window. The application makes one and hands it to the state for the life of the process.
class WorkspaceFilePanels : public state::ProjectFilePanelProvider, public state::ProjectAlertProvider
{
public:
    std::optional<QUrl> presentSavePanel(const QString &proposedFileName) override;
    std::optional<QUrl> presentOpenPanel() override;
    /// Takes the keyboard focus from the widget being edited, which commits its text.
    bool endEditingInKeyWindow() override;
    int runModal(const state::ProjectAlert &alert) override;
};

} // namespace korvane::ui
