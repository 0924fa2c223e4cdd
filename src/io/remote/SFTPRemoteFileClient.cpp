// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "io/remote/SFTPRemoteFileClient.h"

#include "io/remote/ReadOnlySFTPClient.h"
#include "io/remote/RemoteImportError.h"
#include "io/remote/RemoteSSHHostKeyValidator.h"
#include "io/remote/RemoteSSHPrivateKeyLoader.h"
#include "io/remote/RemoteSSHUserAuthenticationDelegate.h"
#include "io/remote/SFTPError.h"

#include <QtCore/QFile>

#include <algorithm>

namespace korvane::io {

namespace {

const QString notConnectedForBrowsing = QStringLiteral("Connect before browsing remote files.");

// A listed name becomes a local file name later: only one plain path component may pass.
bool isSinglePathComponent(const QString &name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (const QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() < 0x20 || c.unicode() == 0x7F)
            return false;
    }
    return true;
}

template <typename F> auto readably(F operation) -> decltype(operation())
{
    try {
        return operation();
    } catch (...) {
        std::rethrow_exception(SFTPRemoteFileClient::readableRemoteImportError(std::current_exception()));
    }
}

} // namespace

SFTPRemoteFileClient::SFTPRemoteFileClient(const RemoteSSHTimeouts &timeouts)
    : m_timeouts(timeouts)
{
}

SFTPRemoteFileClient::~SFTPRemoteFileClient()
{
    disconnect();
}

std::unique_ptr<RemoteSSHUserAuthenticationDelegate> SFTPRemoteFileClient::authenticationDelegate(const QString &username,
                                                                                                   const RemoteCredential &credential)
{
    if (const auto *password = std::get_if<RemoteCredential::Password>(&credential.value))
        return std::make_unique<RemoteSSHUserAuthenticationDelegate>(username, password->text);
    if (const auto *key = std::get_if<RemoteCredential::SSHKey>(&credential.value))
        return std::make_unique<RemoteSSHUserAuthenticationDelegate>(username,
                                                                     RemoteSSHPrivateKeyLoader::loadPrivateKey(key->privateKeyPath));
    throw RemoteImportError::unsupportedAuthMode(RemoteAuthMode::sshAgent);
}

std::exception_ptr SFTPRemoteFileClient::readableRemoteImportError(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const SFTPError &sftpError) {
        return std::make_exception_ptr(RemoteImportError::validation(sftpError.description()));
    } catch (...) {
        return error;
    }
}

void SFTPRemoteFileClient::connect(const RemoteConnectionConfiguration &configuration, const RemoteCredential &credential)
{
    if (configuration.selectedProtocol != RemoteImportProtocol::sftp)
        throw RemoteImportError::validation(QStringLiteral("SFTP client received a non-SFTP configuration."));
    if (configuration.username.isEmpty())
        throw RemoteImportError::validation(QStringLiteral("Enter a username before connecting."));
    const QString hostIdentity = configuration.normalizedHost + QLatin1Char(':') + QString::number(configuration.port);
    RemoteSSHHostKeyValidator validator(hostIdentity, configuration.trustedSFTPHostFingerprints);
    const std::unique_ptr<RemoteSSHUserAuthenticationDelegate> delegate
        = authenticationDelegate(configuration.username, credential);
    try {
        m_sshConnection = RemoteSSHConnection::connect(configuration.normalizedHost, configuration.port, *delegate,
                                                       validator, m_timeouts);
        std::shared_ptr<RemoteSSHChannel> channel = m_sshConnection->openFileTransferChannel();
        m_sftpClient = ReadOnlySFTPClient::open(channel, m_timeouts.sftpStartup);
    } catch (...) {
        disconnect();
        throw;
    }
    m_pinnedHostEntry = validator.pendingPinnedEntry();
}

QString SFTPRemoteFileClient::resolvedDirectoryPath(const QString &path)
{
    if (!m_sftpClient)
        throw RemoteImportError::validation(notConnectedForBrowsing);
    return readably([&] { return m_sftpClient->realpath(path); });
}

QList<RemoteFileItem> SFTPRemoteFileClient::listDirectory(const QString &path)
{
    if (!m_sftpClient)
        throw RemoteImportError::validation(notConnectedForBrowsing);
    QString resolved;
    const QList<SFTPNameComponent> entries = readably([&] {
        resolved = m_sftpClient->realpath(path);
        return m_sftpClient->listDirectory(resolved);
    });
    QList<RemoteFileItem> items;
    items.reserve(entries.size());
    for (const SFTPNameComponent &entry : entries) {
        if (!isSinglePathComponent(entry.filename))
            continue;
        RemoteFileItem item;
        item.name = entry.filename;
        if (resolved.isEmpty() || resolved == QLatin1String("/"))
            item.path = QLatin1Char('/') + entry.filename;
        else
            item.path = resolved + (resolved.endsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/")) + entry.filename;
        item.isDirectory = entry.attributes.permissions && (*entry.attributes.permissions & 0x4000);
        if (entry.attributes.size)
            item.size = qint64(*entry.attributes.size);
        item.modifiedAt = entry.attributes.modificationTime;
        items.append(std::move(item));
    }
    sortForBrowsing(items);
    return items;
}

void SFTPRemoteFileClient::downloadFile(const RemoteFileItem &item, const QString &localPath,
                                        const RemoteProgressHandler &progress, const RemoteCancellationCheck &isCancelled)
{
    if (!m_sftpClient)
        throw RemoteImportError::validation(QStringLiteral("Connect before downloading remote files."));
    const SFTPHandle handle = readably([&] { return m_sftpClient->openFileReadOnly(item.path); });

    QFile file(localPath);
    bool created = false;
    try {
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw RemoteImportError::validation(QStringLiteral("The local file could not be written: ") + file.errorString());
        created = true;
        const auto checkCancellation = [&] {
            if (isCancelled && isCancelled())
                throw RemoteImportError::cancelled();
        };
        checkCancellation();
        quint64 offset = 0;
        for (;;) {
            const QByteArray chunk = readably([&] { return m_sftpClient->readFile(handle, offset, downloadChunkSize); });
            if (chunk.isEmpty())
                break;
            if (file.write(chunk) != chunk.size())
                throw RemoteImportError::validation(QStringLiteral("The local file could not be written: ") + file.errorString());
            offset += quint64(chunk.size());
            if (progress)
                progress(RemoteTransferProgress {item.name, qint64(offset), item.size});
            checkCancellation();
        }
        if (!file.flush())
            throw RemoteImportError::validation(QStringLiteral("The local file could not be written: ") + file.errorString());
        file.close();
    } catch (...) {
        file.close();
        if (created)
            QFile::remove(localPath);
        try {
            m_sftpClient->close(handle);
        } catch (...) {
            // The download's own error is the one to report.
        }
        throw;
    }
    try {
        readably([&] { m_sftpClient->close(handle); });
    } catch (...) {
        try {
            m_sftpClient->close(handle);
        } catch (...) {
        }
        QFile::remove(localPath);
        throw;
    }
}

void SFTPRemoteFileClient::disconnect()
{
    if (m_sftpClient) {
        try {
            m_sftpClient->close();
        } catch (...) {
        }
    }
    m_sftpClient.reset();
    if (m_sshConnection)
        m_sshConnection->close();
    m_sshConnection.reset();
}

std::optional<QString> SFTPRemoteFileClient::consumeNewlyTrustedHostEntry()
{
    return std::exchange(m_pinnedHostEntry, std::nullopt);
}

} // namespace korvane::io
