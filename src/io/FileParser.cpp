// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
//
// A table is read in passes over its lines, never held whole: a short first pass samples the
// first data lines to choose the delimiter and the header; the second pass splits every row
// in place and reads each cell straight into its column's numbers. Cell texts are kept only
// for columns that look like text in the sample; should another column turn out to be text,
// a third pass collects just its texts. So memory stays near the size of the finished
// columns, whatever the size of the file.
#include "io/FileParser.h"

#include "io/NumberReading.h"
#include "io/TableLineSource.h"
#include "io/TableText.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace korvane::io {

using tabletext::Delimiter;
using tabletext::FieldSplitter;

namespace {

// The encoding is decided on this many leading bytes.
constexpr qint64 encodingTestBytes = 65536;
// The first pass collects at most this many data lines.
constexpr std::size_t sampleLineCount = 50;

const double notANumber = std::numeric_limits<double>::quiet_NaN();

QString fileMessage(const QString &displayName, const QString &reason)
{
    return QStringLiteral("The file “%1” couldn’t be opened because %2.").arg(displayName, reason);
}

// A table has one number per row in every column, however short its rows are; a few very long
// rows among many short ones can ask for more than any memory. Such a table fails with a clear
// message instead of taking the process down.
double memoryForTables()
{
    static const double bytes = [] {
        const long pages = sysconf(_SC_PHYS_PAGES);
        const long pageSize = sysconf(_SC_PAGESIZE);
        return pages > 0 && pageSize > 0 ? double(pages) * double(pageSize) : 64.0 * (1ull << 30);
    }();
    return bytes;
}

struct ColumnBuilder
{
    QList<double> values;
    QStringList texts;
    bool keepsTexts = false;
    qint64 filledCells = 0;
    qint64 numericCells = 0;

    // More than half of the non-empty cells are numbers (a column of empty cells counts).
    bool isNumeric() const { return filledCells == 0 || 2 * numericCells > filledCells; }
};

class TableAssembler
{
public:
    TableAssembler(TableLineSource &source, const FileParser::Configuration &configuration, const QLocale &locale,
                   QString displayName)
        : m_source(source)
        , m_configuration(configuration)
        , m_commentPrefix(configuration.commentChar.toStdString())
        , m_localeNumbers(locale)
        , m_displayName(std::move(displayName))
    {
    }

    ParsedTable assemble(const QString &name, const QUrl &url)
    {
        readSample();
        readRows();
        if (m_rows == 0)
            throw FileParserError(ParsingError::noDataFound);
        readMissingTexts();
        return build(name, url);
    }

private:
    void readSample()
    {
        m_source.rewind();
        std::vector<std::string> sample;
        std::string_view line;
        qint64 skipped = 0;
        while (sample.size() < sampleLineCount && m_source.next(line)) {
            if (!tabletext::isDataLine(line, m_commentPrefix))
                continue;
            if (skipped < m_configuration.skipRows) {
                ++skipped;
                continue;
            }
            sample.emplace_back(line);
        }
        if (sample.empty())
            throw FileParserError(ParsingError::noDataFound);

        const std::vector<std::string_view> sampleLines(sample.begin(), sample.end());
        const QString &configured = m_configuration.delimiter;
        const bool detect = configured == QLatin1String("auto") || configured.isEmpty();
        const Delimiter delimiter = Delimiter::fromText(detect ? tabletext::detectDelimiter(sampleLines) : configured);
        m_splitter.emplace(delimiter);

        using HeaderMode = FileParser::Configuration::HeaderMode;
        switch (m_configuration.hasHeader) {
        case HeaderMode::yes:
            m_hasHeader = true;
            break;
        case HeaderMode::no:
            m_hasHeader = false;
            break;
        case HeaderMode::auto_:
            m_hasHeader = tabletext::detectHeader(sampleLines.front(), delimiter);
            break;
        }

        std::vector<std::string_view> fields;
        if (m_hasHeader) {
            m_splitter->split(sampleLines.front(), fields);
            for (const std::string_view field : fields)
                m_headerNames.append(QString::fromUtf8(field.data(), qsizetype(field.size())));
        }
        // Columns with words among their first cells keep their texts from the start.
        for (std::size_t i = m_hasHeader ? 1 : 0; i < sampleLines.size(); ++i) {
            m_splitter->split(sampleLines[i], fields);
            if (m_textInSample.size() < fields.size())
                m_textInSample.resize(fields.size(), false);
            for (std::size_t column = 0; column < fields.size(); ++column) {
                if (!m_textInSample[column] && !fields[column].empty() && !readNumber(fields[column], nullptr))
                    m_textInSample[column] = true;
            }
        }
    }

    void startPass()
    {
        m_source.rewind();
        m_skipped = 0;
        m_headerPending = m_hasHeader;
    }

    // The next data row of the current pass: the same lines are left out in every pass.
    bool nextRow(std::vector<std::string_view> &fields)
    {
        std::string_view line;
        while (m_source.next(line)) {
            if (!tabletext::isDataLine(line, m_commentPrefix))
                continue;
            if (m_skipped < m_configuration.skipRows) {
                ++m_skipped;
                continue;
            }
            if (m_headerPending) {
                m_headerPending = false;
                continue;
            }
            m_splitter->split(line, fields);
            if (!fields.empty())
                return true;
        }
        return false;
    }

    void readRows()
    {
        startPass();
        std::vector<std::string_view> fields;
        while (nextRow(fields)) {
            const std::size_t columnCount = std::max(m_columns.size(), fields.size());
            // Every cell is a number; every column has its bookkeeping and its name.
            const double bytes = (double(m_rows + 1) * double(sizeof(double)) + 256.0) * double(columnCount);
            if (bytes > memoryForTables())
                throw FileParserError::fileFailure(
                    QStringLiteral("The table in “%1” is too large to load: %2 rows by %3 columns.")
                        .arg(m_displayName)
                        .arg(m_rows + 1)
                        .arg(qulonglong(columnCount)));
            while (m_columns.size() < fields.size())
                addColumn();
            for (std::size_t column = 0; column < fields.size(); ++column)
                addCell(m_columns[column], fields[column]);
            for (std::size_t column = fields.size(); column < m_columns.size(); ++column)
                addCell(m_columns[column], {});
            ++m_rows;
        }
    }

    // A column that first appears in a later, longer row has empty cells in the rows before.
    void addColumn()
    {
        ColumnBuilder column;
        const std::size_t position = m_columns.size();
        column.keepsTexts = position < m_textInSample.size() && m_textInSample[position];
        column.values = QList<double>(m_rows, notANumber);
        if (column.keepsTexts)
            column.texts = QStringList(m_rows);
        m_columns.push_back(std::move(column));
    }

    void addCell(ColumnBuilder &column, std::string_view field)
    {
        if (field.empty()) {
            column.values.append(notANumber);
            if (column.keepsTexts)
                column.texts.append(QString());
            return;
        }
        ++column.filledCells;
        double number = 0.0;
        if (readCLocaleNumber(field, number)) {
            ++column.numericCells;
            column.values.append(number);
            if (column.keepsTexts)
                column.texts.append(QString::fromUtf8(field.data(), qsizetype(field.size())));
            return;
        }
        addOtherCell(column, field);
    }

    // A filled cell that is no C-locale number: the locale may read it, else it is a word.
    [[gnu::noinline]] void addOtherCell(ColumnBuilder &column, std::string_view field)
    {
        QString text;
        const std::optional<double> number = readNumber(field, &text);
        if (number)
            ++column.numericCells;
        column.values.append(number.value_or(notANumber));
        if (column.keepsTexts)
            column.texts.append(text.isNull() ? QString::fromUtf8(field.data(), qsizetype(field.size())) : text);
    }

    // The C-locale reading first, then the locale's. `text` receives the cell's text when the
    // locale reading needed it.
    std::optional<double> readNumber(std::string_view field, QString *text) const
    {
        if (const std::optional<double> number = readCLocaleNumber(field))
            return number;
        if (!m_localeNumbers.mayRead(field))
            return std::nullopt;
        const QString cell = QString::fromUtf8(field.data(), qsizetype(field.size()));
        if (text)
            *text = cell;
        return m_localeNumbers.read(cell);
    }

    // Text columns whose texts were not kept get them from one more pass over the rows.
    void readMissingTexts()
    {
        std::vector<std::size_t> missing;
        for (std::size_t column = 0; column < m_columns.size(); ++column) {
            ColumnBuilder &builder = m_columns[column];
            if (builder.isNumeric()) {
                builder.texts = QStringList();
            } else if (!builder.keepsTexts) {
                missing.push_back(column);
                builder.texts.reserve(m_rows);
            }
        }
        if (missing.empty())
            return;

        startPass();
        std::vector<std::string_view> fields;
        qsizetype rows = 0;
        while (nextRow(fields)) {
            if (++rows > m_rows)
                break;
            for (const std::size_t column : missing) {
                const std::string_view field = column < fields.size() ? fields[column] : std::string_view();
                m_columns[column].texts.append(QString::fromUtf8(field.data(), qsizetype(field.size())));
            }
        }
        if (rows != m_rows)
            throw FileParserError::fileFailure(
                QStringLiteral("The file “%1” changed while it was being read.").arg(m_displayName));
    }

    ParsedTable build(const QString &name, const QUrl &url)
    {
        ParsedTable table;
        table.name = name;
        table.url = url;
        if (m_columns.size() == 1) {
            ParsedColumn index;
            index.name = QStringLiteral("Index");
            index.values.resize(m_rows);
            for (qsizetype row = 0; row < m_rows; ++row)
                index.values[row] = double(row);
            table.headers.append(index.name);
            table.columns.append(std::move(index));
        }
        for (std::size_t position = 0; position < m_columns.size(); ++position) {
            ColumnBuilder &builder = m_columns[position];
            ParsedColumn column;
            column.index = m_columns.size() == 1 ? 0 : int(position);
            column.name = qsizetype(position) < m_headerNames.size() ? m_headerNames[qsizetype(position)]
                                                                     : QStringLiteral("Col_%1").arg(position);
            column.values = std::move(builder.values);
            if (!builder.isNumeric()) {
                column.values.fill(notANumber);
                column.stringValues = std::move(builder.texts);
            }
            builder = ColumnBuilder();
            table.headers.append(column.name);
            table.columns.append(std::move(column));
        }
        return table;
    }

    TableLineSource &m_source;
    const FileParser::Configuration &m_configuration;
    const std::string m_commentPrefix;
    const LocaleNumberReader m_localeNumbers;
    const QString m_displayName;

    std::optional<FieldSplitter> m_splitter;
    bool m_hasHeader = false;
    QStringList m_headerNames;
    std::vector<bool> m_textInSample;

    qint64 m_skipped = 0;
    bool m_headerPending = false;

    std::vector<ColumnBuilder> m_columns;
    qsizetype m_rows = 0;
};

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
{
}

FileParserError::FileParserError(std::optional<ParsingError> error, QString description)
    : m_error(error)
    , m_description(std::move(description))
    , m_what(m_description.toStdString())
{
}

FileParserError FileParserError::fileFailure(QString description)
{
    return FileParserError(std::nullopt, std::move(description));
}

FileParser::FileParser()
    : m_numberLocale(localeFormatter())
{
}

FileParser::FileParser(const QLocale &numberLocale)
    : m_numberLocale(numberLocale)
{
}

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
    const FileLineSource::Encoding encoding = detectEncoding(file, displayName);
    FileLineSource source(file, encoding, displayName);
    ParsedTable table = TableAssembler(source, configuration, m_numberLocale, displayName)
                            .assemble(nameWithoutExtension(displayName), url);
    table.sourceBookmarkData = QFileInfo(path).absoluteFilePath().toUtf8();
    return table;
}

ParsedTable FileParser::buildDataFile(const QStringList &lines, const QString &fileName, const QUrl &url,
                                      const Configuration &configuration) const
{
    ListLineSource source(lines);
    return TableAssembler(source, configuration, m_numberLocale, fileName).assemble(fileName, url);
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
