// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "common/TestSupport.h"

#include "io/TableText.h"

#include <QtCore/QRandomGenerator>

#include <string>

using korvane::io::tabletext::endOfLastLineBreak;
using korvane::io::tabletext::findLineBreak;

// Chunks of a table end after their last line break, found from the end; it must be the break
// the forward search finds last, whatever bytes stand around it (halves of breaks included).
TEST(TableText, TheLastLineBreakFromTheEndIsTheLastFromTheStart)
{
    const std::string pieces[] = {"\n", "\r", "\r\n", "\v", "\f", "\xC2\x85", "\xE2\x80\xA8", "\xE2\x80\xA9", "\xC2",
        "\xE2\x80", "\x85", "\xA8", "\x80\xA9", "\xC3\xA9", "a", ",", "\xE2\x82\xAC"};
    QRandomGenerator random(5);
    for (int i = 0; i < 20000; ++i) {
        std::string text;
        for (int k = random.bounded(0, 8); k > 0; --k)
            text += pieces[random.bounded(int(std::size(pieces)))];
        const char *begin = text.data();
        const char *end = begin + text.size();
        const char *expected = begin;
        for (const char *p = begin;;) {
            const auto lineBreak = findLineBreak(p, end);
            if (lineBreak.length <= 0)
                break;
            p = expected = lineBreak.position + lineBreak.length;
        }
        ASSERT_EQ(endOfLastLineBreak(begin, end) - begin, expected - begin) << i;
    }
}
