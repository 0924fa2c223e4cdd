// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/analytics/AppAnalyticsSessionTracker.h"
#include "state/analytics/AppAnalyticsTracking.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

using EventList = QList<state::AppAnalyticsEvent>;

struct SessionClock
{
    QDateTime now = QDateTime(QDate(2025, 3, 1), QTime(9, 0), Qt::UTC);
    void advance(double seconds) { now = now.addMSecs(qint64(seconds * 1000.0)); }
};

TEST(AppAnalyticsSessionTracker, OpensOneSessionAtATimeAndReportsItsLength)
{
    state::RecordingAppAnalytics analytics;
    SessionClock clock;
    state::AppAnalyticsSessionTracker sessions(analytics, [&] { return clock.now; });

    sessions.appDidLeaveActive();
    EXPECT_EQ(analytics.events(), EventList {});

    sessions.appDidBecomeActive();
    clock.advance(30);
    sessions.appDidBecomeActive();
    EXPECT_EQ(analytics.events(), EventList {state::AppAnalyticsEvents::appSessionStart()});

    clock.advance(60.4);
    sessions.appDidLeaveActive();
    sessions.appDidLeaveActive();
    EXPECT_FALSE(sessions.activeSessionStart());
    EXPECT_EQ(analytics.events(),
        (EventList {state::AppAnalyticsEvents::appSessionStart(), state::AppAnalyticsEvents::appSessionEnd(90)}));

    sessions.appDidBecomeActive();
    EXPECT_EQ(sessions.activeSessionStart(), clock.now);
    EXPECT_EQ(analytics.events().size(), 3);
}

TEST(AppAnalyticsSessionTracker, AClockGoingBackReportsZeroSeconds)
{
    state::RecordingAppAnalytics analytics;
    SessionClock clock;
    state::AppAnalyticsSessionTracker sessions(analytics, [&] { return clock.now; });
    sessions.appDidBecomeActive();
    clock.advance(-5);
    sessions.appDidLeaveActive();
    EXPECT_EQ(analytics.events().last(), state::AppAnalyticsEvents::appSessionEnd(0));
}

} // namespace
} // namespace korvane
