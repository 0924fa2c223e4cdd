// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
//
// A table is read in passes over its lines, never held whole: a short first pass samples the
// first data lines to choose the delimiter and the header; the second pass splits every row
// in place and reads each cell straight into its column's numbers. Cell texts are kept only
// for columns that look like text in the sample; should another column turn out to be text,
// a third pass collects just its texts. So memory stays near the size of the finished
// columns, whatever the size of the file.
//
// Columns hold only the cells their rows really have; when rows differ in length, each row's
// length is noted, and the missing cells are filled in at the end. So a few long rows among
// many short ones cost nothing until the full table's size is known, and a table too large
// for the machine fails with a message before it is built.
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
// rows among many short ones can ask for more than any memory. A table that would take more
// than half of the machine's memory fails with a clear message instead of taking the process
// down.
double memoryForTables()
{
    static const double bytes = [] {
        const long pages = sysconf(_SC_PHYS_PAGES);
        const long pageSize = sysconf(_SC_PAGESIZE);
        return pages > 0 && pageSize > 0 ? double(pages) * double(pageSize) / 2 : 16.0 * (1ull << 30);
    }();
    return bytes;
}

// Bookkeeping of one column besides its cells: the builder, the finished column and its name.
constexpr double bytesPerColumn = 256;

struct ColumnBuilder
{
    // The cells of the rows that reach this column, in order.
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
    { }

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
            const std::size_t width = m_columns.size();
            if (m_rows > 0 && m_rowWidths.empty() && fields.size() != width)
                m_rowWidths.assign(std::size_t(m_rows), quint32(width)); // the rows so far were all alike
            if (!m_rowWidths.empty())
                m_rowWidths.push_back(quint32(fields.size()));
            while (m_columns.size() < fields.size())
                addColumn();
            for (std::size_t column = 0; column < fields.size(); ++column)
                addCell(m_columns[column], fields[column]);
            ++m_rows;
        }
    }

    void addColumn()
    {
        if (double(m_columns.size() + 1) * bytesPerColumn > memoryForTables())
            throwTooLarge(m_columns.size() + 1);
        ColumnBuilder column;
        const std::size_t position = m_columns.size();
        column.keepsTexts = position < m_textInSample.size() && m_textInSample[position];
        m_columns.push_back(std::move(column));
    }

    [[noreturn]] void throwTooLarge(std::size_t columns) const
    {
        throw FileParserError::fileFailure(
            QStringLiteral("The table in “%1” is too large to load: %2 rows by %3 columns.")
                .arg(m_displayName)
                .arg(m_rows)
                .arg(qulonglong(columns)));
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
                builder.texts.reserve(builder.values.size());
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
                if (column < fields.size())
                    m_columns[column].texts.append(
                        QString::fromUtf8(fields[column].data(), qsizetype(fields[column].size())));
            }
        }
        if (rows != m_rows)
            throw FileParserError::fileFailure(
                QStringLiteral("The file “%1” changed while it was being read.").arg(m_displayName));
    }

    ParsedTable build(const QString &name, const QUrl &url)
    {
        double bytes = 0;
        for (const ColumnBuilder &column : m_columns)
            bytes += double(m_rows) * double(column.isNumeric() ? sizeof(double) : sizeof(double) + sizeof(QString))
                + bytesPerColumn;
        if (bytes > memoryForTables())
            throwTooLarge(m_columns.size());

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
            if (builder.isNumeric()) {
                column.values = spreadOverRows(std::move(builder.values), position, notANumber);
            } else {
                column.values = QList<double>(m_rows, notANumber);
                column.stringValues = spreadOverRows(std::move(builder.texts), position, QString());
            }
            builder = ColumnBuilder();
            table.headers.append(column.name);
            table.columns.append(std::move(column));
        }
        return table;
    }

    // One entry per row from the cells of the rows that reach the column; `missing` for the rest.
    template <typename T> QList<T> spreadOverRows(QList<T> cells, std::size_t column, const T &missing) const
    {
        if (cells.size() == m_rows)
            return cells;
        QList<T> spread(m_rows, missing);
        qsizetype next = 0;
        for (qsizetype row = 0; row < m_rows; ++row) {
            if (m_rowWidths[std::size_t(row)] > column)
                spread[row] = std::move(cells[next++]);
        }
        return spread;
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
    // The number of fields of every row, once rows differ in length; empty while they do not.
    std::vector<quint32> m_rowWidths;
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
    const FileLineSource::Encoding encoding = detectEncoding(file, displayName);
    FileLineSource source(file, encoding, displayName);
    ParsedTable table = TableAssembler(source, configuration, m_numberLocale, displayName)
                            .assemble(nameWithoutExtension(displayName), url);
    table.sourceBookmarkData = QFileInfo(path).absoluteFilePath().toUtf8();
    return table;
}

ParsedTable FileParser::buildDataFile(
    const QStringList &lines, const QString &fileName, const QUrl &url, const Configuration &configuration) const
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
