// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QUuid>

#include <optional>

namespace korvane::io {

enum class RemoteImportProtocol { sftp, ftp };

enum class RemoteAuthMode { password, sshAgent, sshKey };

/// One remembered host.
struct RemoteHostHistoryEntry
{
    QUuid id = QUuid::createUuid();
    RemoteImportProtocol protocolKind = RemoteImportProtocol::sftp;
    QString hostInput;
    std::optional<qint64> port;
    QString username;
    QString remotePath;
    friend bool operator==(const RemoteHostHistoryEntry &, const RemoteHostHistoryEntry &) = default;
};

/// The remote-import settings of one workspace, saved with the project. Never a password or
/// a key: only what the user typed and chose, the remembered hosts and the trusted host keys.
struct RemoteConnectionSettings
{
    RemoteImportProtocol selectedProtocol = RemoteImportProtocol::sftp;
    RemoteAuthMode authMode = RemoteAuthMode::password;
    /// The host field exactly as typed.
    QString hostInput;
    /// None means the protocol's default port.
    std::optional<qint64> port;
    QString username;
    QString remotePath = QStringLiteral("/");
    std::optional<QByteArray> workingFolderBookmark;
    std::optional<QString> workingFolderDisplayPath;
    /// Newest first.
    QList<RemoteHostHistoryEntry> hostHistory;
    QStringList trustedSFTPHostFingerprints;

    friend bool operator==(const RemoteConnectionSettings &, const RemoteConnectionSettings &) = default;
};

} // namespace korvane::io
