// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/shell/docking/AssistantSurfacePlaceholder.h"

#include "model/automation/AutomationID.h"
#include "state/core/AppState.h"
#include "ui/controls/KorvaneSurfaces.h"
#include "ui/shared/AutomationIdentifiers.h"
#include "ui/theme/KorvaneAppearance.h"

#include <QtGui/QIcon>
#include <QtGui/QPainter>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QToolButton>

namespace korvane::ui {

AssistantSurfacePlaceholder::AssistantSurfacePlaceholder(state::AppState &appState, bool isDocked,
    std::function<void(AIAssistantCloseReason)> onLifecycleRequest, QWidget *parent)
    : QWidget(parent)
    , m_isDocked(isDocked)
    , m_pin(new QToolButton(this))
    , m_close(new QToolButton(this))
{
    setObjectName(QStringLiteral("assistant-surface"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(8, 8, 8, 8);
    auto *header = new QHBoxLayout;
    header->addStretch(1);
    setAutomationIdentifier(*m_pin, model::AutomationID::assistantPinButton());
    m_pin->setIcon(QIcon::fromTheme(QStringLiteral("pin")));
    m_pin->setAutoRaise(true);
    m_pin->setEnabled(!appState.isEphemeralOnboardingWorkspace());
    m_close->setObjectName(QStringLiteral("assistant-close-button"));
    m_close->setIcon(QIcon::fromTheme(QStringLiteral("window-close")));
    m_close->setAutoRaise(true);
    header->addWidget(m_pin);
    header->addWidget(m_close);
    column->addLayout(header);
    column->addStretch(1);
    connect(m_pin, &QToolButton::clicked, this, [isDocked, onLifecycleRequest] {
        onLifecycleRequest(
            isDocked ? AIAssistantCloseReason::undockTransition : AIAssistantCloseReason::dockTransition);
    });
    connect(m_close, &QToolButton::clicked, this,
        [onLifecycleRequest] { onLifecycleRequest(AIAssistantCloseReason::userClosedDockedPanel); });
}

void AssistantSurfacePlaceholder::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    paintKorvaneSurface(painter, QRectF(rect()), KorvaneSurfaceLevel::elevated, m_isDocked ? 8 : 6, true,
        korvaneEffectiveAppearance(this));
}

} // namespace korvane::ui
