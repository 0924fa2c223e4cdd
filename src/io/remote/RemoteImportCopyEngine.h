// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "io/remote/RemoteFileClient.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>

namespace korvane::io {

enum class RemoteImportConflictChoice { overwrite, keepBoth, cancel };

/// A remote file whose name is already taken in the working folder.
struct RemoteFileConflict
{
    QString proposedPath;
    /// The file in the way: the same path as proposedPath.
    QString existingPath;
    QString remoteFileName;
    friend bool operator==(const RemoteFileConflict &, const RemoteFileConflict &) = default;
};

/// Downloads remote files one after another into the local working folder. Each download goes
/// to a hidden temporary file beside its final place and is renamed into place; a run that
/// fails or is cancelled deletes its temporary files and every file it newly created.
class RemoteImportCopyEngine
{
public:
    /// Asked while the copy waits; may throw, which fails the run.
    using ConflictResolver = std::function<RemoteImportConflictChoice(const RemoteFileConflict &)>;

    /// The local paths now holding the files, in the order of @p items, folders left out. Blocks;
    /// the client must be connected. Throws RemoteImportError (cancelled for a cancellation) or
    /// the client's own error unchanged.
    QStringList copy(const QList<RemoteFileItem> &items, const QString &folder, RemoteFileClient &client,
                     const ConflictResolver &resolveConflict, const RemoteProgressHandler &progress,
                     const RemoteCancellationCheck &isCancelled = {}) const;
};

} // namespace korvane::io
