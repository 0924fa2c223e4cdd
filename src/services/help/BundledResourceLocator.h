// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <optional>

namespace korvane::services {

/// Finds a file the application ships among its resource folders.
namespace BundledResourceLocator {

/// The path of "<subdirectory>/<resource>.<extension>" in the first of @p folders that holds it
/// (each folder tried once); none when no folder does.
std::optional<QString> url(
    const QString &resource, const QString &extension, const QString &subdirectory, const QStringList &folders);

/// The application's resource folders: the installed resource folder, when there is one.
QStringList applicationResourceFolders();

} // namespace BundledResourceLocator

} // namespace korvane::services
