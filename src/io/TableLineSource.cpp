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

void FileLineSource::readBlock()
{
    if (m_encoding == Encoding::utf8) {
        makeRoom(blockSize);
        const qint64 count = m_file.read(m_buffer.get() + m_end, qint64(blockSize));
        if (count < 0)
            throw FileParserError::fileFailure(
                QStringLiteral("The file “%1” couldn’t be read: %2").arg(m_displayName, m_file.errorString()));
        m_atEnd = count == 0;
        m_end += std::size_t(count);
    } else {
        // Every ISO Latin-1 byte is the code point of the same number: two UTF-8 bytes at most.
        constexpr std::size_t rawSize = blockSize / 2;
        if (!m_latin1Block)
            m_latin1Block = std::make_unique_for_overwrite<char[]>(rawSize);
        const qint64 count = m_file.read(m_latin1Block.get(), qint64(rawSize));
        if (count < 0)
            throw FileParserError::fileFailure(
                QStringLiteral("The file “%1” couldn’t be read: %2").arg(m_displayName, m_file.errorString()));
        m_atEnd = count == 0;
        makeRoom(2 * std::size_t(count));
        char *out = m_buffer.get() + m_end;
        for (qint64 i = 0; i < count; ++i) {
            const auto byte = static_cast<unsigned char>(m_latin1Block[std::size_t(i)]);
            if (byte < 0x80) {
                *out++ = char(byte);
            } else {
                *out++ = char(0xC0 | (byte >> 6));
                *out++ = char(0x80 | (byte & 0x3F));
            }
        }
        m_end = std::size_t(out - m_buffer.get());
    }
}

bool FileLineSource::next(std::string_view &line)
{
    if (m_atStart) {
        while (!m_atEnd && m_end - m_begin < 3)
            readBlock();
        if (m_encoding == Encoding::utf8 && m_end - m_begin >= 3
            && std::memcmp(m_buffer.get() + m_begin, "\xEF\xBB\xBF", 3) == 0)
            m_begin = m_scanned = m_begin + 3;
        m_atStart = false;
    }
    for (;;) {
        const char *base = m_buffer.get();
        const tabletext::LineBreak lineBreak = tabletext::findLineBreak(base + m_scanned, base + m_end);
        if (lineBreak.length > 0) {
            const std::size_t lineEnd = std::size_t(lineBreak.position - base);
            line = std::string_view(base + m_begin, lineEnd - m_begin);
            m_begin = m_scanned = lineEnd + std::size_t(lineBreak.length);
            return true;
        }
        if (!m_atEnd) {
            // No break yet, or the bytes end inside a possible one: read on from there.
            m_scanned = std::size_t(lineBreak.position - base);
            readBlock();
            continue;
        }
        if (m_begin == m_end)
            return false;
        line = std::string_view(base + m_begin, m_end - m_begin);
        m_begin = m_scanned = m_end;
        return true;
    }
}

ListLineSource::ListLineSource(const QStringList &lines)
{
    m_ends.reserve(std::size_t(lines.size()));
    for (const QString &line : lines) {
        m_text += line.toStdString();
        m_ends.push_back(m_text.size());
    }
}

bool ListLineSource::next(std::string_view &line)
{
    if (m_next >= m_ends.size())
        return false;
    const std::size_t begin = m_next == 0 ? 0 : m_ends[m_next - 1];
    line = std::string_view(m_text).substr(begin, m_ends[m_next] - begin);
    ++m_next;
    return true;
}

} // namespace korvane::io
