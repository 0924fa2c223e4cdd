// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "io/remote/RemoteFileClient.h"

#include <QtCore/QString>

#include <optional>

namespace korvane::io {

/// What a server spoke and on which port.
struct RemoteProtocolProbeResult
{
    RemoteImportProtocol protocolKind = RemoteImportProtocol::sftp;
    int port = 22;
    friend bool operator==(const RemoteProtocolProbeResult &, const RemoteProtocolProbeResult &) = default;
};

/// Finds out whether a server speaks SSH or FTP from the greeting it sends unasked. Sends
/// nothing and needs no credentials. Blocks: run it off the main thread.
class RemoteProtocolProber
{
public:
    RemoteProtocolProber() = delete;

    /// With a port, probes that port; without, port 22 and then 21 (only the port-21 failure
    /// is reported). @p timeoutSeconds bounds each port's name lookup, connect and greeting.
    /// Throws RemoteImportError (validation texts, or cancelled when @p isCancelled says so).
    static RemoteProtocolProbeResult detectProtocol(const QString &host, std::optional<qint64> port, double timeoutSeconds,
                                                    const RemoteCancellationCheck &isCancelled = {});
    /// The greeting rule: "SSH-" gives sftp; "220 ", "220-" or "220" alone give ftp.
    static std::optional<RemoteImportProtocol> classify(const QString &banner);

private:
    static RemoteImportProtocol probe(const QString &host, qint64 port, double timeoutSeconds,
                                      const RemoteCancellationCheck &isCancelled);
};

} // namespace korvane::io
