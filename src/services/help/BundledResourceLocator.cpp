// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "services/help/BundledResourceLocator.h"

#include "python/PythonRuntime.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>

namespace korvane::services::BundledResourceLocator {

std::optional<QString> url(
    const QString &resource, const QString &extension, const QString &subdirectory, const QStringList &folders)
{
    const QString name = resource + QLatin1Char('.') + extension;
    const QString relative = subdirectory.isEmpty() ? name : subdirectory + QLatin1Char('/') + name;
    QStringList tried;
    for (const QString &folder : folders) {
        const QString canonical = QDir::cleanPath(folder);
        if (tried.contains(canonical))
            continue;
        tried.append(canonical);
        const QString path = QDir(canonical).filePath(relative);
        if (QFileInfo(path).isFile())
            return path;
    }
    return std::nullopt;
}

QStringList applicationResourceFolders()
{
    if (const std::optional<QString> installed = python::applicationResourcesPath())
        return {*installed};
    return {};
}

} // namespace korvane::services::BundledResourceLocator
