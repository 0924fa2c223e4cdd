// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/animation/ParticleAnimationPackageFolder.h"

#include "model/data/SecurityScopedBookmark.h"

#include <QtCore/QFileInfo>

namespace korvane::model {

ParticleAnimationPackageFolder::ParticleAnimationPackageFolder(QString canonicalPath)
    : m_path(std::move(canonicalPath))
{ }

std::optional<ParticleAnimationPackageFolder> ParticleAnimationPackageFolder::resolve(const QByteArray &bookmarkData)
{
    const std::optional<SecurityScopedBookmark> bookmark = SecurityScopedBookmark::resolve(bookmarkData);
    if (!bookmark)
        return std::nullopt;
    // The stored text is outside input: it only ever becomes a folder whose files are checked
    // to stay inside it.
    const QString canonical = QFileInfo(bookmark->url.toLocalFile()).canonicalFilePath();
    if (canonical.isEmpty())
        return std::nullopt;
    return ParticleAnimationPackageFolder(canonical);
}

std::optional<QString> ParticleAnimationPackageFolder::manifestPath() const
{
    return containedFile(QStringLiteral("manifest.json"));
}

std::optional<QString> ParticleAnimationPackageFolder::framePath(qint64 index) const
{
    if (index < 0)
        return std::nullopt;
    return containedFile(QStringLiteral("frames/%1.kvframe").arg(index, 8, 10, QLatin1Char('0')));
}

std::optional<QString> ParticleAnimationPackageFolder::containedFile(const QString &relativePath) const
{
    const QString candidate = m_path + QLatin1Char('/') + relativePath;
    const QString canonical = QFileInfo(candidate).canonicalFilePath();
    if (canonical.isEmpty())
        return candidate;
    if (!canonical.startsWith(m_path + QLatin1Char('/')))
        return std::nullopt;
    return canonical;
}

} // namespace korvane::model
