// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "io/remote/RemoteSSHPrivateKeyLoader.h"

#include <QtCore/QString>

#include <optional>
#include <variant>

namespace korvane::io {

/// Decides the one sign-in offer of a connection: the credential the user chose, offered once
/// and only when the server accepts its method. A rejected credential is never sent again.
class RemoteSSHUserAuthenticationDelegate
{
public:
    /// Sign-in methods, as a set of bits.
    enum Method : unsigned { passwordMethod = 1, publicKeyMethod = 2 };
    enum class Offer { password, privateKey };

    RemoteSSHUserAuthenticationDelegate(const QString &username, const QString &password);
    RemoteSSHUserAuthenticationDelegate(const QString &username, const RemoteSSHPrivateKey &key);
    ~RemoteSSHUserAuthenticationDelegate();
    RemoteSSHUserAuthenticationDelegate(const RemoteSSHUserAuthenticationDelegate &) = delete;
    RemoteSSHUserAuthenticationDelegate &operator=(const RemoteSSHUserAuthenticationDelegate &) = delete;

    /// The next offer for the methods the server still accepts (Method bits), or none, which
    /// ends the sign-in as failed.
    std::optional<Offer> nextAuthenticationType(unsigned availableMethods);

    const QString &username() const { return m_username; }
    bool hasOfferedCredential() const { return m_hasOfferedCredential; }
    /// The password; empty for a key.
    const QString &password() const;
    /// The key; only for a key credential.
    const RemoteSSHPrivateKey &privateKey() const;

private:
    QString m_username;
    std::variant<QString, RemoteSSHPrivateKey> m_method;
    bool m_hasOfferedCredential = false;
};

} // namespace korvane::io
