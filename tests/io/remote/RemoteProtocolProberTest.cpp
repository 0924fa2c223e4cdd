// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "common/TestSupport.h"

#include "io/remote/RemoteImportError.h"
#include "io/remote/RemoteProtocolProber.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtNetwork/QTcpServer>
#include <QtNetwork/QTcpSocket>

#include <future>

using namespace korvane::io;

namespace {

enum class Behaviour { greet, silent, closeAtOnce };

// A loopback server that greets each connection with fixed bytes, stays silent, or hangs up.
class LoopbackServer
{
public:
    LoopbackServer(Behaviour behaviour, QByteArray greeting = {})
    {
        QObject::connect(&m_server, &QTcpServer::newConnection, [this, behaviour, greeting] {
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                if (behaviour == Behaviour::greet) {
                    socket->write(greeting);
                    socket->flush();
                } else if (behaviour == Behaviour::closeAtOnce) {
                    socket->disconnectFromHost();
                }
            }
        });
        EXPECT_TRUE(m_server.listen(QHostAddress::LocalHost));
    }
    qint64 port() const { return m_server.serverPort(); }

private:
    QTcpServer m_server;
};

// Runs the blocking probe on a worker thread while this thread serves the sockets.
QString probeOutcome(qint64 port, double timeout = 5.0)
{
    auto result = std::async(std::launch::async, [port, timeout]() -> QString {
        try {
            const auto found = RemoteProtocolProber::detectProtocol(QStringLiteral("127.0.0.1"), port, timeout);
            if (found.port != port)
                return QStringLiteral("wrong port");
            return found.protocolKind == RemoteImportProtocol::sftp ? QStringLiteral("sftp") : QStringLiteral("ftp");
        } catch (const RemoteImportError &error) {
            return error.description();
        }
    });
    while (result.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready)
        QCoreApplication::processEvents();
    return result.get();
}

QString endpoint(qint64 port)
{
    return QStringLiteral("127.0.0.1:") + QString::number(port);
}

} // namespace

TEST(RemoteProtocolProber, ClassifyTable)
{
    const struct
    {
        const char *banner;
        std::optional<RemoteImportProtocol> expected;
    } cases[] = {
        {"SSH-2.0-OpenSSH_9.2p1 Debian\r\n", RemoteImportProtocol::sftp},
        {"220 Welcome to the lab\r\n", RemoteImportProtocol::ftp},
        {"220-First line of a long welcome\r\n", RemoteImportProtocol::ftp},
        {"220", RemoteImportProtocol::ftp},
        {"\r\n\n   SSH-2.0-x", RemoteImportProtocol::sftp},
        {"  220 ready", RemoteImportProtocol::ftp},
        {"2200 nope", std::nullopt},
        {"ssh-2.0-lower", std::nullopt},
        {"HTTP/1.1 400 Bad Request", std::nullopt},
        {"", std::nullopt},
        {" \r\n\t", std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(RemoteProtocolProber::classify(QString::fromUtf8(c.banner)), c.expected) << c.banner;
}

TEST(RemoteProtocolProber, PortOutsideRangeFailsBeforeTheNetwork)
{
    for (qint64 port : {0, 65536, -1}) {
        try {
            RemoteProtocolProber::detectProtocol(QStringLiteral("host.invalid"), port, 5.0);
            ADD_FAILURE() << port;
        } catch (const RemoteImportError &error) {
            EXPECT_EQ(error.description(), QStringLiteral("Enter a port between 1 and 65535."));
        }
    }
}

TEST(RemoteProtocolProber, GreetingsOnLoopback)
{
    LoopbackServer ssh(Behaviour::greet, "SSH-2.0-TestPeer_1.0\r\n");
    EXPECT_EQ(probeOutcome(ssh.port()), QStringLiteral("sftp"));
    LoopbackServer ftp(Behaviour::greet, "220 pyftpdlib ready.\r\n");
    EXPECT_EQ(probeOutcome(ftp.port()), QStringLiteral("ftp"));
    LoopbackServer multiLine(Behaviour::greet, "\r\n220-Welcome\r\n220 ready\r\n");
    EXPECT_EQ(probeOutcome(multiLine.port()), QStringLiteral("ftp"));
    LoopbackServer garbage(Behaviour::greet, QByteArray("\xff\xfe\x00garbage", 10));
    EXPECT_EQ(probeOutcome(garbage.port()), QStringLiteral("The server at ") + endpoint(garbage.port())
                                                    + QStringLiteral(" did not respond as SFTP or FTP. Check the host and port."));
}

TEST(RemoteProtocolProber, ServerClosingAtOnce)
{
    LoopbackServer server(Behaviour::closeAtOnce);
    EXPECT_EQ(probeOutcome(server.port()),
              QStringLiteral("The server at ") + endpoint(server.port()) + QStringLiteral(" closed the connection without a greeting."));
}

TEST(RemoteProtocolProber, SilentServerTimesOut)
{
    LoopbackServer server(Behaviour::silent);
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(probeOutcome(server.port(), 0.3), QStringLiteral("Timed out reaching ") + endpoint(server.port())
                                                    + QStringLiteral(". Check the host, port, and your network."));
    EXPECT_GE(clock.elapsed(), 250);
}

TEST(RemoteProtocolProber, RefusedPortCannotBeReached)
{
    qint64 freePort;
    {
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
        freePort = probe.serverPort();
    }
    EXPECT_TRUE(probeOutcome(freePort).startsWith(QStringLiteral("Could not reach ") + endpoint(freePort) + QStringLiteral(". ")));
}

TEST(RemoteProtocolProber, CancellationEndsAWait)
{
    LoopbackServer server(Behaviour::silent);
    std::atomic<bool> cancelled = false;
    auto result = std::async(std::launch::async, [&] {
        try {
            RemoteProtocolProber::detectProtocol(QStringLiteral("127.0.0.1"), server.port(), 60.0, [&] { return cancelled.load(); });
        } catch (const RemoteImportError &error) {
            return error.kind() == RemoteImportError::Kind::cancelled;
        }
        return false;
    });
    cancelled = true;
    EXPECT_TRUE(result.get());
}
