// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtCore/QList>
#include <QtCore/QStringList>
#include <QtCore/QUrl>

namespace korvane::app {

/// The URLs a launch was given: each argument that names an existing file, or has no URL
/// scheme, is a file path resolved against @p workingDirectory; any other argument with a
/// scheme ("korvane-wiki:...", a sign-in callback) is a URL. Invalid URLs are left out.
QList<QUrl> incomingURLs(const QStringList &arguments, const QString &workingDirectory);

} // namespace korvane::app
