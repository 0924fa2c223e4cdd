// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/analytics/AppAnalyticsTracking.h"

namespace korvane::state {

const std::shared_ptr<NoopAppAnalytics> &NoopAppAnalytics::shared()
{
    static const std::shared_ptr<NoopAppAnalytics> instance = std::make_shared<NoopAppAnalytics>();
    return instance;
}

} // namespace korvane::state
