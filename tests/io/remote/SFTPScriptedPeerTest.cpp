// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ScriptedSSHPeer.h"
#include "common/TestSupport.h"

#include "io/remote/ReadOnlySFTPClient.h"
#include "io/remote/RemoteImportError.h"
#include "io/remote/RemoteSSHHostKeyValidator.h"
#include "io/remote/RemoteSSHUserAuthenticationDelegate.h"
#include "io/remote/SFTPByteBuffer.h"
#include "io/remote/SFTPError.h"
#include "io/remote/SFTPRemoteFileClient.h"

#include <QtCore/QFile>
#include <QtCore/QMap>
#include <QtCore/QTemporaryDir>

#include <mutex>
#include <thread>

#include <sys/socket.h>
#include <unistd.h>

using namespace korvane::io;
using korvane::test::ScriptedChannel;
using korvane::test::ScriptedRequest;
using korvane::test::ScriptedSSHPeer;
using Entry = ScriptedSSHPeer::Entry;

namespace {

constexpr quint8 INIT = 1, OPEN = 3, CLOSE = 4, READ = 5, OPENDIR = 11, READDIR = 12, REALPATH = 16;
constexpr quint32 directoryMode = 040755;
constexpr quint32 fileMode = 0100644;

// A small scripted SFTP server: folders answered in batches, files in chunks, and hooks for
// the hostile answers.
struct Script
{
    std::function<QByteArray(const ScriptedRequest &)> initReply = [](const ScriptedRequest &) {
        return ScriptedSSHPeer::version(3);
    };
    QMap<QByteArray, QList<QList<Entry>>> folders;
    QMap<QByteArray, QByteArray> files;
    qsizetype readChunk = 1 << 20;
    // Replaces the answer to a READ; empty bytes means silence.
    std::function<QByteArray(const ScriptedRequest &)> readReply;
    bool splitFrames = false;
    bool stderrNoise = false;
    bool closeChannelOnRead = false;

    mutable std::mutex mutex;
    QList<quint8> requests;
    QList<quint64> readOffsets;
    QList<quint32> ids;
    int openHandles = 0;

    QList<quint8> requestTypes() const
    {
        std::lock_guard lock(mutex);
        return requests;
    }

    void respond(ScriptedChannel &channel, const ScriptedRequest &request)
    {
        if (request.type == READ && closeChannelOnRead) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            channel.closeChannel();
            return;
        }
        QByteArray reply = answer(request);
        if (stderrNoise)
            channel.sendStderr("server noise on standard error\n");
        if (splitFrames && reply.size() > 3) {
            channel.send(reply.left(3));
            channel.send(reply.mid(3));
        } else {
            channel.send(reply);
        }
    }

    QByteArray answer(const ScriptedRequest &request)
    {
        std::lock_guard lock(mutex);
        requests.append(request.type);
        if (request.type != INIT)
            ids.append(request.id);
        switch (request.type) {
        case INIT:
            return initReply(request);
        case REALPATH: {
            QByteArray path = request.text == "." ? QByteArray("/home/ada") : request.text;
            return ScriptedSSHPeer::name(request.id, {{path, {}, {}}, {"/ignored", {}, {}}});
        }
        case OPENDIR:
            if (!folders.contains(request.text))
                return ScriptedSSHPeer::status(request.id, 2);
            ++openHandles;
            return ScriptedSSHPeer::handle(request.id, "D" + request.text);
        case READDIR: {
            QList<QList<Entry>> &batches = folders[request.text.mid(1)];
            if (batches.isEmpty())
                return ScriptedSSHPeer::status(request.id, 1);
            return ScriptedSSHPeer::name(request.id, batches.takeFirst());
        }
        case OPEN:
            if (!files.contains(request.text))
                return ScriptedSSHPeer::status(request.id, 3);
            ++openHandles;
            return ScriptedSSHPeer::handle(request.id, "F" + request.text);
        case READ: {
            readOffsets.append(request.offset);
            if (readReply)
                return readReply(request);
            const QByteArray &content = files[request.text.mid(1)];
            if (qsizetype(request.offset) >= content.size())
                return ScriptedSSHPeer::status(request.id, 1);
            return ScriptedSSHPeer::data(request.id,
                                         content.mid(qsizetype(request.offset), std::min<qsizetype>(readChunk, request.length)));
        }
        case CLOSE:
            --openHandles;
            return ScriptedSSHPeer::status(request.id, 0);
        default:
            return ScriptedSSHPeer::status(request.id, 8);
        }
    }
};

struct Harness
{
    explicit Harness(std::shared_ptr<Script> script, ScriptedSSHPeer::Options options = {})
        : script(script)
        , peer(options, [script](ScriptedChannel &channel, const ScriptedRequest &request) { script->respond(channel, request); })
    {
        configuration.hostInput = configuration.normalizedHost = QStringLiteral("127.0.0.1");
        configuration.port = peer.port();
        configuration.username = QStringLiteral("ada");
        configuration.remotePath = QStringLiteral(".");
        timeouts.sftpStartup = timeouts.channelOpen = timeouts.subsystemStartup = std::chrono::milliseconds(3000);
    }

    std::shared_ptr<Script> script;
    ScriptedSSHPeer peer;
    RemoteConnectionConfiguration configuration;
    RemoteSSHTimeouts timeouts;
    RemoteCredential credential = RemoteCredential::password(QStringLiteral("correct horse"));
};

// The text the user would see for the exception @p run throws.
template <typename F> QString failureOf(F run)
{
    try {
        run();
    } catch (const RemoteImportError &error) {
        return error.description();
    } catch (const SFTPError &error) {
        return QStringLiteral("SFTPError: ") + error.description();
    } catch (const RemoteSSHError &error) {
        return QStringLiteral("RemoteSSHError: ") + QString::fromUtf8(error.what());
    }
    return QStringLiteral("(no error)");
}

QByteArray pattern(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char((i * 31 + i / 7) & 0xFF);
    return bytes;
}

} // namespace

TEST(SFTPScriptedPeer, PasswordSignInListingAndDownloadInShortSplitReads)
{
    auto script = std::make_shared<Script>();
    script->folders["/home/ada"] = {
        {{".", {}, directoryMode}, {"..", {}, directoryMode}, {"run10.csv", 5, fileMode}, {"zeta", {}, directoryMode}},
        {{"run2.csv", 7, fileMode}, {"../evil.csv", 1, fileMode}, {"a/b.csv", 1, fileMode}, {"c\\d.csv", 1, fileMode},
         {"bell\x07.csv", 1, fileMode}, {"", 1, fileMode}, {"no-permissions", {}, {}}},
        {{"Alpha", {}, directoryMode}, {QByteArray("bad\xff.txt"), 3, fileMode}},
    };
    const QByteArray content = pattern(100000);
    script->files["/home/ada/run10.csv"] = content;
    script->readChunk = 32768;
    script->splitFrames = true;
    script->stderrNoise = true;
    Harness harness(script);

    SFTPRemoteFileClient client(harness.timeouts);
    client.connect(harness.configuration, harness.credential);
    EXPECT_EQ(client.consumeNewlyTrustedHostEntry()->section(QLatin1Char(' '), 0, 0),
              QStringLiteral("127.0.0.1:") + QString::number(harness.peer.port()));
    EXPECT_EQ(client.resolvedDirectoryPath(QStringLiteral(".")), QStringLiteral("/home/ada"));

    const QList<RemoteFileItem> items = client.listDirectory(QStringLiteral("."));
    QStringList names;
    for (const RemoteFileItem &item : items)
        names.append(item.name);
    // Folders first; digits by value; names that are not one plain path component dropped.
    EXPECT_EQ(names, (QStringList {QStringLiteral("Alpha"), QStringLiteral("zeta"), QStringLiteral("bad\uFFFD.txt"),
                                   QStringLiteral("no-permissions"), QStringLiteral("run2.csv"), QStringLiteral("run10.csv")}));
    EXPECT_EQ(items.last().path, QStringLiteral("/home/ada/run10.csv"));
    EXPECT_EQ(items.last().size, 5);
    EXPECT_FALSE(items[3].isDirectory);

    QTemporaryDir local;
    const QString target = local.filePath(QStringLiteral("run10.csv"));
    RemoteFileItem item = items.last();
    item.size = content.size();
    QList<qint64> completed;
    client.downloadFile(item, target, [&](const RemoteTransferProgress &p) {
        EXPECT_EQ(p.fileName, QStringLiteral("run10.csv"));
        EXPECT_EQ(p.totalBytes, content.size());
        completed.append(p.completedBytes);
    });
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll() == content);
    EXPECT_EQ(completed, (QList<qint64> {32768, 65536, 98304, 100000}));
    EXPECT_EQ(script->readOffsets, (QList<quint64> {0, 32768, 65536, 98304, 100000}));
    EXPECT_EQ(script->openHandles, 0);
    client.disconnect();
}

TEST(SFTPScriptedPeer, VersionHandshake)
{
    const struct
    {
        std::function<QByteArray(const ScriptedRequest &)> reply;
        const char *failure;
    } cases[] = {
        {[](const ScriptedRequest &) { return ScriptedSSHPeer::version(6); }, "(no error)"},
        {[](const ScriptedRequest &) { return ScriptedSSHPeer::version(2); },
         "SFTPError: The SFTP server uses unsupported protocol version 2."},
        // A STATUS carries an id nobody waits for: dropped, and the handshake times out.
        {[](const ScriptedRequest &) { return ScriptedSSHPeer::status(0, 8); }, "SFTPError: The SFTP startup timed out."},
        {[](const ScriptedRequest &) { return QByteArray(); }, "SFTPError: The SFTP startup timed out."},
        {[](const ScriptedRequest &) { return ScriptedSSHPeer::frame(QByteArray::fromHex("0100000003")); },
         "SFTPError: The SFTP server sent an unexpected response."},
    };
    for (const auto &c : cases) {
        auto script = std::make_shared<Script>();
        script->initReply = c.reply;
        Harness harness(script);
        SFTPRemoteFileClient client(harness.timeouts);
        const QString failure = failureOf([&] { client.connect(harness.configuration, harness.credential); });
        EXPECT_EQ(failure, QString::fromUtf8(c.failure));
        // A connection that failed after the key was accepted pins nothing.
        EXPECT_EQ(client.consumeNewlyTrustedHostEntry().has_value(), failure == QLatin1String("(no error)"));
    }
}

TEST(SFTPScriptedPeer, RefusedSubsystemEndsTheStart)
{
    auto script = std::make_shared<Script>();
    ScriptedSSHPeer::Options options;
    options.refuseSubsystem = true;
    Harness harness(script, options);
    SFTPRemoteFileClient client(harness.timeouts);
    EXPECT_EQ(failureOf([&] { client.connect(harness.configuration, harness.credential); }),
              QStringLiteral("SFTPError: The SFTP connection closed unexpectedly."));
    EXPECT_EQ(failureOf([&] { client.listDirectory(QStringLiteral("/")); }), QStringLiteral("Connect before browsing remote files."));
}

TEST(SFTPScriptedPeer, OneOfferOnlyAndNoPasswordInAnyMessage)
{
    static QStringList messages;
    messages.clear();
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext &, const QString &message) { messages.append(message); });
    const QString secret = QStringLiteral("wrong-Pa55word-xyz");

    auto script = std::make_shared<Script>();
    {
        Harness harness(script);
        SFTPRemoteFileClient client(harness.timeouts);
        const QString failure = failureOf([&] { client.connect(harness.configuration, RemoteCredential::password(secret)); });
        EXPECT_TRUE(failure.startsWith(QStringLiteral("RemoteSSHError: SSH authentication failed"))) << failure.toStdString();
        EXPECT_FALSE(failure.contains(secret));
        EXPECT_EQ(harness.peer.passwordsReceived(), (QList<QByteArray> {secret.toUtf8()}));
    }
    {
        ScriptedSSHPeer::Options keysOnly;
        keysOnly.offerPassword = false;
        Harness harness(script, keysOnly);
        SFTPRemoteFileClient client(harness.timeouts);
        EXPECT_TRUE(failureOf([&] { client.connect(harness.configuration, RemoteCredential::password(secret)); })
                        .startsWith(QStringLiteral("RemoteSSHError: SSH authentication failed")));
        EXPECT_TRUE(harness.peer.passwordsReceived().isEmpty());
    }
    qInstallMessageHandler(previous);
    for (const QString &message : std::as_const(messages))
        EXPECT_FALSE(message.contains(secret)) << message.toStdString();
}

TEST(SFTPScriptedPeer, RefusalsBeforeAnyConnection)
{
    RemoteConnectionConfiguration configuration;
    configuration.normalizedHost = QStringLiteral("127.0.0.1");
    configuration.port = 1;
    configuration.username = QStringLiteral("ada");
    SFTPRemoteFileClient client;
    EXPECT_EQ(failureOf([&] { client.connect(configuration, RemoteCredential::sshAgent()); }),
              QStringLiteral("SSH Agent is not available for this connection yet."));
    EXPECT_EQ(failureOf([&] { client.connect(configuration, RemoteCredential::sshKey(QStringLiteral("/nonexistent/key"))); }),
              QStringLiteral("This SSH private key file could not be read."));
    configuration.username.clear();
    EXPECT_EQ(failureOf([&] { client.connect(configuration, RemoteCredential::password(QStringLiteral("x"))); }),
              QStringLiteral("Enter a username before connecting."));
    configuration.selectedProtocol = RemoteImportProtocol::ftp;
    EXPECT_EQ(failureOf([&] { client.connect(configuration, RemoteCredential::password(QStringLiteral("x"))); }),
              QStringLiteral("SFTP client received a non-SFTP configuration."));
    EXPECT_EQ(failureOf([&] { client.downloadFile({}, QStringLiteral("/tmp/x"), {}); }),
              QStringLiteral("Connect before downloading remote files."));
    EXPECT_EQ(failureOf([&] { client.resolvedDirectoryPath(QStringLiteral(".")); }),
              QStringLiteral("Connect before browsing remote files."));
}

// Every hostile answer to a READ: the user's text, every handle closed as far as the channel
// allows, and no partial local file.
TEST(SFTPScriptedPeer, HostileReadAnswersLeaveNoPartialFile)
{
    const QByteArray content = pattern(3 * 65536);
    const auto firstChunkThen = [](std::function<QByteArray(const ScriptedRequest &)> then) {
        return [then](const ScriptedRequest &request) {
            return request.offset == 0 ? ScriptedSSHPeer::data(request.id, QByteArray(65536, 'a')) : then(request);
        };
    };
    const struct
    {
        const char *name;
        std::function<QByteArray(const ScriptedRequest &)> reply;
        const char *failure;
        bool handleClosed;
    } cases[] = {
        {"wrong reply", firstChunkThen([](const ScriptedRequest &r) { return ScriptedSSHPeer::handle(r.id, "h"); }),
         "The SFTP server sent an unexpected response.", true},
        {"failure status", firstChunkThen([](const ScriptedRequest &r) { return ScriptedSSHPeer::status(r.id, 4); }),
         "The SFTP server reported an error.", true},
        {"server message", firstChunkThen([](const ScriptedRequest &r) { return ScriptedSSHPeer::status(r.id, 3, "no way"); }),
         "no way", true},
        // A stray answer for an id nobody waits for is dropped; the real answer follows.
        {"stray id", firstChunkThen([](const ScriptedRequest &r) {
             return ScriptedSSHPeer::status(r.id + 1000, 0) + ScriptedSSHPeer::status(r.id, 2);
         }),
         "The selected remote file or folder no longer exists.", true},
        {"length over the limit", firstChunkThen([](const ScriptedRequest &) { return QByteArray::fromHex("01000001" "67"); }),
         "The SFTP server sent an invalid response.", false},
        {"zero length", firstChunkThen([](const ScriptedRequest &) { return QByteArray::fromHex("00000000"); }),
         "The SFTP server sent an invalid response.", false},
        {"client packet", firstChunkThen([](const ScriptedRequest &r) {
             QByteArray body("\x05", 1);
             body += QByteArray::fromHex("00000001");
             Q_UNUSED(r);
             return ScriptedSSHPeer::frame(body);
         }),
         "The SFTP server sent an unexpected response.", false},
        {"name count larger than its entries", firstChunkThen([](const ScriptedRequest &r) {
             QByteArray body;
             sftpwrite::byte(body, 104);
             sftpwrite::uint32(body, r.id);
             sftpwrite::uint32(body, 9);
             sftpwrite::bytes(body, "a");
             sftpwrite::bytes(body, "l");
             sftpwrite::uint32(body, 0);
             return ScriptedSSHPeer::frame(body);
         }),
         "The SFTP server sent an invalid response.", false},
    };
    for (const auto &c : cases) {
        auto script = std::make_shared<Script>();
        script->files["/data/a.csv"] = content;
        script->readReply = c.reply;
        Harness harness(script);
        SFTPRemoteFileClient client(harness.timeouts);
        client.connect(harness.configuration, harness.credential);
        QTemporaryDir local;
        const QString target = local.filePath(QStringLiteral("a.csv"));
        const RemoteFileItem item {QStringLiteral("a.csv"), QStringLiteral("/data/a.csv"), false, content.size(), {}};
        int reports = 0;
        EXPECT_EQ(failureOf([&] { client.downloadFile(item, target, [&](const RemoteTransferProgress &) { ++reports; }); }),
                  QString::fromUtf8(c.failure))
            << c.name;
        EXPECT_EQ(reports, 1) << c.name;
        EXPECT_FALSE(QFile::exists(target)) << c.name;
        if (c.handleClosed) {
            EXPECT_EQ(script->openHandles, 0) << c.name;
            // The session goes on after an answer it refused.
            EXPECT_FALSE(client.resolvedDirectoryPath(QStringLiteral("/x")).isEmpty()) << c.name;
        } else {
            EXPECT_EQ(failureOf([&] { client.resolvedDirectoryPath(QStringLiteral("/x")); }),
                      QStringLiteral("The SFTP connection closed unexpectedly."))
                << c.name;
        }
    }
}

TEST(SFTPScriptedPeer, CancellationAndSilenceThenChannelEnd)
{
    auto script = std::make_shared<Script>();
    script->files["/data/a.csv"] = pattern(5 * 65536);
    script->readChunk = 65536;
    Harness harness(script);
    SFTPRemoteFileClient client(harness.timeouts);
    client.connect(harness.configuration, harness.credential);
    QTemporaryDir local;
    const QString target = local.filePath(QStringLiteral("a.csv"));
    const RemoteFileItem item {QStringLiteral("a.csv"), QStringLiteral("/data/a.csv"), false, {}, {}};
    int reports = 0;
    EXPECT_EQ(failureOf([&] {
                  client.downloadFile(item, target, [&](const RemoteTransferProgress &) { ++reports; }, [&] { return reports == 2; });
              }),
              QStringLiteral("Remote import cancelled."));
    EXPECT_EQ(reports, 2);
    EXPECT_FALSE(QFile::exists(target));
    EXPECT_EQ(script->openHandles, 0);

    // A READ the server never answers waits until the channel ends.
    script->closeChannelOnRead = true;
    EXPECT_EQ(failureOf([&] { client.downloadFile(item, target, {}); }), QStringLiteral("The SFTP connection closed unexpectedly."));
    EXPECT_FALSE(QFile::exists(target));
}

TEST(SFTPScriptedPeer, ListingFailures)
{
    auto script = std::make_shared<Script>();
    script->folders["/locked"] = {};
    Harness harness(script);
    SFTPRemoteFileClient client(harness.timeouts);
    client.connect(harness.configuration, harness.credential);
    EXPECT_EQ(failureOf([&] { client.listDirectory(QStringLiteral("/missing")); }),
              QStringLiteral("The selected remote file or folder no longer exists."));
    // An empty folder: the first READDIR gets end of file, then one CLOSE.
    EXPECT_TRUE(client.listDirectory(QStringLiteral("/locked")).isEmpty());
    EXPECT_EQ(script->openHandles, 0);
    const QList<quint8> types = script->requestTypes();
    EXPECT_EQ(types.mid(types.size() - 4), (QList<quint8> {REALPATH, OPENDIR, READDIR, CLOSE}));
}

TEST(SFTPScriptedPeer, RequestIdsCountFromOneAndWrap)
{
    auto script = std::make_shared<Script>();
    Harness harness(script);
    RemoteSSHUserAuthenticationDelegate delegate(QStringLiteral("ada"), QStringLiteral("correct horse"));
    RemoteSSHHostKeyValidator validator(QStringLiteral("127.0.0.1:1"), {});
    auto connection = RemoteSSHConnection::connect(QStringLiteral("127.0.0.1"), harness.peer.port(), delegate, validator,
                                                   harness.timeouts);
    EXPECT_TRUE(delegate.hasOfferedCredential());
    auto client = ReadOnlySFTPClient::open(connection->openFileTransferChannel(), harness.timeouts.sftpStartup);
    for (const char *path : {"/a", "/b", "/c"})
        EXPECT_EQ(client->realpath(QString::fromUtf8(path)), QString::fromUtf8(path));
    client->setNextRequestID(0xFFFFFFFFu);
    client->realpath(QStringLiteral("/d"));
    client->realpath(QStringLiteral("/e"));
    EXPECT_EQ(script->ids, (QList<quint32> {1, 2, 3, 0xFFFFFFFFu, 0}));
    client->close();
    EXPECT_EQ(failureOf([&] { client->realpath(QStringLiteral("/f")); }), QStringLiteral("SFTPError: The SFTP connection closed unexpectedly."));
    client.reset();
    connection->close();
}

// Peers that are not SSH servers: silence after the TCP handshake ends at the sign-in
// deadline, a peer that hangs up ends the connect at once, a closed port is refused.
TEST(SFTPScriptedPeer, ConnectionFailuresBeforeSignIn)
{
    const auto listener = &ScriptedSSHPeer::loopbackListener;
    RemoteSSHTimeouts timeouts;
    timeouts.authentication = std::chrono::milliseconds(3000);
    const auto attempt = [&timeouts](qint64 port) {
        RemoteSSHUserAuthenticationDelegate delegate(QStringLiteral("ada"), QStringLiteral("pw"));
        RemoteSSHHostKeyValidator validator(QStringLiteral("127.0.0.1:1"), {});
        return failureOf([&] { RemoteSSHConnection::connect(QStringLiteral("127.0.0.1"), port, delegate, validator, timeouts); });
    };

    int port = 0;
    const int silent = listener(&port);
    EXPECT_EQ(attempt(port), QStringLiteral("SFTPError: The SFTP authentication timed out."));
    ::close(silent);

    const int hangsUp = listener(&port);
    std::thread closer([hangsUp] { ::close(::accept(hangsUp, nullptr, nullptr)); });
    EXPECT_EQ(attempt(port), QStringLiteral("SFTPError: The SFTP connection closed unexpectedly."));
    closer.join();
    ::close(hangsUp);

    ::close(listener(&port));
    EXPECT_EQ(attempt(port), QStringLiteral("RemoteSSHError: Connection refused."));
    // A port beyond 16 bits never wraps round to another port.
    EXPECT_EQ(attempt((qint64(1) << 32) + 22), QStringLiteral("RemoteSSHError: Could not connect to the server: invalid port."));
}
