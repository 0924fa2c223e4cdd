// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "ui/shell/docking/AssistantDockingController.h"
#include "ui/shell/docking/AssistantDockingLayout.h"

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

#include <functional>

namespace korvane::state {
class AppState;
enum class AppStateField;
} // namespace korvane::state

namespace korvane::ui {

/// The main window's workspace area: the main content alone, with the pinned assistant docked
/// as a column at its trailing side, or with the assistant floating as a card over the disabled
/// demo workspace during the tour's assistant step. It follows the state's flags at every
/// change; the assistant's panel sends its dock, undock and close requests here.
class AssistantWorkspaceArea : public QWidget
{
    Q_OBJECT

public:
    /// Makes the assistant's panel; it calls the request function for its pin and close controls.
    using SurfaceFactory = std::function<QWidget *(
        state::AppState &appState, bool isDocked, std::function<void(AIAssistantCloseReason)> onLifecycleRequest)>;

    /// @p appState outlives the area. Without a factory the panel is `AssistantSurfacePlaceholder`.
    AssistantWorkspaceArea(state::AppState &appState, AssistantWindowServices services, SurfaceFactory makeSurface = {},
        QWidget *parent = nullptr);
    ~AssistantWorkspaceArea() override;

    /// The phase content with its covers; the area takes it over (and deletes the one before).
    void setMainContent(QWidget *content);
    QWidget *mainContent() const { return m_mainContent; }

    /// Whether the onboarding tour shows its assistant step now; none while there is no tour.
    std::function<bool()> isOnboardingAssistantStepActive;
    /// Reads the flags and the tour again and lays the area out; the tour calls it when its
    /// step changes.
    void refreshLayout();

    AssistantWorkspaceLayout currentLayout() const { return m_layout; }
    /// The assistant's panel; none while the main content is alone.
    QWidget *assistantSurface() const { return m_surface; }
    /// The card that holds the floating panel; none outside the tour's assistant step.
    QWidget *floatingCard() const { return m_card; }

    void handleAssistantLifecycleRequest(AIAssistantCloseReason reason);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void stateFieldChanged(state::AppStateField field);
    void rebuildSurface();
    void place();

    state::AppState &m_appState;
    AssistantDockingController m_controller;
    SurfaceFactory m_makeSurface;
    QPointer<QWidget> m_mainContent;
    QPointer<QWidget> m_surface;
    QPointer<QWidget> m_card;
    AssistantWorkspaceLayout m_layout = AssistantWorkspaceLayout::mainContentOnly;
};

} // namespace korvane::ui
