// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtCore/QSet>
#include <QtCore/QString>

namespace korvane::io::RemoteLocalFileResolver {

/// The first of "stem (1).ext", "stem (2).ext", ... that is not in @p existingNames; the
/// extension is the text after the last ".". Compares text only, never the disk.
QString keepBothName(const QString &name, const QSet<QString> &existingNames);

} // namespace korvane::io::RemoteLocalFileResolver
