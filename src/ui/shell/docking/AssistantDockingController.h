// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "ui/shell/docking/AIAssistantCloseReason.h"

#include <functional>

namespace korvane::state {
class AppState;
}

namespace korvane::ui {

/// What the docking asks of the assistant's own window and of its session. A missing one is a
/// part this build does not have yet; the docking then changes only the state's flags.
struct AssistantWindowServices
{
    /// Shows the assistant in its own window (visible, unpinned), in front.
    std::function<void(state::AppState &)> show;
    /// Takes the assistant out of its own window into the main window (visible, pinned).
    std::function<void(state::AppState &)> closeForDocking;
    /// Closes the assistant's own window as a user close (hidden, unpinned, its run cancelled).
    std::function<void(state::AppState &)> closeAndCancel;
    /// Cancels the assistant's running request and what it waits for.
    std::function<void(state::AppState &)> cancelForUserClose;
};

/// Carries out the dock, undock and close requests of the assistant panel shown in the main
/// window. Main thread only.
class AssistantDockingController
{
public:
    /// @p appState outlives the controller.
    AssistantDockingController(state::AppState &appState, AssistantWindowServices services);

    void handleAssistantLifecycleRequest(AIAssistantCloseReason reason);

private:
    void cancelForUserClose();

    state::AppState &m_appState;
    AssistantWindowServices m_services;
};

} // namespace korvane::ui
