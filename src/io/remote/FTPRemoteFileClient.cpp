// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "io/remote/FTPRemoteFileClient.h"

#include "io/remote/RemoteImportError.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QSaveFile>

#include <curl/curl.h>

#include <algorithm>
#include <memory>
#include <mutex>

namespace korvane::io {

namespace {

// A connection that stops sending data for this long is given up as timed out.
constexpr long connectTimeoutSeconds = 30;
constexpr long stalledTransferSeconds = 60;

void initialiseCurlOnce()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct CurlHandleDeleter
{
    void operator()(CURL *handle) const { curl_easy_cleanup(handle); }
};

std::optional<qint64> listedSize(const QString &text)
{
    static const QRegularExpression decimal(QStringLiteral("^[+-]?[0-9]+$"));
    if (!decimal.match(text).hasMatch())
        return std::nullopt;
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

std::optional<RemoteFileItem> listedEntry(const QString &name, const QString &directory, bool isDirectory,
                                          std::optional<qint64> size)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return std::nullopt;
    QString path;
    if (directory.isEmpty() || directory == QLatin1String("/"))
        path = QLatin1Char('/') + name;
    else
        path = directory + (directory.endsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/")) + name;
    return RemoteFileItem {name, path, isDirectory, isDirectory ? std::nullopt : size, std::nullopt};
}

QString trimmedSpacesAndTabs(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    const auto blank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    while (begin < end && blank(text[begin]))
        ++begin;
    while (end > begin && blank(text[end - 1]))
        --end;
    return text.mid(begin, end - begin);
}

// Splits at spaces, dropping empty pieces, into at most @p maxSplits + 1 parts; the last part is
// the rest after the space that ended the previous field, as written.
QStringList splitFields(const QString &line, int maxSplits)
{
    QStringList parts;
    qsizetype position = 0;
    const qsizetype size = line.size();
    while (position < size) {
        while (position < size && line[position] == QLatin1Char(' '))
            ++position;
        if (position >= size)
            break;
        if (parts.size() == maxSplits) {
            parts.append(line.mid(position));
            break;
        }
        const qsizetype end = line.indexOf(QLatin1Char(' '), position);
        if (end < 0) {
            parts.append(line.mid(position));
            break;
        }
        parts.append(line.mid(position, end - position));
        position = end + 1;
        if (parts.size() == maxSplits) {
            if (position < size)
                parts.append(line.mid(position));
            break;
        }
    }
    return parts;
}

[[noreturn]] void failTransfer(CURLcode code, const char *detail)
{
    if (code == CURLE_ABORTED_BY_CALLBACK)
        throw RemoteImportError::cancelled();
    QString description = FTPTransferError::describe(code);
    if (detail && *detail)
        description += QStringLiteral(" (") + QString::fromUtf8(detail).trimmed() + QLatin1Char(')');
    throw FTPTransferError(code, description);
}

} // namespace

FTPTransferError::FTPTransferError(int curlCode, const QString &description)
    : m_curlCode(curlCode)
    , m_description(description)
    , m_what(description.toStdString())
{
}

QString FTPTransferError::describe(int curlCode)
{
    switch (static_cast<CURLcode>(curlCode)) {
    case CURLE_LOGIN_DENIED:
        return QStringLiteral("The FTP server refused the login: authentication failed.");
    case CURLE_REMOTE_ACCESS_DENIED:
        return QStringLiteral("The FTP server denied access to the path: permission denied.");
    case CURLE_COULDNT_CONNECT:
        return QStringLiteral("The connection to the FTP server was refused or the server is unreachable.");
    case CURLE_COULDNT_RESOLVE_HOST:
        return QStringLiteral("The FTP server's host name could not be resolved: host unreachable.");
    case CURLE_OPERATION_TIMEDOUT:
        return QStringLiteral("The FTP transfer timed out.");
    case CURLE_FTP_ACCEPT_TIMEOUT:
        return QStringLiteral("The FTP server's data connection timed out.");
    case CURLE_REMOTE_FILE_NOT_FOUND:
        return QStringLiteral("The remote file or folder was not found.");
    case CURLE_URL_MALFORMAT:
        return QStringLiteral("The remote path cannot be used in an FTP request.");
    case CURLE_WEIRD_SERVER_REPLY:
    case CURLE_FTP_WEIRD_PASV_REPLY:
    case CURLE_FTP_WEIRD_227_FORMAT:
        return QStringLiteral("The FTP server sent a reply that could not be understood.");
    case CURLE_FTP_CANT_GET_HOST:
    case CURLE_FTP_PORT_FAILED:
        return QStringLiteral("The FTP data connection could not be opened: unreachable.");
    case CURLE_WRITE_ERROR:
        return QStringLiteral("The downloaded data could not be written to the local file.");
    case CURLE_PARTIAL_FILE:
        return QStringLiteral("The FTP transfer ended before the whole file arrived.");
    default:
        return QStringLiteral("The FTP transfer failed: ") + QString::fromUtf8(curl_easy_strerror(static_cast<CURLcode>(curlCode)));
    }
}

FTPRemoteFileClient::FTPRemoteFileClient()
{
    initialiseCurlOnce();
}

FTPRemoteFileClient::~FTPRemoteFileClient() = default;

void FTPRemoteFileClient::connect(const RemoteConnectionConfiguration &configuration, const RemoteCredential &credential)
{
    if (configuration.selectedProtocol != RemoteImportProtocol::ftp)
        throw RemoteImportError::validation(QStringLiteral("FTP client received a non-FTP configuration."));
    if (std::holds_alternative<RemoteCredential::SSHKey>(credential.value))
        throw RemoteImportError::unsupportedAuthMode(RemoteAuthMode::sshKey);
    if (std::holds_alternative<RemoteCredential::SSHAgent>(credential.value))
        throw RemoteImportError::unsupportedAuthMode(RemoteAuthMode::sshAgent);
    const std::lock_guard lock(m_mutex);
    if (!m_closed)
        m_session = Session {configuration, std::get<RemoteCredential::Password>(credential.value).text};
}

void FTPRemoteFileClient::disconnect()
{
    const std::lock_guard lock(m_mutex);
    m_closed = true;
    m_session.reset();
}

FTPRemoteFileClient::Session FTPRemoteFileClient::session(const QString &notConnectedMessage) const
{
    const std::lock_guard lock(m_mutex);
    if (!m_session)
        throw RemoteImportError::validation(notConnectedMessage);
    return *m_session;
}

QUrl FTPRemoteFileClient::url(const RemoteConnectionConfiguration &configuration, const QString &path, bool isDirectory)
{
    QString urlPath = path.startsWith(QLatin1Char('/')) ? path : QLatin1Char('/') + path;
    if (isDirectory && !urlPath.endsWith(QLatin1Char('/')))
        urlPath += QLatin1Char('/');
    QUrl result;
    result.setScheme(QStringLiteral("ftp"));
    result.setHost(configuration.normalizedHost, QUrl::DecodedMode);
    result.setPort(int(configuration.port));
    result.setPath(urlPath, QUrl::DecodedMode);
    if (!result.isValid() || result.host().isEmpty() || configuration.port < 1 || configuration.port > 65535)
        throw RemoteImportError::validation(QStringLiteral("Could not build the FTP URL."));
    return result;
}

void FTPRemoteFileClient::transfer(const Session &session, const QUrl &url, const std::function<bool(const char *, size_t)> &sink,
                                   const RemoteCancellationCheck &isCancelled)
{
    std::unique_ptr<CURL, CurlHandleDeleter> handle(curl_easy_init());
    if (!handle)
        throw FTPTransferError(CURLE_FAILED_INIT, FTPTransferError::describe(CURLE_FAILED_INIT));
    CURL *curl = handle.get();
    const QByteArray encodedUrl = url.toEncoded();
    const QByteArray username = session.configuration.username.toUtf8();
    const QByteArray password = session.password.toUtf8();

    struct Context
    {
        const std::function<bool(const char *, size_t)> *sink;
        const RemoteCancellationCheck *isCancelled;
        const std::atomic<bool> *closed;
    } context {&sink, &isCancelled, &m_closed};
    const curl_write_callback write = [](char *data, size_t size, size_t count, void *user) -> size_t {
        const auto *context = static_cast<Context *>(user);
        return (*context->sink)(data, size * count) ? size * count : 0;
    };
    const curl_xferinfo_callback progress = [](void *user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) -> int {
        const auto *context = static_cast<Context *>(user);
        return (*context->closed || (*context->isCancelled && (*context->isCancelled)())) ? 1 : 0;
    };

    char errorBuffer[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(curl, CURLOPT_URL, encodedUrl.constData());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "ftp");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "ftp");
    curl_easy_setopt(curl, CURLOPT_NETRC, long(CURL_NETRC_IGNORED));
    curl_easy_setopt(curl, CURLOPT_USERNAME, username.constData());
    curl_easy_setopt(curl, CURLOPT_PASSWORD, password.constData());
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, connectTimeoutSeconds);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, stalledTransferSeconds);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, write);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &context);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, progress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &context);

    const CURLcode code = curl_easy_perform(curl);
    if (code != CURLE_OK)
        failTransfer(code, errorBuffer);
}

QList<RemoteFileItem> FTPRemoteFileClient::listDirectory(const QString &path)
{
    const Session connected = session(QStringLiteral("Connect before browsing remote files."));
    QByteArray body;
    transfer(connected, url(connected.configuration, path, true), [&body](const char *data, size_t size) {
        body.append(data, qsizetype(size));
        return true;
    }, {});
    const QString text = QString::fromUtf8(body);
    QList<RemoteFileItem> items = parseListing(text, path);
    if (items.isEmpty() && !text.trimmed().isEmpty())
        throw RemoteImportError::validation(QStringLiteral(
            "Connected, but Korvane could not read this FTP folder listing. Try a different folder or use SFTP if available."));
    return items;
}

void FTPRemoteFileClient::downloadFile(const RemoteFileItem &item, const QString &localPath, const RemoteProgressHandler &progress,
                                       const RemoteCancellationCheck &isCancelled)
{
    const Session connected = session(QStringLiteral("Connect before downloading remote files."));
    const QUrl fileUrl = url(connected.configuration, item.path, false);
    // QSaveFile writes beside the destination and replaces it only on success.
    QSaveFile file(localPath);
    if (!file.open(QIODevice::WriteOnly))
        throw RemoteImportError::validation(QStringLiteral("Could not write ") + localPath + QStringLiteral(". ") + file.errorString());
    transfer(connected, fileUrl, [&file](const char *data, size_t size) { return file.write(data, qint64(size)) == qint64(size); },
             isCancelled);
    if (isCancelled && isCancelled())
        throw RemoteImportError::cancelled();
    if (progress)
        progress({item.name, item.size.value_or(0), item.size});
    if (!file.commit())
        throw RemoteImportError::validation(QStringLiteral("Could not write ") + localPath + QStringLiteral(". ") + file.errorString());
}

std::optional<RemoteFileItem> FTPRemoteFileClient::parseMLSDLine(const QString &line, const QString &directory)
{
    const qsizetype space = line.indexOf(QLatin1Char(' '));
    if (space <= 0 || space == line.size() - 1)
        return std::nullopt;
    QMap<QString, QString> facts;
    for (const QString &fact : line.left(space).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const qsizetype equals = fact.indexOf(QLatin1Char('='));
        if (equals >= 0)
            facts.insert(fact.left(equals).toLower(), fact.mid(equals + 1));
    }
    if (!facts.contains(QStringLiteral("type")))
        return std::nullopt;
    const QString type = facts.value(QStringLiteral("type")).toLower();
    if (type == QLatin1String("cdir") || type == QLatin1String("pdir"))
        return std::nullopt;
    return listedEntry(trimmedSpacesAndTabs(line.mid(space + 1)), directory, type == QLatin1String("dir"),
                       listedSize(facts.value(QStringLiteral("size"))));
}

std::optional<RemoteFileItem> FTPRemoteFileClient::parseEPLFLine(const QString &line, const QString &directory)
{
    if (!line.startsWith(QLatin1Char('+')))
        return std::nullopt;
    const QString rest = line.mid(1);
    const qsizetype tab = rest.indexOf(QLatin1Char('\t'));
    if (tab <= 0 || tab == rest.size() - 1)
        return std::nullopt;
    const QStringList facts = rest.left(tab).split(QLatin1Char(','), Qt::SkipEmptyParts);
    std::optional<qint64> size;
    for (const QString &fact : facts) {
        if (fact.startsWith(QLatin1Char('s'))) {
            size = listedSize(fact.mid(1));
            break;
        }
    }
    return listedEntry(rest.mid(tab + 1), directory, facts.contains(QStringLiteral("/")), size);
}

std::optional<RemoteFileItem> FTPRemoteFileClient::parseUnixLine(const QString &line, const QString &directory)
{
    const QStringList parts = splitFields(line, 8);
    if (parts.size() < 9)
        return std::nullopt;
    const bool isDirectory = parts[0].startsWith(QLatin1Char('d'));
    QString name = parts[8];
    if (const qsizetype arrow = name.indexOf(QLatin1String(" -> ")); arrow >= 0)
        name.truncate(arrow);
    return listedEntry(name, directory, isDirectory, listedSize(parts[4]));
}

std::optional<RemoteFileItem> FTPRemoteFileClient::parseWindowsLine(const QString &line, const QString &directory)
{
    const QStringList parts = splitFields(line, 3);
    if (parts.size() != 4)
        return std::nullopt;
    const bool isDirectory = parts[2].toUpper() == QLatin1String("<DIR>");
    return listedEntry(trimmedSpacesAndTabs(parts[3]), directory, isDirectory, listedSize(parts[2]));
}

QList<RemoteFileItem> FTPRemoteFileClient::parseListing(const QString &text, const QString &directory)
{
    static const QRegularExpression lineBreak(QStringLiteral("[\\n\\r\\x{000B}\\x{000C}\\x{0085}\\x{2028}\\x{2029}]"));
    QList<RemoteFileItem> items;
    for (const QString &line : text.split(lineBreak, Qt::SkipEmptyParts)) {
        for (const auto parser : {&parseMLSDLine, &parseEPLFLine, &parseUnixLine, &parseWindowsLine}) {
            if (auto item = parser(line, directory)) {
                items.append(*item);
                break;
            }
        }
    }
    sortForBrowsing(items);
    return items;
}

} // namespace korvane::io
