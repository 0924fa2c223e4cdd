// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "io/remote/RemoteConnectionSettings.h"

#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>
#include <optional>
#include <variant>

namespace korvane::io {

/// The resolved description of one connection (RemoteHostParser::configuration). Never stored.
struct RemoteConnectionConfiguration
{
    RemoteImportProtocol selectedProtocol = RemoteImportProtocol::sftp;
    QString hostInput;
    /// Host name or address alone: no scheme, user, port or path.
    QString normalizedHost;
    qint64 port = 22;
    /// Trimmed.
    QString username;
    /// Begins with "/", or "." for SFTP when none was given.
    QString remotePath;
    QStringList trustedSFTPHostFingerprints;
    friend bool operator==(const RemoteConnectionConfiguration &, const RemoteConnectionConfiguration &) = default;
};

/// One entry of a remote directory listing; identified by path.
struct RemoteFileItem
{
    QString name;
    QString path;
    bool isDirectory = false;
    std::optional<qint64> size;
    std::optional<QDateTime> modifiedAt;

    /// A file whose extension is csv, txt, tsv or dat, in any case.
    bool isSupportedDataFile() const;
    const QString &id() const { return path; }
    friend bool operator==(const RemoteFileItem &, const RemoteFileItem &) = default;
};

/// Folders first, then files, each by name case-insensitively with digits compared by value;
/// stable.
void sortForBrowsing(QList<RemoteFileItem> &items);

/// Progress of one download.
struct RemoteTransferProgress
{
    QString fileName;
    qint64 completedBytes = 0;
    std::optional<qint64> totalBytes;
    friend bool operator==(const RemoteTransferProgress &, const RemoteTransferProgress &) = default;
};

/// How to sign in for one connection: never stored, logged or compared.
struct RemoteCredential
{
    struct Password
    {
        QString text;
    };
    struct SSHKey
    {
        /// Local path of an OpenSSH private-key file, read at connect time.
        QString privateKeyPath;
    };
    struct SSHAgent
    {
    };
    std::variant<Password, SSHKey, SSHAgent> value;

    static RemoteCredential password(const QString &text) { return {Password {text}}; }
    static RemoteCredential sshKey(const QString &privateKeyPath) { return {SSHKey {privateKeyPath}}; }
    static RemoteCredential sshAgent() { return {SSHAgent {}}; }
};

/// Asked between blocks of a transfer; true ends it with RemoteImportError::cancelled().
using RemoteCancellationCheck = std::function<bool()>;
/// May be called on any thread.
using RemoteProgressHandler = std::function<void(const RemoteTransferProgress &)>;

/// One connection to a remote server (SFTP or FTP). Every call blocks until done: run them off
/// the main thread, one at a time. Errors are thrown (RemoteImportError and the layers' own).
class RemoteFileClient
{
public:
    virtual ~RemoteFileClient() = default;

    virtual void connect(const RemoteConnectionConfiguration &configuration, const RemoteCredential &credential) = 0;
    /// The absolute folder to browse for @p path (as typed, possibly "." or relative).
    virtual QString resolvedDirectoryPath(const QString &path) = 0;
    /// The folder's entries, never "." or "..".
    virtual QList<RemoteFileItem> listDirectory(const QString &path) = 0;
    /// Writes the whole remote file to @p localPath, replacing a file there.
    virtual void downloadFile(const RemoteFileItem &item, const QString &localPath, const RemoteProgressHandler &progress,
                              const RemoteCancellationCheck &isCancelled = {})
        = 0;
    /// Closes the connection; never fails. The client is not connected again afterwards.
    virtual void disconnect() = 0;
    /// The trusted-host entry the last connect accepted on first use, once; then none.
    virtual std::optional<QString> consumeNewlyTrustedHostEntry() = 0;
};

} // namespace korvane::io
