// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtCore/QDateTime>

#include <functional>
#include <optional>

namespace korvane::state {

class AppAnalyticsTracking;

/// Turns the application's activation changes into session start and end events: a session
/// runs from the first activation with none open to the next departure from the active state.
class AppAnalyticsSessionTracker
{
public:
    /// Reports to @p analytics, which must outlive the tracker; @p now is the wall clock.
    explicit AppAnalyticsSessionTracker(
        AppAnalyticsTracking &analytics, std::function<QDateTime()> now = &QDateTime::currentDateTimeUtc);

    /// Opens a session and logs its start, unless one is open already.
    void appDidBecomeActive();
    /// Closes the open session and logs its length; does nothing without one.
    void appDidLeaveActive();

    const std::optional<QDateTime> &activeSessionStart() const { return m_activeSessionStart; }

private:
    AppAnalyticsTracking &m_analytics;
    std::function<QDateTime()> m_now;
    std::optional<QDateTime> m_activeSessionStart;
};

} // namespace korvane::state
