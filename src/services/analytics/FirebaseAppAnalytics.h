// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "state/analytics/AppAnalyticsTracking.h"

namespace korvane::services {

class AppAnalyticsSDK;

/// The tracker that sends: validates each event against the contract and hands only valid ones
/// to the analytics service; invalid ones are dropped without a word. Main thread only.
class FirebaseAppAnalytics : public state::AppAnalyticsTracking
{
public:
    /// @p sdk must outlive the tracker.
    explicit FirebaseAppAnalytics(AppAnalyticsSDK &sdk);

    void log(const state::AppAnalyticsEvent &event) override;

private:
    AppAnalyticsSDK &m_sdk;
};

} // namespace korvane::services
