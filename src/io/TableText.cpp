// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "io/TableText.h"

#include "io/NumberReading.h"

#include <QtCore/QChar>
#include <QtCore/QStringDecoder>
#include <QtCore/QTextBoundaryFinder>

#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace korvane::io::tabletext {

namespace {

using Byte = unsigned char;
using namespace detail;

bool isContinuation(Byte b)
{
    return (b & 0xC0) == 0x80;
}

// Byte length of the valid character that a lead byte starts, or 0 for a byte no valid
// character starts with.
int sequenceLength(Byte lead)
{
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 0;
}

bool isWhitespaceCodePoint(char32_t codePoint)
{
    return codePoint == '\t' || QChar::category(codePoint) == QChar::Separator_Space;
}

// Byte length of the whitespace character that ends right before p, 0 when there is none.
int whitespaceBefore(const Byte *begin, const Byte *p)
{
    const Byte last = p[-1];
    if (last < 0x80)
        return (last == ' ' || last == '\t') ? 1 : 0;
    const Byte *lead = p - 1;
    while (lead > begin && p - lead < 4 && isContinuation(*lead))
        --lead;
    char32_t codePoint = 0;
    const int length = decodeAt(lead, p, codePoint);
    return length == p - lead && isWhitespaceCodePoint(codePoint) ? length : 0;
}

// Whether a user-perceived character boundary lies at byte `at` (neither side plain ASCII): Qt's
// grapheme rules on a window around the position.
[[gnu::noinline]] bool isCharacterBoundaryByRules(std::string_view text, std::size_t at)
{
    const auto *bytes = reinterpret_cast<const Byte *>(text.data());
    // Enough context for every rule that can join characters across this position.
    constexpr std::size_t context = 32;
    // Its ends are moved to whole characters (at most three bytes of one), so a run of stray
    // continuation bytes costs no more than any other text.
    std::size_t windowBegin = at > context ? at - context : 0;
    for (int moved = 0; moved < 3 && windowBegin < at && isContinuation(bytes[windowBegin]); ++moved)
        ++windowBegin;
    std::size_t windowEnd = std::min(text.size(), at + context);
    for (int moved = 0; moved < 3 && windowEnd < text.size() && isContinuation(bytes[windowEnd]); ++moved)
        ++windowEnd;
    const QString head = QString::fromUtf8(text.data() + windowBegin, qsizetype(at - windowBegin));
    const QString window = head + QString::fromUtf8(text.data() + at, qsizetype(windowEnd - at));
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, window);
    finder.setPosition(head.size());
    return finder.isAtBoundary();
}

bool isAsciiControl(Byte b)
{
    return b < 0x20 || b == 0x7F;
}

// Whether a character might join the one before it (Extend, SpacingMark or ZWJ); a few
// words too many only cost a check by the rules.
bool mayJoinPrevious(char32_t codePoint)
{
    switch (QChar::category(codePoint)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
    case QChar::Other_Format:
    case QChar::Symbol_Modifier:
    case QChar::Letter_Modifier:
        return true;
    default:
        return codePoint == 0x0E33 || codePoint == 0x0EB3;
    }
}

// Whether a character might join the one after it (Prepend): format characters and a few
// letters of scripts far from the Basic Multilingual Plane's common ones.
bool mayJoinNext(char32_t codePoint)
{
    const QChar::Category category = QChar::category(codePoint);
    return category == QChar::Other_Format
        || (category == QChar::Letter_Other && (codePoint == 0x0D4E || codePoint >= 0x110BD));
}

} // namespace

int detail::whitespaceAtSlowly(const unsigned char *p, const unsigned char *end)
{
    char32_t codePoint = 0;
    const int length = decodeAt(p, end, codePoint);
    return length > 0 && isWhitespaceCodePoint(codePoint) ? length : 0;
}

// Whether a user-perceived character boundary lies at byte `at` of the text. Next to plain
// ASCII only a combining character after it, or a prepended one before it, can join across;
// anything less clear is left to the rules.
bool isCharacterBoundarySlowly(std::string_view text, std::size_t at)
{
    const auto *bytes = reinterpret_cast<const Byte *>(text.data());
    const Byte before = bytes[at - 1];
    const Byte after = bytes[at];
    char32_t codePoint = 0;
    if (before < 0x80) {
        if (isAsciiControl(before))
            return true;
        if (decodeAt(bytes + at, bytes + text.size(), codePoint) > 0 && !mayJoinPrevious(codePoint))
            return true;
    } else if (after < 0x80) {
        if (isAsciiControl(after))
            return true;
        const Byte *lead = bytes + at - 1;
        while (lead > bytes && bytes + at - lead < 4 && isContinuation(*lead))
            --lead;
        if (decodeAt(lead, bytes + at, codePoint) == bytes + at - lead && !mayJoinNext(codePoint))
            return true;
    }
    return isCharacterBoundaryByRules(text, at);
}

int decodeAt(const unsigned char *p, const unsigned char *end, char32_t &codePoint)
{
    const int length = sequenceLength(*p);
    if (length == 0 || end - p < length)
        return 0;
    if (length == 1) {
        codePoint = *p;
        return 1;
    }
    char32_t value = *p & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        if (!isContinuation(p[i]))
            return 0;
        value = (value << 6) | (p[i] & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF.
    static constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (value < smallest[length] || (value >= 0xD800 && value <= 0xDFFF) || value > 0x10FFFF)
        return 0;
    codePoint = value;
    return length;
}

LineBreak findLineBreak(const char *begin, const char *end)
{
    const auto *p = reinterpret_cast<const Byte *>(begin);
    const auto *stop = reinterpret_cast<const Byte *>(end);
    for (; p < stop; ++p) {
        // Many bytes at a time while none is below 0x0E or a lead byte of NEXT LINE or of the
        // two separators: no break among them.
#if defined(__SSE2__)
        while (stop - p >= 16) {
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
            const __m128i controls = _mm_cmpeq_epi8(_mm_min_epu8(bytes, _mm_set1_epi8(0x0D)), bytes);
            const __m128i leads = _mm_or_si128(
                _mm_cmpeq_epi8(bytes, _mm_set1_epi8(char(0xC2))), _mm_cmpeq_epi8(bytes, _mm_set1_epi8(char(0xE2))));
            if (const int found = _mm_movemask_epi8(_mm_or_si128(controls, leads))) {
                p += std::countr_zero(unsigned(found));
                break;
            }
            p += 16;
        }
#endif
        while (stop - p >= 8) {
            const std::uint64_t word = loadWord(p);
            const std::uint64_t below = (word - 0x0E * everyByte) & ~word & highBits;
            if (const std::uint64_t candidates
                = below | containsByte(word, char(0xC2)) | containsByte(word, char(0xE2))) {
                p += firstFlaggedByte(candidates);
                break;
            }
            p += 8;
        }
        if (p == stop)
            break;
        const Byte b = *p;
        // Digits, letters and punctuation pass with one comparison.
        if (b > 0x0D && b < 0xC2)
            continue;
        if (b == '\n' || b == '\r' || b == '\v' || b == '\f')
            return {reinterpret_cast<const char *>(p), 1};
        if (b == 0xC2) {
            if (stop - p < 2)
                return {reinterpret_cast<const char *>(p), -1};
            if (p[1] == 0x85)
                return {reinterpret_cast<const char *>(p), 2};
        } else if (b == 0xE2) {
            if (stop - p < 3) {
                if (stop - p == 1 || p[1] == 0x80)
                    return {reinterpret_cast<const char *>(p), -1};
            } else if (p[1] == 0x80 && (p[2] == 0xA8 || p[2] == 0xA9)) {
                return {reinterpret_cast<const char *>(p), 3};
            }
        }
    }
    return {end, 0};
}

const char *endOfLastLineBreak(const char *begin, const char *end)
{
    // Breaks never overlap and each is told by its own bytes, so the last one can be found
    // from the end: a single byte, NEXT LINE (C2 85) or one of the separators (E2 80 A8/A9).
    const auto *first = reinterpret_cast<const Byte *>(begin);
    for (const auto *p = reinterpret_cast<const Byte *>(end); p > first;) {
        const Byte b = *--p;
        if (b == '\n' || b == '\r' || b == '\v' || b == '\f')
            return reinterpret_cast<const char *>(p + 1);
        if (b == 0x85 && p - first >= 1 && p[-1] == 0xC2)
            return reinterpret_cast<const char *>(p + 1);
        if ((b == 0xA8 || b == 0xA9) && p - first >= 2 && p[-1] == 0x80 && p[-2] == 0xE2)
            return reinterpret_cast<const char *>(p + 1);
    }
    return begin;
}

bool endsInsideQuotes(std::string_view text, bool inside)
{
    const char *const data = text.data();
    for (std::size_t at = 0; at < text.size();) {
        const void *quote = std::memchr(data + at, '"', text.size() - at);
        if (!quote)
            break;
        at = std::size_t(static_cast<const char *>(quote) - data);
        if (isQuoteAt(text, at))
            inside = !inside;
        ++at;
    }
    return inside;
}

RecordRule RecordRule::forDelimiter(const Delimiter &delimiter, std::string commentPrefix)
{
    return {!delimiter.whitespace && delimiter.character != "\"", std::move(commentPrefix)};
}

const char *endOfLastRecord(const char *begin, const char *end, const RecordRule &rule)
{
    const auto size = std::size_t(end - begin);
    if (!rule.quotes || size == 0 || !std::memchr(begin, '"', size))
        return endOfLastLineBreak(begin, end);
    // Behind the last quote, every line ends a record once none is open.
    const char *lastQuote = begin + size - 1;
    while (*lastQuote != '"')
        --lastQuote;
    RecordScanner scanner(rule);
    const char *last = begin;
    bool inside = false;
    for (const char *p = begin; p < end;) {
        if (p > lastQuote && !inside) {
            const char *tail = endOfLastLineBreak(p, end);
            return tail != p ? tail : last;
        }
        const LineBreak lineBreak = findLineBreak(p, end);
        if (lineBreak.length <= 0)
            break;
        inside = !scanner.endsRecord(std::string_view(p, std::size_t(lineBreak.position - p)));
        p = lineBreak.position + lineBreak.length;
        if (!inside)
            last = p;
    }
    return last;
}

std::string_view trimSlowly(std::string_view text)
{
    const auto *begin = reinterpret_cast<const Byte *>(text.data());
    const auto *end = begin + text.size();
    while (begin < end) {
        const int length = whitespaceAt(begin, end);
        if (length == 0)
            break;
        begin += length;
    }
    while (end > begin) {
        const int length = whitespaceBefore(begin, end);
        if (length == 0)
            break;
        end -= length;
    }
    return {reinterpret_cast<const char *>(begin), std::size_t(end - begin)};
}

bool hasCharacterPrefix(std::string_view text, std::string_view prefix)
{
    return text.starts_with(prefix) && isCharacterBoundary(text, prefix.size());
}

bool isDataLine(std::string_view line, std::string_view commentPrefix)
{
    // Most data lines begin with a digit, a sign or a point: no trimming, no prefix can match.
    if (!line.empty() && (commentPrefix.empty() || line.front() != commentPrefix.front())) {
        const char first = line.front();
        if ((first >= '0' && first <= '9') || first == '-' || first == '+' || first == '.')
            return true;
    }
    const std::string_view text = trim(line);
    if (text.empty())
        return false;
    if (!commentPrefix.empty() && hasCharacterPrefix(text, commentPrefix))
        return false;
    return !hasCharacterPrefix(text, "%") && !hasCharacterPrefix(text, "//");
}

Delimiter Delimiter::fromText(const QString &text)
{
    Delimiter delimiter;
    if (text.isEmpty() || text == QLatin1String(" "))
        return delimiter;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    const qsizetype length = finder.toNextBoundary();
    delimiter.whitespace = false;
    delimiter.character = text.left(length > 0 ? length : text.size()).toStdString();
    return delimiter;
}

FieldSplitter::FieldSplitter(Delimiter delimiter)
    : m_delimiter(std::move(delimiter))
{ }

std::vector<std::string> FieldSplitter::split(std::string_view line)
{
    std::vector<std::string> fields;
    forEachField(line, [&](std::string_view field) { fields.emplace_back(field); });
    return fields;
}

QString detectDelimiter(const std::vector<std::string_view> &lines)
{
    qint64 tabs = 0;
    qint64 commas = 0;
    qint64 semicolons = 0;
    qint64 spaceRuns = 0;
    const std::size_t count = std::min<std::size_t>(lines.size(), 10);
    for (std::size_t i = 0; i < count; ++i) {
        char previous = '\n';
        for (const char c : lines[i]) {
            switch (c) {
            case '\t':
                ++tabs;
                break;
            case ',':
                ++commas;
                break;
            case ';':
                ++semicolons;
                break;
            case ' ':
                if (previous != ' ')
                    ++spaceRuns;
                break;
            default:
                break;
            }
            previous = c;
        }
    }
    QString best = QStringLiteral("\t");
    qint64 bestCount = tabs;
    const std::pair<qint64, const char *> later[] = {{commas, ","}, {semicolons, ";"}, {spaceRuns, " "}};
    for (const auto &[candidateCount, text] : later) {
        if (candidateCount > bestCount) {
            bestCount = candidateCount;
            best = QString::fromLatin1(text);
        }
    }
    return bestCount == 0 ? QStringLiteral(" ") : best;
}

bool detectHeader(std::string_view line, const Delimiter &delimiter)
{
    FieldSplitter splitter(delimiter);
    std::size_t words = 0;
    const std::size_t fields = splitter.forEachField(line, [&](std::string_view field) {
        if (!field.empty() && !readCLocaleNumber(field))
            ++words;
    });
    return words > fields / 2;
}

bool isValidUtf8(std::string_view text, bool truncated)
{
    if (truncated && !text.empty()) {
        const auto *bytes = reinterpret_cast<const Byte *>(text.data());
        std::size_t lead = text.size() - 1;
        while (lead > 0 && text.size() - lead < 4 && isContinuation(bytes[lead]))
            --lead;
        const int length = sequenceLength(bytes[lead]);
        if (length > 1 && std::size_t(length) > text.size() - lead)
            text = text.substr(0, lead);
    }
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = decoder.decode(QByteArrayView(text.data(), qsizetype(text.size())));
    return !decoder.hasError();
}

} // namespace korvane::io::tabletext
