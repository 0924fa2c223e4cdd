// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/shell/docking/AssistantWorkspaceArea.h"

#include "state/core/AppState.h"
#include "ui/controls/KorvaneSurfaces.h"
#include "ui/shell/docking/AssistantSurfacePlaceholder.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QGraphicsDropShadowEffect>

namespace korvane::ui {

using state::AppStateField;

namespace {

/// Hides a widget at once and deletes it once the event that led here is over: a panel may ask
/// for its own removal from its button's click.
void retire(QPointer<QWidget> &widget)
{
    if (!widget)
        return;
    widget->hide();
    widget->deleteLater();
    widget = nullptr;
}

} // namespace

AssistantWorkspaceArea::AssistantWorkspaceArea(
    state::AppState &appState, AssistantWindowServices services, SurfaceFactory makeSurface, QWidget *parent)
    : QWidget(parent)
    , m_appState(appState)
    , m_controller(appState, std::move(services))
    , m_makeSurface(std::move(makeSurface))
{
    setObjectName(QStringLiteral("workspace-with-assistant"));
    if (!m_makeSurface) {
        m_makeSurface = [](state::AppState &state, bool isDocked, std::function<void(AIAssistantCloseReason)> request) {
            return new AssistantSurfacePlaceholder(state, isDocked, std::move(request));
        };
    }
    connect(&appState, &state::AppState::fieldChanged, this, &AssistantWorkspaceArea::stateFieldChanged);
    refreshLayout();
}

AssistantWorkspaceArea::~AssistantWorkspaceArea() = default;

void AssistantWorkspaceArea::setMainContent(QWidget *content)
{
    if (content == m_mainContent)
        return;
    delete m_mainContent.data();
    m_mainContent = content;
    if (content) {
        content->setParent(this);
        content->lower();
        content->show();
    }
    refreshLayout();
}

void AssistantWorkspaceArea::handleAssistantLifecycleRequest(AIAssistantCloseReason reason)
{
    m_controller.handleAssistantLifecycleRequest(reason);
}

void AssistantWorkspaceArea::stateFieldChanged(AppStateField field)
{
    switch (field) {
    case AppStateField::isAssistantVisible:
    case AppStateField::isAssistantPinned:
    case AppStateField::isEphemeralOnboardingWorkspace:
        refreshLayout();
        break;
    default:
        break;
    }
}

void AssistantWorkspaceArea::refreshLayout()
{
    const AssistantWorkspaceLayout layout = assistantWorkspaceLayout(m_appState.isAssistantVisible(),
        m_appState.isAssistantPinned(), m_appState.isEphemeralOnboardingWorkspace(),
        isOnboardingAssistantStepActive && isOnboardingAssistantStepActive());
    if (layout != m_layout || (layout != AssistantWorkspaceLayout::mainContentOnly && !m_surface)) {
        m_layout = layout;
        rebuildSurface();
    }
    if (m_mainContent) {
        // The demo workspace is shown, not worked in; under the floating card nothing is.
        const bool inert
            = m_appState.isEphemeralOnboardingWorkspace() || layout == AssistantWorkspaceLayout::floatingOnboarding;
        if (m_mainContent->isEnabled() == inert)
            m_mainContent->setEnabled(!inert);
        if (m_mainContent->testAttribute(Qt::WA_TransparentForMouseEvents) != inert)
            m_mainContent->setAttribute(Qt::WA_TransparentForMouseEvents, inert);
    }
    place();
}

void AssistantWorkspaceArea::rebuildSurface()
{
    retire(m_surface);
    retire(m_card);
    if (m_layout == AssistantWorkspaceLayout::mainContentOnly)
        return;
    auto request = [this](AIAssistantCloseReason reason) { handleAssistantLifecycleRequest(reason); };
    const bool isDocked = m_layout == AssistantWorkspaceLayout::docked;
    m_surface = m_makeSurface(m_appState, isDocked, request);
    if (isDocked) {
        m_surface->setParent(this);
        m_surface->show();
        return;
    }
    auto *card = new KorvaneSurface(KorvaneSurfaceLevel::elevated, 8, true, this);
    card->setObjectName(QStringLiteral("floating-assistant-card"));
    auto *shadow = new QGraphicsDropShadowEffect(card);
    shadow->setColor(QColor(0, 0, 0, qRound(0.22 * 255)));
    shadow->setBlurRadius(18);
    shadow->setOffset(0, 8);
    card->setGraphicsEffect(shadow);
    auto *fill = new QVBoxLayout(card);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(m_surface);
    m_card = card;
    card->raise();
    card->show();
}

void AssistantWorkspaceArea::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    place();
}

void AssistantWorkspaceArea::place()
{
    const double width = this->width();
    const double height = this->height();
    switch (m_layout) {
    case AssistantWorkspaceLayout::docked: {
        const double assistant = dockedAssistantWidth(width);
        const double workspace = std::max(width - assistant, 0.0);
        if (m_mainContent)
            m_mainContent->setGeometry(QRectF(0, 0, workspace, height).toRect());
        if (m_surface)
            m_surface->setGeometry(QRectF(workspace, 0, assistant, height).toRect());
        return;
    }
    case AssistantWorkspaceLayout::floatingOnboarding:
        if (m_mainContent)
            m_mainContent->setGeometry(rect());
        if (m_card) {
            QRectF card(QPointF(), floatingAssistantCardSize(QSizeF(width, height)));
            card.moveCenter(QRectF(rect()).center());
            m_card->setGeometry(card.toRect());
        }
        return;
    case AssistantWorkspaceLayout::mainContentOnly:
        if (m_mainContent)
            m_mainContent->setGeometry(rect());
        return;
    }
}

} // namespace korvane::ui
