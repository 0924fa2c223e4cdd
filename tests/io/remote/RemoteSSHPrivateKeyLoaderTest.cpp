// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "common/TestSupport.h"

#include "io/remote/RemoteImportError.h"
#include "io/remote/RemoteSSHPrivateKeyLoader.h"
#include "io/remote/SFTPByteBuffer.h"

#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>

using namespace korvane::io;

namespace {

const QString advice = QStringLiteral("Choose an unencrypted OpenSSH Ed25519 key or use password sign-in.");

class RemoteSSHPrivateKeyLoaderTest : public ::testing::Test
{
protected:
    QTemporaryDir m_folder;

    QString path(const QString &name) const { return m_folder.filePath(name); }

    // Makes a key with ssh-keygen; false when the tool cannot make this kind.
    bool keygen(const QString &name, const QStringList &arguments)
    {
        if (QStandardPaths::findExecutable(QStringLiteral("ssh-keygen")).isEmpty())
            return false;
        QProcess process;
        process.start(QStringLiteral("ssh-keygen"),
                      QStringList {QStringLiteral("-q"), QStringLiteral("-C"), QStringLiteral("test"), QStringLiteral("-f"), path(name)}
                          + arguments);
        process.waitForFinished(60000);
        return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    }

    QString write(const QString &name, const QByteArray &bytes)
    {
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path(name);
    }

    QByteArray read(const QString &name)
    {
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }
};

QString failureOf(const QString &keyPath)
{
    try {
        RemoteSSHPrivateKeyLoader::loadPrivateKey(keyPath);
    } catch (const RemoteImportError &error) {
        return error.description();
    }
    return QStringLiteral("(loaded)");
}

QString failureOfText(const QByteArray &text)
{
    try {
        RemoteSSHPrivateKeyLoader::parsePrivateKeyText(QString::fromUtf8(text));
    } catch (const RemoteImportError &error) {
        return error.description();
    }
    return QStringLiteral("(loaded)");
}

// An OpenSSH container built field by field, so that each field can be made wrong.
struct Container
{
    QByteArray cipher = "none";
    QByteArray kdf = "none";
    quint32 count = 1;
    QByteArray publicType = "ssh-ed25519";
    quint32 check1 = 7;
    quint32 check2 = 7;
    QByteArray privateType = "ssh-ed25519";
    QByteArray publicKey = QByteArray(32, 'p');
    QByteArray privateKey = QByteArray(64, 's');
    qsizetype cutAt = -1;

    QByteArray text() const
    {
        QByteArray blob;
        sftpwrite::bytes(blob, publicType);
        sftpwrite::bytes(blob, publicKey);
        QByteArray section;
        sftpwrite::uint32(section, check1);
        sftpwrite::uint32(section, check2);
        sftpwrite::bytes(section, privateType);
        sftpwrite::bytes(section, publicKey);
        sftpwrite::bytes(section, privateKey);
        sftpwrite::bytes(section, "comment");
        QByteArray bytes("openssh-key-v1\0", 15);
        sftpwrite::bytes(bytes, cipher);
        sftpwrite::bytes(bytes, kdf);
        sftpwrite::bytes(bytes, {});
        sftpwrite::uint32(bytes, count);
        sftpwrite::bytes(bytes, blob);
        sftpwrite::bytes(bytes, section);
        if (cutAt >= 0)
            bytes.truncate(cutAt);
        return "-----BEGIN OPENSSH PRIVATE KEY-----\n" + bytes.toBase64() + "\n-----END OPENSSH PRIVATE KEY-----\n";
    }
};

} // namespace

TEST_F(RemoteSSHPrivateKeyLoaderTest, KeysMadeBySshKeygen)
{
    if (!keygen(QStringLiteral("ed"), {QStringLiteral("-t"), QStringLiteral("ed25519"), QStringLiteral("-N"), QString()}))
        GTEST_SKIP() << "ssh-keygen is not available";
    const RemoteSSHPrivateKey key = RemoteSSHPrivateKeyLoader::loadPrivateKey(path(QStringLiteral("ed")));
    EXPECT_EQ(key.seed.size(), 32);
    EXPECT_EQ(key.publicKey.size(), 32);

    QByteArray crlf = read(QStringLiteral("ed"));
    crlf.replace("\n", "\r\n");
    EXPECT_EQ(failureOf(write(QStringLiteral("crlf"), crlf)), QStringLiteral("(loaded)"));
    EXPECT_EQ(RemoteSSHPrivateKeyLoader::loadPrivateKey(path(QStringLiteral("crlf"))).seed, key.seed);

    QByteArray spaced = read(QStringLiteral("ed"));
    spaced.insert(spaced.indexOf('\n', 40), ' ');
    EXPECT_EQ(failureOf(write(QStringLiteral("spaced"), spaced)), QStringLiteral("This SSH private key file is not valid."));

    // Both an OpenSSH and an RSA block: the OpenSSH block wins.
    EXPECT_EQ(failureOf(write(QStringLiteral("both"), "-----BEGIN RSA PRIVATE KEY-----\nAAAA\n" + read(QStringLiteral("ed")))),
              QStringLiteral("(loaded)"));

    const struct
    {
        const char *name;
        QStringList arguments;
        QString failure;
    } cases[] = {
        {"ed-pass", {QStringLiteral("-t"), QStringLiteral("ed25519"), QStringLiteral("-N"), QStringLiteral("secret")},
         QStringLiteral("Passphrase-protected Ed25519 SSH private keys are not supported yet. ") + advice},
        {"rsa", {QStringLiteral("-t"), QStringLiteral("rsa"), QStringLiteral("-b"), QStringLiteral("1024"), QStringLiteral("-N"), QString()},
         QStringLiteral("Korvane cannot use RSA SSH keys yet. ") + advice},
        {"ecdsa", {QStringLiteral("-t"), QStringLiteral("ecdsa"), QStringLiteral("-b"), QStringLiteral("384"), QStringLiteral("-N"), QString()},
         QStringLiteral("Korvane cannot use ECDSA SSH keys yet. ") + advice},
        {"rsa-pem", {QStringLiteral("-t"), QStringLiteral("rsa"), QStringLiteral("-b"), QStringLiteral("1024"), QStringLiteral("-m"), QStringLiteral("PEM"), QStringLiteral("-N"), QString()},
         QStringLiteral("Korvane cannot use RSA SSH keys yet. ") + advice},
        {"ec-pem", {QStringLiteral("-t"), QStringLiteral("ecdsa"), QStringLiteral("-m"), QStringLiteral("PEM"), QStringLiteral("-N"), QString()},
         QStringLiteral("Korvane cannot use ECDSA SSH keys yet. ") + advice},
        {"pkcs8", {QStringLiteral("-t"), QStringLiteral("ecdsa"), QStringLiteral("-m"), QStringLiteral("PKCS8"), QStringLiteral("-N"), QString()},
         QStringLiteral("This private-key file format is not supported yet. ") + advice},
        {"pkcs8-pass", {QStringLiteral("-t"), QStringLiteral("ecdsa"), QStringLiteral("-m"), QStringLiteral("PKCS8"), QStringLiteral("-N"), QStringLiteral("secret")},
         QStringLiteral("Encrypted private-key files are not supported yet. ") + advice},
    };
    for (const auto &c : cases) {
        const QString name = QString::fromUtf8(c.name);
        ASSERT_TRUE(keygen(name, c.arguments)) << c.name;
        EXPECT_EQ(failureOf(path(name)), c.failure) << c.name;
    }
}

TEST_F(RemoteSSHPrivateKeyLoaderTest, FilesThatAreNotKeys)
{
    EXPECT_EQ(failureOf(path(QStringLiteral("missing"))), QStringLiteral("This SSH private key file could not be read."));
    EXPECT_EQ(failureOf(write(QStringLiteral("der"), QByteArray::fromHex("3082025c02010002818100c3ff80fe"))),
              QStringLiteral("This SSH private key file could not be read."));
    EXPECT_EQ(failureOf(write(QStringLiteral("text"), "hello")),
              QStringLiteral("This SSH private key file is not supported yet. ") + advice);
    EXPECT_EQ(failureOfText("-----BEGIN DSA PRIVATE KEY-----\nAAAA\n-----END DSA PRIVATE KEY-----\n"),
              QStringLiteral("Korvane cannot use DSA SSH keys. ") + advice);
    // An RSA block before an EC block, and the EC block first: the table's order decides.
    EXPECT_EQ(failureOfText("-----BEGIN EC PRIVATE KEY-----\n-----BEGIN RSA PRIVATE KEY-----\n"),
              QStringLiteral("Korvane cannot use RSA SSH keys yet. ") + advice);
    EXPECT_EQ(failureOfText("x -----BEGIN EC PRIVATE KEY----- y"), QStringLiteral("Korvane cannot use ECDSA SSH keys yet. ") + advice);
}

TEST_F(RemoteSSHPrivateKeyLoaderTest, ContainerFields)
{
    const QString notValid = QStringLiteral("This SSH private key file is not valid.");
    EXPECT_EQ(failureOfText(Container {}.text()), QStringLiteral("(loaded)"));
    const auto with = [](auto change) {
        Container container;
        change(container);
        return failureOfText(container.text());
    };
    EXPECT_EQ(with([](Container &c) { c.cipher = "aes256-ctr"; }),
              QStringLiteral("Passphrase-protected Ed25519 SSH private keys are not supported yet. ") + advice);
    EXPECT_EQ(with([](Container &c) { c.kdf = "bcrypt"; c.publicType = "ssh-foo"; c.privateType = "ssh-foo"; }),
              QStringLiteral("Passphrase-protected OpenSSH private keys are not supported yet. ") + advice);
    EXPECT_EQ(with([](Container &c) { c.count = 2; }), QStringLiteral("SSH private key files with multiple keys are not supported."));
    EXPECT_EQ(with([](Container &c) { c.count = 0; }), QStringLiteral("SSH private key files with multiple keys are not supported."));
    EXPECT_EQ(with([](Container &c) { c.cutAt = 15 + 8 + 8 + 4 + 2; }), notValid);
    EXPECT_EQ(with([](Container &c) { c.check2 = 8; }), QStringLiteral("The SSH private key passphrase is incorrect."));
    EXPECT_EQ(with([](Container &c) { c.privateType = "ssh-rsa"; }), notValid);
    EXPECT_EQ(with([](Container &c) { c.publicType = "ssh-foo"; c.privateType = "ssh-foo"; }),
              QStringLiteral("Korvane cannot use SSH key type ssh-foo yet. ") + advice);
    EXPECT_EQ(with([](Container &c) { c.publicKey.chop(1); }), QStringLiteral("This Ed25519 private key file is not valid."));
    EXPECT_EQ(with([](Container &c) { c.privateKey.append('x'); }), QStringLiteral("This Ed25519 private key file is not valid."));
    EXPECT_EQ(failureOfText("-----BEGIN OPENSSH PRIVATE KEY-----\nb3BlbnNzaC1rZXktdjEA\n-----END OPENSSH PRIVATE KEY-----"), notValid);
    EXPECT_EQ(failureOfText("-----BEGIN OPENSSH PRIVATE KEY-----\n-----END OPENSSH PRIVATE KEY-----"), notValid);
    EXPECT_EQ(failureOfText("-----BEGIN OPENSSH PRIVATE KEY-----\nAAAA\n"), notValid);

    EXPECT_EQ(RemoteSSHPrivateKeyLoader::displayName(QStringLiteral("ssh-rsa")), QStringLiteral("RSA SSH"));
    EXPECT_EQ(RemoteSSHPrivateKeyLoader::displayName(QStringLiteral("ssh-dss")), QStringLiteral("DSA SSH"));
    EXPECT_EQ(RemoteSSHPrivateKeyLoader::displayName(QStringLiteral("ecdsa-sha2-nistp521")), QStringLiteral("ECDSA SSH"));
}
