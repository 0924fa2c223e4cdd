// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "services/updates/UpdateFeed.h"

namespace korvane::services {

std::optional<QUrl> configuredUpdateFeedURL()
{
    const QUrl url(QStringLiteral(KORVANE_UPDATE_FEED_URL), QUrl::StrictMode);
    if (url.isEmpty() || !url.isValid())
        return std::nullopt;
    return url;
}

} // namespace korvane::services
