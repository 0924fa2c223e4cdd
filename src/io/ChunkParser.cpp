// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "io/ChunkParser.h"

#include <limits>

namespace korvane::io {

namespace {

// Calls `visit(line)` for every line of the chunk until it gives false.
template <typename Visit> void forEachLine(const TextChunk &chunk, Visit &&visit)
{
    const std::string_view text = chunk.text;
    if (!chunk.lineEnds.empty()) {
        std::size_t begin = 0;
        for (const std::size_t end : chunk.lineEnds) {
            if (!visit(text.substr(begin, end - begin)))
                return;
            begin = end;
        }
        return;
    }
    const char *p = text.data();
    const char *const end = p + text.size();
    while (p < end) {
        const tabletext::LineBreak lineBreak = tabletext::findLineBreak(p, end);
        if (lineBreak.length <= 0) {
            // The last line; the bytes may end in what only looks like the start of a break.
            visit(std::string_view(p, std::size_t(end - p)));
            return;
        }
        if (!visit(std::string_view(p, std::size_t(lineBreak.position - p))))
            return;
        p = lineBreak.position + lineBreak.length;
    }
}

} // namespace

void ParsedChunk::clear()
{
    cells.clear();
    widths.clear();
    emptyCells.clear();
    wordCells.clear();
    words.clear();
    tooWideRow = 0;
}

ChunkParser::ChunkParser(const tabletext::Delimiter &delimiter, std::string commentPrefix,
    const LocaleNumberReader &numbers, std::size_t maxColumns)
    : m_splitter(delimiter)
    , m_commentPrefix(std::move(commentPrefix))
    , m_numbers(numbers)
    , m_maxColumns(maxColumns)
{ }

void ChunkParser::parse(const TextChunk &chunk, ParsedChunk &result)
{
    result.clear();
    result.textBytes = chunk.text.size();
    forEachLine(chunk, [&](std::string_view line) {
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
                result.wordCells.push_back(result.cells.size());
                result.words.append(field);
                result.cells.push_back(notANumber);
            }
        });
        if (fields > m_maxColumns) {
            result.tooWideRow = fields;
            return false;
        }
        if (fields > 0) // a row without fields is no row
            result.widths.push_back(std::uint32_t(fields));
        return true;
    });
}

void ChunkParser::collectTexts(const TextChunk &chunk, const std::vector<int> &targets, ChunkTexts &result)
{
    for (CellTexts &texts : result.columns)
        texts.clear();
    result.rows = 0;
    forEachLine(chunk, [&](std::string_view line) {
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
