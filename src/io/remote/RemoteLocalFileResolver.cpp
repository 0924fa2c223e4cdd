// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "io/remote/RemoteLocalFileResolver.h"

namespace korvane::io::RemoteLocalFileResolver {

QString keepBothName(const QString &name, const QSet<QString> &existingNames)
{
    const QString fileName = name.section(QLatin1Char('/'), -1);
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    // A leading dot alone ("…/.profile") names a hidden file, not an extension.
    const bool hasExtension = dot > 0;
    const QString stem = hasExtension ? fileName.left(dot) : fileName;
    const QString extension = hasExtension ? fileName.mid(dot) : QString();
    for (qint64 n = 1;; ++n) {
        const QString candidate = stem + QStringLiteral(" (") + QString::number(n) + QLatin1Char(')') + extension;
        if (!existingNames.contains(candidate))
            return candidate;
    }
}

} // namespace korvane::io::RemoteLocalFileResolver
