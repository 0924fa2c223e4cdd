// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ScriptedSSHPeer.h"

#include "io/remote/SFTPByteBuffer.h"

#include <libssh/libssh.h>
#include <libssh/server.h>

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

// The message API of libssh's server side is the plainest way to script a sign-in; libssh
// marks some of its getters deprecated in favour of callbacks.
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

namespace korvane::test {

using namespace korvane::io;

namespace {

class LibsshChannel : public ScriptedChannel
{
public:
    explicit LibsshChannel(ssh_channel channel)
        : m_channel(channel)
    {
    }
    void send(const QByteArray &bytes) override
    {
        if (!bytes.isEmpty())
            ssh_channel_write(m_channel, bytes.constData(), uint32_t(bytes.size()));
    }
    void sendStderr(const QByteArray &bytes) override
    {
        ssh_channel_write_stderr(m_channel, bytes.constData(), uint32_t(bytes.size()));
    }
    void closeChannel() override
    {
        ssh_channel_send_eof(m_channel);
        ssh_channel_close(m_channel);
        m_closed = true;
    }
    bool isClosed() const { return m_closed; }

private:
    ssh_channel m_channel;
    bool m_closed = false;
};

ScriptedRequest parseRequest(const QByteArray &body)
{
    ScriptedRequest request;
    SFTPByteReader reader(body);
    request.type = reader.readByte();
    request.id = reader.readUInt32();
    if (request.type == 1)
        return request;
    request.text = reader.readSFTPBytes();
    if (request.type == 5) {
        request.offset = reader.readUInt64();
        request.length = reader.readUInt32();
    }
    return request;
}

} // namespace

ScriptedSSHPeer::ScriptedSSHPeer(Options options, Responder responder)
    : m_options(std::move(options))
    , m_responder(std::move(responder))
{
    m_listener = loopbackListener(&m_port);
    m_thread = std::thread([this] { run(); });
}

int ScriptedSSHPeer::loopbackListener(int *port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address);
    ::listen(fd, 4);
    ::getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length);
    *port = ntohs(address.sin_port);
    return fd;
}

ScriptedSSHPeer::~ScriptedSSHPeer()
{
    m_stopping = true;
    m_thread.join();
    ::close(m_listener);
}

QList<QByteArray> ScriptedSSHPeer::passwordsReceived() const
{
    std::lock_guard lock(m_mutex);
    return m_passwords;
}

void ScriptedSSHPeer::run()
{
    while (!m_stopping) {
        pollfd pfd {m_listener, POLLIN, 0};
        if (::poll(&pfd, 1, 100) <= 0)
            continue;
        const int fd = ::accept(m_listener, nullptr, nullptr);
        if (fd >= 0)
            serve(fd);
    }
}

void ScriptedSSHPeer::serve(int fd)
{
    ssh_key hostKey = nullptr;
    ssh_pki_generate(SSH_KEYTYPE_ED25519, 0, &hostKey);
    ssh_bind bind = ssh_bind_new();
    ssh_bind_options_set(bind, SSH_BIND_OPTIONS_IMPORT_KEY, hostKey);
    ssh_session session = ssh_new();
    // Bounds the peer's own waits for a client that went away without a word.
    const long timeout = 5;
    ssh_options_set(session, SSH_OPTIONS_TIMEOUT, &timeout);
    ssh_channel channel = nullptr;
    bool started = false;
    if (ssh_bind_accept_fd(bind, session, fd) == SSH_OK && ssh_handle_key_exchange(session) == SSH_OK) {
        const QByteArray user = m_options.username.toUtf8();
        const QByteArray password = m_options.password.toUtf8();
        const int methods = m_options.offerPassword ? SSH_AUTH_METHOD_PASSWORD : SSH_AUTH_METHOD_PUBLICKEY;
        while (!started && !m_stopping) {
            ssh_message message = ssh_message_get(session);
            if (!message)
                break;
            const int type = ssh_message_type(message);
            const int subtype = ssh_message_subtype(message);
            if (type == SSH_REQUEST_AUTH) {
                if (subtype == SSH_AUTH_METHOD_PASSWORD && m_options.offerPassword) {
                    const QByteArray given(ssh_message_auth_password(message));
                    {
                        std::lock_guard lock(m_mutex);
                        m_passwords.append(given);
                    }
                    if (given == password && user == ssh_message_auth_user(message)) {
                        ssh_message_auth_reply_success(message, 0);
                        ssh_message_free(message);
                        continue;
                    }
                }
                ssh_message_auth_set_methods(message, methods);
                ssh_message_reply_default(message);
            } else if (type == SSH_REQUEST_CHANNEL_OPEN && subtype == SSH_CHANNEL_SESSION && !channel) {
                channel = ssh_message_channel_request_open_reply_accept(message);
            } else if (type == SSH_REQUEST_CHANNEL && subtype == SSH_CHANNEL_REQUEST_SUBSYSTEM && !m_options.refuseSubsystem
                       && QByteArray(ssh_message_channel_request_subsystem(message)) == "sftp") {
                ssh_message_channel_request_reply_success(message);
                started = true;
            } else {
                ssh_message_reply_default(message);
            }
            ssh_message_free(message);
        }
    }
    bool channelClosed = false;
    if (started && channel) {
        LibsshChannel scripted(channel);
        QByteArray buffer;
        std::vector<char> piece(256 * 1024);
        while (!m_stopping && !scripted.isClosed()) {
            const int read = ssh_channel_read_timeout(channel, piece.data(), uint32_t(piece.size()), 0, 100);
            if (read < 0 || (read == 0 && ssh_channel_is_eof(channel)))
                break;
            buffer.append(piece.data(), read);
            while (buffer.size() >= 4 && !scripted.isClosed()) {
                SFTPByteReader header(buffer);
                const quint32 length = header.readUInt32();
                if (quint32(buffer.size() - 4) < length)
                    break;
                const QByteArray body = buffer.mid(4, length);
                buffer.remove(0, 4 + length);
                m_responder(scripted, parseRequest(body));
            }
        }
        channelClosed = scripted.isClosed();
    }
    if (channel) {
        if (!channelClosed)
            ssh_channel_close(channel);
        ssh_channel_free(channel);
    }
    ssh_disconnect(session);
    ssh_free(session);
    ssh_bind_free(bind);
}

QByteArray ScriptedSSHPeer::frame(const QByteArray &body)
{
    QByteArray out;
    sftpwrite::uint32(out, quint32(body.size()));
    return out + body;
}

QByteArray ScriptedSSHPeer::version(quint32 number)
{
    QByteArray body;
    sftpwrite::byte(body, 2);
    sftpwrite::uint32(body, number);
    return frame(body);
}

QByteArray ScriptedSSHPeer::status(quint32 id, quint32 code, const QByteArray &message)
{
    QByteArray body;
    sftpwrite::byte(body, 101);
    sftpwrite::uint32(body, id);
    sftpwrite::uint32(body, code);
    sftpwrite::bytes(body, message);
    sftpwrite::bytes(body, "en");
    return frame(body);
}

QByteArray ScriptedSSHPeer::handle(quint32 id, const QByteArray &handle)
{
    QByteArray body;
    sftpwrite::byte(body, 102);
    sftpwrite::uint32(body, id);
    sftpwrite::bytes(body, handle);
    return frame(body);
}

QByteArray ScriptedSSHPeer::data(quint32 id, const QByteArray &bytes)
{
    QByteArray body;
    sftpwrite::byte(body, 103);
    sftpwrite::uint32(body, id);
    sftpwrite::bytes(body, bytes);
    return frame(body);
}

QByteArray ScriptedSSHPeer::name(quint32 id, const QList<Entry> &entries)
{
    QByteArray body;
    sftpwrite::byte(body, 104);
    sftpwrite::uint32(body, id);
    sftpwrite::uint32(body, quint32(entries.size()));
    for (const Entry &entry : entries) {
        sftpwrite::bytes(body, entry.name);
        sftpwrite::bytes(body, "longname " + entry.name);
        SFTPFileAttributes attributes;
        attributes.size = entry.size;
        attributes.permissions = entry.permissions;
        sftpwrite::attributes(body, attributes);
    }
    return frame(body);
}

} // namespace korvane::test
