// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "io/remote/SFTPError.h"

namespace korvane::io {

SFTPError::SFTPError(Kind kind, const QString &text, quint32 number)
    : m_kind(kind)
    , m_text(text)
    , m_number(number)
{
    m_what = description().toStdString();
    if (kind == Kind::invalidPacket || kind == Kind::unexpectedResponse)
        m_what += " (" + text.toStdString() + ")";
}

SFTPError SFTPError::invalidPacket(const QString &diagnostic)
{
    return SFTPError(Kind::invalidPacket, diagnostic, 0);
}

SFTPError SFTPError::unexpectedResponse(const QString &diagnostic)
{
    return SFTPError(Kind::unexpectedResponse, diagnostic, 0);
}

SFTPError SFTPError::unsupportedVersion(quint32 version)
{
    return SFTPError(Kind::unsupportedVersion, {}, version);
}

SFTPError SFTPError::status(quint32 code, const QString &message)
{
    return SFTPError(Kind::status, message, code);
}

SFTPError SFTPError::timeout(const QString &operation)
{
    return SFTPError(Kind::timeout, operation, 0);
}

SFTPError SFTPError::connectionClosed()
{
    return SFTPError(Kind::connectionClosed, {}, 0);
}

QString SFTPError::description() const
{
    switch (m_kind) {
    case Kind::invalidPacket:
        return QStringLiteral("The SFTP server sent an invalid response.");
    case Kind::unexpectedResponse:
        return QStringLiteral("The SFTP server sent an unexpected response.");
    case Kind::unsupportedVersion:
        return QStringLiteral("The SFTP server uses unsupported protocol version ") + QString::number(m_number)
            + QLatin1Char('.');
    case Kind::status:
        if (!m_text.isEmpty())
            return m_text;
        if (m_number == 2)
            return QStringLiteral("The selected remote file or folder no longer exists.");
        if (m_number == 3)
            return QStringLiteral("The SFTP server denied permission to read this file or folder.");
        return QStringLiteral("The SFTP server reported an error.");
    case Kind::timeout:
        return QStringLiteral("The SFTP ") + m_text + QStringLiteral(" timed out.");
    case Kind::connectionClosed:
        return QStringLiteral("The SFTP connection closed unexpectedly.");
    }
    return {};
}

} // namespace korvane::io
