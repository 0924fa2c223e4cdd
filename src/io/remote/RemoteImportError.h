// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "io/remote/RemoteConnectionSettings.h"

#include <QtCore/QString>

#include <exception>
#include <string>

namespace korvane::io {

/// A host key the user may choose to trust after it was refused.
struct SFTPPendingHostKeyTrust
{
    /// Host, ":" and port.
    QString hostIdentity;
    /// "SHA256:" and the digest text.
    QString fingerprint;
    /// The entry that trusts this key: identity, one space, fingerprint.
    QString trustedEntry;
    friend bool operator==(const SFTPPendingHostKeyTrust &, const SFTPPendingHostKeyTrust &) = default;
};

/// The one error of remote import; description() is what the user sees.
class RemoteImportError : public std::exception
{
public:
    enum class Kind { validation, unsupportedAuthMode, hostKeyNotTrusted, hostKeyChanged, cancelled };

    static RemoteImportError validation(const QString &message);
    static RemoteImportError unsupportedAuthMode(RemoteAuthMode mode);
    static RemoteImportError hostKeyNotTrusted(const QString &fingerprint);
    static RemoteImportError hostKeyChanged(const SFTPPendingHostKeyTrust &trust);
    static RemoteImportError cancelled();

    Kind kind() const { return m_kind; }
    /// The validation message or the refused fingerprint.
    const QString &message() const { return m_message; }
    RemoteAuthMode authMode() const { return m_authMode; }
    const SFTPPendingHostKeyTrust &trust() const { return m_trust; }

    QString description() const;
    const char *what() const noexcept override { return m_what.c_str(); }

    friend bool operator==(const RemoteImportError &a, const RemoteImportError &b)
    {
        return a.m_kind == b.m_kind && a.m_message == b.m_message && a.m_authMode == b.m_authMode && a.m_trust == b.m_trust;
    }

private:
    explicit RemoteImportError(Kind kind);

    Kind m_kind;
    QString m_message;
    RemoteAuthMode m_authMode = RemoteAuthMode::password;
    SFTPPendingHostKeyTrust m_trust;
    std::string m_what;
};

/// The default port of @p protocol: 22 for SFTP, 21 for FTP.
int defaultPort(RemoteImportProtocol protocol);
/// The mode's name in messages: "Password", "SSH Agent", "SSH Key".
QString messageName(RemoteAuthMode mode);

} // namespace korvane::io
