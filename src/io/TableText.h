// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

// The table text format, worked on UTF-8 bytes in place: line breaks, trimming, comment and
// blank lines, the delimiter and the field splitting with double-quote quoting. FileParser
// runs these over every line of a file; nothing here allocates per field except quoted fields,
// which are unquoted into one buffer per line.

#include <QtCore/QString>

#include <string>
#include <string_view>
#include <vector>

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

/// The text with tabs and Unicode space separators (Zs) removed at both ends.
std::string_view trim(std::string_view text);

/// Whether `prefix` begins `text` as whole user-perceived characters (so "#" does not begin
/// "#" followed by a combining accent).
bool hasCharacterPrefix(std::string_view text, std::string_view prefix);

/// Whether a line carries data: its trimmed text is not empty and begins neither with the
/// comment prefix (when one is given) nor with "%" or "//".
bool isDataLine(std::string_view line, std::string_view commentPrefix);

/// How fields are separated: runs of whitespace, or one user-perceived character.
struct Delimiter
{
    bool whitespace = true;
    std::string character; // UTF-8 of the character when not whitespace

    /// Exactly one space selects whitespace; otherwise the text's first character. Empty
    /// text gives whitespace too (callers resolve "auto" before).
    static Delimiter fromText(const QString &text);
};

/// Splits lines into trimmed fields. The views point into the line or into the splitter's own
/// buffer and stay valid until the next call.
class FieldSplitter
{
public:
    explicit FieldSplitter(Delimiter delimiter);

    void split(std::string_view line, std::vector<std::string_view> &fields);

private:
    void splitAtWhitespace(std::string_view line, std::vector<std::string_view> &fields);
    void splitAtCharacter(std::string_view line, std::vector<std::string_view> &fields);

    Delimiter m_delimiter;
    std::string m_unquoted;
};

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
