// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "io/remote/SFTPPacket.h"

#include <chrono>
#include <functional>
#include <future>
#include <memory>

namespace korvane::io {

class RemoteSSHChannel;
class SFTPChannelPipeline;

/// SFTP version 3 over one session channel running the "sftp" subsystem: the read-only
/// operations browsing and downloading need. Calls block the calling thread (never the
/// connection's loop); errors are SFTPError or the channel's.
class ReadOnlySFTPClient
{
public:
    /// Installs the handlers and negotiates the version; a failure closes the channel.
    static std::unique_ptr<ReadOnlySFTPClient> open(std::shared_ptr<RemoteSSHChannel> channel,
                                                    std::chrono::milliseconds startupTimeout = std::chrono::seconds(15));
    ~ReadOnlySFTPClient();

    QString realpath(const QString &path);
    /// Every entry in the order the server sent them, "." and ".." included.
    QList<SFTPNameComponent> listDirectory(const QString &path);
    SFTPHandle openFileReadOnly(const QString &path);
    /// The bytes of the DATA answer as sent; empty at end of file.
    QByteArray readFile(const SFTPHandle &handle, quint64 offset, quint32 length);
    void close(const SFTPHandle &handle);
    /// Closes the SFTP channel; every request still waiting fails with connectionClosed.
    void close();

    /// Sends the request @p makeRequest builds for its id; the future gets the answer.
    std::future<SFTPResponse> send(std::function<SFTPRequest(quint32)> makeRequest);
    /// Sets the id the next request gets.
    void setNextRequestID(quint32 id);

private:
    explicit ReadOnlySFTPClient(std::shared_ptr<RemoteSSHChannel> channel);
    void installPipeline();
    void negotiateVersion(std::chrono::milliseconds timeout);
    SFTPHandle openDirectory(const QString &path);
    SFTPResponse await(std::future<SFTPResponse> future);

    std::shared_ptr<RemoteSSHChannel> m_channel;
    std::unique_ptr<SFTPChannelPipeline> m_pipeline;
    // Loop thread only.
    quint32 m_nextRequestID = 1;
};

} // namespace korvane::io
