// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtCore/QUrl>

#include <optional>

namespace korvane::services {

/// The update feed this build was configured with (KORVANE_UPDATE_FEED_URL at build time); none
/// when it has none. The feed is a JSON object whose "version" text names the newest release.
std::optional<QUrl> configuredUpdateFeedURL();

} // namespace korvane::services
