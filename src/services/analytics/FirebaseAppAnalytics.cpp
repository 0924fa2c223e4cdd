// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "services/analytics/FirebaseAppAnalytics.h"

#include "services/analytics/AppAnalyticsSDK.h"

namespace korvane::services {

FirebaseAppAnalytics::FirebaseAppAnalytics(AppAnalyticsSDK &sdk)
    : m_sdk(sdk)
{ }

void FirebaseAppAnalytics::log(const state::AppAnalyticsEvent &event)
{
    if (!state::AppAnalyticsContract::validationIssues(event).isEmpty())
        return;
    QVariantMap parameters;
    for (auto it = event.parameters.cbegin(); it != event.parameters.cend(); ++it)
        parameters.insert(
            it.key(), std::visit([](const auto &value) { return QVariant::fromValue(value); }, it.value()));
    m_sdk.logEvent(event.name, parameters);
}

} // namespace korvane::services
