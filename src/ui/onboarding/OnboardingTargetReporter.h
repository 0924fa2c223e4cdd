// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "state/onboarding/OnboardingTourEnumerations.h"

#include <QtCore/QPointer>
#include <QtCore/QUuid>
#include <QtWidgets/QWidget>

namespace korvane::state {
class OnboardingTargetRegistry;
class OnboardingTourCoordinator;
}

namespace korvane::ui {

/// Sets the window's onboarding tour on @p widget and everything inside it (none: no tour).
void setOnboardingCoordinator(QWidget &widget, state::OnboardingTourCoordinator *coordinator);
/// The tour @p widget or its nearest ancestor carries; none when there is none.
state::OnboardingTourCoordinator *onboardingCoordinator(const QWidget *widget);

/// An invisible widget laid behind a tour target and covering it. While it is shown it reports
/// the target's frame, in the coordinates of its top-level window, to the registry one turn of
/// the event loop after each layout, move or show; hidden or destroyed it withdraws the frame if
/// that is still its own. Clicks pass through to the target.
class OnboardingTargetReporter : public QWidget
{
    Q_OBJECT

public:
    OnboardingTargetReporter(
        state::OnboardingTourTargetID id, state::OnboardingTargetRegistry *registry, QWidget *target);
    ~OnboardingTargetReporter() override;

    state::OnboardingTourTargetID targetID() const { return m_id; }
    const QUuid &token() const { return m_token; }
    state::OnboardingTargetRegistry *registry() const { return m_registry; }

    /// Re-binds the reporter; a change withdraws the old target's frame at once.
    void update(state::OnboardingTourTargetID id, state::OnboardingTargetRegistry *registry);
    /// Schedules one report on the next turn of the event loop, when shown.
    void reportNow();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void attach();
    void unregister();
    void report();
    void watchWindow();

    const QUuid m_token = QUuid::createUuid();
    state::OnboardingTourTargetID m_id;
    QPointer<state::OnboardingTargetRegistry> m_registry;
    QPointer<QWidget> m_window;
};

} // namespace korvane::ui
