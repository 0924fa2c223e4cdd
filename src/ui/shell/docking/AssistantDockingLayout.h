// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtCore/QSizeF>

namespace korvane::ui {

/// How the main window's workspace area shows the assistant.
enum class AssistantWorkspaceLayout {
    /// The main content alone; a visible assistant is in its own window.
    mainContentOnly,
    /// A full-height column at the trailing side of the workspace.
    docked,
    /// A card over the disabled demo workspace during the tour's assistant step.
    floatingOnboarding,
};

/// The floating card while the assistant is visible on the tour's demo workspace at the tour's
/// assistant step; else the docked column while it is visible and pinned; else nothing.
AssistantWorkspaceLayout assistantWorkspaceLayout(
    bool isAssistantVisible, bool isAssistantPinned, bool isEphemeralOnboardingWorkspace, bool isOnAssistantTourStep);

/// The docked column's width in a workspace area @p width wide: min(width, max(width / 4, 408)).
double dockedAssistantWidth(double width);

/// The floating card's size: 72 points less than the area each way, at most 760 × 660, never
/// negative.
QSizeF floatingAssistantCardSize(const QSizeF &area);

} // namespace korvane::ui
