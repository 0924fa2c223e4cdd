// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/onboarding/OnboardingTargetReporter.h"

#include "model/coding/StoredEnum.h"
#include "state/onboarding/OnboardingTargetRegistry.h"
#include "state/onboarding/OnboardingTourCoordinator.h"

#include <QtCore/QEvent>
#include <QtCore/QTimer>
#include <QtCore/QVariant>

namespace korvane::ui {

namespace {

const char onboardingCoordinatorName[] = "korvaneOnboardingCoordinator";

} // namespace

void setOnboardingCoordinator(QWidget &widget, state::OnboardingTourCoordinator *coordinator)
{
    widget.setProperty(onboardingCoordinatorName, QVariant::fromValue(static_cast<QObject *>(coordinator)));
}

state::OnboardingTourCoordinator *onboardingCoordinator(const QWidget *widget)
{
    for (const QWidget *carrier = widget; carrier; carrier = carrier->parentWidget()) {
        const QVariant value = carrier->property(onboardingCoordinatorName);
        if (value.isValid())
            return qobject_cast<state::OnboardingTourCoordinator *>(value.value<QObject *>());
    }
    return nullptr;
}

OnboardingTargetReporter::OnboardingTargetReporter(
    state::OnboardingTourTargetID id, state::OnboardingTargetRegistry &registry, QWidget *parent)
    : QWidget(parent)
    , m_id(id)
    , m_registry(&registry)
{
    setObjectName(QStringLiteral("onboarding-target-") + model::storedText(id));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(QString());
    const QPointer<OnboardingTargetReporter> self(this);
    registry.setRefreshHandler(m_token, [self] {
        if (self)
            self->reportNow();
    });
    // The target's own moves in its window move the reporter with it.
    if (parent)
        parent->installEventFilter(this);
}

OnboardingTargetReporter::~OnboardingTargetReporter()
{
    if (m_registry) {
        m_registry->unregisterFrame(m_id, m_token);
        m_registry->removeRefreshHandler(m_token);
    }
}

void OnboardingTargetReporter::reportNow()
{
    if (!isVisible() || !window()->isVisible())
        return;
    QTimer::singleShot(0, this, &OnboardingTargetReporter::report);
}

bool OnboardingTargetReporter::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::Resize:
    case QEvent::Move:
    case QEvent::Show:
        reportNow();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

bool OnboardingTargetReporter::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Move)
        reportNow();
    return QWidget::eventFilter(watched, event);
}

void OnboardingTargetReporter::report()
{
    if (!m_registry || !isVisible() || !window()->isVisible())
        return;
    m_registry->registerFrame(m_id, m_token, QRectF(QPointF(mapTo(window(), QPoint(0, 0))), QSizeF(size())));
}

} // namespace korvane::ui
