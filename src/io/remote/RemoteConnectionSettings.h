// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/coding/JsonFwd.h"
#include "model/coding/StoredEnum.h"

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

/// "id", "protocolKind", "hostInput", "port", "username", "remotePath"; all but "port" required.
void encode(model::Json &out, const RemoteHostHistoryEntry &value);
void decode(const model::Json &in, RemoteHostHistoryEntry &value);
/// Every field under its own name; "port", "workingFolderBookmark" and
/// "workingFolderDisplayPath" are left out when absent and are the only keys that may be
/// missing on reading.
void encode(model::Json &out, const RemoteConnectionSettings &value);
void decode(const model::Json &in, RemoteConnectionSettings &value);

} // namespace korvane::io

namespace korvane::model {

template <> struct StoredEnum<io::RemoteImportProtocol>
{
    static constexpr const char *name = "RemoteImportProtocol";
    static constexpr EnumText<io::RemoteImportProtocol> texts[] = {
        {io::RemoteImportProtocol::sftp, "sftp"},
        {io::RemoteImportProtocol::ftp, "ftp"},
    };
};

template <> struct StoredEnum<io::RemoteAuthMode>
{
    static constexpr const char *name = "RemoteAuthMode";
    static constexpr EnumText<io::RemoteAuthMode> texts[] = {
        {io::RemoteAuthMode::password, "password"},
        {io::RemoteAuthMode::sshAgent, "sshAgent"},
        {io::RemoteAuthMode::sshKey, "sshKey"},
    };
};

} // namespace korvane::model
