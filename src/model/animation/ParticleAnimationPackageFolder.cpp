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
    // Each component is checked on its own: a link is followed only while it leads to something
    // inside the folder. A link to nothing is refused too, since its target could appear outside
    // later, and a reader would then follow it.
    const QString inside = m_path + QLatin1Char('/');
    QString current = m_path;
    for (const QString &component : relativePath.split(QLatin1Char('/'))) {
        const QString next = current + QLatin1Char('/') + component;
        const QFileInfo info(next);
        if (!info.isSymLink()) {
            current = next;
            continue;
        }
        const QString target = info.canonicalFilePath();
        if (target.isEmpty() || !target.startsWith(inside))
            return std::nullopt;
        current = target;
    }
    return current;
}

} // namespace korvane::model
