// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "io/remote/RemoteSSHConnection.h"

#include "io/remote/RemoteImportError.h"
#include "io/remote/RemoteSSHEventLoop.h"
#include "io/remote/RemoteSSHHostKeyValidator.h"
#include "io/remote/RemoteSSHUserAuthenticationDelegate.h"
#include "io/remote/SFTPError.h"

#include <libssh/callbacks.h>
#include <libssh/libssh.h>

#include <algorithm>
#include <cerrno>
#include <mutex>
#include <vector>

#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace korvane::io {

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// The SSH library logs nothing: no levels, and a callback that drops whatever comes.
void dropLogMessage(int, const char *, const char *, void *)
{
}

void initializeLibrary()
{
    static std::once_flag once;
    std::call_once(once, [] { ssh_init(); });
    // libssh keeps its log level and log callback per thread: set them on every loop thread.
    ssh_set_log_level(SSH_LOG_NOLOG);
    ssh_set_log_callback(dropLogMessage);
}

milliseconds remaining(Clock::time_point deadline)
{
    return std::max(milliseconds(0), std::chrono::duration_cast<milliseconds>(deadline - Clock::now()));
}

QString connectErrorText(int error)
{
    switch (error) {
    case ECONNREFUSED:
        return QStringLiteral("Connection refused.");
    case ETIMEDOUT:
        return QStringLiteral("Connection timed out.");
    case ENETUNREACH:
        return QStringLiteral("Network unreachable.");
    case EHOSTUNREACH:
        return QStringLiteral("No route to host.");
    default:
        return QStringLiteral("Could not connect to the server.");
    }
}

RemoteSSHError sshError(const QString &text)
{
    return RemoteSSHError(text.toStdString());
}

// Our own TCP connection, so that nothing of the user's SSH configuration (proxy commands,
// host aliases) takes part.
int tcpConnect(RemoteSSHEventLoop &loop, const QString &host, qint64 port, Clock::time_point deadline)
{
    if (port < 1 || port > 65535)
        throw sshError(QStringLiteral("Could not connect to the server: invalid port."));
    addrinfo hints {};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo *addresses = nullptr;
    if (::getaddrinfo(host.toUtf8().constData(), QByteArray::number(port).constData(), &hints, &addresses) != 0)
        throw sshError(QStringLiteral("Could not find the server's address."));
    std::unique_ptr<addrinfo, decltype(&::freeaddrinfo)> owned(addresses, ::freeaddrinfo);
    int lastError = 0;
    for (addrinfo *address = addresses; address; address = address->ai_next) {
        const int fd = ::socket(address->ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (fd < 0) {
            lastError = errno;
            continue;
        }
        int error = 0;
        if (::connect(fd, address->ai_addr, address->ai_addrlen) != 0) {
            error = errno;
            if (error == EINPROGRESS) {
                for (;;) {
                    if (loop.isStopping()) {
                        ::close(fd);
                        throw SFTPError::connectionClosed();
                    }
                    const milliseconds left = remaining(deadline);
                    if (left.count() == 0) {
                        ::close(fd);
                        throw sshError(connectErrorText(ETIMEDOUT));
                    }
                    pollfd pfd {fd, POLLOUT, 0};
                    if (::poll(&pfd, 1, int(std::min<milliseconds::rep>(left.count(), 200))) > 0)
                        break;
                }
                socklen_t length = sizeof error;
                if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) != 0)
                    error = errno;
            }
        }
        if (error == 0) {
            const int on = 1;
            ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
            return fd;
        }
        lastError = error;
        ::close(fd);
    }
    throw sshError(connectErrorText(lastError));
}

} // namespace

class SessionChannel;

struct RemoteSSHConnection::Private
{
    std::unique_ptr<RemoteSSHEventLoop> loop = std::make_unique<RemoteSSHEventLoop>();
    RemoteSSHTimeouts timeouts;
    // Loop thread only from here on.
    ssh_session session = nullptr;
    int socket = -1;
    // The SSH library closes the socket once ssh_connect has taken it.
    bool socketHandedOver = false;
    std::vector<std::shared_ptr<SessionChannel>> channels;

    // Calls @p step until it returns something other than @p again, or the deadline passes.
    template <typename Step> int drive(Step step, int again, Clock::time_point deadline, const QString &operation)
    {
        for (;;) {
            const int rc = step();
            if (rc != again)
                return rc;
            if (loop->isStopping())
                throw SFTPError::connectionClosed();
            const milliseconds left = remaining(deadline);
            if (left.count() == 0)
                throw SFTPError::timeout(operation);
            // Short sleeps: the library may also wait to write, which the socket's input does
            // not signal.
            loop->waitForSocket(socket, std::min(left, milliseconds(10)));
        }
    }

    std::exception_ptr transportError() const
    {
        if (ssh_get_status(session) & (SSH_CLOSED | SSH_CLOSED_ERROR))
            return std::make_exception_ptr(SFTPError::connectionClosed());
        return std::make_exception_ptr(sshError(QStringLiteral("SSH transport error: ") + QString::fromUtf8(ssh_get_error(session))));
    }

    void connectOnLoop(const QString &host, qint64 port, RemoteSSHUserAuthenticationDelegate &userAuth,
                       RemoteSSHHostKeyValidator &serverAuth);
    void signIn(RemoteSSHUserAuthenticationDelegate &userAuth, Clock::time_point deadline);
    std::shared_ptr<RemoteSSHChannel> openChannelOnLoop();
    bool pumpChannels();
    bool isAwaiting() const;
    void teardownOnLoop();
};

/// A session channel of the connection; lives on the loop thread.
class SessionChannel : public RemoteSSHChannel
{
public:
    SessionChannel(RemoteSSHConnection::Private *owner, ssh_channel channel)
        : m_owner(owner)
        , m_channel(channel)
    {
    }

    RemoteSSHEventLoop &eventLoop() override { return *m_owner->loop; }

    void write(const QByteArray &bytes) override
    {
        if (!m_channel || m_ended)
            throw SFTPError::connectionClosed();
        qsizetype offset = 0;
        const Clock::time_point deadline = Clock::now() + m_owner->timeouts.channelOpen;
        while (offset < bytes.size()) {
            const int written = ssh_channel_write(m_channel, bytes.constData() + offset, uint32_t(bytes.size() - offset));
            if (written < 0)
                std::rethrow_exception(m_owner->transportError());
            offset += written;
            if (offset < bytes.size()) {
                // The server's window is full: wait for it to open, but not for ever.
                if (remaining(deadline).count() == 0 || m_owner->loop->isStopping())
                    throw SFTPError::connectionClosed();
                m_owner->loop->waitForSocket(m_owner->socket, milliseconds(10));
                ssh_channel_poll(m_channel, 0);
            }
        }
    }

    void setInbound(RemoteSSHChannelInbound *inbound) override { m_inbound = inbound; }

    void closeOnLoop() override
    {
        if (m_channel) {
            ssh_channel_close(m_channel);
            ssh_channel_free(m_channel);
            m_channel = nullptr;
        }
        end();
    }

    // Reads what the channel holds; true when something happened.
    bool pump()
    {
        if (!m_channel || m_ended || !m_inbound)
            return false;
        if (m_buffer.empty())
            m_buffer.resize(256 * 1024);
        const int read = ssh_channel_read_nonblocking(m_channel, m_buffer.data(), uint32_t(m_buffer.size()), 0);
        if (read > 0) {
            m_inbound->channelRead(m_buffer.data(), read);
            return true;
        }
        // The server's standard error is dropped unread by anyone.
        const int dropped = ssh_channel_read_nonblocking(m_channel, m_buffer.data(), uint32_t(m_buffer.size()), 1);
        if (dropped > 0)
            return true;
        if (read == SSH_ERROR || read == SSH_EOF || ssh_channel_is_eof(m_channel) || ssh_channel_is_closed(m_channel)) {
            end();
            return true;
        }
        return false;
    }

    bool isAwaiting() const { return m_channel && !m_ended && m_inbound && m_inbound->isAwaiting(); }

private:
    void end()
    {
        if (m_ended)
            return;
        m_ended = true;
        if (m_inbound)
            m_inbound->channelInactive();
    }

    RemoteSSHConnection::Private *m_owner;
    ssh_channel m_channel;
    RemoteSSHChannelInbound *m_inbound = nullptr;
    bool m_ended = false;
    std::vector<char> m_buffer;
};

void RemoteSSHChannel::close()
{
    eventLoop().call([this] { closeOnLoop(); }).wait();
}

void RemoteSSHConnection::Private::connectOnLoop(const QString &host, qint64 port, RemoteSSHUserAuthenticationDelegate &userAuth,
                                                 RemoteSSHHostKeyValidator &serverAuth)
{
    initializeLibrary();
    socket = tcpConnect(*loop, host, port, Clock::now() + timeouts.tcpConnect);
    const Clock::time_point deadline = Clock::now() + timeouts.authentication;

    session = ssh_new();
    if (!session)
        throw sshError(QStringLiteral("SSH transport error: no session."));
    // Nothing of the user's SSH set-up takes part: no configuration files, no known-hosts
    // files (our validator decides), no logging. The user name is an option of its own, so
    // no text of the host field can become one.
    const bool no = false;
    const int quiet = SSH_LOG_NOLOG;
    const QByteArray user = userAuth.username().toUtf8();
    if (ssh_options_set(session, SSH_OPTIONS_PROCESS_CONFIG, &no) != SSH_OK
        || ssh_options_set(session, SSH_OPTIONS_LOG_VERBOSITY, &quiet) != SSH_OK
        || ssh_options_set(session, SSH_OPTIONS_KNOWNHOSTS, "/dev/null") != SSH_OK
        || ssh_options_set(session, SSH_OPTIONS_GLOBAL_KNOWNHOSTS, "/dev/null") != SSH_OK
        || ssh_options_set(session, SSH_OPTIONS_USER, user.constData()) != SSH_OK
        || ssh_options_set(session, SSH_OPTIONS_FD, &socket) != SSH_OK)
        throw sshError(QStringLiteral("SSH transport error: the session could not be set up."));
    ssh_set_blocking(session, 0);

    socketHandedOver = true;
    int rc = drive([this] { return ssh_connect(session); }, SSH_AGAIN, deadline, QStringLiteral("authentication"));
    if (rc != SSH_OK)
        std::rethrow_exception(transportError());

    // The host key is checked before anything of the user is sent.
    QString keyLine;
    ssh_key key = nullptr;
    if (ssh_get_server_publickey(session, &key) == SSH_OK) {
        char *base64 = nullptr;
        if (ssh_pki_export_pubkey_base64(key, &base64) == SSH_OK) {
            keyLine = QString::fromLatin1(ssh_key_type_to_char(ssh_key_type(key))) + QLatin1Char(' ') + QString::fromLatin1(base64);
            ssh_string_free_char(base64);
        }
        ssh_key_free(key);
    }
    serverAuth.validateHostKey(keyLine);
    signIn(userAuth, deadline);
}

void RemoteSSHConnection::Private::signIn(RemoteSSHUserAuthenticationDelegate &userAuth, Clock::time_point deadline)
{
    const QString operation = QStringLiteral("authentication");
    // "none" asks which methods the server accepts; it offers no credential.
    int rc = drive([this] { return ssh_userauth_none(session, nullptr); }, SSH_AUTH_AGAIN, deadline, operation);
    while (rc != SSH_AUTH_SUCCESS) {
        if (rc == SSH_AUTH_ERROR)
            std::rethrow_exception(transportError());
        const int methods = ssh_userauth_list(session, nullptr);
        unsigned available = 0;
        if (methods & SSH_AUTH_METHOD_PASSWORD)
            available |= RemoteSSHUserAuthenticationDelegate::passwordMethod;
        if (methods & SSH_AUTH_METHOD_PUBLICKEY)
            available |= RemoteSSHUserAuthenticationDelegate::publicKeyMethod;
        const auto offer = userAuth.nextAuthenticationType(available);
        if (!offer)
            throw sshError(QStringLiteral("SSH authentication failed: the server did not accept the sign-in."));
        if (*offer == RemoteSSHUserAuthenticationDelegate::Offer::password) {
            QByteArray password = userAuth.password().toUtf8();
            try {
                rc = drive([&] { return ssh_userauth_password(session, nullptr, password.constData()); }, SSH_AUTH_AGAIN,
                           deadline, operation);
            } catch (...) {
                password.fill('\0');
                throw;
            }
            password.fill('\0');
        } else {
            // Our parser has checked the file; the library gets the container it accepted.
            ssh_key privateKey = nullptr;
            if (ssh_pki_import_privkey_base64(userAuth.privateKey().openSSHText.constData(), nullptr, nullptr, nullptr, &privateKey)
                != SSH_OK)
                throw RemoteImportError::validation(QStringLiteral("This SSH private key file is not valid."));
            std::unique_ptr<ssh_key_struct, decltype(&ssh_key_free)> owned(privateKey, ssh_key_free);
            rc = drive([&] { return ssh_userauth_publickey(session, nullptr, privateKey); }, SSH_AUTH_AGAIN, deadline, operation);
        }
    }
}

std::shared_ptr<RemoteSSHChannel> RemoteSSHConnection::Private::openChannelOnLoop()
{
    if (!session)
        throw SFTPError::connectionClosed();
    ssh_channel raw = ssh_channel_new(session);
    if (!raw)
        std::rethrow_exception(transportError());
    int rc = SSH_ERROR;
    try {
        rc = drive([raw] { return ssh_channel_open_session(raw); }, SSH_AGAIN, Clock::now() + timeouts.channelOpen,
                   QStringLiteral("channel open"));
    } catch (...) {
        ssh_channel_free(raw);
        throw;
    }
    if (rc != SSH_OK) {
        const std::exception_ptr error = transportError();
        ssh_channel_free(raw);
        std::rethrow_exception(error);
    }
    auto channel = std::make_shared<SessionChannel>(this, raw);
    try {
        rc = drive([raw] { return ssh_channel_request_subsystem(raw, "sftp"); }, SSH_AGAIN,
                   Clock::now() + timeouts.subsystemStartup, QStringLiteral("subsystem startup"));
        // A server that refuses the subsystem ends this SFTP session before it starts.
        if (rc != SSH_OK)
            throw SFTPError::connectionClosed();
    } catch (...) {
        channel->closeOnLoop();
        throw;
    }
    channels.push_back(channel);
    if (channels.size() == 1)
        loop->setReader(socket, [this] { return pumpChannels(); }, [this] { return isAwaiting(); });
    return channel;
}

bool RemoteSSHConnection::Private::pumpChannels()
{
    bool progressed = false;
    for (const auto &channel : channels)
        progressed = channel->pump() || progressed;
    return progressed;
}

bool RemoteSSHConnection::Private::isAwaiting() const
{
    return std::any_of(channels.begin(), channels.end(), [](const auto &channel) { return channel->isAwaiting(); });
}

void RemoteSSHConnection::Private::teardownOnLoop()
{
    loop->setReader(-1, {}, {});
    for (const auto &channel : channels)
        channel->closeOnLoop();
    channels.clear();
    if (session) {
        ssh_disconnect(session);
        ssh_free(session);
        session = nullptr;
    }
    if (!socketHandedOver && socket >= 0)
        ::close(socket);
    socket = -1;
}

RemoteSSHConnection::RemoteSSHConnection(std::unique_ptr<Private> d)
    : d(std::move(d))
{
}

RemoteSSHConnection::~RemoteSSHConnection()
{
    close();
}

std::unique_ptr<RemoteSSHConnection> RemoteSSHConnection::connect(const QString &host, qint64 port,
                                                                  RemoteSSHUserAuthenticationDelegate &userAuth,
                                                                  RemoteSSHHostKeyValidator &serverAuth,
                                                                  const RemoteSSHTimeouts &timeouts)
{
    auto d = std::make_unique<Private>();
    d->timeouts = timeouts;
    Private *p = d.get();
    std::future<void> connected = p->loop->call([&] { p->connectOnLoop(host, port, userAuth, serverAuth); });
    try {
        connected.get();
    } catch (...) {
        p->loop->call([p] { p->teardownOnLoop(); }).wait();
        p->loop->stop();
        throw;
    }
    return std::unique_ptr<RemoteSSHConnection>(new RemoteSSHConnection(std::move(d)));
}

std::shared_ptr<RemoteSSHChannel> RemoteSSHConnection::openFileTransferChannel()
{
    Private *p = d.get();
    std::future<std::shared_ptr<RemoteSSHChannel>> opened = p->loop->call([p] { return p->openChannelOnLoop(); });
    try {
        return opened.get();
    } catch (const std::future_error &) {
        throw SFTPError::connectionClosed();
    }
}

void RemoteSSHConnection::close()
{
    if (!d || !d->loop)
        return;
    Private *p = d.get();
    p->loop->call([p] { p->teardownOnLoop(); }).wait();
    p->loop->stop();
}

} // namespace korvane::io
