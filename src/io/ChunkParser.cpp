// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "io/ChunkParser.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace korvane::io {

namespace {

// The lines of a chunk one after the other: each line's text and where the next one starts.
class ChunkLines
{
public:
    explicit ChunkLines(const TextChunk &chunk)
        : m_chunk(chunk)
        , m_text(chunk.text)
    { }

    /// The line starting at `position` (or, with line ends, the line of that number); false
    /// after the last. `next` becomes the start (number) of the line after it.
    bool at(std::size_t position, std::string_view &line, std::size_t &next) const
    {
        if (!m_chunk.lineEnds.empty()) {
            if (position >= m_chunk.lineEnds.size())
                return false;
            const std::size_t begin = position == 0 ? 0 : m_chunk.lineEnds[position - 1] + 1;
            line = m_text.substr(begin, m_chunk.lineEnds[position] - begin);
            next = position + 1;
            return true;
        }
        if (position >= m_text.size())
            return false;
        const char *p = m_text.data() + position;
        const char *const end = m_text.data() + m_text.size();
        const tabletext::LineBreak lineBreak = tabletext::findLineBreak(p, end);
        if (lineBreak.length <= 0) {
            // The last line; the bytes may end in what only looks like the start of a break.
            line = std::string_view(p, std::size_t(end - p));
            next = m_text.size();
            return true;
        }
        line = std::string_view(p, std::size_t(lineBreak.position - p));
        next = std::size_t(lineBreak.position + lineBreak.length - m_text.data());
        return true;
    }

    /// The text from the start of `first` to the end of `last`, break bytes between included.
    std::string_view span(std::string_view first, std::string_view last) const
    {
        return std::string_view(first.data(), std::size_t(last.data() + last.size() - first.data()));
    }

private:
    const TextChunk &m_chunk;
    const std::string_view m_text;
};

// Calls `visit(record)` for every record of the chunk (a line, or lines joined by an open
// quoted section) until it gives false. The chunk ends where a record ends, unless it is the
// table's last: a section still open at its end ends with its own line instead.
template <typename Visit> void forEachRecord(const TextChunk &chunk, const tabletext::RecordRule &rule, Visit &&visit)
{
    const ChunkLines lines(chunk);
    const bool quoted
        = rule.quotes && !chunk.text.empty() && std::memchr(chunk.text.data(), '"', chunk.text.size()) != nullptr;
    tabletext::RecordScanner scanner(rule);
    std::string_view line;
    std::size_t next = 0;
    for (std::size_t position = 0; lines.at(position, line, next); position = next) {
        if (!quoted || scanner.endsRecord(line)) {
            if (!visit(line))
                return;
            continue;
        }
        std::string_view last;
        std::size_t after = next;
        bool closed = false;
        while (lines.at(after, last, after)) {
            if (scanner.endsRecord(last)) {
                closed = true;
                break;
            }
        }
        scanner.reset();
        if (!closed) {
            if (!visit(line))
                return;
            continue;
        }
        if (!visit(lines.span(line, last)))
            return;
        next = after;
    }
}

} // namespace

void ParsedChunk::clear()
{
    cells.clear();
    widths.clear();
    emptyCells.clear();
    for (ColumnWords &column : columnWords) {
        column.texts.clear();
        column.cells.clear();
    }
    columnCells.clear();
    countedRows.clear();
    tooWideRow = 0;
}

ChunkParser::ChunkParser(const tabletext::Delimiter &delimiter, std::string commentPrefix,
    const LocaleNumberReader &numbers, std::size_t maxColumns)
    : m_splitter(delimiter)
    , m_commentPrefix(commentPrefix)
    , m_records(tabletext::RecordRule::forDelimiter(delimiter, std::move(commentPrefix)))
    , m_numbers(numbers)
    , m_maxColumns(maxColumns)
{ }

// Where the cell at `position` of the row being read stands among its column's cells of the
// chunk: the row's number while every row so far reached the column, else counted over the
// rows' widths, each row once per column.
qsizetype ChunkParser::cellInColumn(ParsedChunk &result, std::size_t position, std::size_t narrowest)
{
    const std::size_t row = result.widths.size();
    if (narrowest > position)
        return qsizetype(row);
    if (result.columnCells.size() <= position) {
        result.columnCells.resize(position + 1, 0);
        result.countedRows.resize(position + 1, 0);
    }
    for (std::size_t &counted = result.countedRows[position]; counted < row; ++counted) {
        if (result.widths[counted] > position)
            ++result.columnCells[position];
    }
    return result.columnCells[position];
}

void ChunkParser::parse(const TextChunk &chunk, ParsedChunk &result)
{
    result.clear();
    std::size_t narrowest = std::numeric_limits<std::size_t>::max();
    result.textBytes = chunk.text.size();
    forEachRecord(chunk, m_records, [&](std::string_view line) {
        if (!tabletext::isDataLine(line, m_commentPrefix))
            return true;
        std::size_t column = 0;
        const std::size_t fields = m_splitter.forEachField(line, [&](std::string_view field) {
            const std::size_t position = column++;
            if (position >= m_maxColumns)
                return;
            double number = 0.0;
            if (field.empty()) {
                result.cells.push_back(notANumber);
                if (result.emptyCells.size() <= position)
                    result.emptyCells.resize(position + 1, 0);
                ++result.emptyCells[position];
            } else if (readCLocaleNumber(field, number) || m_numbers.read(field, number)) {
                result.cells.push_back(number);
            } else {
                if (result.columnWords.size() <= position)
                    result.columnWords.resize(position + 1);
                ParsedChunk::ColumnWords &words = result.columnWords[position];
                words.texts.append(field);
                words.cells.push_back(cellInColumn(result, position, narrowest));
                result.cells.push_back(notANumber);
            }
        });
        if (fields > m_maxColumns) {
            result.tooWideRow = fields;
            return false;
        }
        if (fields > 0) { // a row without fields is no row
            result.widths.push_back(std::uint32_t(fields));
            narrowest = std::min(narrowest, fields);
        }
        return true;
    });
}

void ChunkParser::collectTexts(const TextChunk &chunk, const std::vector<int> &targets, ChunkTexts &result)
{
    for (CellTexts &texts : result.columns)
        texts.clear();
    result.rows = 0;
    forEachRecord(chunk, m_records, [&](std::string_view line) {
        if (!tabletext::isDataLine(line, m_commentPrefix))
            return true;
        std::size_t column = 0;
        const std::size_t fields = m_splitter.forEachField(line, [&](std::string_view field) {
            if (column < targets.size() && targets[column] >= 0)
                result.columns[std::size_t(targets[column])].append(field);
            ++column;
        });
        if (fields > 0)
            ++result.rows;
        return true;
    });
}

} // namespace korvane::io
