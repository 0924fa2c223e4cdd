// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtCore/QString>

#include <exception>
#include <string>

namespace korvane::io {

/// The error of the SFTP layer. description() is shown to users; the diagnostic text of
/// invalidPacket and unexpectedResponse names the fault for developers only.
class SFTPError : public std::exception
{
public:
    enum class Kind { invalidPacket, unexpectedResponse, unsupportedVersion, status, timeout, connectionClosed };

    static SFTPError invalidPacket(const QString &diagnostic);
    static SFTPError unexpectedResponse(const QString &diagnostic);
    static SFTPError unsupportedVersion(quint32 version);
    static SFTPError status(quint32 code, const QString &message);
    /// @p operation is e.g. "startup", "authentication".
    static SFTPError timeout(const QString &operation);
    static SFTPError connectionClosed();

    Kind kind() const { return m_kind; }
    /// The diagnostic text, the server's status message or the operation name.
    const QString &text() const { return m_text; }
    /// The status code or the unsupported version.
    quint32 number() const { return m_number; }

    QString description() const;
    const char *what() const noexcept override { return m_what.c_str(); }

    friend bool operator==(const SFTPError &a, const SFTPError &b)
    {
        return a.m_kind == b.m_kind && a.m_text == b.m_text && a.m_number == b.m_number;
    }

private:
    SFTPError(Kind kind, const QString &text, quint32 number);

    Kind m_kind;
    QString m_text;
    quint32 m_number;
    std::string m_what;
};

} // namespace korvane::io
