// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "state/core/DistributionChannel.h"

#include <QtCore/QProcessEnvironment>
#include <QtCore/QVariantMap>

#include <memory>
#include <optional>

namespace korvane::state {
class AppAnalyticsTracking;
}

namespace korvane::services {

class AppAnalyticsSDK;

/// Decides once at launch whether usage analytics is on, and builds the tracker.
namespace AppAnalyticsRuntime {

/// Off in a test host ("XCTestConfigurationFilePath" set, any value) and in a runtime smoke run
/// ("KORVANE_UI_RUNTIME_SMOKE" exactly "1"); on when "KORVANE_ANALYTICS_DEBUG_ENABLED" is
/// exactly "1"; otherwise on for the direct-download and store channels, off in development.
bool shouldEnableFirebaseAnalytics(const QProcessEnvironment &environment, state::DistributionChannel channel);

/// The four parameters attached to every event: "app_environment", "distribution_channel",
/// "app_version" and "app_build" (the last two "unknown" unless the information dictionary
/// holds them as text).
QVariantMap defaultEventParameters(const QProcessEnvironment &environment,
    const std::optional<QVariantMap> &infoDictionary, state::DistributionChannel channel);

/// The tracker for this process: the shared no-op tracker when analytics is off, when
/// @p configurationFile (the service's configuration) is none, or when @p sdk cannot read it;
/// otherwise a sending tracker over @p sdk, with collection on and the default parameters set.
std::shared_ptr<state::AppAnalyticsTracking> makeTracker(const QProcessEnvironment &environment,
    const std::optional<QVariantMap> &infoDictionary, state::DistributionChannel channel, AppAnalyticsSDK &sdk,
    const std::optional<QString> &configurationFile);

} // namespace AppAnalyticsRuntime

/// The launch's tracker: `AppAnalyticsRuntime::makeTracker` over the application's analytics
/// service, with the service configuration "Firebase/GoogleService-Info.plist" looked up among
/// the application's resources. This build ships no such file, so it answers the no-op tracker.
std::shared_ptr<state::AppAnalyticsTracking> makeAnalyticsTracker(const QProcessEnvironment &environment,
    const std::optional<QVariantMap> &infoDictionary, state::DistributionChannel channel);

} // namespace korvane::services
