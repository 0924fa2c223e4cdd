// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <chrono>
#include <exception>
#include <memory>
#include <stdexcept>

namespace korvane::io {

class RemoteSSHEventLoop;
class RemoteSSHHostKeyValidator;
class RemoteSSHUserAuthenticationDelegate;

/// The bounded waits of an SSH connection and its SFTP start.
struct RemoteSSHTimeouts
{
    std::chrono::milliseconds tcpConnect {15000};
    /// From the TCP connection to the end of sign-in.
    std::chrono::milliseconds authentication {20000};
    std::chrono::milliseconds channelOpen {15000};
    std::chrono::milliseconds subsystemStartup {15000};
    std::chrono::milliseconds sftpStartup {15000};
};

/// A failure of the network or of the SSH transport (refused, unreachable, key exchange, a
/// refused sign-in). Its text is for developers; the coordinator shows a fixed text for it.
class RemoteSSHError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/// What an SSH session channel delivers to the handlers on it, on the loop thread.
class RemoteSSHChannelInbound
{
public:
    virtual ~RemoteSSHChannelInbound() = default;
    /// Ordinary channel data; extended data (the server's standard error) never arrives here.
    virtual void channelRead(const char *data, qsizetype size) = 0;
    /// The channel ended; called once.
    virtual void channelInactive() = 0;
    /// True while an answer is awaited, so the loop looks for data without delay.
    virtual bool isAwaiting() const = 0;
};

/// One SSH session channel of a connection. Loop-thread members say so.
class RemoteSSHChannel
{
public:
    virtual ~RemoteSSHChannel() = default;
    virtual RemoteSSHEventLoop &eventLoop() = 0;
    /// Loop thread: sends ordinary channel data; throws when the channel cannot take it.
    virtual void write(const QByteArray &bytes) = 0;
    /// Loop thread: where received data goes; reading starts with the first handler set.
    virtual void setInbound(RemoteSSHChannelInbound *inbound) = 0;
    /// Loop thread: closes the channel; the inbound handler sees channelInactive.
    virtual void closeOnLoop() = 0;
    /// Any thread but the loop's: closes the channel and waits for it.
    void close();
};

/// The SSH-2 connection of one SFTP session, on a thread of its own that owns the SSH session.
/// The TCP connection is ours; the SSH library gets its socket and no user configuration.
class RemoteSSHConnection
{
public:
    /// Connects, checks the host key with @p serverAuth before any sign-in, then signs in with
    /// the one offer of @p userAuth. A failure closes everything before it is thrown:
    /// RemoteSSHError, SFTPError (time-outs, connectionClosed) or the validator's error.
    static std::unique_ptr<RemoteSSHConnection> connect(const QString &host, qint64 port,
                                                        RemoteSSHUserAuthenticationDelegate &userAuth,
                                                        RemoteSSHHostKeyValidator &serverAuth,
                                                        const RemoteSSHTimeouts &timeouts = {});
    ~RemoteSSHConnection();

    /// Opens a session channel and starts the "sftp" subsystem on it. A failure of the
    /// subsystem closes that channel; the connection stays open.
    std::shared_ptr<RemoteSSHChannel> openFileTransferChannel();
    /// Closes every channel and the connection and ends the thread. Never fails.
    void close();

    struct Private;

private:
    explicit RemoteSSHConnection(std::unique_ptr<Private> d);
    std::unique_ptr<Private> d;
};

} // namespace korvane::io
