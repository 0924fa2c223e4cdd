// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "io/remote/RemoteFileClient.h"
#include "io/remote/RemoteSSHConnection.h"

#include <exception>
#include <memory>

namespace korvane::io {

class ReadOnlySFTPClient;
class RemoteSSHUserAuthenticationDelegate;

/// The SFTP implementation of RemoteFileClient: an SSH connection with one SFTP session.
class SFTPRemoteFileClient : public RemoteFileClient
{
public:
    /// Bytes asked for by each READ of a download; one READ is in flight at a time.
    static constexpr quint32 downloadChunkSize = 1024 * 1024;

    explicit SFTPRemoteFileClient(const RemoteSSHTimeouts &timeouts = {});
    ~SFTPRemoteFileClient() override;

    void connect(const RemoteConnectionConfiguration &configuration, const RemoteCredential &credential) override;
    QString resolvedDirectoryPath(const QString &path) override;
    QList<RemoteFileItem> listDirectory(const QString &path) override;
    /// On any failure the local file is removed: a partial copy is never left behind.
    void downloadFile(const RemoteFileItem &item, const QString &localPath, const RemoteProgressHandler &progress,
                      const RemoteCancellationCheck &isCancelled = {}) override;
    void disconnect() override;
    std::optional<QString> consumeNewlyTrustedHostEntry() override;

    /// The sign-in for @p credential; key files are read and checked here, before any
    /// network traffic. Throws RemoteImportError.
    static std::unique_ptr<RemoteSSHUserAuthenticationDelegate> authenticationDelegate(const QString &username,
                                                                                       const RemoteCredential &credential);
    /// SFTP errors become validation errors with their user text; others pass unchanged.
    static std::exception_ptr readableRemoteImportError(std::exception_ptr error);

private:
    RemoteSSHTimeouts m_timeouts;
    std::unique_ptr<RemoteSSHConnection> m_sshConnection;
    std::unique_ptr<ReadOnlySFTPClient> m_sftpClient;
    std::optional<QString> m_pinnedHostEntry;
};

} // namespace korvane::io
