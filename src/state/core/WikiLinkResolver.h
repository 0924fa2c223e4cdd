// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtCore/QUrl>

namespace korvane::state::WikiLinkResolver {

/// Whether @p url is a link into the wiki: its scheme, in lower case, is "wiki" or "korvane-wiki".
inline bool isWikiLink(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return scheme == u"wiki" || scheme == u"korvane-wiki";
}

} // namespace korvane::state::WikiLinkResolver
