// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/coding/NumberText.h"

#include "common/TestSupport.h"

#include <cmath>
#include <limits>

using namespace korvane::model;

TEST(NumberText, ReadsWholeTextsOnly)
{
    struct Case
    {
        const char *text;
        std::optional<double> value;
    };
    const Case cases[] = {
        {"1.5", 1.5},
        {"+2", 2.0},
        {"-3e2", -300.0},
        {"2.5E-1", 0.25},
        {".5", 0.5},
        {"1,5", {}},
        {" 1", {}},
        {"1 ", {}},
        {"", {}},
        {"+", {}},
        {"+-1", {}},
        {"abc", {}},
        {"0x10", {}},
        {"1e", {}},
        {"1.5.2", {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(parseNumber(QString::fromLatin1(c.text)), c.value) << c.text;

    EXPECT_TRUE(std::isinf(*parseNumber(u"inf")));
    EXPECT_TRUE(std::isnan(*parseNumber(u"nan")));
    // Out of range rounds to infinity or zero, with its sign.
    EXPECT_EQ(parseNumber(u"1e999"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(parseNumber(u"-1e999"), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(parseNumber(u"1e-999"), 0.0);
    EXPECT_EQ(parseNumber(u"0.0000001e-400"), 0.0);
    EXPECT_EQ(parseNumber(u"1000e-320"), 1e-317);
    EXPECT_EQ(parseNumber(u"1e-5000"), 0.0);
    EXPECT_EQ(parseNumber(u"0.0001e312"), 1e308);
    EXPECT_EQ(parseNumber(u"²"), std::nullopt);
}
