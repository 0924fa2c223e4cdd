// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "io/remote/RemoteImportCopyEngine.h"

#include "io/remote/RemoteImportError.h"
#include "io/remote/RemoteLocalFileResolver.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSet>
#include <QtCore/QUuid>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace korvane::io {

namespace {

QString copySystemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Every name in the folder, hidden ones included; fails when the folder cannot be read.
QSet<QString> namesIn(const QString &folder)
{
    struct CloseDirectory
    {
        void operator()(DIR *directory) const { ::closedir(directory); }
    };
    std::unique_ptr<DIR, CloseDirectory> directory(::opendir(QFile::encodeName(folder).constData()));
    if (!directory)
        throw RemoteImportError::validation(QStringLiteral("Could not read the folder ") + folder + QStringLiteral(". ")
                                            + copySystemError(errno));
    QSet<QString> names;
    while (const dirent *entry = ::readdir(directory.get())) {
        const QString name = QFile::decodeName(entry->d_name);
        if (name != QLatin1String(".") && name != QLatin1String(".."))
            names.insert(name);
    }
    return names;
}

// A remote name becomes a local path only when it is one plain component inside the folder.
QString pathInFolder(const QDir &folder, const QString &name, const QString &remoteName)
{
    const bool oneComponent = !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && !name.contains(QLatin1Char('/')) && !name.contains(QChar(0));
    const QString path = folder.filePath(name);
    if (!oneComponent || QFileInfo(path).absolutePath() != folder.absolutePath())
        throw RemoteImportError::validation(QStringLiteral("The remote file name \"") + remoteName
                                            + QStringLiteral("\" cannot be used as a local file name."));
    return path;
}

bool existsOnDisk(const QString &path)
{
    return QFileInfo(path).exists() || QFileInfo(path).isSymLink();
}

// Moves @p temporary to @p target; without @p mayOverwrite a file that appeared there meanwhile
// is never replaced.
void place(const QString &temporary, const QString &target, const QString &targetName, bool mayOverwrite)
{
    const QByteArray from = QFile::encodeName(temporary);
    const QByteArray to = QFile::encodeName(target);
    if (mayOverwrite) {
        // rename() replaces atomically: readers see the old or the new file, never a mix.
        if (::rename(from.constData(), to.constData()) != 0)
            throw RemoteImportError::validation(QStringLiteral("Could not place ") + targetName + QStringLiteral(". ")
                                                + copySystemError(errno));
        return;
    }
    int result = ::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE);
    if (result != 0 && (errno == EINVAL || errno == ENOSYS)) {
        // File systems without RENAME_NOREPLACE: link() refuses an existing name just as atomically.
        result = ::link(from.constData(), to.constData());
        if (result == 0)
            ::unlink(from.constData());
    }
    if (result == 0)
        return;
    if (errno == EEXIST)
        throw RemoteImportError::validation(QStringLiteral("A file named ") + targetName + QStringLiteral(" already exists."));
    throw RemoteImportError::validation(QStringLiteral("Could not place ") + targetName + QStringLiteral(". ") + copySystemError(errno));
}

} // namespace

QStringList RemoteImportCopyEngine::copy(const QList<RemoteFileItem> &items, const QString &folderPath, RemoteFileClient &client,
                                         const ConflictResolver &resolveConflict, const RemoteProgressHandler &progress,
                                         const RemoteCancellationCheck &isCancelled) const
{
    const QDir folder(folderPath);
    QSet<QString> existingNames = namesIn(folderPath);
    QStringList temporaryFiles;
    QStringList createdFiles;
    QStringList results;
    const auto checkCancelled = [&] {
        if (isCancelled && isCancelled())
            throw RemoteImportError::cancelled();
    };

    try {
        for (const RemoteFileItem &item : items) {
            if (item.isDirectory)
                continue;
            checkCancelled();
            const QString proposedPath = pathInFolder(folder, item.name, item.name);
            const bool existedBefore = existsOnDisk(proposedPath);

            QString finalName = item.name;
            QString finalPath = proposedPath;
            bool mayOverwrite = true;
            if (existingNames.contains(item.name)) {
                switch (resolveConflict(RemoteFileConflict {proposedPath, proposedPath, item.name})) {
                case RemoteImportConflictChoice::cancel:
                    throw RemoteImportError::cancelled();
                case RemoteImportConflictChoice::keepBoth:
                    finalName = RemoteLocalFileResolver::keepBothName(item.name, existingNames);
                    finalPath = pathInFolder(folder, finalName, item.name);
                    mayOverwrite = false;
                    break;
                case RemoteImportConflictChoice::overwrite:
                    break;
                }
            }

            const QString temporaryName = QLatin1Char('.') + finalName + QStringLiteral(".korvane-")
                + QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper() + QStringLiteral(".tmp");
            const QString temporaryPath = pathInFolder(folder, temporaryName, item.name);
            temporaryFiles.append(temporaryPath);
            client.downloadFile(item, temporaryPath, [&progress](const RemoteTransferProgress &value) {
                if (progress)
                    progress(value);
            }, isCancelled);
            checkCancelled();

            place(temporaryPath, finalPath, finalName, mayOverwrite);
            temporaryFiles.removeAll(temporaryPath);
            if (!(existedBefore && finalName == item.name))
                createdFiles.append(finalPath);
            existingNames.insert(finalName);
            results.append(finalPath);
        }
    } catch (...) {
        for (const QString &path : std::as_const(temporaryFiles))
            QFile::remove(path);
        for (const QString &path : std::as_const(createdFiles))
            QFile::remove(path);
        throw;
    }
    return results;
}

} // namespace korvane::io
