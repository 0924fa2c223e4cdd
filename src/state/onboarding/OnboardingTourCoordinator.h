// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "state/onboarding/OnboardingTargetRegistry.h"

#include <QtCore/QObject>

namespace korvane::state {

/// The onboarding tour of a window. Only its target registry is here so far: the one registry
/// the tour's reporters write to, made with the coordinator and never replaced.
class OnboardingTourCoordinator : public QObject
{
    Q_OBJECT

public:
    explicit OnboardingTourCoordinator(QObject *parent = nullptr);

    OnboardingTargetRegistry &targetRegistry() { return m_targetRegistry; }

private:
    OnboardingTargetRegistry m_targetRegistry;
};

} // namespace korvane::state
