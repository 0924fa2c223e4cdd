// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <optional>

namespace korvane::model {

/// An animation package folder reached from a stored reference, with links resolved. Only two
/// kinds of file inside it are ever read, and only while they stay inside it: the manifest
/// and the numbered frame files. The folder may have any name.
class ParticleAnimationPackageFolder
{
public:
    /// The folder a stored reference (its absolute path) leads to, or none when the reference
    /// is not an absolute path or nothing exists there any more.
    static std::optional<ParticleAnimationPackageFolder> resolve(const QByteArray &bookmarkData);

    /// The folder's canonical path.
    const QString &path() const { return m_path; }
    /// "manifest.json" in the folder; none when it or a folder on its way is a link that leads
    /// out of the folder or to nothing.
    std::optional<QString> manifestPath() const;
    /// "frames/%08d.kvframe" for @p index; none for a negative index or when the file or the
    /// "frames" folder is a link that leads out of the folder or to nothing. A file that does not
    /// exist keeps its place, so reading it fails as missing.
    std::optional<QString> framePath(qint64 index) const;

private:
    explicit ParticleAnimationPackageFolder(QString canonicalPath);
    std::optional<QString> containedFile(const QString &relativePath) const;

    QString m_path;
};

} // namespace korvane::model
