// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "state/analytics/AppAnalyticsEvent.h"

#include <QtCore/QList>

#include <memory>

namespace korvane::state {

/// Where usage events go. The application chooses one tracker at start-up and shares it.
class AppAnalyticsTracking
{
public:
    virtual ~AppAnalyticsTracking() = default;
    virtual void log(const AppAnalyticsEvent &event) = 0;
};

/// Drops every event: for secondary states, a launch that only hands over to a running copy,
/// and whenever analytics is off.
class NoopAppAnalytics : public AppAnalyticsTracking
{
public:
    void log(const AppAnalyticsEvent &) override { }

    /// The one instance every such place shares (it has no state).
    static const std::shared_ptr<NoopAppAnalytics> &shared();
};

/// Keeps every event in arrival order, unchecked.
class RecordingAppAnalytics : public AppAnalyticsTracking
{
public:
    void log(const AppAnalyticsEvent &event) override { m_events.append(event); }
    const QList<AppAnalyticsEvent> &events() const { return m_events; }

private:
    QList<AppAnalyticsEvent> m_events;
};

} // namespace korvane::state
