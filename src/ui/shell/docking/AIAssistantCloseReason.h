// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

namespace korvane::ui {

/// What an assistant panel asks of the window that shows it: dock into the main window, move
/// out into its own window, or close.
enum class AIAssistantCloseReason {
    dockTransition,
    undockTransition,
    userClosedWindow,
    userClosedDockedPanel,
    appShutdown
};

} // namespace korvane::ui
