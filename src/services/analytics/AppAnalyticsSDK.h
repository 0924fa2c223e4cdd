// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtCore/QString>
#include <QtCore/QUrl>
#include <QtCore/QVariantMap>

#include <optional>

namespace korvane::services {

/// What the analytics service's configuration file holds.
struct AppAnalyticsSDKOptions
{
    /// Where events are posted; always https.
    QUrl endpoint;

    friend bool operator==(const AppAnalyticsSDKOptions &, const AppAnalyticsSDKOptions &) = default;
};

/// The six operations the trackers use of the analytics service. All calls on the main thread.
class AppAnalyticsSDK
{
public:
    virtual ~AppAnalyticsSDK() = default;

    virtual bool isDefaultAppConfigured() const = 0;
    /// The options of the configuration file at @p path; none when it cannot be read.
    virtual std::optional<AppAnalyticsSDKOptions> optionsFromFile(const QString &path) const = 0;
    virtual void configure(const AppAnalyticsSDKOptions &options) = 0;
    virtual void setAnalyticsCollectionEnabled(bool enabled) = 0;
    /// Parameters attached to every event sent after this call.
    virtual void setDefaultEventParameters(const QVariantMap &parameters) = 0;
    /// Sends one event; a value is text, a 64-bit integer, a double or a Boolean.
    virtual void logEvent(const QString &name, const QVariantMap &parameters) = 0;
};

} // namespace korvane::services
