// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class QFile;

namespace korvane::io {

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
};

/// The lines of an open file, read in large blocks and split at every line break of the table
/// format. ISO Latin-1 files are turned into UTF-8 block by block; a UTF-8 byte order mark at
/// the start is left out. Memory stays at one block plus the longest line.
class FileLineSource final : public TableLineSource
{
public:
    enum class Encoding { utf8, latin1 };

    /// `displayName` names the file in error messages.
    FileLineSource(QFile &file, Encoding encoding, QString displayName);
    ~FileLineSource() override;

    void rewind() override;
    bool next(std::string_view &line) override;

private:
    void readBlock();
    void makeRoom(std::size_t bytes);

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
    std::unique_ptr<char[]> m_latin1Block;
};

/// Lines already in memory, one element per line.
class ListLineSource final : public TableLineSource
{
public:
    explicit ListLineSource(const QStringList &lines);

    void rewind() override { m_next = 0; }
    bool next(std::string_view &line) override;

private:
    std::string m_text;
    std::vector<std::size_t> m_ends;
    std::size_t m_next = 0;
};

} // namespace korvane::io
