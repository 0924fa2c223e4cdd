// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
//
// A table is read in passes over its lines, never held whole. A short first pass samples the
// first data lines to choose the delimiter and the header. The second pass hands the rows out
// in chunks of whole lines: worker threads split them and read every field as a number, and
// the calling thread appends each chunk's cells to the columns, in order. A field that is
// neither empty nor a number is kept with its position and text only, so a column that ends
// numeric never holds texts, and a text column of words alone has all its texts at the end of
// the pass. Only a text column with numbers among its words needs one more pass for their
// texts.
//
// Columns hold only the cells their rows really have; when rows differ in length, each row's
// length is noted and the missing cells are filled in at the end. So memory stays near the
// size of the finished columns, and a table that would take more than a fixed multiple of its
// text's size fails with a message before it is built.
#include "io/TableAssembler.h"

#include "io/ChunkParser.h"
#include "io/TableLineSource.h"
#include "io/TableText.h"
#include "model/text/NumberText.h"

#include <QtCore/QScopeGuard>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <limits>
#include <mutex>
#include <system_error>
#include <thread>

namespace korvane::io {

using tabletext::Delimiter;

namespace {

// The first pass collects at most this many data lines.
constexpr std::size_t sampleLineCount = 50;
// Rows are parsed in chunks of about this many bytes of lines, several per worker in flight, so
// that a worker the system holds back a while does not hold up the others.
constexpr std::size_t chunkBytes = std::size_t(64) << 10;
constexpr std::size_t chunksInFlightPerWorker = 4;
// A worker for every megabyte of text, up to eight: smaller tables take no threads.
constexpr std::size_t bytesPerWorker = std::size_t(1) << 20;
constexpr unsigned maxWorkers = 8;

// A table may take 32 bytes of memory for every byte of its text, and 256 MiB at least,
// reckoned as the data model holds it: 8 bytes for every cell (padded ones included), for
// every text cell a string of 32 bytes and 2 more per byte of text, and 512 bytes for the
// bookkeeping of every column.
constexpr double memoryPerTextByte = 32;
constexpr double minimumMemoryLimit = 256.0 * (1 << 20);
constexpr double bytesPerColumn = 512;
constexpr double bytesPerCell = 8;
constexpr double bytesPerTextCell = 32;
constexpr double bytesPerTextByte = 2;

QString megabytes(double bytes)
{
    return model::formatNumber(bytes / double(1 << 20), 'f', 0) + QStringLiteral(" MB");
}

// Hands the source's chunks to `work(parser, chunk, result)` on worker threads, each with a
// parser of its own, and gives the results to `merge(result)` on the calling thread in the
// chunks' order. Small tables are parsed on the calling thread alone. An exception of `work`
// reaches the caller when its chunk's turn comes.
template <typename Result, typename Work, typename Merge>
void forEachChunk(TableLineSource &source, const tabletext::RecordRule &rule,
    const std::function<ChunkParser()> &makeParser, const Work &work, const Merge &merge)
{
    struct Slot
    {
        TextChunk chunk;
        Result result;
        std::exception_ptr error;
        bool done = false;
    };
    const std::size_t workers = std::min<std::size_t>(
        {std::max(1u, std::thread::hardware_concurrency()), maxWorkers, source.totalBytes() / bytesPerWorker});

    std::vector<ChunkParser> parsers;
    for (std::size_t i = 0; i < std::max<std::size_t>(workers, 1); ++i)
        parsers.push_back(makeParser());
    std::vector<Slot> inFlight(chunksInFlightPerWorker * workers + 2);
    std::mutex mutex;
    std::condition_variable queued;
    std::condition_variable finished;
    std::deque<Slot *> queue;
    bool stopping = false;
    std::vector<std::thread> threads;
    const auto stop = qScopeGuard([&] {
        {
            const std::lock_guard lock(mutex);
            stopping = true;
        }
        queued.notify_all();
        for (std::thread &thread : threads)
            thread.join();
    });
    if (workers >= 2) {
        for (ChunkParser &parser : parsers) {
            try {
                threads.emplace_back([&, worker = &parser] {
                    for (;;) {
                        Slot *slot = nullptr;
                        {
                            std::unique_lock lock(mutex);
                            queued.wait(lock, [&] { return stopping || !queue.empty(); });
                            if (stopping)
                                return;
                            slot = queue.front();
                            queue.pop_front();
                        }
                        try {
                            work(*worker, slot->chunk, slot->result);
                        } catch (...) {
                            slot->error = std::current_exception();
                        }
                        {
                            const std::lock_guard lock(mutex);
                            slot->done = true;
                        }
                        finished.notify_all();
                    }
                });
            } catch (const std::system_error &) {
                break; // no more threads to be had: the ones there are do the work
            }
        }
    }
    if (threads.empty()) {
        Slot &slot = inFlight.front();
        while (source.nextChunk(slot.chunk, chunkBytes, rule)) {
            work(parsers.front(), slot.chunk, slot.result);
            merge(slot.result);
        }
        return;
    }

    std::size_t produced = 0;
    std::size_t consumed = 0;
    bool more = true;
    for (;;) {
        while (more && produced - consumed < inFlight.size()) {
            Slot &slot = inFlight[produced % inFlight.size()];
            if (!source.nextChunk(slot.chunk, chunkBytes, rule)) {
                more = false;
                break;
            }
            {
                const std::lock_guard lock(mutex);
                slot.done = false;
                slot.error = nullptr;
                queue.push_back(&slot);
            }
            queued.notify_one();
            ++produced;
        }
        if (consumed == produced)
            return;
        Slot &slot = inFlight[consumed % inFlight.size()];
        {
            std::unique_lock lock(mutex);
            finished.wait(lock, [&] { return slot.done; });
        }
        if (slot.error)
            std::rethrow_exception(slot.error);
        merge(slot.result);
        ++consumed;
    }
}

// Reads a source record by record (see tabletext::RecordRule), for the passes that go line by
// line: the sample and the lines before the rows.
class RecordReader
{
public:
    RecordReader(TableLineSource &source, const tabletext::RecordRule &rule)
        : m_source(source)
        , m_rule(rule)
        , m_scanner(m_rule)
    { }

    void rewind()
    {
        m_source.rewind();
        m_scanner.reset();
        m_lines = 0;
    }

    /// The next record, valid until the next call; false after the last.
    bool next(std::string_view &record)
    {
        std::string_view line;
        if (!m_source.next(line))
            return false;
        ++m_lines;
        if (m_scanner.endsRecord(line)) {
            record = line;
            return true;
        }
        const qint64 firstLine = m_lines;
        m_joined.assign(line);
        const std::size_t firstLength = m_joined.size();
        m_joined.append(m_source.lastLineBreak());
        while (m_source.next(line)) {
            ++m_lines;
            m_joined.append(line);
            if (m_scanner.endsRecord(line)) {
                record = m_joined;
                return true;
            }
            m_joined.append(m_source.lastLineBreak());
        }
        // Open to the end: the section ends with its first line, and reading goes on after it.
        m_scanner.reset();
        m_source.rewind();
        for (m_lines = 0; m_lines < firstLine && m_source.next(line);)
            ++m_lines;
        m_joined.resize(firstLength);
        record = m_joined;
        return true;
    }

private:
    TableLineSource &m_source;
    const tabletext::RecordRule m_rule;
    tabletext::RecordScanner m_scanner;
    std::string m_joined;
    qint64 m_lines = 0;
};

struct ColumnBuilder
{
    // The cells of the rows that reach this column, in order.
    QList<double> values;
    qint64 emptyCells = 0;
    qint64 wordCount = 0;
    // The cells that are words: their positions in `values` and their texts (until the column
    // turns out to be a text column with numbers too, which takes all its texts in a pass of
    // their own).
    QList<qsizetype> wordCells;
    CellTexts words;
    // Every cell's text, for a text column with numbers among its words.
    std::optional<CellTexts> texts;

    qint64 filledCells() const { return values.size() - emptyCells; }
    qint64 numericCells() const { return filledCells() - wordCount; }
    // More than half of the non-empty cells are numbers (a column of empty cells counts).
    bool isNumeric() const { return filledCells() == 0 || 2 * numericCells() > filledCells(); }
};

class TableAssembler
{
public:
    TableAssembler(TableLineSource &source, const FileParser::Configuration &configuration, const QLocale &locale,
        const QString &displayName)
        : m_source(source)
        , m_configuration(configuration)
        , m_commentPrefix(configuration.commentChar.toStdString())
        , m_numbers(locale)
        , m_displayName(displayName)
        , m_memoryLimit(std::max(minimumMemoryLimit, memoryPerTextByte * double(source.totalBytes())))
        , m_maxColumns(std::size_t(std::min(m_memoryLimit / bytesPerColumn, double(UINT32_MAX))))
    { }

    ParsedTable assemble(const QString &name, const QUrl &url)
    {
        readSample();
        readRows();
        if (m_rows == 0)
            throw FileParserError(ParsingError::noDataFound);
        readTextsOfMixedColumns();
        checkMemory();
        return build(name, url);
    }

private:
    // The first data records choose the delimiter and the header. Records are read with quotes
    // counting unless the fields are split at whitespace; when detection ends at whitespace, the
    // sample is read again as plain lines.
    void readSample()
    {
        const QString &configured = m_configuration.delimiter;
        const bool detect = configured == QLatin1String("auto") || configured.isEmpty();
        m_records = detect ? tabletext::RecordRule {true, m_commentPrefix}
                           : tabletext::RecordRule::forDelimiter(Delimiter::fromText(configured), m_commentPrefix);
        std::vector<std::string> sample = readSampleRecords();
        if (detect) {
            m_delimiter = Delimiter::fromText(tabletext::detectDelimiter(views(sample)));
            if (m_delimiter.whitespace && m_records.quotes) {
                m_records.quotes = false;
                sample = readSampleRecords();
            }
        } else {
            m_delimiter = Delimiter::fromText(configured);
        }
        const std::vector<std::string_view> sampleLines = views(sample);

        using HeaderMode = FileParser::Configuration::HeaderMode;
        switch (m_configuration.hasHeader) {
        case HeaderMode::yes:
            m_hasHeader = true;
            break;
        case HeaderMode::no:
            m_hasHeader = false;
            break;
        case HeaderMode::auto_:
            m_hasHeader = tabletext::detectHeader(sampleLines.front(), m_delimiter);
            break;
        }
        if (m_hasHeader) {
            for (const std::string &field : tabletext::FieldSplitter(m_delimiter).split(sampleLines.front()))
                m_headerNames.append(QString::fromStdString(field));
        }
        m_recordsBeforeRows = m_firstSampleRecord + (m_hasHeader ? 1 : 0);
    }

    std::vector<std::string> readSampleRecords()
    {
        RecordReader reader(m_source, m_records);
        reader.rewind();
        std::vector<std::string> sample;
        std::string_view record;
        qint64 skipped = 0;
        qint64 recordIndex = 0;
        while (sample.size() < sampleLineCount && reader.next(record)) {
            const qint64 index = recordIndex++;
            if (!tabletext::isDataLine(record, m_commentPrefix))
                continue;
            if (skipped < m_configuration.skipRows) {
                ++skipped;
                continue;
            }
            if (sample.empty())
                m_firstSampleRecord = index;
            sample.emplace_back(record);
        }
        if (sample.empty())
            throw FileParserError(ParsingError::noDataFound);
        return sample;
    }

    static std::vector<std::string_view> views(const std::vector<std::string> &texts)
    {
        return std::vector<std::string_view>(texts.begin(), texts.end());
    }

    ChunkParser makeParser() const { return ChunkParser(m_delimiter, m_commentPrefix, m_numbers, m_maxColumns); }

    // Every pass over the rows starts after the same records: blank, comment, skipped and header.
    void startRows()
    {
        RecordReader reader(m_source, m_records);
        reader.rewind();
        std::string_view record;
        for (qint64 i = 0; i < m_recordsBeforeRows && reader.next(record); ++i) { }
    }

    void readRows()
    {
        startRows();
        forEachChunk<ParsedChunk>(
            m_source, m_records, [&] { return makeParser(); },
            [](ChunkParser &parser, const TextChunk &chunk, ParsedChunk &result) { parser.parse(chunk, result); },
            [&](const ParsedChunk &result) { mergeRows(result); });
    }

    void mergeRows(const ParsedChunk &chunk)
    {
        if (chunk.tooWideRow != 0)
            throw FileParserError::fileFailure(
                QStringLiteral("The table in “%1” is too large to load: a row of %2 fields would need more than %3 of "
                               "memory.")
                    .arg(m_displayName, QString::number(chunk.tooWideRow), megabytes(m_memoryLimit)));
        const std::size_t rows = chunk.widths.size();
        if (rows == 0)
            return;
        const auto [narrowest, widest] = std::minmax_element(chunk.widths.begin(), chunk.widths.end());
        const std::size_t width = *widest;
        const bool ragged = !m_rowWidths.empty() || *narrowest != *widest || (m_rows > 0 && width != m_columns.size());
        if (ragged && m_rowWidths.empty())
            m_rowWidths.assign(std::size_t(m_rows), quint32(m_columns.size())); // the rows so far were all alike
        while (m_columns.size() < width)
            m_columns.emplace_back();
        if (m_rows == 0 && !ragged)
            reserveRows(
                double(rows) * double(m_source.totalBytes()) / double(std::max<std::size_t>(chunk.textBytes, 1)));
        // Where each column's cells of this chunk begin.
        m_columnBases.resize(m_columns.size());
        for (std::size_t column = 0; column < m_columns.size(); ++column)
            m_columnBases[column] = m_columns[column].values.size();

        if (!ragged) {
            // Every row fills every column: the cells go over column by column.
            for (std::size_t column = 0; column < width; ++column) {
                QList<double> &values = m_columns[column].values;
                const qsizetype first = values.size();
                values.resize(first + qsizetype(rows));
                double *out = values.data() + first;
                const double *in = chunk.cells.data() + column;
                for (std::size_t row = 0; row < rows; ++row)
                    out[row] = in[row * width];
            }
        } else {
            m_rowWidths.insert(m_rowWidths.end(), chunk.widths.begin(), chunk.widths.end());
            std::size_t cell = 0;
            for (const std::uint32_t rowWidth : chunk.widths) {
                for (std::size_t column = 0; column < rowWidth; ++column, ++cell)
                    m_columns[column].values.append(chunk.cells[cell]);
            }
        }
        // The words go over column by column, in one piece each.
        for (std::size_t column = 0; column < chunk.columnWords.size(); ++column) {
            const ParsedChunk::ColumnWords &words = chunk.columnWords[column];
            if (words.cells.empty())
                continue;
            ColumnBuilder &builder = m_columns[column];
            const qsizetype base = m_columnBases[column];
            for (const qsizetype cell : words.cells)
                builder.wordCells.append(base + cell);
            builder.words.append(words.texts);
            builder.wordCount += qint64(words.cells.size());
        }
        for (std::size_t column = 0; column < chunk.emptyCells.size(); ++column)
            m_columns[column].emptyCells += chunk.emptyCells[column];
        m_rows += qsizetype(rows);
    }

    // Room for the rows the table will likely have, taken at once: growing by steps would copy
    // the columns and leave the old blocks behind, worst in a long-running process, where the
    // allocator serves large blocks from its heap.
    // The estimate is never above one cell for every byte of text, as every cell but the first
    // of a line takes a delimiter.
    void reserveRows(double estimate)
    {
        const double cellsAtMost = double(m_source.totalBytes()) + 1;
        const auto rows = qsizetype(std::min(estimate * 1.05, cellsAtMost / double(m_columns.size())));
        for (ColumnBuilder &column : m_columns)
            column.values.reserve(rows);
    }

    // A text column with numbers among its words needs the texts of those numbers too: one more
    // pass collects every text of such columns.
    void readTextsOfMixedColumns()
    {
        std::vector<int> targets(m_columns.size(), -1);
        int count = 0;
        for (std::size_t column = 0; column < m_columns.size(); ++column) {
            ColumnBuilder &builder = m_columns[column];
            if (builder.isNumeric() || builder.numericCells() == 0)
                continue;
            targets[column] = count++;
            builder.texts.emplace();
            builder.words = CellTexts();
            builder.wordCells = QList<qsizetype>();
        }
        if (count == 0)
            return;

        startRows();
        qsizetype rows = 0;
        forEachChunk<ChunkTexts>(
            m_source, m_records, [&] { return makeParser(); },
            [&](ChunkParser &parser, const TextChunk &chunk, ChunkTexts &result) {
                result.columns.resize(std::size_t(count));
                parser.collectTexts(chunk, targets, result);
            },
            [&](const ChunkTexts &result) {
                rows += qsizetype(result.rows);
                if (rows > m_rows)
                    throwChanged();
                for (std::size_t column = 0; column < targets.size(); ++column) {
                    if (targets[column] >= 0)
                        m_columns[column].texts->append(result.columns[std::size_t(targets[column])]);
                }
            });
        if (rows != m_rows)
            throwChanged();
        for (const ColumnBuilder &builder : m_columns) {
            if (builder.texts && builder.texts->size() != builder.values.size())
                throwChanged();
        }
    }

    [[noreturn]] void throwChanged() const
    {
        throw FileParserError::fileFailure(
            QStringLiteral("The file “%1” changed while it was being read.").arg(m_displayName));
    }

    void checkMemory() const
    {
        const double rows = double(m_rows);
        double bytes = m_columns.size() == 1 ? bytesPerColumn + rows * bytesPerCell : 0; // the index
        for (const ColumnBuilder &builder : m_columns) {
            bytes += bytesPerColumn + rows * bytesPerCell;
            if (!builder.isNumeric())
                bytes += rows * bytesPerTextCell
                    + bytesPerTextByte * double(builder.texts ? builder.texts->byteCount() : builder.words.byteCount());
        }
        if (bytes > m_memoryLimit)
            throw FileParserError::fileFailure(
                QStringLiteral("The table in “%1” is too large to load: %2 rows by %3 columns would need more than %4 "
                               "of memory.")
                    .arg(m_displayName, QString::number(m_rows), QString::number(m_columns.size()),
                        megabytes(m_memoryLimit)));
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
            column.name = qsizetype(position) < m_headerNames.size()
                ? m_headerNames[qsizetype(position)]
                : QStringLiteral("Col_") + QString::number(position);
            if (builder.isNumeric()) {
                column.values = spreadOverRows(std::move(builder.values), position);
            } else {
                column.stringValues = spreadOverRows(cellTexts(builder), position);
                column.values = std::move(builder.values);
                if (column.values.size() == m_rows)
                    std::fill(column.values.begin(), column.values.end(), notANumber);
                else
                    column.values = QList<double>(m_rows, notANumber);
            }
            builder = ColumnBuilder();
            table.headers.append(column.name);
            table.columns.append(std::move(column));
        }
        return table;
    }

    // The texts of a text column's cells: the words where they are, empty texts elsewhere.
    static CellTexts cellTexts(ColumnBuilder &builder)
    {
        if (builder.texts)
            return std::move(*builder.texts);
        if (builder.words.size() == builder.values.size())
            return std::move(builder.words);
        CellTexts texts;
        texts.reserve(builder.values.size(), builder.words.byteCount());
        qsizetype word = 0;
        for (qsizetype cell = 0; cell < builder.values.size(); ++cell) {
            if (word < builder.wordCells.size() && builder.wordCells[word] == cell)
                texts.append(builder.words.view(word++));
            else
                texts.append(std::string_view());
        }
        return texts;
    }

    // One number per row from the cells of the rows that reach the column; NaN for the rest.
    QList<double> spreadOverRows(QList<double> cells, std::size_t column) const
    {
        if (cells.size() == m_rows)
            return cells;
        QList<double> spread(m_rows, notANumber);
        qsizetype next = 0;
        for (qsizetype row = 0; row < m_rows; ++row) {
            if (m_rowWidths[std::size_t(row)] > column)
                spread[row] = cells[next++];
        }
        return spread;
    }

    // One text per row from the texts of the rows that reach the column; empty for the rest.
    CellTexts spreadOverRows(CellTexts cells, std::size_t column) const
    {
        if (cells.size() == m_rows)
            return cells;
        CellTexts spread;
        spread.reserve(m_rows, cells.byteCount());
        qsizetype next = 0;
        for (qsizetype row = 0; row < m_rows; ++row)
            spread.append(m_rowWidths[std::size_t(row)] > column ? cells.view(next++) : std::string_view());
        return spread;
    }

    TableLineSource &m_source;
    const FileParser::Configuration &m_configuration;
    const std::string m_commentPrefix;
    const LocaleNumberReader m_numbers;
    const QString m_displayName;
    const double m_memoryLimit;
    const std::size_t m_maxColumns;

    Delimiter m_delimiter;
    tabletext::RecordRule m_records;
    bool m_hasHeader = false;
    QStringList m_headerNames;
    qint64 m_firstSampleRecord = 0;
    qint64 m_recordsBeforeRows = 0;

    std::vector<ColumnBuilder> m_columns;
    std::vector<qsizetype> m_columnBases;
    qsizetype m_rows = 0;
    // The number of fields of every row, once rows differ in length; empty while they do not.
    std::vector<quint32> m_rowWidths;
};

} // namespace

ParsedTable assembleTable(TableLineSource &source, const FileParser::Configuration &configuration,
    const QLocale &numberLocale, const QString &displayName, const QString &name, const QUrl &url)
{
    return TableAssembler(source, configuration, numberLocale, displayName).assemble(name, url);
}

} // namespace korvane::io
