// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "io/remote/RemoteImportError.h"

namespace korvane::io {

RemoteImportError::RemoteImportError(Kind kind)
    : m_kind(kind)
{
}

RemoteImportError RemoteImportError::validation(const QString &message)
{
    RemoteImportError error(Kind::validation);
    error.m_message = message;
    error.m_what = error.description().toStdString();
    return error;
}

RemoteImportError RemoteImportError::unsupportedAuthMode(RemoteAuthMode mode)
{
    RemoteImportError error(Kind::unsupportedAuthMode);
    error.m_authMode = mode;
    error.m_what = error.description().toStdString();
    return error;
}

RemoteImportError RemoteImportError::hostKeyNotTrusted(const QString &fingerprint)
{
    RemoteImportError error(Kind::hostKeyNotTrusted);
    error.m_message = fingerprint;
    error.m_what = error.description().toStdString();
    return error;
}

RemoteImportError RemoteImportError::hostKeyChanged(const SFTPPendingHostKeyTrust &trust)
{
    RemoteImportError error(Kind::hostKeyChanged);
    error.m_trust = trust;
    error.m_what = error.description().toStdString();
    return error;
}

RemoteImportError RemoteImportError::cancelled()
{
    RemoteImportError error(Kind::cancelled);
    error.m_what = error.description().toStdString();
    return error;
}

QString RemoteImportError::description() const
{
    switch (m_kind) {
    case Kind::validation:
        return m_message;
    case Kind::unsupportedAuthMode:
        return messageName(m_authMode) + QStringLiteral(" is not available for this connection yet.");
    case Kind::hostKeyNotTrusted:
        return QStringLiteral("This SFTP server is not trusted yet. Fingerprint: ") + m_message;
    case Kind::hostKeyChanged:
        return QStringLiteral("This server's SSH key for ") + m_trust.hostIdentity
            + QStringLiteral(" has changed since you last connected, which can indicate a man-in-the-middle attack. "
                             "Only continue if you expected this. New fingerprint: ")
            + m_trust.fingerprint;
    case Kind::cancelled:
        return QStringLiteral("Remote import cancelled.");
    }
    return {};
}

int defaultPort(RemoteImportProtocol protocol)
{
    return protocol == RemoteImportProtocol::sftp ? 22 : 21;
}

QString messageName(RemoteAuthMode mode)
{
    switch (mode) {
    case RemoteAuthMode::password:
        return QStringLiteral("Password");
    case RemoteAuthMode::sshAgent:
        return QStringLiteral("SSH Agent");
    case RemoteAuthMode::sshKey:
        return QStringLiteral("SSH Key");
    }
    return {};
}

} // namespace korvane::io
