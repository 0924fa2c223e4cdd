// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

// An SSH server on loopback, on libssh's server API, that signs in one user by password and
// answers the "sftp" subsystem from a script: each request the client sends is handed to a
// responder, which writes whatever bytes the test wants (split, merged, hostile or none).

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace korvane::test {

/// One request as the client sent it.
struct ScriptedRequest
{
    quint8 type = 0;
    /// The request id; the version for INIT.
    quint32 id = 0;
    /// The first string after the id: the path or the handle.
    QByteArray text;
    quint64 offset = 0;
    quint32 length = 0;
};

/// Writes to the client on the peer's thread.
class ScriptedChannel
{
public:
    virtual ~ScriptedChannel() = default;
    /// Raw bytes on the SFTP stream.
    virtual void send(const QByteArray &bytes) = 0;
    /// Bytes on the channel's standard-error stream.
    virtual void sendStderr(const QByteArray &bytes) = 0;
    virtual void closeChannel() = 0;
};

class ScriptedSSHPeer
{
public:
    using Responder = std::function<void(ScriptedChannel &, const ScriptedRequest &)>;

    struct Options
    {
        QString username = QStringLiteral("ada");
        QString password = QStringLiteral("correct horse");
        /// Methods offered: password, or public key only.
        bool offerPassword = true;
        /// Refuse the "sftp" subsystem.
        bool refuseSubsystem = false;
    };

    ScriptedSSHPeer(Options options, Responder responder);
    ~ScriptedSSHPeer();

    int port() const { return m_port; }
    /// A listening TCP socket on a free loopback port.
    static int loopbackListener(int *port);
    /// Password attempts and the passwords received, in order.
    QList<QByteArray> passwordsReceived() const;

    /// Frames for replies.
    static QByteArray frame(const QByteArray &body);
    static QByteArray version(quint32 number);
    static QByteArray status(quint32 id, quint32 code, const QByteArray &message = {});
    static QByteArray handle(quint32 id, const QByteArray &handle);
    static QByteArray data(quint32 id, const QByteArray &bytes);
    struct Entry
    {
        QByteArray name;
        std::optional<quint64> size;
        std::optional<quint32> permissions;
    };
    static QByteArray name(quint32 id, const QList<Entry> &entries);

private:
    void run();
    void serve(int fd);

    Options m_options;
    Responder m_responder;
    int m_listener = -1;
    int m_port = 0;
    std::atomic<bool> m_stopping {false};
    mutable std::mutex m_mutex;
    QList<QByteArray> m_passwords;
    std::thread m_thread;
};

} // namespace korvane::test
