// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "io/Utf8StreamCheck.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using korvane::io::Utf8StreamCheck;

// Whether the pieces read one after another are valid UTF-8 and end between characters.
bool valid(const std::vector<std::string> &pieces)
{
    Utf8StreamCheck check;
    for (const std::string &piece : pieces) {
        if (!check.accept(piece))
            return false;
    }
    return check.isComplete();
}

TEST(Utf8StreamCheck, CharactersCutBetweenPiecesAreCompletedByTheNext)
{
    const struct
    {
        const char *what;
        std::vector<std::string> pieces;
        bool expected;
    } cases[] = {
        {"plain text", {"abc,def\n", "0123456789abcdef"}, true},
        {"a two-byte character cut", {"x\xC3", "\xA9y"}, true},
        {"a four-byte character cut twice", {"\xF0\x9F", "\x98", "\x80"}, true},
        {"a euro sign in one piece", {"\xE2\x82\xAC"}, true},
        {"a Latin-1 byte", {"caf\xE9 au lait"}, false},
        {"a lone continuation byte", {"a\x80"}, false},
        {"a cut character not completed", {"\xC3", "a"}, false},
        {"a cut character at the end", {"abc\xE2\x82"}, false},
        {"an overlong form", {"\xC0\xAF"}, false},
        {"a surrogate", {"\xED\xA0\x80"}, false},
        {"past U+10FFFF", {"\xF4\x90\x80\x80"}, false},
        {"invalid after eight ASCII bytes", {"abcdefgh\xFF"}, false},
        {"an empty piece keeps a cut character", {"\xC3", "", "\xA9"}, true},
    };
    for (const auto &test : cases)
        EXPECT_EQ(valid(test.pieces), test.expected) << test.what;

    Utf8StreamCheck check;
    EXPECT_TRUE(check.accept("\xC3"));
    check.reset();
    EXPECT_TRUE(check.isComplete()) << "a reset starts a new text";
}

} // namespace
