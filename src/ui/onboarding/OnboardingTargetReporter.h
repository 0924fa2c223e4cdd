// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "state/onboarding/OnboardingTargetRegistry.h"

#include <QtCore/QPointer>
#include <QtCore/QUuid>
#include <QtWidgets/QWidget>

namespace korvane::state {
class OnboardingTourCoordinator;
}

namespace korvane::ui {

/// Sets the window's onboarding tour on @p widget and everything inside it (none: no tour).
void setOnboardingCoordinator(QWidget &widget, state::OnboardingTourCoordinator *coordinator);
/// The tour @p widget or its nearest ancestor carries; none when there is none.
state::OnboardingTourCoordinator *onboardingCoordinator(const QWidget *widget);

/// An invisible widget behind a tour target that tells the target registry where it is: its
/// frame in its window after every layout, move or show, on a later turn of the event loop,
/// and again whenever the registry asks all reporters to. It never takes a click. Going away,
/// it withdraws its frame while that is still its own.
class OnboardingTargetReporter : public QWidget
{
    Q_OBJECT

public:
    OnboardingTargetReporter(
        state::OnboardingTourTargetID id, state::OnboardingTargetRegistry &registry, QWidget *parent = nullptr);
    ~OnboardingTargetReporter() override;

    state::OnboardingTourTargetID targetId() const { return m_id; }
    const QUuid &token() const { return m_token; }
    state::OnboardingTargetRegistry *registry() const { return m_registry; }
    /// Schedules one report; nothing while the reporter is in no shown window.
    void reportNow();

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void report();

    state::OnboardingTourTargetID m_id;
    QPointer<state::OnboardingTargetRegistry> m_registry;
    QUuid m_token = QUuid::createUuid();
};

} // namespace korvane::ui
