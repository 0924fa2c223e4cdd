// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/cards/TypedNumber.h"

#include "common/TestSupport.h"

using namespace korvane::model;

TEST(TypedNumber, TrimsThenReadsTheWholeRest)
{
    struct Case
    {
        const char *text;
        DecimalComma comma;
        TypedTextTrim trim;
        std::optional<double> value;
    };
    const auto spaces = TypedTextTrim::whiteSpaceAndLineBreaks;
    const auto blanks = TypedTextTrim::blanks;
    const auto point = DecimalComma::rejected;
    const auto comma = DecimalComma::accepted;
    const Case cases[] = {
        {" 1.5\n", point, spaces, 1.5},
        {"\u00A01.5\u2003", point, spaces, 1.5},
        {"1,5", point, spaces, std::nullopt},
        {"1,5", comma, spaces, 1.5},
        {"1,5,0", comma, spaces, std::nullopt},
        {"\t2 ", point, blanks, 2.0},
        {"2\n", point, blanks, std::nullopt},
        {"", point, spaces, std::nullopt},
        {"inf", point, spaces, std::nullopt},
        {"-nan", point, spaces, std::nullopt},
        {"1e400", point, spaces, std::nullopt},
        {"1 000", point, spaces, std::nullopt},
        {"+7", point, spaces, 7.0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(typedNumber(QString::fromUtf8(c.text), c.comma, c.trim), c.value) << c.text;
}
