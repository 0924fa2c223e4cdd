// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "io/remote/RemoteConnectionSettings.h"
#include "io/remote/RemoteFileClient.h"

#include <QtCore/QString>

#include <optional>

namespace korvane::io {

/// Host text taken apart.
struct RemoteParsedHost
{
    RemoteImportProtocol protocolKind = RemoteImportProtocol::sftp;
    QString host;
    std::optional<qint64> port;
    std::optional<QString> path;
    friend bool operator==(const RemoteParsedHost &, const RemoteParsedHost &) = default;
};

/// Turns the host field's text into a host, port, protocol and folder. Pure; failures are
/// RemoteImportError::validation.
class RemoteHostParser
{
public:
    RemoteHostParser() = delete;

    /// True when the trimmed text starts with a URL scheme and "://".
    static bool hasExplicitScheme(const QString &text);
    static RemoteParsedHost parse(const QString &text, RemoteImportProtocol selectedProtocol);
    /// "/" for none or blank text; otherwise the trimmed path with a leading "/".
    static QString normalizedRemotePath(const std::optional<QString> &path);
    static RemoteConnectionConfiguration configuration(const RemoteConnectionSettings &settings,
                                                       std::optional<RemoteImportProtocol> resolvedProtocol,
                                                       std::optional<qint64> resolvedPort);
    /// Host-field text that carries @p path as its folder.
    static QString hostInput(const QString &host, RemoteImportProtocol selectedProtocol, const QString &path);
    static RemoteHostHistoryEntry sanitizedHistoryEntry(const RemoteConnectionSettings &settings);
};

} // namespace korvane::io
