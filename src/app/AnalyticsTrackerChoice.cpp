// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "app/AnalyticsTrackerChoice.h"

#include "state/analytics/AppAnalyticsTracking.h"

#include <QtCore/QProcessEnvironment>

namespace korvane::app {

// No analytics service is configured in this build: usage events go nowhere.
std::unique_ptr<state::AppAnalyticsTracking> makeAnalyticsTracker(
    const QProcessEnvironment &, state::DistributionChannel)
{
    return std::make_unique<state::NoopAppAnalytics>();
}

} // namespace korvane::app
