// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

// The table text format, worked on UTF-8 bytes in place: line breaks, trimming, comment and
// blank lines, the delimiter and the field splitting with double-quote quoting. The parser runs
// these over every line of a table; nothing here allocates per field or per line.

#include <QtCore/QString>

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace korvane::io::tabletext {

/// Where the next line break is in [begin, end): its position and byte length. A line ends at
/// a line feed, carriage return, vertical tab, form feed, NEXT LINE, LINE SEPARATOR or
/// PARAGRAPH SEPARATOR. When the bytes end inside what may be a multi-byte break, `length` is
/// -1 and `position` its start, so the caller can read more first. No break: `position` is
/// `end` and `length` 0.
struct LineBreak
{
    const char *position = nullptr;
    int length = 0;
};
LineBreak findLineBreak(const char *begin, const char *end);

/// Where the last whole line break in [begin, end) ends; `begin` when there is none.
const char *endOfLastLineBreak(const char *begin, const char *end);

/// The text with tabs and Unicode space separators (Zs) removed at both ends.
std::string_view trimSlowly(std::string_view text);
inline std::string_view trim(std::string_view text)
{
    if (text.empty())
        return text;
    const auto front = static_cast<unsigned char>(text.front());
    const auto back = static_cast<unsigned char>(text.back());
    if (front < 0x80 && front != ' ' && front != '\t' && back < 0x80 && back != ' ' && back != '\t')
        return text;
    return trimSlowly(text);
}

/// Whether a user-perceived character boundary lies at byte `at` of the text; the rules are
/// only consulted next to characters beyond ASCII.
bool isCharacterBoundarySlowly(std::string_view text, std::size_t at);
inline bool isCharacterBoundary(std::string_view text, std::size_t at)
{
    if (at == 0 || at >= text.size())
        return true;
    const auto before = static_cast<unsigned char>(text[at - 1]);
    const auto after = static_cast<unsigned char>(text[at]);
    if (before < 0x80 && after < 0x80)
        return !(before == '\r' && after == '\n');
    return isCharacterBoundarySlowly(text, at);
}

/// Whether `prefix` begins `text` as whole user-perceived characters (so "#" does not begin
/// "#" followed by a combining accent).
bool hasCharacterPrefix(std::string_view text, std::string_view prefix);

/// Whether a line carries data: its trimmed text is not empty and begins neither with the
/// comment prefix (when one is given) nor with "%" or "//".
bool isDataLine(std::string_view line, std::string_view commentPrefix);

/// Whether a double quote that counts stands at byte `at`: one that is a whole user-perceived
/// character (not joined with a combining mark after it).
inline bool isQuoteAt(std::string_view text, std::size_t at)
{
    return text[at] == '"' && isCharacterBoundary(text, at) && isCharacterBoundary(text, at + 1);
}

/// Whether a quoted section is open at the end of the text, given whether one was open at its
/// start: every double quote that counts opens or closes one (a doubled quote inside a section
/// closes and opens again, so it leaves the section open).
bool endsInsideQuotes(std::string_view text, bool inside);

/// How fields are separated: runs of whitespace, or one user-perceived character.
struct Delimiter
{
    bool whitespace = true;
    std::string character; // UTF-8 of the character when not whitespace

    /// Exactly one space selects whitespace; otherwise the text's first character. Empty
    /// text gives whitespace too (callers resolve "auto" before).
    static Delimiter fromText(const QString &text);
};

namespace detail {

constexpr std::uint64_t everyByte = 0x0101010101010101ull;
constexpr std::uint64_t highBits = 0x8080808080808080ull;

inline std::uint64_t loadWord(const void *bytes)
{
    std::uint64_t word;
    std::memcpy(&word, bytes, sizeof word);
    return word;
}

// Where the bytewise search may start in a word with flagged bytes: at the first flag on
// little-endian machines, where borrows run only towards later bytes, else at the word's start.
inline int firstFlaggedByte(std::uint64_t flags)
{
    if constexpr (std::endian::native == std::endian::little)
        return std::countr_zero(flags) / 8;
    return 0;
}

// Flags the bytes of the word that equal `byte` (the first flag is exact; later ones may be
// false).
inline std::uint64_t containsByte(std::uint64_t word, char byte)
{
    const std::uint64_t difference = word ^ (everyByte * static_cast<unsigned char>(byte));
    return (difference - everyByte) & ~difference & highBits;
}

// Where the first double quote or `byte` is in data[at, size), or `size`: sixteen or eight bytes
// at a time, the last few of a text of eight bytes or more too.
inline std::size_t findQuoteOrByte(const char *data, std::size_t at, std::size_t size, char byte)
{
#if defined(__SSE2__)
    const __m128i quotes = _mm_set1_epi8('"');
    const __m128i bytes = _mm_set1_epi8(byte);
    for (; size - at >= 16; at += 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i *>(data + at));
        const __m128i hits = _mm_or_si128(_mm_cmpeq_epi8(block, quotes), _mm_cmpeq_epi8(block, bytes));
        if (const int found = _mm_movemask_epi8(hits))
            return at + std::size_t(std::countr_zero(unsigned(found)));
    }
#endif
    if constexpr (std::endian::native == std::endian::little) {
        for (; size - at >= 8; at += 8) {
            const std::uint64_t word = loadWord(data + at);
            if (const std::uint64_t found = containsByte(word, '"') | containsByte(word, byte))
                return at + std::size_t(firstFlaggedByte(found));
        }
        if (at < size && size >= 8) {
            // The last eight bytes, moved down so that the ones before `at` drop out.
            const std::size_t remaining = size - at;
            const std::uint64_t word = loadWord(data + size - 8) >> (8 * (8 - remaining));
            const std::uint64_t valid = (std::uint64_t(1) << (8 * remaining)) - 1;
            const std::uint64_t found = (containsByte(word, '"') | containsByte(word, byte)) & valid;
            return found ? at + std::size_t(firstFlaggedByte(found)) : size;
        }
    }
    while (at < size && data[at] != '"' && data[at] != byte)
        ++at;
    return at;
}

// Byte length of the whitespace character (tab or Zs) starting at p, 0 when there is none.
int whitespaceAtSlowly(const unsigned char *p, const unsigned char *end);
inline int whitespaceAt(const unsigned char *p, const unsigned char *end)
{
    if (*p < 0x80)
        return (*p == ' ' || *p == '\t') ? 1 : 0;
    return whitespaceAtSlowly(p, end);
}

} // namespace detail

/// Splits lines into trimmed fields, handing each to a visitor in turn.
class FieldSplitter
{
public:
    explicit FieldSplitter(Delimiter delimiter);

    /// Calls `visit(field)` for every trimmed field of the line, in order, and gives their
    /// number. A field's view may point into the splitter and is valid only during the call.
    template <typename Visit> std::size_t forEachField(std::string_view line, Visit &&visit)
    {
        return m_delimiter.whitespace ? splitAtWhitespace(line, visit) : splitAtCharacter(line, visit);
    }

    /// The fields of one line as texts.
    std::vector<std::string> split(std::string_view line);

private:
    template <typename Visit> std::size_t splitAtWhitespace(std::string_view line, Visit &visit);
    template <typename Visit> std::size_t splitAtCharacter(std::string_view line, Visit &visit);

    Delimiter m_delimiter;
    std::string m_unquoted;
};

template <typename Visit> std::size_t FieldSplitter::splitAtWhitespace(std::string_view line, Visit &visit)
{
    const auto *p = reinterpret_cast<const unsigned char *>(line.data());
    const auto *end = p + line.size();
    std::size_t count = 0;
    while (p < end) {
        if (const int length = detail::whitespaceAt(p, end)) {
            p += length;
            continue;
        }
        const unsigned char *start = p;
        while (p < end && detail::whitespaceAt(p, end) == 0)
            ++p;
        visit(std::string_view(reinterpret_cast<const char *>(start), std::size_t(p - start)));
        ++count;
    }
    return count;
}

// Quotes open and close sections anywhere in a field; a doubled quote inside a section stands
// for one quote; an open section at the end of the line simply ends with it. A record of
// several lines has its line breaks inside quoted sections, where they belong to the field.
// Fields without quotes stay views into the line; a field with quotes is copied without them
// into m_unquoted.
template <typename Visit> std::size_t FieldSplitter::splitAtCharacter(std::string_view line, Visit &visit)
{
    using namespace detail;
    const std::string &delimiter = m_delimiter.character;
    const char delimiterLead = delimiter.front();
    const char *const data = line.data();
    const std::size_t size = line.size();

    std::size_t count = 0;
    std::size_t fieldBegin = 0;
    bool copying = false; // the current field is being copied into m_unquoted
    std::size_t pending = 0; // line bytes from here on are not yet copied
    bool inQuotes = false;

    auto isQuoteAt = [&](std::size_t at) { return tabletext::isQuoteAt(line, at); };
    auto copyPending = [&](std::size_t upTo) { m_unquoted.append(data + pending, upTo - pending); };
    auto endField = [&](std::size_t at) {
        if (copying) {
            copyPending(at);
            visit(trim(m_unquoted));
        } else {
            visit(trim(line.substr(fieldBegin, at - fieldBegin)));
        }
        ++count;
        copying = false;
    };

    std::size_t at = 0;
    for (;;) {
        if (inQuotes) {
            const void *quote = std::memchr(data + at, '"', size - at);
            if (!quote)
                break;
            at = std::size_t(static_cast<const char *>(quote) - data);
            if (!isQuoteAt(at)) {
                ++at;
                continue;
            }
            copyPending(at);
            if (at + 1 < size && isQuoteAt(at + 1)) {
                m_unquoted.push_back('"');
                at += 2;
            } else {
                inQuotes = false;
                at += 1;
            }
            pending = at;
            continue;
        }
        at = findQuoteOrByte(data, at, size, delimiterLead);
        if (at >= size)
            break;
        if (data[at] == '"') {
            if (isQuoteAt(at)) {
                if (!copying) {
                    copying = true;
                    m_unquoted.clear();
                    pending = fieldBegin;
                }
                copyPending(at);
                inQuotes = true;
                pending = ++at;
            } else {
                ++at;
            }
            continue;
        }
        if ((delimiter.size() == 1 || line.compare(at, delimiter.size(), delimiter) == 0)
            && isCharacterBoundary(line, at) && isCharacterBoundary(line, at + delimiter.size())) {
            endField(at);
            at += delimiter.size();
            fieldBegin = pending = at;
            continue;
        }
        ++at;
    }
    endField(size);
    return count;
}

/// How lines make records (rows). With quotes on, a data line whose double quotes leave a quoted
/// section open goes on with the next line and the ones after until the section closes, so a
/// quoted cell may hold line breaks, as spreadsheets write them. A section that is still open at
/// the end of the text ends with its own line instead, as if no line followed. Lines that carry
/// no data (blank and comment lines) are records of their own and their quotes do not count.
struct RecordRule
{
    bool quotes = false;
    std::string commentPrefix;

    /// Quotes count wherever fields are split at a character other than the double quote.
    static RecordRule forDelimiter(const Delimiter &delimiter, std::string commentPrefix);
};

/// Follows the records of a run of lines, one line at a time, from a record's start.
class RecordScanner
{
public:
    explicit RecordScanner(const RecordRule &rule)
        : m_rule(rule)
    { }

    /// Takes the next line (without its break); gives whether the record it belongs to ends
    /// with it.
    bool endsRecord(std::string_view line)
    {
        if (!m_inside) {
            if (!m_rule.quotes || line.empty() || !std::memchr(line.data(), '"', line.size())
                || !isDataLine(line, m_rule.commentPrefix))
                return true;
            m_inside = endsInsideQuotes(line, false);
        } else {
            m_inside = endsInsideQuotes(line, true);
        }
        return !m_inside;
    }
    /// Starts again at a record's start.
    void reset() { m_inside = false; }

private:
    const RecordRule &m_rule;
    bool m_inside = false;
};

/// Where the last whole record of [begin, end) ends (behind its line break), for text that
/// starts at a record's start; `begin` when no record ends there. Without quotes in the text,
/// as endOfLastLineBreak().
const char *endOfLastRecord(const char *begin, const char *end, const RecordRule &rule);

/// Counts tabs, commas, semicolons and runs of spaces in the lines joined by line feeds and
/// gives the winner (ties to the earlier of that order), or one space when all counts are 0.
QString detectDelimiter(const std::vector<std::string_view> &lines);

/// Whether the line's fields are mostly words: more than half of them are non-empty after
/// trimming and do not read as C-locale numbers.
bool detectHeader(std::string_view line, const Delimiter &delimiter);

/// The code point that starts at p and its byte length; 0 when the bytes there are no valid
/// UTF-8 character.
int decodeAt(const unsigned char *p, const unsigned char *end, char32_t &codePoint);

/// Whether the whole text is valid UTF-8 (no overlong forms, surrogates or code points past
/// U+10FFFF). When `truncated` is set the text may end inside a character, which is then
/// left out of the test.
bool isValidUtf8(std::string_view text, bool truncated);

} // namespace korvane::io::tabletext
