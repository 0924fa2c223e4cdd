// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "state/core/DistributionChannel.h"

#include <memory>

class QProcessEnvironment;

namespace korvane::state {
class AppAnalyticsTracking;
}

namespace korvane::app {

/// The usage-analytics tracker of this launch, chosen by the process environment and the
/// distribution channel.
std::unique_ptr<state::AppAnalyticsTracking> makeAnalyticsTracker(
    const QProcessEnvironment &environment, state::DistributionChannel channel);

} // namespace korvane::app
