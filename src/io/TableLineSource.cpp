// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "io/TableLineSource.h"

#include "io/FileParser.h"
#include "io/TableText.h"

#include <QtCore/QFile>

#include <cstring>

namespace korvane::io {

namespace {

// Large enough that reading costs little next to parsing, small enough to stay in cache.
constexpr std::size_t blockSize = std::size_t(1) << 20;

// Gives the chunk room for at least `bytes`, keeping its first `kept` bytes.
void growChunk(TextChunk &chunk, std::size_t bytes, std::size_t kept)
{
    if (bytes <= chunk.capacity)
        return;
    const std::size_t capacity = std::max(bytes, chunk.capacity * 2);
    auto storage = std::make_unique_for_overwrite<char[]>(capacity);
    if (kept > 0)
        std::memcpy(storage.get(), chunk.storage.get(), kept);
    chunk.storage = std::move(storage);
    chunk.capacity = capacity;
}

} // namespace

FileLineSource::FileLineSource(QFile &file, Encoding encoding, QString displayName)
    : m_file(file)
    , m_encoding(encoding)
    , m_displayName(std::move(displayName))
{ }

FileLineSource::~FileLineSource() = default;

void FileLineSource::rewind()
{
    if (!m_file.seek(0))
        throw FileParserError::fileFailure(
            QStringLiteral("The file “%1” couldn’t be read: %2").arg(m_displayName, m_file.errorString()));
    m_begin = m_scanned = m_end = 0;
    m_atEnd = false;
    m_atStart = true;
    m_lastBreakLength = 0;
    m_utf8Check.reset();
}

std::size_t FileLineSource::totalBytes() const
{
    return std::size_t(std::max<qint64>(m_file.size(), 0));
}

// Keeps the unfinished line and makes room behind it for `bytes` more.
void FileLineSource::makeRoom(std::size_t bytes)
{
    const std::size_t kept = m_end - m_begin;
    if (m_begin > 0) {
        std::memmove(m_buffer.get(), m_buffer.get() + m_begin, kept);
        m_scanned -= m_begin;
        m_begin = 0;
        m_end = kept;
    }
    if (kept + bytes <= m_capacity)
        return;
    // A line longer than the buffer doubles it, so a long line costs linear time.
    std::size_t capacity = std::max(m_capacity * 2, blockSize * 2);
    while (capacity < kept + bytes)
        capacity *= 2;
    auto buffer = std::make_unique_for_overwrite<char[]>(capacity);
    if (kept > 0)
        std::memcpy(buffer.get(), m_buffer.get(), kept);
    m_buffer = std::move(buffer);
    m_capacity = capacity;
}

std::size_t FileLineSource::read(char *out, std::size_t count)
{
    if (m_encoding == Encoding::utf8) {
        const qint64 read = m_file.read(out, qint64(count));
        if (read < 0)
            throw FileParserError::fileFailure(
                QStringLiteral("The file “%1” couldn’t be read: %2").arg(m_displayName, m_file.errorString()));
        if (std::memchr(out, 0, std::size_t(read)))
            throw NotTextError();
        // Only the start decided the encoding: later bytes that are no UTF-8 are not replaced.
        if (!m_utf8Check.accept(std::string_view(out, std::size_t(read))) || (read == 0 && !m_utf8Check.isComplete()))
            throw InvalidUtf8Error();
        return std::size_t(read);
    }
    // Every ISO Latin-1 byte is the code point of the same number: two UTF-8 bytes at most.
    constexpr std::size_t rawSize = blockSize / 2;
    if (!m_latin1Block)
        m_latin1Block = std::make_unique_for_overwrite<char[]>(rawSize);
    const qint64 read = m_file.read(m_latin1Block.get(), qint64(std::min(rawSize, count / 2)));
    if (read < 0)
        throw FileParserError::fileFailure(
            QStringLiteral("The file “%1” couldn’t be read: %2").arg(m_displayName, m_file.errorString()));
    if (std::memchr(m_latin1Block.get(), 0, std::size_t(read)))
        throw NotTextError();
    char *next = out;
    for (qint64 i = 0; i < read; ++i) {
        const auto byte = static_cast<unsigned char>(m_latin1Block[std::size_t(i)]);
        if (byte < 0x80) {
            *next++ = char(byte);
        } else {
            *next++ = char(0xC0 | (byte >> 6));
            *next++ = char(0x80 | (byte & 0x3F));
        }
    }
    return std::size_t(next - out);
}

void FileLineSource::readBlock()
{
    makeRoom(blockSize);
    const std::size_t count = read(m_buffer.get() + m_end, blockSize);
    m_atEnd = count == 0;
    m_end += count;
}

void FileLineSource::skipByteOrderMark()
{
    if (!m_atStart)
        return;
    m_atStart = false;
    while (!m_atEnd && m_end - m_begin < 3)
        readBlock();
    if (m_encoding == Encoding::utf8 && m_end - m_begin >= 3
        && std::memcmp(m_buffer.get() + m_begin, "\xEF\xBB\xBF", 3) == 0)
        m_begin = m_scanned = m_begin + 3;
}

bool FileLineSource::next(std::string_view &line)
{
    skipByteOrderMark();
    for (;;) {
        const char *base = m_buffer.get();
        const tabletext::LineBreak lineBreak = tabletext::findLineBreak(base + m_scanned, base + m_end);
        if (lineBreak.length > 0) {
            const std::size_t lineEnd = std::size_t(lineBreak.position - base);
            line = std::string_view(base + m_begin, lineEnd - m_begin);
            m_lastBreakLength = std::size_t(lineBreak.length);
            std::memcpy(m_lastBreak, lineBreak.position, m_lastBreakLength);
            m_begin = m_scanned = lineEnd + std::size_t(lineBreak.length);
            return true;
        }
        if (!m_atEnd) {
            // No break yet, or the bytes end inside a possible one: read on from there.
            m_scanned = std::size_t(lineBreak.position - base);
            readBlock();
            continue;
        }
        m_lastBreakLength = 0;
        if (m_begin == m_end)
            return false;
        line = std::string_view(base + m_begin, m_end - m_begin);
        m_begin = m_scanned = m_end;
        return true;
    }
}

// The chunk starts with what the line reading left unread, is filled from the file and ends
// after its last line break; the bytes behind that go back to the buffer for the next chunk.
bool FileLineSource::nextChunk(TextChunk &chunk, std::size_t size, const tabletext::RecordRule &rule)
{
    skipByteOrderMark();
    chunk.lineEnds.clear();
    std::size_t filled = m_end - m_begin;
    growChunk(chunk, std::max(size, filled) + 2, 0);
    if (filled > 0)
        std::memcpy(chunk.storage.get(), m_buffer.get() + m_begin, filled);
    m_begin = m_scanned = m_end = 0;

    const char *cut = nullptr;
    for (;;) {
        while (!m_atEnd && filled + 2 <= chunk.capacity && filled < size) {
            const std::size_t count = read(chunk.storage.get() + filled, chunk.capacity - filled);
            m_atEnd = count == 0;
            filled += count;
        }
        const char *begin = chunk.storage.get();
        cut = m_atEnd ? begin + filled : tabletext::endOfLastRecord(begin, begin + filled, rule);
        if (cut != begin || m_atEnd)
            break;
        // One record longer than the chunk: it grows until the record ends.
        size = 2 * std::max(size, filled);
        growChunk(chunk, size + 2, filled);
    }
    const char *begin = chunk.storage.get();
    const std::size_t tail = std::size_t(begin + filled - cut);
    if (tail > 0) {
        makeRoom(tail);
        std::memcpy(m_buffer.get(), cut, tail);
        m_end = tail;
    }
    chunk.text = std::string_view(begin, std::size_t(cut - begin));
    return !chunk.text.empty();
}

ListLineSource::ListLineSource(const QStringList &lines)
{
    m_ends.reserve(std::size_t(lines.size()));
    for (const QString &line : lines) {
        m_text += line.toStdString();
        m_ends.push_back(m_text.size());
        m_text += '\n';
    }
}

std::string_view ListLineSource::line(std::size_t index) const
{
    const std::size_t begin = index == 0 ? 0 : m_ends[index - 1] + 1;
    return std::string_view(m_text).substr(begin, m_ends[index] - begin);
}

bool ListLineSource::next(std::string_view &text)
{
    if (m_next >= m_ends.size())
        return false;
    text = line(m_next++);
    return true;
}

std::string_view ListLineSource::lastLineBreak() const
{
    return m_next > 0 && m_next < m_ends.size() ? std::string_view("\n") : std::string_view();
}

bool ListLineSource::nextChunk(TextChunk &chunk, std::size_t size, const tabletext::RecordRule &rule)
{
    if (m_next >= m_ends.size())
        return false;
    const std::size_t first = m_next;
    const std::size_t begin = first == 0 ? 0 : m_ends[first - 1] + 1;
    chunk.lineEnds.clear();
    tabletext::RecordScanner scanner(rule);
    // Whole records: past the size, lines are still taken while a record is open; one that
    // stays open to the last line is left to the parser, which ends it with its first line.
    while (m_next < m_ends.size()) {
        const bool ends = scanner.endsRecord(line(m_next));
        chunk.lineEnds.push_back(m_ends[m_next++] - begin);
        if (ends && chunk.lineEnds.back() >= size)
            break;
    }
    chunk.text = std::string_view(m_text).substr(begin, chunk.lineEnds.back());
    return true;
}

} // namespace korvane::io
