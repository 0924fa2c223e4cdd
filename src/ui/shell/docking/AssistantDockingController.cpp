// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/shell/docking/AssistantDockingController.h"

#include "state/core/AppState.h"

namespace korvane::ui {

using state::AppMode;

AssistantDockingController::AssistantDockingController(state::AppState &appState, AssistantWindowServices services)
    : m_appState(appState)
    , m_services(std::move(services))
{ }

void AssistantDockingController::handleAssistantLifecycleRequest(AIAssistantCloseReason reason)
{
    switch (reason) {
    case AIAssistantCloseReason::dockTransition:
        m_appState.appMode.set(AppMode::aiAssistant);
        if (m_services.closeForDocking) {
            m_services.closeForDocking(m_appState);
        } else {
            m_appState.isAssistantVisible.set(true);
            m_appState.isAssistantPinned.set(true);
        }
        return;
    case AIAssistantCloseReason::undockTransition:
        m_appState.appMode.set(AppMode::basic);
        m_appState.isAssistantVisible.set(true);
        m_appState.isAssistantPinned.set(false);
        if (m_services.show)
            m_services.show(m_appState);
        else
            Q_EMIT m_appState.assistantWindowRequested();
        return;
    case AIAssistantCloseReason::userClosedWindow:
        cancelForUserClose();
        m_appState.appMode.set(AppMode::basic);
        if (m_services.closeAndCancel) {
            m_services.closeAndCancel(m_appState);
        } else {
            m_appState.isAssistantVisible.set(false);
            m_appState.isAssistantPinned.set(false);
        }
        return;
    case AIAssistantCloseReason::userClosedDockedPanel:
        cancelForUserClose();
        m_appState.appMode.set(AppMode::basic);
        // The pin stays, so the next request to show the assistant docks it again.
        m_appState.isAssistantVisible.set(false);
        return;
    case AIAssistantCloseReason::appShutdown:
        cancelForUserClose();
        return;
    }
}

void AssistantDockingController::cancelForUserClose()
{
    if (m_services.cancelForUserClose) {
        m_services.cancelForUserClose(m_appState);
        return;
    }
    // Until the assistant's session exists: what a close ends of the state's own fields.
    m_appState.setIsThinking(false);
    if (m_appState.accountAuthPresentationOwner() == state::AppModalOwner::assistant) {
        m_appState.accountAuthPresentation.set(std::nullopt);
        m_appState.accountAuthPresentationOwner.set(std::nullopt);
    }
}

} // namespace korvane::ui
