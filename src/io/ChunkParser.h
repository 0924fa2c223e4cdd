// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "io/CellTexts.h"
#include "io/NumberReading.h"
#include "io/TableLineSource.h"
#include "io/TableText.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace korvane::io {

/// The value of an empty or unreadable cell of a numeric column.
inline constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

/// The rows of one chunk of a table's lines, as ChunkParser reads them.
struct ParsedChunk
{
    /// Every field of every row, row after row: its number, or NaN for an empty field or a word.
    std::vector<double> cells;
    /// The number of fields of each row.
    std::vector<std::uint32_t> widths;
    /// The number of empty fields in each column (as far as a column had one).
    std::vector<qint64> emptyCells;
    /// The fields that are neither empty nor numbers, column by column: their texts, and where
    /// they are among the column's cells of this chunk. Gathered here, on the worker, so that
    /// the columns take them over in one piece each.
    struct ColumnWords
    {
        CellTexts texts;
        std::vector<qsizetype> cells;
    };
    std::vector<ColumnWords> columnWords;
    /// For a column that some row of the chunk did not reach: its cells among the first
    /// `countedRows` rows.
    std::vector<qsizetype> columnCells;
    std::vector<std::size_t> countedRows;
    /// The number of fields of a row wider than a table may be, or 0. Parsing stops there.
    std::size_t tooWideRow = 0;
    /// The number of bytes of the chunk's lines.
    std::size_t textBytes = 0;

    void clear();
};

/// The texts of some columns, for every row of one chunk.
struct ChunkTexts
{
    /// One entry per column asked for, one text per row that reaches the column.
    std::vector<CellTexts> columns;
    std::size_t rows = 0;
};

/// Reads chunks of a table's lines: leaves out the lines without data, joins the lines of a
/// record whose quoted section runs over line breaks, splits rows into fields and reads each field as a number (the C
/// reading, then the locale's). One parser per thread; several may work on the chunks of one table at once.
class ChunkParser
{
public:
    ChunkParser(const tabletext::Delimiter &delimiter, std::string commentPrefix, const LocaleNumberReader &numbers,
        std::size_t maxColumns);

    void parse(const TextChunk &chunk, ParsedChunk &result);
    /// The texts of the columns whose `targets` entry is not negative, into that entry of
    /// `result.columns`.
    void collectTexts(const TextChunk &chunk, const std::vector<int> &targets, ChunkTexts &result);

private:
    static qsizetype cellInColumn(ParsedChunk &result, std::size_t position, std::size_t narrowest);

    tabletext::FieldSplitter m_splitter;
    const std::string m_commentPrefix;
    const tabletext::RecordRule m_records;
    const LocaleNumberReader m_numbers;
    const std::size_t m_maxColumns;
};

} // namespace korvane::io
