// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "io/remote/RemoteProtocolProber.h"

#include "io/remote/RemoteImportError.h"

#include <QtCore/QDeadlineTimer>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cmath>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace korvane::io {

namespace {

// Poll in short slices so a cancellation is noticed promptly.
constexpr int pollSliceMs = 100;
constexpr int bannerBytes = 256;

class SocketHandle
{
public:
    explicit SocketHandle(int fd)
        : m_fd(fd)
    {
    }
    ~SocketHandle()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    SocketHandle(const SocketHandle &) = delete;
    SocketHandle &operator=(const SocketHandle &) = delete;
    int fd() const { return m_fd; }
    int release() { return std::exchange(m_fd, -1); }

private:
    int m_fd;
};

struct ProbeEndpoint
{
    QString host;
    qint64 port;
    QString text() const { return host + QLatin1Char(':') + QString::number(port); }
};

[[noreturn]] void failTimedOut(const ProbeEndpoint &endpoint)
{
    throw RemoteImportError::validation(QStringLiteral("Timed out reaching ") + endpoint.text()
                                        + QStringLiteral(". Check the host, port, and your network."));
}

[[noreturn]] void failUnreachable(const ProbeEndpoint &endpoint, const QString &description)
{
    throw RemoteImportError::validation(QStringLiteral("Could not reach ") + endpoint.text() + QStringLiteral(". ")
                                        + description);
}

// Waits for @p events on @p fd until the deadline; false when it elapsed.
bool waitFor(int fd, short events, const QDeadlineTimer &deadline, const RemoteCancellationCheck &isCancelled)
{
    for (;;) {
        if (isCancelled && isCancelled())
            throw RemoteImportError::cancelled();
        const qint64 left = deadline.remainingTime();
        if (left == 0)
            return false;
        pollfd entry {fd, events, 0};
        const int slice = left < 0 ? pollSliceMs : int(std::min<qint64>(left, pollSliceMs));
        const int ready = ::poll(&entry, 1, slice);
        if (ready > 0)
            return true;
        if (ready < 0 && errno != EINTR)
            return true; // the following call reports the error
    }
}

// The addresses of a host, looked up on a thread of its own so that the time-out and a
// cancellation also bound a slow name lookup; an abandoned lookup frees its result when done.
struct HostResolution
{
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    int status = 0;
    addrinfo *addresses = nullptr;
    ~HostResolution()
    {
        if (addresses)
            ::freeaddrinfo(addresses);
    }
};

std::shared_ptr<const HostResolution> resolve(const ProbeEndpoint &endpoint, const QDeadlineTimer &deadline,
                                              const RemoteCancellationCheck &isCancelled)
{
    auto resolution = std::make_shared<HostResolution>();
    std::thread([resolution, host = endpoint.host.toUtf8(), service = QByteArray::number(endpoint.port)] {
        addrinfo hints {};
        hints.ai_family = AF_UNSPEC;
        hints.ai_socktype = SOCK_STREAM;
        addrinfo *found = nullptr;
        const int status = ::getaddrinfo(host.constData(), service.constData(), &hints, &found);
        const std::lock_guard lock(resolution->mutex);
        resolution->status = status;
        resolution->addresses = found;
        resolution->done = true;
        resolution->finished.notify_all();
    }).detach();

    std::unique_lock lock(resolution->mutex);
    for (;;) {
        if (resolution->done)
            return resolution;
        if (isCancelled && isCancelled())
            throw RemoteImportError::cancelled();
        if (deadline.hasExpired())
            failTimedOut(endpoint);
        resolution->finished.wait_for(lock, std::chrono::milliseconds(pollSliceMs));
    }
}

// A connected socket to one of the host's addresses, or a failure.
int connectSocket(const ProbeEndpoint &endpoint, const QDeadlineTimer &deadline, const RemoteCancellationCheck &isCancelled)
{
    const std::shared_ptr<const HostResolution> resolution = resolve(endpoint, deadline, isCancelled);
    if (resolution->status != 0)
        failUnreachable(endpoint, QString::fromLocal8Bit(::gai_strerror(resolution->status)));
    addrinfo *found = resolution->addresses;

    QString lastError;
    for (addrinfo *address = found; address; address = address->ai_next) {
        const int fd = ::socket(address->ai_family, address->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, address->ai_protocol);
        if (fd < 0) {
            lastError = QString::fromLocal8Bit(std::strerror(errno));
            continue;
        }
        SocketHandle socket(fd);
        if (::connect(fd, address->ai_addr, address->ai_addrlen) != 0 && errno != EINPROGRESS) {
            lastError = QString::fromLocal8Bit(std::strerror(errno));
            continue;
        }
        if (!waitFor(fd, POLLOUT, deadline, isCancelled))
            failTimedOut(endpoint);
        int error = 0;
        socklen_t length = sizeof error;
        ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length);
        if (error != 0) {
            lastError = QString::fromLocal8Bit(std::strerror(error));
            continue;
        }
        return socket.release();
    }
    failUnreachable(endpoint, lastError);
}

} // namespace

std::optional<RemoteImportProtocol> RemoteProtocolProber::classify(const QString &banner)
{
    const QString text = banner.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    if (text.startsWith(QLatin1String("SSH-")))
        return RemoteImportProtocol::sftp;
    if (text == QLatin1String("220") || text.startsWith(QLatin1String("220 ")) || text.startsWith(QLatin1String("220-")))
        return RemoteImportProtocol::ftp;
    return std::nullopt;
}

RemoteImportProtocol RemoteProtocolProber::probe(const QString &host, qint64 port, double timeoutSeconds,
                                                 const RemoteCancellationCheck &isCancelled)
{
    if (port < 1 || port > 65535)
        throw RemoteImportError::validation(QStringLiteral("Enter a port between 1 and 65535."));
    const ProbeEndpoint endpoint {host, port};
    const double seconds = std::isfinite(timeoutSeconds) ? std::max(0.0, timeoutSeconds) : 0.0;
    const QDeadlineTimer deadline(qint64(std::ceil(seconds * 1000.0)));

    SocketHandle socket(connectSocket(endpoint, deadline, isCancelled));
    if (!waitFor(socket.fd(), POLLIN, deadline, isCancelled))
        failTimedOut(endpoint);
    char buffer[bannerBytes];
    ssize_t received;
    do {
        received = ::recv(socket.fd(), buffer, sizeof buffer, 0);
    } while (received < 0 && errno == EINTR);
    if (received < 0)
        throw RemoteImportError::validation(QStringLiteral("Could not read a response from ") + endpoint.text()
                                            + QStringLiteral(". ") + QString::fromLocal8Bit(std::strerror(errno)));
    if (received == 0)
        throw RemoteImportError::validation(QStringLiteral("The server at ") + endpoint.text()
                                            + QStringLiteral(" closed the connection without a greeting."));
    if (const auto kind = classify(QString::fromUtf8(buffer, received)))
        return *kind;
    throw RemoteImportError::validation(QStringLiteral("The server at ") + endpoint.text()
                                        + QStringLiteral(" did not respond as SFTP or FTP. Check the host and port."));
}

RemoteProtocolProbeResult RemoteProtocolProber::detectProtocol(const QString &host, std::optional<qint64> port,
                                                               double timeoutSeconds, const RemoteCancellationCheck &isCancelled)
{
    if (port)
        return {probe(host, *port, timeoutSeconds, isCancelled), int(*port)};
    try {
        return {probe(host, 22, timeoutSeconds, isCancelled), 22};
    } catch (const RemoteImportError &error) {
        if (error.kind() == RemoteImportError::Kind::cancelled)
            throw;
    }
    return {probe(host, 21, timeoutSeconds, isCancelled), 21};
}

} // namespace korvane::io
