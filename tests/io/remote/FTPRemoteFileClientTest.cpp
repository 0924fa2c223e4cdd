// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "common/TestSupport.h"

#include "io/remote/FTPRemoteFileClient.h"
#include "io/remote/RemoteImportCopyEngine.h"
#include "io/remote/RemoteImportError.h"
#include "io/remote/RemoteProtocolProber.h"

#include <QtCore/QDeadlineTimer>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtCore/QThread>
#include <QtNetwork/QTcpServer>

using namespace korvane::io;

namespace {

struct Entry
{
    QString name;
    QString path;
    bool isDirectory;
    std::optional<qint64> size;
};

std::optional<Entry> entryOf(const QString &line)
{
    const QList<RemoteFileItem> items = FTPRemoteFileClient::parseListing(line, QStringLiteral("/data"));
    if (items.isEmpty())
        return std::nullopt;
    EXPECT_EQ(items.size(), 1);
    EXPECT_FALSE(items[0].modifiedAt.has_value());
    return Entry {items[0].name, items[0].path, items[0].isDirectory, items[0].size};
}

RemoteConnectionConfiguration ftpConfiguration(const QString &host, qint64 port, const QString &username = QStringLiteral("u"))
{
    RemoteConnectionConfiguration configuration;
    configuration.selectedProtocol = RemoteImportProtocol::ftp;
    configuration.hostInput = host;
    configuration.normalizedHost = host;
    configuration.port = port;
    configuration.username = username;
    configuration.remotePath = QStringLiteral("/");
    return configuration;
}

QString failureOf(const std::function<void()> &operation)
{
    try {
        operation();
    } catch (const RemoteImportError &error) {
        return error.description();
    }
    return QStringLiteral("(no failure)");
}

} // namespace

TEST(FTPRemoteFileClient, ListingLineTable)
{
    const struct
    {
        const char *line;
        std::optional<Entry> expected;
    } cases[] = {
        {"type=cdir;perm=el; .", std::nullopt},
        {"type=pdir; ..", std::nullopt},
        {"type=dir;perm=flcdmpe; raw", Entry {"raw", "/data/raw", true, std::nullopt}},
        {"Type=File;Size=1024; run 1.csv", Entry {"run 1.csv", "/data/run 1.csv", false, 1024}},
        {"type=file;size=abc; x.csv", Entry {"x.csv", "/data/x.csv", false, std::nullopt}},
        {"size=5;type=file;type=dir; twice", Entry {"twice", "/data/twice", true, std::nullopt}},
        {"+i8388621.48594,m825718503,r,s280,\tnotes.txt", Entry {"notes.txt", "/data/notes.txt", false, 280}},
        {"+/,\tsub", Entry {"sub", "/data/sub", true, std::nullopt}},
        {"-rw-r--r-- 1 u g 2048 Jan 1 12:00 a b.csv", Entry {"a b.csv", "/data/a b.csv", false, 2048}},
        {"lrwxrwxrwx 1 u g 9 Jan 1 12:00 data -> /mnt/data", Entry {"data", "/data/data", false, 9}},
        {"drwxr-xr-x 2 u g 4096 Jan 1 12:00 results", Entry {"results", "/data/results", true, std::nullopt}},
        {"-rw-r--r-- 1 u g 99999999999999999999 Jan 1 12:00 huge", Entry {"huge", "/data/huge", false, std::nullopt}},
        {"type=dir; ..", std::nullopt},
        {"total 0", std::nullopt},
        {"01-02-24 10:15AM <dir> Results", Entry {"Results", "/data/Results", true, std::nullopt}},
        {"01-02-24 10:15AM <DIR> Results", Entry {"Results", "/data/Results", true, std::nullopt}},
        {"01-02-24 10:15AM 12345 run.dat", Entry {"run.dat", "/data/run.dat", false, 12345}},
        {"01-02-24 10:15AM +12 signed.dat", Entry {"signed.dat", "/data/signed.dat", false, 12}},
    };
    for (const auto &c : cases) {
        const auto actual = entryOf(QString::fromUtf8(c.line));
        ASSERT_EQ(actual.has_value(), c.expected.has_value()) << c.line;
        if (!actual)
            continue;
        EXPECT_EQ(actual->name, c.expected->name) << c.line;
        EXPECT_EQ(actual->path, c.expected->path) << c.line;
        EXPECT_EQ(actual->isDirectory, c.expected->isDirectory) << c.line;
        EXPECT_EQ(actual->size, c.expected->size) << c.line;
    }
}

TEST(FTPRemoteFileClient, ListingOrderLineBreaksAndJoining)
{
    const QString text = QStringLiteral("-rw-r--r-- 1 u g 1 Jan 1 12:00 file10\r\n"
                                        "-rw-r--r-- 1 u g 1 Jan 1 12:00 File2\n\n"
                                        "garbage line\x0b"
                                        "drwxr-xr-x 2 u g 4096 Jan 1 12:00 zeta\x0c"
                                        "drwxr-xr-x 2 u g 4096 Jan 1 12:00 alpha\u2028"
                                        "-rw-r--r-- 1 u g 1 Jan 1 12:00 file1\r");
    QStringList names;
    for (const RemoteFileItem &item : FTPRemoteFileClient::parseListing(text, QStringLiteral("/")))
        names << item.path;
    EXPECT_EQ(names, QStringList({QStringLiteral("/alpha"), QStringLiteral("/zeta"), QStringLiteral("/file1"), QStringLiteral("/File2"),
                                  QStringLiteral("/file10")}));
    EXPECT_EQ(FTPRemoteFileClient::parseListing(QStringLiteral("+/,\tsub"), QString())[0].path, QStringLiteral("/sub"));
    EXPECT_EQ(FTPRemoteFileClient::parseListing(QStringLiteral("+/,\tsub"), QStringLiteral("/data/"))[0].path, QStringLiteral("/data/sub"));
}

TEST(FTPRemoteFileClient, ConnectChecksAndUrls)
{
    FTPRemoteFileClient client;
    RemoteConnectionConfiguration sftp = ftpConfiguration(QStringLiteral("lab"), 22);
    sftp.selectedProtocol = RemoteImportProtocol::sftp;
    EXPECT_EQ(failureOf([&] { client.connect(sftp, RemoteCredential::sshKey(QStringLiteral("/k"))); }),
              QStringLiteral("FTP client received a non-FTP configuration."));
    try {
        client.connect(ftpConfiguration(QStringLiteral("lab"), 21), RemoteCredential::sshKey(QStringLiteral("/k")));
        ADD_FAILURE();
    } catch (const RemoteImportError &error) {
        EXPECT_EQ(error.kind(), RemoteImportError::Kind::unsupportedAuthMode);
        EXPECT_EQ(error.authMode(), RemoteAuthMode::sshKey);
    }
    EXPECT_EQ(failureOf([&] { client.listDirectory(QStringLiteral("/")); }), QStringLiteral("Connect before browsing remote files."));
    EXPECT_EQ(failureOf([&] { client.downloadFile(RemoteFileItem {QStringLiteral("a"), QStringLiteral("/a"), false, {}, {}}, QStringLiteral("/tmp/x"), {}); }),
              QStringLiteral("Connect before downloading remote files."));

    // Components are escaped; no credential ever reaches the URL.
    const auto configuration = ftpConfiguration(QStringLiteral("lab.example"), 2121, QStringLiteral("alice"));
    EXPECT_EQ(FTPRemoteFileClient::url(configuration, QStringLiteral("data/run 1#2?.csv"), false).toEncoded(),
              QByteArray("ftp://lab.example:2121/data/run%201%232%3F.csv"));
    EXPECT_EQ(FTPRemoteFileClient::url(configuration, QStringLiteral("/data"), true).toEncoded(), QByteArray("ftp://lab.example:2121/data/"));
    EXPECT_EQ(FTPRemoteFileClient::url(ftpConfiguration(QStringLiteral("fe80::1"), 21), QStringLiteral("/"), true).toEncoded(),
              QByteArray("ftp://[fe80::1]:21/"));
    EXPECT_EQ(failureOf([] { FTPRemoteFileClient::url(ftpConfiguration(QString(), 21), QStringLiteral("/"), true); }),
              QStringLiteral("Could not build the FTP URL."));
}

TEST(FTPRemoteFileClient, CurlFailuresCarryTheConnectionKeyWords)
{
    EXPECT_TRUE(FTPTransferError::describe(67).toLower().contains(QStringLiteral("auth"))); // login denied
    EXPECT_TRUE(FTPTransferError::describe(7).toLower().contains(QStringLiteral("refused"))); // could not connect
    EXPECT_TRUE(FTPTransferError::describe(28).toLower().contains(QStringLiteral("timed out")));
    EXPECT_TRUE(FTPTransferError::describe(6).toLower().contains(QStringLiteral("unreachable"))); // could not resolve
}

namespace {

// A pyftpdlib server on a free loopback port, serving @p folder to one user; skipped when the
// module is not installed.
class LoopbackFTPServer
{
public:
    explicit LoopbackFTPServer(const QString &folder)
    {
        for (const QString &python : {QStringLiteral("/usr/bin/python3"), QStringLiteral("python3")}) {
            if (QProcess::execute(python, {QStringLiteral("-c"), QStringLiteral("import pyftpdlib")}) == 0) {
                m_python = python;
                break;
            }
        }
        if (m_python.isEmpty())
            return;
        {
            QTcpServer probe;
            if (!probe.listen(QHostAddress::LocalHost))
                return;
            m_port = probe.serverPort();
        }
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(m_python, {QStringLiteral("-m"), QStringLiteral("pyftpdlib"), QStringLiteral("-i"), QStringLiteral("127.0.0.1"),
                                   QStringLiteral("-p"), QString::number(m_port), QStringLiteral("-d"), folder, QStringLiteral("-u"),
                                   QStringLiteral("alice"), QStringLiteral("-P"), QStringLiteral("s3cret")});
        // Wait until it greets as FTP; the start-up of Python can be slow on a loaded machine.
        const QDeadlineTimer deadline(30000);
        while (!deadline.hasExpired() && m_process.state() != QProcess::NotRunning) {
            try {
                m_ready = RemoteProtocolProber::detectProtocol(QStringLiteral("127.0.0.1"), m_port, 2.0).protocolKind
                    == RemoteImportProtocol::ftp;
                break;
            } catch (const RemoteImportError &) {
                QThread::msleep(100);
            }
        }
    }
    ~LoopbackFTPServer()
    {
        m_process.kill();
        m_process.waitForFinished();
    }
    bool available() const { return !m_python.isEmpty(); }
    bool ready() const { return m_ready; }
    qint64 port() const { return m_port; }

private:
    QString m_python;
    QProcess m_process;
    qint64 m_port = 0;
    bool m_ready = false;
};

void writeServedFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(data);
}

} // namespace

TEST(FTPRemoteFileClient, ListsAndDownloadsFromALoopbackServer)
{
    QTemporaryDir served;
    QDir(served.path()).mkdir(QStringLiteral("sub"));
    writeServedFile(served.filePath(QStringLiteral("run 1.csv")), "x,y\n1,2\n");
    writeServedFile(served.filePath(QStringLiteral("sub/b.txt")), QByteArray(300000, 'b'));
    LoopbackFTPServer server(served.path());
    if (!server.available())
        GTEST_SKIP() << "python3-pyftpdlib is not installed: the loopback FTP tests need it (scripts/install-deps).";
    ASSERT_TRUE(server.ready());

    FTPRemoteFileClient wrongPassword;
    wrongPassword.connect(ftpConfiguration(QStringLiteral("127.0.0.1"), server.port(), QStringLiteral("alice")),
                          RemoteCredential::password(QStringLiteral("wrong")));
    try {
        wrongPassword.listDirectory(QStringLiteral("/"));
        ADD_FAILURE() << "a wrong password was accepted";
    } catch (const FTPTransferError &error) {
        EXPECT_TRUE(error.description().toLower().contains(QStringLiteral("auth"))) << error.what();
        EXPECT_FALSE(error.description().contains(QStringLiteral("wrong")));
    }

    FTPRemoteFileClient client;
    client.connect(ftpConfiguration(QStringLiteral("127.0.0.1"), server.port(), QStringLiteral("alice")),
                   RemoteCredential::password(QStringLiteral("s3cret")));
    const QList<RemoteFileItem> root = client.listDirectory(QStringLiteral("/"));
    ASSERT_EQ(root.size(), 2);
    EXPECT_EQ(root[0].path, QStringLiteral("/sub"));
    EXPECT_TRUE(root[0].isDirectory);
    EXPECT_EQ(root[1].path, QStringLiteral("/run 1.csv"));
    EXPECT_EQ(root[1].size, 8);
    const QList<RemoteFileItem> sub = client.listDirectory(QStringLiteral("/sub"));
    ASSERT_EQ(sub.size(), 1);
    EXPECT_EQ(sub[0].path, QStringLiteral("/sub/b.txt"));

    // Through the copy engine: two files into the working folder, progress once per file.
    QTemporaryDir working;
    QList<RemoteTransferProgress> progress;
    const QStringList copied = RemoteImportCopyEngine().copy(
        {root[1], sub[0]}, working.path(), client, [](const RemoteFileConflict &) { return RemoteImportConflictChoice::cancel; },
        [&progress](const RemoteTransferProgress &value) { progress.append(value); });
    ASSERT_EQ(copied.size(), 2);
    QFile first(copied[0]);
    ASSERT_TRUE(first.open(QIODevice::ReadOnly));
    EXPECT_EQ(first.readAll(), "x,y\n1,2\n");
    EXPECT_EQ(QFileInfo(copied[1]).size(), 300000);
    EXPECT_EQ(progress.size(), 2);
    EXPECT_EQ(progress[1], (RemoteTransferProgress {QStringLiteral("b.txt"), 300000, 300000}));

    // A missing file fails and leaves nothing behind; a cancelled transfer likewise.
    QTemporaryDir target;
    EXPECT_THROW(client.downloadFile(RemoteFileItem {QStringLiteral("none.csv"), QStringLiteral("/none.csv"), false, {}, {}},
                                     target.filePath(QStringLiteral("none.csv")), {}),
                 FTPTransferError);
    EXPECT_EQ(failureOf([&] { client.downloadFile(sub[0], target.filePath(QStringLiteral("b.txt")), {}, [] { return true; }); }),
              RemoteImportError::cancelled().description());
    EXPECT_TRUE(QDir(target.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));

    client.disconnect();
    EXPECT_EQ(failureOf([&] { client.listDirectory(QStringLiteral("/")); }), QStringLiteral("Connect before browsing remote files."));
}

TEST(FTPRemoteFileClient, KeepBothAndCancelWithRollbackFromALoopbackServer)
{
    QTemporaryDir served;
    writeServedFile(served.filePath(QStringLiteral("run.csv")), "remote\n");
    writeServedFile(served.filePath(QStringLiteral("big.dat")), QByteArray(2000000, 'z'));
    LoopbackFTPServer server(served.path());
    if (!server.available())
        GTEST_SKIP() << "python3-pyftpdlib is not installed: the loopback FTP tests need it (scripts/install-deps).";
    ASSERT_TRUE(server.ready());
    FTPRemoteFileClient client;
    client.connect(ftpConfiguration(QStringLiteral("127.0.0.1"), server.port(), QStringLiteral("alice")),
                   RemoteCredential::password(QStringLiteral("s3cret")));
    const QList<RemoteFileItem> root = client.listDirectory(QStringLiteral("/"));
    ASSERT_EQ(root.size(), 2);
    const RemoteFileItem big = root[0];
    const RemoteFileItem run = root[1];
    ASSERT_EQ(run.name, QStringLiteral("run.csv"));

    QTemporaryDir working;
    writeServedFile(working.filePath(QStringLiteral("run.csv")), "local\n");
    const auto keepBoth = [](const RemoteFileConflict &) { return RemoteImportConflictChoice::keepBoth; };
    EXPECT_EQ(RemoteImportCopyEngine().copy({run, run}, working.path(), client, keepBoth, {}),
              QStringList({working.filePath(QStringLiteral("run (1).csv")), working.filePath(QStringLiteral("run (2).csv"))}));

    // Cancelled inside the second transfer (the checks after the first download and before the
    // second pass): the new first file and the temporary file go.
    QTemporaryDir second;
    int checks = 0;
    bool firstDone = false;
    try {
        RemoteImportCopyEngine().copy(
            {run, big}, second.path(), client, keepBoth, [&firstDone](const RemoteTransferProgress &) { firstDone = true; },
            [&] { return firstDone && ++checks > 3; });
        ADD_FAILURE() << "no cancellation";
    } catch (const RemoteImportError &error) {
        EXPECT_EQ(error.kind(), RemoteImportError::Kind::cancelled);
    }
    EXPECT_TRUE(QDir(second.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    QFile local(working.filePath(QStringLiteral("run.csv")));
    ASSERT_TRUE(local.open(QIODevice::ReadOnly));
    EXPECT_EQ(local.readAll(), "local\n");
}
