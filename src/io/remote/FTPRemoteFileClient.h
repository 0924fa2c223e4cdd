// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "io/remote/RemoteFileClient.h"

#include <QtCore/QUrl>

#include <atomic>
#include <exception>
#include <mutex>
#include <optional>
#include <string>

namespace korvane::io {

/// A failed FTP transfer: libcurl's result code and a description worded so that the connection
/// layer can tell login, reachability and other failures apart.
class FTPTransferError : public std::exception
{
public:
    FTPTransferError(int curlCode, const QString &description);
    int curlCode() const { return m_curlCode; }
    const QString &description() const { return m_description; }
    const char *what() const noexcept override { return m_what.c_str(); }

    /// The description for one of libcurl's result codes.
    static QString describe(int curlCode);

private:
    int m_curlCode;
    QString m_description;
    std::string m_what;
};

/// The read-only RemoteFileClient for FTP, on libcurl. The user name and password go to libcurl
/// as options for each transfer, never into a URL; .netrc files are not read. The password is
/// kept in memory only. One client serves one connection: after disconnect it stays closed.
class FTPRemoteFileClient : public RemoteFileClient
{
public:
    FTPRemoteFileClient();
    ~FTPRemoteFileClient() override;

    /// Checks and stores the settings; the server is first contacted by the first listing.
    void connect(const RemoteConnectionConfiguration &configuration, const RemoteCredential &credential) override;
    QString resolvedDirectoryPath(const QString &path) override { return path; }
    QList<RemoteFileItem> listDirectory(const QString &path) override;
    /// Reports progress once, after the transfer. A failed transfer leaves nothing at @p localPath.
    void downloadFile(const RemoteFileItem &item, const QString &localPath, const RemoteProgressHandler &progress,
                      const RemoteCancellationCheck &isCancelled = {}) override;
    /// Also ends a transfer running on another thread.
    void disconnect() override;
    std::optional<QString> consumeNewlyTrustedHostEntry() override { return std::nullopt; }

    /// The entries of a raw LIST or MLSD body: MLSD, EPLF, Unix and Windows lines, unreadable
    /// lines skipped; folders first, then files, each by name in natural order.
    static QList<RemoteFileItem> parseListing(const QString &text, const QString &directory);
    static std::optional<RemoteFileItem> parseMLSDLine(const QString &line, const QString &directory);
    static std::optional<RemoteFileItem> parseEPLFLine(const QString &line, const QString &directory);
    static std::optional<RemoteFileItem> parseUnixLine(const QString &line, const QString &directory);
    static std::optional<RemoteFileItem> parseWindowsLine(const QString &line, const QString &directory);

    /// The ftp URL of @p path on the configured server, without any credential.
    static QUrl url(const RemoteConnectionConfiguration &configuration, const QString &path, bool isDirectory);

private:
    struct Session
    {
        RemoteConnectionConfiguration configuration;
        QString password;
    };
    // A copy of the connection's settings, or a failure with @p notConnectedMessage.
    Session session(const QString &notConnectedMessage) const;
    // Runs one transfer of @p url, handing the body to @p sink; throws on failure.
    void transfer(const Session &session, const QUrl &url, const std::function<bool(const char *, size_t)> &sink,
                  const RemoteCancellationCheck &isCancelled);

    // disconnect() may come from another thread while a transfer runs.
    mutable std::mutex m_mutex;
    std::optional<Session> m_session;
    std::atomic<bool> m_closed = false;
};

} // namespace korvane::io
