// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "app/SameBundleLaunchGuard.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QDeadlineTimer>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QLoggingCategory>
#include <QtCore/QStandardPaths>
#include <QtCore/QThread>
#include <QtCore/QTimer>
#include <QtNetwork/QLocalServer>
#include <QtNetwork/QLocalSocket>

namespace korvane::app {

Q_LOGGING_CATEGORY(launchGuardLog, "korvane.launch")

namespace {

// A request is the URLs, encoded, one a line, closed by an empty line; the answer is "ok".
constexpr qint64 maximumRequestBytes = 1 << 20;
const QByteArray acknowledgement = QByteArrayLiteral("ok\n");
constexpr int requestIdleMilliseconds = 5000;

QByteArray encodedRequest(const QList<QUrl> &urls)
{
    QByteArray request;
    for (const QUrl &url : urls)
        request += url.toEncoded() + '\n';
    return request + '\n';
}

} // namespace

SameBundleLaunchGuard::SameBundleLaunchGuard(const QString &directory, const QString &installKey, QObject *parent)
    : QObject(parent)
    , m_directory(directory)
    , m_installKey(installKey)
    , m_lock(QDir(directory).filePath(QStringLiteral("korvane-") + installKey + QStringLiteral(".lock")))
{
    // The running instance may run for days: its lock never turns stale by age, only when its
    // process is gone.
    m_lock.setStaleLockTime(0);
}

SameBundleLaunchGuard::~SameBundleLaunchGuard()
{
    if (m_server)
        m_server->close();
}

QString SameBundleLaunchGuard::defaultDirectory()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    return folder;
}

QString SameBundleLaunchGuard::installKey(const QString &applicationDirectory)
{
    const QFileInfo folder(applicationDirectory);
    const QString canonical = folder.canonicalFilePath().isEmpty() ? QDir::cleanPath(folder.absoluteFilePath())
                                                                   : folder.canonicalFilePath();
    return QString::fromLatin1(
        QCryptographicHash::hash(canonical.toUtf8(), QCryptographicHash::Sha256).toHex().left(16));
}

QString SameBundleLaunchGuard::lockFilePath() const
{
    return m_lock.fileName();
}

QString SameBundleLaunchGuard::socketPath() const
{
    return QDir(m_directory).filePath(QStringLiteral("korvane-") + m_installKey + QStringLiteral(".socket"));
}

bool SameBundleLaunchGuard::isPrimary() const
{
    return m_server && m_server->isListening();
}

SameBundleLaunchGuard::Outcome SameBundleLaunchGuard::claimOrForward(
    const QList<QUrl> &urls, std::chrono::milliseconds timeout)
{
    if (!QDir().mkpath(m_directory))
        qCWarning(launchGuardLog).noquote() << "Cannot make the folder" << m_directory;
    QFile::setPermissions(m_directory, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QDeadlineTimer deadline(timeout);
    while (true) {
        if (tryLockAndListen())
            return Outcome::primary;
        // The holder may still be starting: give each attempt a moment, not the whole time.
        if (forward(urls,
                std::min<std::chrono::milliseconds>(std::chrono::milliseconds(500),
                    std::chrono::milliseconds(std::max<qint64>(deadline.remainingTime(), 1)))))
            return Outcome::forwarded;
        if (deadline.hasExpired())
            return Outcome::failed;
        QThread::msleep(50);
    }
}

bool SameBundleLaunchGuard::tryLockAndListen()
{
    if (!m_lock.tryLock(0))
        return false;
    // Holding the lock, any socket left in the folder is a crashed instance's.
    QLocalServer::removeServer(socketPath());
    m_server = std::make_unique<QLocalServer>();
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(socketPath())) {
        qCWarning(launchGuardLog).noquote() << "Cannot listen for later launches:" << m_server->errorString();
        return true;
    }
    connect(m_server.get(), &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = m_server->nextPendingConnection()) {
            socket->setParent(this);
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readRequest(socket); });
            // A peer that never finishes its request is let go.
            QTimer::singleShot(requestIdleMilliseconds, socket, [socket] { socket->abort(); });
            readRequest(socket);
        }
    });
    return true;
}

void SameBundleLaunchGuard::readRequest(QLocalSocket *socket)
{
    if (socket->property("korvaneAnswered").toBool())
        return;
    if (socket->bytesAvailable() > maximumRequestBytes) {
        socket->abort();
        return;
    }
    const QByteArray pending = socket->peek(maximumRequestBytes);
    const qsizetype end = pending.startsWith('\n') ? 0 : pending.indexOf("\n\n");
    if (end < 0)
        return;
    socket->read(end + (end == 0 ? 1 : 2));
    QList<QUrl> urls;
    for (const QByteArray &line : pending.left(end).split('\n')) {
        const QUrl url = QUrl::fromEncoded(line, QUrl::StrictMode);
        if (!line.isEmpty() && url.isValid())
            urls.append(url);
    }
    socket->setProperty("korvaneAnswered", true);
    socket->write(acknowledgement);
    socket->flush();
    socket->disconnectFromServer();
    Q_EMIT activationRequested(urls);
}

bool SameBundleLaunchGuard::forward(const QList<QUrl> &urls, std::chrono::milliseconds timeout) const
{
    const QDeadlineTimer deadline(timeout);
    const auto remaining = [&deadline] { return int(std::max<qint64>(deadline.remainingTime(), 1)); };
    QLocalSocket socket;
    socket.connectToServer(socketPath());
    if (!socket.waitForConnected(remaining()))
        return false;
    socket.write(encodedRequest(urls));
    if (!socket.waitForBytesWritten(remaining()))
        return false;
    QByteArray answer;
    while (answer.size() < acknowledgement.size() && socket.waitForReadyRead(remaining()))
        answer += socket.readAll();
    return answer.startsWith(acknowledgement);
}

} // namespace korvane::app
