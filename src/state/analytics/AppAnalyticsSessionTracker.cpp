// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/analytics/AppAnalyticsSessionTracker.h"

#include "state/analytics/AppAnalyticsTracking.h"

#include <utility>

namespace korvane::state {

AppAnalyticsSessionTracker::AppAnalyticsSessionTracker(AppAnalyticsTracking &analytics, std::function<QDateTime()> now)
    : m_analytics(analytics)
    , m_now(std::move(now))
{ }

void AppAnalyticsSessionTracker::appDidBecomeActive()
{
    if (m_activeSessionStart)
        return;
    m_activeSessionStart = m_now();
    m_analytics.log(AppAnalyticsEvents::appSessionStart());
}

void AppAnalyticsSessionTracker::appDidLeaveActive()
{
    if (!m_activeSessionStart)
        return;
    const QDateTime start = *std::exchange(m_activeSessionStart, std::nullopt);
    const QDateTime end = m_now();
    m_analytics.log(AppAnalyticsEvents::appSessionEnd(static_cast<double>(start.msecsTo(end)) / 1000.0));
}

} // namespace korvane::state
