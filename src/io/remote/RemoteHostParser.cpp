// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "io/remote/RemoteHostParser.h"

#include "io/remote/RemoteImportError.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QUrl>

#include <charconv>

namespace korvane::io {

namespace {

const QString notAnFtpOrSftpUrl = QStringLiteral("Use an FTP or SFTP host URL.");

// A decimal integer with an optional sign that fits a signed 64-bit value.
std::optional<qint64> decimalInteger(const QString &text)
{
    if (text.isEmpty())
        return std::nullopt;
    qsizetype start = (text.front() == QLatin1Char('+') || text.front() == QLatin1Char('-')) ? 1 : 0;
    if (start == text.size())
        return std::nullopt;
    for (qsizetype i = start; i < text.size(); ++i) {
        if (text[i] < QLatin1Char('0') || text[i] > QLatin1Char('9'))
            return std::nullopt;
    }
    // from_chars refuses a leading "+".
    const std::string digits = (text.front() == QLatin1Char('+') ? text.mid(1) : text).toStdString();
    qint64 value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    return value;
}

RemoteParsedHost parseUrl(const QString &text)
{
    // The generic syntax of RFC 3986 (its appendix B), kept raw so that an empty user part or
    // query still counts as present.
    static const QRegularExpression pattern(
        QStringLiteral("^([A-Za-z][A-Za-z0-9+.-]*):(//([^/?#]*))?([^?#]*)(\\?[^#]*)?(#.*)?$"),
        QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch() || !QUrl(text, QUrl::StrictMode).isValid())
        throw RemoteImportError::validation(notAnFtpOrSftpUrl);
    const QString scheme = match.captured(1).toLower();
    RemoteParsedHost parsed;
    if (scheme == QLatin1String("sftp"))
        parsed.protocolKind = RemoteImportProtocol::sftp;
    else if (scheme == QLatin1String("ftp"))
        parsed.protocolKind = RemoteImportProtocol::ftp;
    else
        throw RemoteImportError::validation(notAnFtpOrSftpUrl);

    QString authority = match.captured(3);
    const bool hasUser = authority.contains(QLatin1Char('@'));
    if (hasUser)
        authority = authority.mid(authority.lastIndexOf(QLatin1Char('@')) + 1);
    QString host = authority;
    QString portText;
    bool hasPort = false;
    if (authority.startsWith(QLatin1Char('['))) {
        const qsizetype close = authority.indexOf(QLatin1Char(']'));
        if (close < 0)
            throw RemoteImportError::validation(notAnFtpOrSftpUrl);
        host = authority.mid(1, close - 1);
        const QString rest = authority.mid(close + 1);
        if (rest.startsWith(QLatin1Char(':'))) {
            hasPort = true;
            portText = rest.mid(1);
        } else if (!rest.isEmpty()) {
            throw RemoteImportError::validation(notAnFtpOrSftpUrl);
        }
    } else if (const qsizetype colon = authority.lastIndexOf(QLatin1Char(':')); colon >= 0) {
        host = authority.left(colon);
        hasPort = true;
        portText = authority.mid(colon + 1);
    }
    if (host.isEmpty())
        throw RemoteImportError::validation(notAnFtpOrSftpUrl);
    if (hasUser || match.capturedLength(5) > 0 || match.capturedLength(6) > 0)
        throw RemoteImportError::validation(
            QStringLiteral("Host URLs cannot include usernames, passwords, query strings, or fragments."));
    parsed.host = QUrl::fromPercentEncoding(host.toUtf8());
    if (hasPort && !portText.isEmpty()) {
        for (QChar c : portText) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                throw RemoteImportError::validation(notAnFtpOrSftpUrl);
        }
        parsed.port = decimalInteger(portText);
        if (!parsed.port)
            throw RemoteImportError::validation(notAnFtpOrSftpUrl);
    }
    const QString path = QUrl::fromPercentEncoding(match.captured(4).toUtf8());
    if (!path.isEmpty())
        parsed.path = path;
    return parsed;
}

RemoteParsedHost parsePlain(const QString &text, RemoteImportProtocol selectedProtocol)
{
    const qsizetype slash = text.indexOf(QLatin1Char('/'));
    const QString hostPart = slash < 0 ? text : text.left(slash);
    if (hostPart.isEmpty())
        throw RemoteImportError::validation(QStringLiteral("Enter a valid remote host."));
    RemoteParsedHost parsed;
    parsed.protocolKind = selectedProtocol;
    parsed.host = hostPart;
    const qsizetype colon = hostPart.lastIndexOf(QLatin1Char(':'));
    // A second colon before the last one is an IPv6 literal without brackets: no port.
    if (colon >= 0 && !hostPart.left(colon).contains(QLatin1Char(':'))) {
        const std::optional<qint64> port = decimalInteger(hostPart.mid(colon + 1));
        if (port && *port >= 1) {
            parsed.host = hostPart.left(colon);
            parsed.port = port;
        }
    }
    if (slash >= 0)
        parsed.path = QLatin1Char('/') + text.mid(slash + 1);
    return parsed;
}

} // namespace

bool RemoteHostParser::hasExplicitScheme(const QString &text)
{
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*://"));
    return scheme.match(text.trimmed()).hasMatch();
}

RemoteParsedHost RemoteHostParser::parse(const QString &text, RemoteImportProtocol selectedProtocol)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        throw RemoteImportError::validation(QStringLiteral("Enter a host before connecting."));
    if (hasExplicitScheme(trimmed))
        return parseUrl(trimmed);
    return parsePlain(trimmed, selectedProtocol);
}

QString RemoteHostParser::normalizedRemotePath(const std::optional<QString> &path)
{
    const QString trimmed = path.value_or(QStringLiteral("/")).trimmed();
    if (trimmed.isEmpty())
        return QStringLiteral("/");
    if (trimmed.startsWith(QLatin1Char('/')))
        return trimmed;
    return QLatin1Char('/') + trimmed;
}

RemoteConnectionConfiguration RemoteHostParser::configuration(const RemoteConnectionSettings &settings,
                                                              std::optional<RemoteImportProtocol> resolvedProtocol,
                                                              std::optional<qint64> resolvedPort)
{
    const RemoteParsedHost parsed = parse(settings.hostInput, settings.selectedProtocol);
    RemoteConnectionConfiguration configuration;
    configuration.selectedProtocol = resolvedProtocol.value_or(parsed.protocolKind);
    if (parsed.path)
        configuration.remotePath = normalizedRemotePath(parsed.path);
    else
        configuration.remotePath = configuration.selectedProtocol == RemoteImportProtocol::ftp ? QStringLiteral("/")
                                                                                              : QStringLiteral(".");
    if (parsed.port)
        configuration.port = *parsed.port;
    else if (resolvedPort)
        configuration.port = *resolvedPort;
    else if (settings.port)
        configuration.port = *settings.port;
    else
        configuration.port = defaultPort(configuration.selectedProtocol);
    configuration.hostInput = settings.hostInput;
    configuration.normalizedHost = parsed.host;
    configuration.username = settings.username.trimmed();
    configuration.trustedSFTPHostFingerprints = settings.trustedSFTPHostFingerprints;
    return configuration;
}

QString RemoteHostParser::hostInput(const QString &host, RemoteImportProtocol selectedProtocol, const QString &path)
{
    QString trimmed = host.trimmed();
    if (trimmed.isEmpty())
        return {};
    const QString folder = normalizedRemotePath(path);
    if (folder == QLatin1String("/"))
        return trimmed;
    try {
        const RemoteParsedHost parsed = parse(trimmed, selectedProtocol);
        if (parsed.path && normalizedRemotePath(parsed.path) != QLatin1String("/"))
            return trimmed;
    } catch (const RemoteImportError &) {
        // Text that does not parse still gets the folder appended.
    }
    if (trimmed.endsWith(QLatin1Char('/')))
        trimmed.chop(1);
    return trimmed + folder;
}

RemoteHostHistoryEntry RemoteHostParser::sanitizedHistoryEntry(const RemoteConnectionSettings &settings)
{
    const RemoteConnectionConfiguration configuration = RemoteHostParser::configuration(settings, std::nullopt, std::nullopt);
    RemoteHostHistoryEntry entry;
    entry.id = QUuid::createUuid();
    entry.protocolKind = configuration.selectedProtocol;
    entry.hostInput = configuration.hostInput;
    entry.port = configuration.port;
    entry.username = settings.username.trimmed();
    entry.remotePath = configuration.remotePath == QLatin1String(".") ? QStringLiteral("/") : configuration.remotePath;
    return entry;
}

} // namespace korvane::io
