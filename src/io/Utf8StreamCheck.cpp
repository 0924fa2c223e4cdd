// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "io/Utf8StreamCheck.h"

#include "io/TableText.h"

#include <cstdint>
#include <cstring>

namespace korvane::io {

namespace {

using Byte = unsigned char;

// Whether [p, end) may be the start of a character that the next piece completes.
bool mayBeCut(const Byte *p, const Byte *end)
{
    const std::string_view rest(reinterpret_cast<const char *>(p), std::size_t(end - p));
    return rest.size() < 4 && tabletext::isValidUtf8(rest, true);
}

} // namespace

bool Utf8StreamCheck::accept(std::string_view bytes)
{
    const auto *p = reinterpret_cast<const Byte *>(bytes.data());
    const Byte *end = p + bytes.size();
    char32_t codePoint = 0;
    // First the character the previous piece ended in, one byte at a time.
    while (m_pendingSize > 0 && p < end) {
        m_pending[m_pendingSize++] = *p++;
        if (tabletext::decodeAt(m_pending, m_pending + m_pendingSize, codePoint) == m_pendingSize)
            m_pendingSize = 0;
        else if (!mayBeCut(m_pending, m_pending + m_pendingSize))
            return false;
    }
    while (p < end) {
        // Plain ASCII eight bytes at a time: most tables are nearly all ASCII.
        while (end - p >= 8) {
            std::uint64_t word = 0;
            std::memcpy(&word, p, sizeof word);
            if (word & 0x8080808080808080u)
                break;
            p += 8;
        }
        if (p == end)
            break;
        if (*p < 0x80) {
            ++p;
            continue;
        }
        if (const int length = tabletext::decodeAt(p, end, codePoint); length > 0) {
            p += length;
            continue;
        }
        if (!mayBeCut(p, end))
            return false;
        m_pendingSize = int(end - p);
        std::memcpy(m_pending, p, std::size_t(m_pendingSize));
        break;
    }
    return true;
}

} // namespace korvane::io
