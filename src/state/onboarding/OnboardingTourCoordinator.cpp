// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/onboarding/OnboardingTourCoordinator.h"

namespace korvane::state {

OnboardingTourCoordinator::OnboardingTourCoordinator(QObject *parent)
    : QObject(parent)
{ }

} // namespace korvane::state
