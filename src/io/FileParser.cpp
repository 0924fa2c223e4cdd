// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "io/FileParser.h"

#include "io/TableAssembler.h"
#include "io/TableLineSource.h"
#include "io/TableText.h"
#include "model/data/SecurityScopedBookmark.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace korvane::io {

using tabletext::Delimiter;

namespace {

// The encoding is decided on this many leading bytes.
constexpr qint64 encodingTestBytes = 65536;

QString fileMessage(const QString &displayName, const QString &reason)
{
    return QStringLiteral("The file “%1” couldn’t be opened because %2.").arg(displayName, reason);
}

QString nameWithoutExtension(const QString &fileName)
{
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    return dot > 0 ? fileName.left(dot) : fileName;
}

// Opens the file without blocking (a named pipe would wait for a writer) and makes sure it is
// a regular file, so a folder, a device or a pipe fails at once with a message naming it.
void openRegularFile(QFile &file, const QString &path, const QString &displayName)
{
    const QByteArray encodedPath = QFile::encodeName(path);
    const int descriptor = ::open(encodedPath.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR)
            throw FileParserError::fileFailure(fileMessage(displayName, QStringLiteral("there is no such file")));
        if (error == EACCES || error == EPERM)
            throw FileParserError::fileFailure(
                fileMessage(displayName, QStringLiteral("you don’t have permission to view it")));
        throw FileParserError::fileFailure(
            QStringLiteral("The file “%1” couldn’t be opened: %2").arg(displayName, qt_error_string(error)));
    }
    struct stat status = {};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        const bool folder = S_ISDIR(status.st_mode);
        ::close(descriptor);
        throw FileParserError::fileFailure(fileMessage(
            displayName, folder ? QStringLiteral("it is a folder") : QStringLiteral("it isn’t a regular file")));
    }
    if (!file.open(descriptor, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        throw FileParserError::fileFailure(
            QStringLiteral("The file “%1” couldn’t be opened: %2").arg(displayName, file.errorString()));
    }
}

// UTF-8 when the first 64 KiB are valid UTF-8 (an empty file is), else ISO Latin-1. Latin-1
// gives a character for every byte, so no file gets past it to a later fallback.
FileLineSource::Encoding detectEncoding(QFile &file, const QString &displayName)
{
    QByteArray head(encodingTestBytes, Qt::Uninitialized);
    qint64 filled = 0;
    while (filled < encodingTestBytes) {
        const qint64 count = file.read(head.data() + filled, encodingTestBytes - filled);
        if (count < 0)
            throw FileParserError::fileFailure(
                QStringLiteral("The file “%1” couldn’t be read: %2").arg(displayName, file.errorString()));
        if (count == 0)
            break;
        filled += count;
    }
    const std::string_view bytes(head.constData(), std::size_t(filled));
    return tabletext::isValidUtf8(bytes, filled == encodingTestBytes) ? FileLineSource::Encoding::utf8
                                                                      : FileLineSource::Encoding::latin1;
}

} // namespace

QString description(ParsingError error)
{
    switch (error) {
    case ParsingError::fileNotFound:
        return QStringLiteral("File not found");
    case ParsingError::noDataFound:
        return QStringLiteral("No valid data found in file");
    case ParsingError::invalidFormat:
        return QStringLiteral("Invalid file format");
    case ParsingError::encodingError:
        return QStringLiteral("Unable to read file encoding");
    }
    return {};
}

FileParserError::FileParserError(ParsingError error)
    : FileParserError(error, korvane::io::description(error))
{ }

FileParserError::FileParserError(std::optional<ParsingError> error, QString description)
    : m_error(error)
    , m_description(std::move(description))
    , m_what(m_description.toStdString())
{ }

FileParserError FileParserError::fileFailure(QString description)
{
    return FileParserError(std::nullopt, std::move(description));
}

FileParser::FileParser()
    : m_numberLocale(localeFormatter())
{ }

FileParser::FileParser(const QLocale &numberLocale)
    : m_numberLocale(numberLocale)
{ }

const QLocale &FileParser::localeFormatter()
{
    static const QLocale formatter;
    return formatter;
}

ParsedTable FileParser::parse(const QUrl &url, const Configuration &configuration) const
{
    const QString path = url.toLocalFile();
    const QString displayName = QFileInfo(path.isEmpty() ? url.path() : path).fileName();
    if (!url.isLocalFile() || path.isEmpty())
        throw FileParserError::fileFailure(fileMessage(displayName, QStringLiteral("there is no such file")));

    QFile file;
    openRegularFile(file, path, displayName);
    const auto assemble = [&](FileLineSource::Encoding encoding) {
        FileLineSource source(file, encoding, displayName);
        return assembleTable(
            source, configuration, m_numberLocale, displayName, nameWithoutExtension(displayName), url);
    };
    ParsedTable table;
    try {
        table = assemble(detectEncoding(file, displayName));
    } catch (const InvalidUtf8Error &) {
        // Valid UTF-8 at the start but not further on: the whole file is read as ISO Latin-1.
        table = assemble(FileLineSource::Encoding::latin1);
    }
    table.sourceBookmarkData = model::SecurityScopedBookmark::bookmarkData(url);
    return table;
}

ParsedTable FileParser::buildDataFile(
    const QStringList &lines, const QString &fileName, const QUrl &url, const Configuration &configuration) const
{
    ListLineSource source(lines);
    return assembleTable(source, configuration, m_numberLocale, fileName, fileName, url);
}

QString FileParser::detectDelimiter(const QStringList &lines)
{
    std::vector<std::string> texts;
    for (qsizetype i = 0; i < std::min<qsizetype>(lines.size(), 10); ++i)
        texts.push_back(lines[i].toStdString());
    return tabletext::detectDelimiter(std::vector<std::string_view>(texts.begin(), texts.end()));
}

bool FileParser::detectHeader(const QString &firstLine, const QString &delimiter)
{
    return tabletext::detectHeader(firstLine.toStdString(), Delimiter::fromText(delimiter));
}

} // namespace korvane::io
