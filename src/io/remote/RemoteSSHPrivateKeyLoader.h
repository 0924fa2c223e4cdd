// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>

namespace korvane::io {

/// An unencrypted Ed25519 key read from an OpenSSH private-key file. Kept in memory only.
struct RemoteSSHPrivateKey
{
    /// The 32-byte seed.
    QByteArray seed;
    /// The 32-byte public key.
    QByteArray publicKey;
    /// The checked container, armoured again with plain line ends, for the SSH library.
    QByteArray openSSHText;

    ~RemoteSSHPrivateKey();
};

/// Reads private-key files: only unencrypted OpenSSH Ed25519 keys load; every other file is
/// refused with RemoteImportError::validation saying why.
class RemoteSSHPrivateKeyLoader
{
public:
    RemoteSSHPrivateKeyLoader() = delete;

    static RemoteSSHPrivateKey loadPrivateKey(const QString &path);
    /// Parses the text of a key file (what loadPrivateKey does after reading it).
    static RemoteSSHPrivateKey parsePrivateKeyText(const QString &text);
    static QString unsupportedKeyMessage(const QString &keyType);
    static QString displayName(const QString &keyType);
};

} // namespace korvane::io
