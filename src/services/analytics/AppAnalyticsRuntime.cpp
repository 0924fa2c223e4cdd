// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "services/analytics/AppAnalyticsRuntime.h"

#include "services/analytics/AppAnalyticsSDK.h"
#include "services/analytics/AppAnalyticsServiceClient.h"
#include "services/analytics/FirebaseAppAnalytics.h"
#include "services/help/BundledResourceLocator.h"
#include "state/analytics/AppAnalyticsTracking.h"

namespace korvane::services::AppAnalyticsRuntime {

namespace {

bool isOne(const QProcessEnvironment &environment, const QString &variable)
{
    return environment.contains(variable) && environment.value(variable) == QLatin1String("1");
}

bool isDebugEnabled(const QProcessEnvironment &environment)
{
    return isOne(environment, QStringLiteral("KORVANE_ANALYTICS_DEBUG_ENABLED"));
}

QString infoText(const std::optional<QVariantMap> &infoDictionary, const QString &key)
{
    if (infoDictionary) {
        const QVariant value = infoDictionary->value(key);
        if (value.typeId() == QMetaType::QString)
            return value.toString();
    }
    return QStringLiteral("unknown");
}

} // namespace

bool shouldEnableFirebaseAnalytics(const QProcessEnvironment &environment, state::DistributionChannel channel)
{
    if (environment.contains(QStringLiteral("XCTestConfigurationFilePath")))
        return false;
    if (isOne(environment, QStringLiteral("KORVANE_UI_RUNTIME_SMOKE")))
        return false;
    if (isDebugEnabled(environment))
        return true;
    return channel != state::DistributionChannel::development;
}

QVariantMap defaultEventParameters(const QProcessEnvironment &environment,
    const std::optional<QVariantMap> &infoDictionary, state::DistributionChannel channel)
{
    QString environmentName = QStringLiteral("production");
    if (isDebugEnabled(environment))
        environmentName = QStringLiteral("debug");
    else if (channel == state::DistributionChannel::development)
        environmentName = QStringLiteral("development");
    return {
        {QStringLiteral("app_environment"), environmentName},
        {QStringLiteral("distribution_channel"), state::distributionChannelRawValue(channel)},
        {QStringLiteral("app_version"), infoText(infoDictionary, QStringLiteral("CFBundleShortVersionString"))},
        {QStringLiteral("app_build"), infoText(infoDictionary, QStringLiteral("CFBundleVersion"))},
    };
}

std::shared_ptr<state::AppAnalyticsTracking> makeTracker(const QProcessEnvironment &environment,
    const std::optional<QVariantMap> &infoDictionary, state::DistributionChannel channel, AppAnalyticsSDK &sdk,
    const std::optional<QString> &configurationFile)
{
    if (!shouldEnableFirebaseAnalytics(environment, channel) || !configurationFile)
        return state::NoopAppAnalytics::shared();
    if (!sdk.isDefaultAppConfigured()) {
        const std::optional<AppAnalyticsSDKOptions> options = sdk.optionsFromFile(*configurationFile);
        if (!options)
            return state::NoopAppAnalytics::shared();
        sdk.configure(*options);
    }
    sdk.setAnalyticsCollectionEnabled(true);
    sdk.setDefaultEventParameters(defaultEventParameters(environment, infoDictionary, channel));
    return std::make_shared<FirebaseAppAnalytics>(sdk);
}

} // namespace korvane::services::AppAnalyticsRuntime

namespace korvane::services {

std::shared_ptr<state::AppAnalyticsTracking> makeAnalyticsTracker(const QProcessEnvironment &environment,
    const std::optional<QVariantMap> &infoDictionary, state::DistributionChannel channel)
{
    // Looked up only once analytics is on, so a development build never reads the file.
    if (!AppAnalyticsRuntime::shouldEnableFirebaseAnalytics(environment, channel))
        return state::NoopAppAnalytics::shared();
    // The service client lives as long as the process, like the trackers that use it.
    static AppAnalyticsServiceClient client;
    return AppAnalyticsRuntime::makeTracker(environment, infoDictionary, channel, client,
        BundledResourceLocator::url(QStringLiteral("GoogleService-Info"), QStringLiteral("plist"),
            QStringLiteral("Firebase"), BundledResourceLocator::applicationResourceFolders()));
}

} // namespace korvane::services
