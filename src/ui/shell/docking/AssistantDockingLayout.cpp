// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/shell/docking/AssistantDockingLayout.h"

#include <algorithm>

namespace korvane::ui {

AssistantWorkspaceLayout assistantWorkspaceLayout(
    bool isAssistantVisible, bool isAssistantPinned, bool isEphemeralOnboardingWorkspace, bool isOnAssistantTourStep)
{
    if (isAssistantVisible && isEphemeralOnboardingWorkspace && isOnAssistantTourStep)
        return AssistantWorkspaceLayout::floatingOnboarding;
    if (isAssistantVisible && isAssistantPinned)
        return AssistantWorkspaceLayout::docked;
    return AssistantWorkspaceLayout::mainContentOnly;
}

double dockedAssistantWidth(double width)
{
    return std::min(width, std::max(0.25 * width, 408.0));
}

QSizeF floatingAssistantCardSize(const QSizeF &area)
{
    return {std::min(std::max(area.width() - 72, 0.0), 760.0), std::min(std::max(area.height() - 72, 0.0), 660.0)};
}

} // namespace korvane::ui
