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
    state::OnboardingTourTargetID id, state::OnboardingTargetRegistry *registry, QWidget *target)
    : QWidget(target)
    , m_id(id)
    , m_registry(registry)
{
    setObjectName(QStringLiteral("onboarding-target-") + model::storedText(id));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(target->rect());
    lower();
    target->installEventFilter(this);
    attach();
    watchWindow();
}

OnboardingTargetReporter::~OnboardingTargetReporter()
{
    unregister();
    if (m_registry)
        m_registry->removeRefreshHandler(m_token);
}

void OnboardingTargetReporter::update(state::OnboardingTourTargetID id, state::OnboardingTargetRegistry *registry)
{
    if (id == m_id && registry == m_registry)
        return;
    unregister();
    if (m_registry)
        m_registry->removeRefreshHandler(m_token);
    m_id = id;
    m_registry = registry;
    setObjectName(QStringLiteral("onboarding-target-") + model::storedText(id));
    attach();
    reportNow();
}

void OnboardingTargetReporter::attach()
{
    if (!m_registry)
        return;
    m_registry->setRefreshHandler(m_token, [reporter = QPointer<OnboardingTargetReporter>(this)] {
        if (reporter)
            reporter->reportNow();
    });
}

void OnboardingTargetReporter::unregister()
{
    if (m_registry)
        m_registry->unregister(m_id, m_token);
}

void OnboardingTargetReporter::reportNow()
{
    if (!isVisible())
        return;
    // Never inside a layout pass: the frame is read once the pass is over.
    QTimer::singleShot(0, this, &OnboardingTargetReporter::report);
}

void OnboardingTargetReporter::report()
{
    if (!m_registry || !isVisible())
        return;
    const QWidget *top = window();
    m_registry->registerFrame(m_id, m_token, QRectF(mapTo(top, QPoint(0, 0)), QSizeF(size())));
}

void OnboardingTargetReporter::watchWindow()
{
    QWidget *top = window();
    if (top == m_window)
        return;
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = top;
    if (top != this)
        top->installEventFilter(this);
}

bool OnboardingTargetReporter::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget()) {
        switch (event->type()) {
        case QEvent::Resize:
            setGeometry(parentWidget()->rect());
            break;
        case QEvent::Move:
        case QEvent::LayoutRequest:
            reportNow();
            break;
        case QEvent::ParentChange:
            watchWindow();
            reportNow();
            break;
        default:
            break;
        }
    } else if (watched == m_window) {
        // Moving an ancestor moves the target without telling it.
        if (event->type() == QEvent::Resize || event->type() == QEvent::Show || event->type() == QEvent::LayoutRequest)
            reportNow();
    }
    return QWidget::eventFilter(watched, event);
}

void OnboardingTargetReporter::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    watchWindow();
    reportNow();
}

void OnboardingTargetReporter::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    unregister();
}

void OnboardingTargetReporter::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    reportNow();
}

void OnboardingTargetReporter::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    reportNow();
}

} // namespace korvane::ui
