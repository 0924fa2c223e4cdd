// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "services/analytics/AppAnalyticsSDK.h"

#include <memory>

class QNetworkAccessManager;

namespace korvane::services {

/// The analytics service: posts each event, with the default parameters, as one JSON object
/// {"name": ..., "parameters": {...}} to the endpoint of its configuration. The configuration
/// file is a property list whose "ANALYTICS_ENDPOINT" text names an https address; nothing is
/// sent before the service is configured and collection is switched on. Main thread only.
class AppAnalyticsServiceClient : public AppAnalyticsSDK
{
public:
    AppAnalyticsServiceClient();
    ~AppAnalyticsServiceClient() override;

    bool isDefaultAppConfigured() const override { return m_options.has_value(); }
    std::optional<AppAnalyticsSDKOptions> optionsFromFile(const QString &path) const override;
    void configure(const AppAnalyticsSDKOptions &options) override { m_options = options; }
    void setAnalyticsCollectionEnabled(bool enabled) override { m_collectionEnabled = enabled; }
    void setDefaultEventParameters(const QVariantMap &parameters) override { m_defaultParameters = parameters; }
    void logEvent(const QString &name, const QVariantMap &parameters) override;

    /// The body posted for one event.
    QByteArray payload(const QString &name, const QVariantMap &parameters) const;

private:
    std::optional<AppAnalyticsSDKOptions> m_options;
    bool m_collectionEnabled = false;
    QVariantMap m_defaultParameters;
    std::unique_ptr<QNetworkAccessManager> m_network;
};

} // namespace korvane::services
