// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "services/analytics/AppAnalyticsRuntime.h"
#include "services/analytics/AppAnalyticsSDK.h"
#include "services/analytics/FirebaseAppAnalytics.h"
#include "state/analytics/AppAnalyticsTracking.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

using state::DistributionChannel;
namespace Runtime = services::AppAnalyticsRuntime;

QProcessEnvironment environmentOf(std::initializer_list<std::pair<const char *, const char *>> variables)
{
    QProcessEnvironment environment;
    for (const auto &[name, value] : variables)
        environment.insert(QString::fromUtf8(name), QString::fromUtf8(value));
    return environment;
}

// Records the calls the trackers make of the analytics service.
class RecordingSDK : public services::AppAnalyticsSDK
{
public:
    bool isDefaultAppConfigured() const override { return configured; }
    std::optional<services::AppAnalyticsSDKOptions> optionsFromFile(const QString &path) const override
    {
        calls.append(QStringLiteral("options ") + path);
        return readableOptions;
    }
    void configure(const services::AppAnalyticsSDKOptions &) override
    {
        calls.append(QStringLiteral("configure"));
        configured = true;
    }
    void setAnalyticsCollectionEnabled(bool enabled) override
    {
        calls.append(enabled ? QStringLiteral("collect") : QStringLiteral("stop"));
    }
    void setDefaultEventParameters(const QVariantMap &parameters) override
    {
        calls.append(QStringLiteral("defaults"));
        defaults = parameters;
    }
    void logEvent(const QString &name, const QVariantMap &parameters) override { logged.append({name, parameters}); }

    bool configured = false;
    std::optional<services::AppAnalyticsSDKOptions> readableOptions
        = services::AppAnalyticsSDKOptions {QUrl(QStringLiteral("https://analytics.invalid/collect"))};
    mutable QStringList calls;
    QVariantMap defaults;
    QList<std::pair<QString, QVariantMap>> logged;
};

TEST(AppAnalyticsRuntime, TheFirstRuleThatAppliesDecides)
{
    const struct
    {
        const char *label;
        QProcessEnvironment environment;
        DistributionChannel channel;
        bool enabled;
    } cases[] = {
        {"test host, even empty, over debug",
            environmentOf({{"XCTestConfigurationFilePath", ""}, {"KORVANE_ANALYTICS_DEBUG_ENABLED", "1"}}),
            DistributionChannel::direct, false},
        {"smoke run", environmentOf({{"KORVANE_UI_RUNTIME_SMOKE", "1"}, {"KORVANE_ANALYTICS_DEBUG_ENABLED", "1"}}),
            DistributionChannel::direct, false},
        {"smoke as true is no smoke run", environmentOf({{"KORVANE_UI_RUNTIME_SMOKE", "true"}}),
            DistributionChannel::direct, true},
        {"debug in development", environmentOf({{"KORVANE_ANALYTICS_DEBUG_ENABLED", "1"}}),
            DistributionChannel::development, true},
        {"debug as yes", environmentOf({{"KORVANE_ANALYTICS_DEBUG_ENABLED", "yes"}}), DistributionChannel::development,
            false},
        {"development", environmentOf({}), DistributionChannel::development, false},
        {"direct", environmentOf({}), DistributionChannel::direct, true},
        {"store", environmentOf({}), DistributionChannel::macAppStore, true},
    };
    for (const auto &example : cases) {
        EXPECT_EQ(Runtime::shouldEnableFirebaseAnalytics(example.environment, example.channel), example.enabled)
            << example.label;
    }
}

TEST(AppAnalyticsRuntime, DefaultParametersNameTheEnvironmentChannelAndVersion)
{
    const QVariantMap info {{"CFBundleShortVersionString", "2.1"}, {"CFBundleVersion", 418}};
    EXPECT_EQ(Runtime::defaultEventParameters(
                  environmentOf({{"KORVANE_ANALYTICS_DEBUG_ENABLED", "1"}}), info, DistributionChannel::development),
        (QVariantMap {{"app_environment", "debug"}, {"distribution_channel", "development"}, {"app_version", "2.1"},
            {"app_build", "unknown"}}));
    EXPECT_EQ(Runtime::defaultEventParameters(environmentOf({}), std::nullopt, DistributionChannel::macAppStore),
        (QVariantMap {{"app_environment", "production"}, {"distribution_channel", "mac-app-store"},
            {"app_version", "unknown"}, {"app_build", "unknown"}}));
    EXPECT_EQ(Runtime::defaultEventParameters(
                  environmentOf({}), QVariantMap {{"CFBundleVersion", "77"}}, DistributionChannel::development)
                  .value("app_environment"),
        "development");
}

TEST(AppAnalyticsRuntime, EveryFailureToConfigureEndsInTheSharedNoopTracker)
{
    const QString configuration = QStringLiteral("/resources/Firebase/GoogleService-Info.plist");
    RecordingSDK sdk;
    EXPECT_EQ(
        Runtime::makeTracker(environmentOf({}), std::nullopt, DistributionChannel::development, sdk, configuration),
        state::NoopAppAnalytics::shared());
    EXPECT_EQ(Runtime::makeTracker(environmentOf({}), std::nullopt, DistributionChannel::direct, sdk, std::nullopt),
        state::NoopAppAnalytics::shared());
    EXPECT_EQ(sdk.calls, QStringList());

    sdk.readableOptions = std::nullopt;
    EXPECT_EQ(Runtime::makeTracker(environmentOf({}), std::nullopt, DistributionChannel::direct, sdk, configuration),
        state::NoopAppAnalytics::shared());
    EXPECT_EQ(sdk.calls, QStringList {"options " + configuration});
}

TEST(AppAnalyticsRuntime, ASendingTrackerConfiguresOnceAndSetsTheDefaultsEachTime)
{
    const QString configuration = QStringLiteral("/resources/Firebase/GoogleService-Info.plist");
    RecordingSDK sdk;
    const auto environment = environmentOf({{"KORVANE_ANALYTICS_DEBUG_ENABLED", "1"}});
    const auto first
        = Runtime::makeTracker(environment, std::nullopt, DistributionChannel::development, sdk, configuration);
    EXPECT_NE(dynamic_cast<services::FirebaseAppAnalytics *>(first.get()), nullptr);
    EXPECT_EQ(sdk.defaults.value("app_environment"), "debug");
    EXPECT_EQ(sdk.defaults.value("distribution_channel"), "development");

    Runtime::makeTracker(environment, std::nullopt, DistributionChannel::development, sdk, configuration);
    EXPECT_EQ(sdk.calls,
        (QStringList {"options " + configuration, "configure", "collect", "defaults", "collect", "defaults"}));
}

TEST(FirebaseAppAnalytics, SendsOnlyValidEventsWithTheirValuesConverted)
{
    RecordingSDK sdk;
    services::FirebaseAppAnalytics tracker(sdk);
    state::AppAnalyticsEvent personal = state::AppAnalyticsEvents::appSessionStart();
    personal.parameters.insert(QStringLiteral("email"), QStringLiteral("someone@example.org"));
    tracker.log(personal);
    state::AppAnalyticsEvent unknown;
    unknown.name = QStringLiteral("custom");
    tracker.log(unknown);
    EXPECT_TRUE(sdk.logged.isEmpty());

    tracker.log(state::AppAnalyticsEvents::appSessionEnd(42.2));
    tracker.log(state::AppAnalyticsEvents::analysisModeSelected(model::AnalysisWorkspaceMode::heatMap));
    ASSERT_EQ(sdk.logged.size(), 2);
    EXPECT_EQ(sdk.logged[0].first, "app_session_end");
    const QVariant seconds = sdk.logged[0].second.value("engagement_seconds");
    EXPECT_EQ(seconds.typeId(), QMetaType::LongLong);
    EXPECT_EQ(seconds.toLongLong(), 42);
    EXPECT_EQ(sdk.logged[1].second, (QVariantMap {{"workspace_mode", QStringLiteral("heat_map")}}));
}

TEST(AppAnalyticsRuntime, ThisBuildShipsNoServiceConfigurationSoTheLaunchTrackerDropsEvents)
{
    EXPECT_EQ(services::makeAnalyticsTracker(environmentOf({}), std::nullopt, DistributionChannel::direct),
        state::NoopAppAnalytics::shared());
}

} // namespace
} // namespace korvane
