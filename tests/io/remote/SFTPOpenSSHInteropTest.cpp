// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "common/LoopbackSshd.h"
#include "common/TestSupport.h"

#include "io/remote/RemoteImportError.h"
#include "io/remote/SFTPRemoteFileClient.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QRandomGenerator>

#include <unistd.h>
#include <pwd.h>

using namespace korvane::io;

namespace {

QString currentUser()
{
    const passwd *entry = ::getpwuid(::geteuid());
    return entry ? QString::fromUtf8(entry->pw_name) : QString();
}

QByteArray randomBytes(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator generator(17);
    for (char &byte : bytes)
        byte = char(generator.bounded(256));
    return bytes;
}

} // namespace

// Our client against OpenSSH's own server: key sign-in, listing, a download compared byte for
// byte, and a new host key on the same host and port refused as changed.
TEST(SFTPOpenSSHInterop, ConnectListDownloadAndRefuseAChangedHostKey)
{
    korvane::test::LoopbackSshd sshd;
    QString whyNot;
    if (!sshd.start(&whyNot))
        GTEST_SKIP() << whyNot.toStdString();

    const QString folder = sshd.path(QStringLiteral("remote"));
    ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/sub")));
    const QByteArray content = randomBytes(3 * 1024 * 1024 + 17);
    {
        QFile file(folder + QStringLiteral("/run 10.csv"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        QFile small(folder + QStringLiteral("/run 2.csv"));
        ASSERT_TRUE(small.open(QIODevice::WriteOnly));
        QFile empty(folder + QStringLiteral("/empty.dat"));
        ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    }

    RemoteConnectionConfiguration configuration;
    configuration.hostInput = QStringLiteral("127.0.0.1");
    configuration.normalizedHost = QStringLiteral("127.0.0.1");
    configuration.port = sshd.port();
    configuration.username = currentUser();
    configuration.remotePath = QStringLiteral(".");
    const RemoteCredential credential = RemoteCredential::sshKey(sshd.clientKeyPath());

    SFTPRemoteFileClient client;
    client.connect(configuration, credential);
    const QString pinned = QStringLiteral("127.0.0.1:") + QString::number(sshd.port()) + QLatin1Char(' ') + sshd.hostKeyFingerprint();
    EXPECT_EQ(client.consumeNewlyTrustedHostEntry(), pinned);
    EXPECT_EQ(client.consumeNewlyTrustedHostEntry(), std::nullopt);

    EXPECT_EQ(client.resolvedDirectoryPath(folder + QStringLiteral("/sub/..")), QDir(folder).canonicalPath());
    const QList<RemoteFileItem> items = client.listDirectory(folder);
    QStringList names;
    for (const RemoteFileItem &item : items)
        names.append(item.name);
    EXPECT_EQ(names, (QStringList {QStringLiteral("sub"), QStringLiteral("empty.dat"), QStringLiteral("run 2.csv"),
                                   QStringLiteral("run 10.csv")}));
    ASSERT_EQ(items.size(), 4);
    EXPECT_TRUE(items[0].isDirectory);
    EXPECT_EQ(items[3].path, QDir(folder).canonicalPath() + QStringLiteral("/run 10.csv"));
    EXPECT_EQ(items[3].size, content.size());
    EXPECT_TRUE(items[3].modifiedAt.has_value());

    QTemporaryDir local;
    const QString target = local.filePath(QStringLiteral("copy.csv"));
    QList<RemoteTransferProgress> reports;
    client.downloadFile(items[3], target, [&](const RemoteTransferProgress &p) { reports.append(p); });
    QFile copy(target);
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_TRUE(copy.readAll() == content);
    ASSERT_FALSE(reports.isEmpty());
    EXPECT_EQ(reports.last(), (RemoteTransferProgress {QStringLiteral("run 10.csv"), content.size(), content.size()}));

    reports.clear();
    client.downloadFile(items[1], local.filePath(QStringLiteral("empty.dat")), [&](const RemoteTransferProgress &p) { reports.append(p); });
    EXPECT_TRUE(QFile::exists(local.filePath(QStringLiteral("empty.dat"))));
    EXPECT_TRUE(reports.isEmpty());

    // A file that vanished: nothing local is made.
    RemoteFileItem gone = items[3];
    gone.path += QStringLiteral(".gone");
    try {
        client.downloadFile(gone, local.filePath(QStringLiteral("gone.csv")), {});
        ADD_FAILURE();
    } catch (const RemoteImportError &error) {
        EXPECT_EQ(error.kind(), RemoteImportError::Kind::validation);
    }
    EXPECT_FALSE(QFile::exists(local.filePath(QStringLiteral("gone.csv"))));
    client.disconnect();

    ASSERT_TRUE(sshd.restartWithNewHostKey(&whyNot)) << whyNot.toStdString();
    configuration.trustedSFTPHostFingerprints = {pinned};
    SFTPRemoteFileClient second;
    try {
        second.connect(configuration, credential);
        ADD_FAILURE() << "a changed host key was accepted";
    } catch (const RemoteImportError &error) {
        ASSERT_EQ(error.kind(), RemoteImportError::Kind::hostKeyChanged);
        EXPECT_EQ(error.trust().fingerprint, sshd.hostKeyFingerprint());
        configuration.trustedSFTPHostFingerprints.append(error.trust().trustedEntry);
    }
    // Trusting the new key lets the next connection through, pinning nothing new.
    SFTPRemoteFileClient third;
    third.connect(configuration, credential);
    EXPECT_EQ(third.consumeNewlyTrustedHostEntry(), std::nullopt);
    EXPECT_FALSE(third.listDirectory(folder).isEmpty());
}
