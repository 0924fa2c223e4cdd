// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/coding/NumberText.h"

#include "common/TestSupport.h"

#include <cmath>
#include <limits>

using namespace korvane::model;

TEST(NumberText, FormatsLikeCPrintfWhateverTheLocale)
{
    struct Case {
        double value;
        char conversion;
        int precision;
        const char *text;
    };
    const Case cases[] = {
        {2.5, 'f', 3, "2.500"},         {0.001, 'e', 3, "1.000e-03"},     {0.0123, 'e', 3, "1.230e-02"},
        {0.0, 'e', 3, "0.000e+00"},     {-0.25, 'f', 4, "-0.2500"},       {0.5, 'g', 6, "0.5"},
        {3.16227766e8, 'g', 6, "3.16228e+08"}, {1000.0, 'g', 6, "1000"}, {1e-5, 'g', 6, "1e-05"},
        {1.0 / 3.0, 'g', 4, "0.3333"},  {2.675, 'f', 2, "2.67"},          {1e300, 'e', 2, "1.00e+300"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(formatNumber(c.value, c.conversion, c.precision), QString::fromLatin1(c.text)) << c.text;
    EXPECT_EQ(formatNumber(std::numeric_limits<double>::max(), 'f', 0).size(), 309);
}

TEST(NumberText, ReadsWholeTextsOnly)
{
    struct Case {
        const char *text;
        std::optional<double> value;
    };
    const Case cases[] = {
        {"1.5", 1.5},  {"+2", 2.0},   {"-3e2", -300.0}, {"2.5E-1", 0.25}, {".5", 0.5},
        {"1,5", {}},   {" 1", {}},    {"1 ", {}},       {"", {}},         {"+", {}},
        {"+-1", {}},   {"abc", {}},   {"0x10", {}},     {"1e", {}},       {"1.5.2", {}},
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
