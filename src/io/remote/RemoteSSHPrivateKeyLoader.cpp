// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "io/remote/RemoteSSHPrivateKeyLoader.h"

#include "io/remote/RemoteImportError.h"
#include "io/remote/SFTPByteBuffer.h"
#include "io/remote/SFTPError.h"

#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QStringDecoder>

namespace korvane::io {

namespace {

const QString advice = QStringLiteral("Choose an unencrypted OpenSSH Ed25519 key or use password sign-in.");
const QString notValid = QStringLiteral("This SSH private key file is not valid.");
const QString openSSHBegin = QStringLiteral("-----BEGIN OPENSSH PRIVATE KEY-----");
const QString openSSHEnd = QStringLiteral("-----END OPENSSH PRIVATE KEY-----");

RemoteImportError invalid(const QString &message)
{
    return RemoteImportError::validation(message);
}

QByteArray base64Body(const QString &text)
{
    static const QRegularExpression newline(QStringLiteral("\\r\\n|[\\n\\x{0B}\\f\\r\\x{85}\\x{2028}\\x{2029}]"));
    const QStringList lines = text.split(newline, Qt::SkipEmptyParts);
    QString body;
    bool inBody = false;
    bool found = false;
    for (const QString &line : lines) {
        if (line == openSSHBegin) {
            inBody = true;
            continue;
        }
        if (line == openSSHEnd)
            break;
        if (inBody) {
            body += line;
            found = true;
        }
    }
    if (!found)
        throw invalid(notValid);
    const auto decoded = QByteArray::fromBase64Encoding(body.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    // toLatin1 turns characters outside Latin-1 into "?", which the strict decoding refuses.
    if (!decoded)
        throw invalid(notValid);
    return decoded.decoded;
}

QString keyType(const QByteArray &publicKeyBlob)
{
    SFTPByteReader reader(publicKeyBlob);
    return reader.readSFTPString();
}

QByteArray armoured(const QByteArray &container)
{
    const QByteArray base64 = container.toBase64();
    QByteArray text = openSSHBegin.toLatin1() + '\n';
    for (qsizetype i = 0; i < base64.size(); i += 70)
        text += base64.mid(i, 70) + '\n';
    text += openSSHEnd.toLatin1() + '\n';
    return text;
}

RemoteSSHPrivateKey parseContainer(const QByteArray &bytes)
{
    static const QByteArray magic("openssh-key-v1\0", 15);
    if (!bytes.startsWith(magic))
        throw invalid(notValid);
    QString type;
    QString cipher;
    QString kdf;
    QByteArray privateSection;
    try {
        SFTPByteReader reader(QByteArrayView(bytes).sliced(magic.size()));
        cipher = reader.readSFTPString();
        kdf = reader.readSFTPString();
        reader.readSFTPBytes();
        if (reader.readUInt32() != 1)
            throw invalid(QStringLiteral("SSH private key files with multiple keys are not supported."));
        type = keyType(reader.readSFTPBytes());
        privateSection = reader.readSFTPBytes();
    } catch (const SFTPError &) {
        throw invalid(notValid);
    }
    if (cipher != QLatin1String("none") || kdf != QLatin1String("none"))
        throw invalid(QStringLiteral("Passphrase-protected ") + RemoteSSHPrivateKeyLoader::displayName(type)
                      + QStringLiteral(" private keys are not supported yet. ") + advice);
    RemoteSSHPrivateKey key;
    try {
        SFTPByteReader reader(privateSection);
        const quint32 check1 = reader.readUInt32();
        const quint32 check2 = reader.readUInt32();
        if (check1 != check2)
            throw invalid(QStringLiteral("The SSH private key passphrase is incorrect."));
        const QString privateType = reader.readSFTPString();
        if (privateType != type)
            throw invalid(notValid);
        if (privateType != QLatin1String("ssh-ed25519"))
            throw invalid(RemoteSSHPrivateKeyLoader::unsupportedKeyMessage(privateType));
        const QByteArray publicKey = reader.readSFTPBytes();
        const QByteArray privateKey = reader.readSFTPBytes();
        if (publicKey.size() != 32 || privateKey.size() != 64)
            throw invalid(QStringLiteral("This Ed25519 private key file is not valid."));
        key.seed = privateKey.left(32);
        key.publicKey = publicKey;
    } catch (const SFTPError &) {
        throw invalid(notValid);
    }
    key.openSSHText = armoured(bytes);
    return key;
}

} // namespace

RemoteSSHPrivateKey::~RemoteSSHPrivateKey()
{
    // Leave no key material behind in freed memory.
    if (seed.isDetached())
        seed.fill('\0');
    if (openSSHText.isDetached())
        openSSHText.fill('\0');
}

RemoteSSHPrivateKey RemoteSSHPrivateKeyLoader::loadPrivateKey(const QString &path)
{
    const QString unreadable = QStringLiteral("This SSH private key file could not be read.");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw invalid(unreadable);
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw invalid(unreadable);
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(bytes);
    if (decoder.hasError())
        throw invalid(unreadable);
    return parsePrivateKeyText(text);
}

RemoteSSHPrivateKey RemoteSSHPrivateKeyLoader::parsePrivateKeyText(const QString &text)
{
    if (text.contains(openSSHBegin))
        return parseContainer(base64Body(text));
    if (text.contains(QLatin1String("-----BEGIN RSA PRIVATE KEY-----")))
        throw invalid(unsupportedKeyMessage(QStringLiteral("ssh-rsa")));
    if (text.contains(QLatin1String("-----BEGIN EC PRIVATE KEY-----")))
        throw invalid(unsupportedKeyMessage(QStringLiteral("ecdsa-sha2-nistp256")));
    if (text.contains(QLatin1String("-----BEGIN DSA PRIVATE KEY-----")))
        throw invalid(unsupportedKeyMessage(QStringLiteral("ssh-dss")));
    if (text.contains(QLatin1String("-----BEGIN ENCRYPTED PRIVATE KEY-----")))
        throw invalid(QStringLiteral("Encrypted private-key files are not supported yet. ") + advice);
    if (text.contains(QLatin1String("-----BEGIN PRIVATE KEY-----")))
        throw invalid(QStringLiteral("This private-key file format is not supported yet. ") + advice);
    throw invalid(QStringLiteral("This SSH private key file is not supported yet. ") + advice);
}

QString RemoteSSHPrivateKeyLoader::unsupportedKeyMessage(const QString &keyType)
{
    if (keyType == QLatin1String("ssh-rsa"))
        return QStringLiteral("Korvane cannot use RSA SSH keys yet. ") + advice;
    if (keyType == QLatin1String("ssh-dss"))
        return QStringLiteral("Korvane cannot use DSA SSH keys. ") + advice;
    if (keyType.startsWith(QLatin1String("ecdsa-")))
        return QStringLiteral("Korvane cannot use ECDSA SSH keys yet. ") + advice;
    return QStringLiteral("Korvane cannot use SSH key type ") + keyType + QStringLiteral(" yet. ") + advice;
}

QString RemoteSSHPrivateKeyLoader::displayName(const QString &keyType)
{
    if (keyType == QLatin1String("ssh-ed25519"))
        return QStringLiteral("Ed25519 SSH");
    if (keyType == QLatin1String("ssh-rsa"))
        return QStringLiteral("RSA SSH");
    if (keyType == QLatin1String("ssh-dss"))
        return QStringLiteral("DSA SSH");
    if (keyType.startsWith(QLatin1String("ecdsa-")))
        return QStringLiteral("ECDSA SSH");
    return QStringLiteral("OpenSSH");
}

} // namespace korvane::io
