// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "app/LaunchArguments.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>

namespace korvane::app {

QList<QUrl> incomingURLs(const QStringList &arguments, const QString &workingDirectory)
{
    // Two letters at least, so nothing like a drive letter passes for a scheme.
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    QList<QUrl> urls;
    for (const QString &argument : arguments) {
        if (argument.isEmpty())
            continue;
        const QString path = QDir(workingDirectory).absoluteFilePath(argument);
        if (QFileInfo::exists(path) || !scheme.match(argument).hasMatch()) {
            urls.append(QUrl::fromLocalFile(QDir::cleanPath(path)));
            continue;
        }
        const QUrl url(argument, QUrl::StrictMode);
        if (url.isValid())
            urls.append(url);
    }
    return urls;
}

} // namespace korvane::app
