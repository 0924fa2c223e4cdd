// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/data/SecurityScopedBookmark.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>

namespace korvane::model {

std::optional<SecurityScopedBookmark> SecurityScopedBookmark::resolve(const QByteArray &data)
{
    const QString path = QString::fromUtf8(data);
    if (path.isEmpty() || !QDir::isAbsolutePath(path) || !QFileInfo::exists(path))
        return std::nullopt;
    return SecurityScopedBookmark {QUrl::fromLocalFile(path), false};
}

std::optional<QByteArray> SecurityScopedBookmark::bookmarkData(const QUrl &url)
{
    if (!url.isLocalFile())
        return std::nullopt;
    const QFileInfo file(url.toLocalFile());
    if (!file.exists())
        return std::nullopt;
    return file.absoluteFilePath().toUtf8();
}

} // namespace korvane::model
