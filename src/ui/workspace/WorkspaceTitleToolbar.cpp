// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/workspace/WorkspaceTitleToolbar.h"

#include "state/onboarding/OnboardingTourCoordinator.h"
#include "ui/controls/KorvaneTextLabel.h"
#include "ui/onboarding/OnboardingTargetReporter.h"
#include "ui/shared/AutomationIdentifiers.h"
#include "ui/theme/KorvaneAppearance.h"
#include "ui/theme/KorvaneFont.h"

#include <QtCore/QEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QVBoxLayout>

namespace korvane::ui {

WorkspaceTitleToolbar::WorkspaceTitleToolbar(const QString &title, const QString &subtitle,
    const std::optional<model::AutomationIdentifier> &subtitleIdentifier, QWidget *leadingActions,
    QWidget *trailingActions, QWidget *parent)
    : QWidget(parent)
    , m_title(new KorvaneTextLabel(title, KorvaneFont::title(), KorvaneColor::text()))
    , m_subtitle(new KorvaneTextLabel(subtitle, KorvaneFont::micro(), KorvaneColor::textMuted()))
{
    setObjectName(QStringLiteral("workspace-title-toolbar"));
    setFixedHeight(42);
    m_title->setObjectName(QStringLiteral("workspace-title-toolbar-title"));
    setAutomationIdentifier(*m_subtitle, subtitleIdentifier);
    auto *row = new QHBoxLayout(this);
    // Twelve points at the sides; the two lines are centred in the 42 points, which leave less
    // than the ten points of padding above and below that a single line would have.
    row->setContentsMargins(12, 0, 12, 0);
    row->setSpacing(10);
    auto *titles = new QVBoxLayout;
    titles->setSpacing(2);
    titles->setAlignment(Qt::AlignVCenter);
    titles->addWidget(m_title);
    titles->addWidget(m_subtitle);
    row->addLayout(titles);
    if (leadingActions)
        row->addWidget(leadingActions);
    row->addStretch(1);
    if (trailingActions)
        row->addWidget(trailingActions);
    m_subtitle->setVisible(!subtitle.isEmpty());
}

void WorkspaceTitleToolbar::setTitle(const QString &title)
{
    m_title->setText(title);
}

void WorkspaceTitleToolbar::setSubtitle(const QString &subtitle)
{
    m_subtitle->setText(subtitle);
    m_subtitle->setVisible(!subtitle.isEmpty());
}

QString WorkspaceTitleToolbar::title() const
{
    return m_title->text();
}

QString WorkspaceTitleToolbar::subtitle() const
{
    return m_subtitle->text();
}

bool WorkspaceTitleToolbar::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::ParentChange:
        followOnboardingTour();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void WorkspaceTitleToolbar::followOnboardingTour()
{
    state::OnboardingTourCoordinator *coordinator = onboardingCoordinator(this);
    if (m_tourReporter && (!coordinator || m_tourReporter->registry() != &coordinator->targetRegistry()))
        delete m_tourReporter;
    if (!coordinator || m_tourReporter)
        return;
    // Behind the bar and as large as it.
    m_tourReporter = new OnboardingTargetReporter(
        state::OnboardingTourTargetID::workspaceTitleToolbar, &coordinator->targetRegistry(), this);
    m_tourReporter->show();
}

void WorkspaceTitleToolbar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), KorvaneColor::surfaceElevated().resolved(korvaneEffectiveAppearance(this)));
}

} // namespace korvane::ui
