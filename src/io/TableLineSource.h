// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "io/TableText.h"
#include "io/Utf8StreamCheck.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstddef>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class QFile;

namespace korvane::io {

/// Whole records of a table as UTF-8, handed out in one piece so that the pieces can be parsed
/// side by side. Either the lines are separated by line breaks, or `lineEnds` gives where each
/// line ends (offsets from the start of `text`; one separating byte follows each line but the
/// last), for lines that may hold break characters.
struct TextChunk
{
    std::string_view text;
    std::vector<std::size_t> lineEnds;
    /// Room the source may fill and hand out again; kept between uses.
    std::unique_ptr<char[]> storage;
    std::size_t capacity = 0;
};

/// The lines of a table as UTF-8, readable from the start again (the parser reads a table more
/// than once).
class TableLineSource
{
public:
    virtual ~TableLineSource() = default;

    /// Starts again at the first line.
    virtual void rewind() = 0;
    /// The next line without its break, valid until the next call; false after the last line.
    /// Throws FileParserError when reading fails.
    virtual bool next(std::string_view &line) = 0;
    /// The break that ended the line next() gave last; empty after the last line.
    virtual std::string_view lastLineBreak() const = 0;
    /// The lines from here on, in pieces of about `size` bytes that end where a record ends by
    /// `rule` (a longer record is one piece), into `chunk`; false after the last line. The text
    /// stays valid while the chunk lives and is not handed to this call again. Throws
    /// FileParserError when reading fails.
    virtual bool nextChunk(TextChunk &chunk, std::size_t size, const tabletext::RecordRule &rule) = 0;
    /// The number of bytes of the whole table, the measure of what it may take in memory.
    virtual std::size_t totalBytes() const = 0;
};

/// What a UTF-8 file source throws at the first bytes that are no UTF-8, so that the file is
/// read again whole as ISO Latin-1.
class InvalidUtf8Error : public std::exception
{
public:
    const char *what() const noexcept override { return "invalid UTF-8"; }
};

/// What a file source throws at a NUL byte: no table text holds one, so the file is a picture,
/// an archive or a program, and is refused whole.
class NotTextError : public std::exception
{
public:
    const char *what() const noexcept override { return "not a text table"; }
};

/// The lines of an open file, read in large blocks and split at every line break of the table
/// format. ISO Latin-1 files are turned into UTF-8 block by block; a UTF-8 byte order mark at
/// the start is left out. Throws NotTextError at a NUL byte anywhere in the file. Memory stays at one block plus the
/// longest line.
class FileLineSource final : public TableLineSource
{
public:
    enum class Encoding { utf8, latin1 };

    /// `displayName` names the file in error messages.
    FileLineSource(QFile &file, Encoding encoding, QString displayName);
    ~FileLineSource() override;

    void rewind() override;
    bool next(std::string_view &line) override;
    std::string_view lastLineBreak() const override { return {m_lastBreak, m_lastBreakLength}; }
    bool nextChunk(TextChunk &chunk, std::size_t size, const tabletext::RecordRule &rule) override;
    std::size_t totalBytes() const override;

private:
    // Reads up to `count` bytes of the file as UTF-8 to `out`; gives the number written.
    std::size_t read(char *out, std::size_t count);
    void readBlock();
    void makeRoom(std::size_t bytes);
    void skipByteOrderMark();

    QFile &m_file;
    Encoding m_encoding;
    QString m_displayName;
    std::unique_ptr<char[]> m_buffer;
    std::size_t m_capacity = 0;
    std::size_t m_begin = 0; // start of the line being read
    std::size_t m_scanned = 0; // bytes before this hold no line break of that line
    std::size_t m_end = 0;
    bool m_atEnd = false;
    bool m_atStart = true;
    char m_lastBreak[3] = {};
    std::size_t m_lastBreakLength = 0;
    std::unique_ptr<char[]> m_latin1Block;
    Utf8StreamCheck m_utf8Check;
};

/// Lines already in memory, one element per line; a record over several lines has a line feed
/// between them.
class ListLineSource final : public TableLineSource
{
public:
    explicit ListLineSource(const QStringList &lines);

    void rewind() override { m_next = 0; }
    bool next(std::string_view &line) override;
    std::string_view lastLineBreak() const override;
    bool nextChunk(TextChunk &chunk, std::size_t size, const tabletext::RecordRule &rule) override;
    std::size_t totalBytes() const override { return m_text.size(); }

private:
    std::string_view line(std::size_t index) const;

    // The lines, each followed by a line feed.
    std::string m_text;
    // Where each line ends, before its line feed.
    std::vector<std::size_t> m_ends;
    std::size_t m_next = 0;
};

} // namespace korvane::io
