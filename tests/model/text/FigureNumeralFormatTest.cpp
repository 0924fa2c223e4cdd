// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/text/FigureNumeralFormat.h"
#include "model/text/ScientificNumberFormat.h"

#include "common/TestSupport.h"

#include <optional>

using namespace korvane::model;

TEST(FigureNumeralFormat, ReadsTypedNumbersLeniently)
{
    struct Case
    {
        const char *text;
        std::optional<double> value;
    };
    const Case cases[] = {
        {" 1,5 ", 1.5},
        {"2.5e-3", 0.0025},
        {"1E6", 1000000.0},
        {".5", 0.5},
        {"-4", -4.0},
        {"+4", 4.0},
        {"\t7\n", 7.0},
        {"0x1p6", 64.0},
        {"-0x1.8p1", -3.0},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"1,234.5", std::nullopt},
        {"12abc", std::nullopt},
        {"1 000", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"1e400", std::nullopt},
        {"0x", std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(FigureNumeralFormat::parseNumber(QString::fromUtf8(c.text)), c.value) << c.text;
}

TEST(ScientificNumberFormat, WritesAPointAndNoGroupingWithTheCallersPrecision)
{
    struct Case
    {
        std::optional<int> fractionLength;
        double value;
        const char *text;
    };
    const Case cases[] = {
        {std::nullopt, 1234567.25, "1234567.25"},
        {std::nullopt, 2.0, "2"},
        {std::nullopt, 0.001, "0.001"},
        {std::nullopt, 0.1, "0.1"},
        {1, 0.05, "0.1"},
        {1, 1234.5678, "1234.6"},
        {3, -2.0, "-2.000"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ScientificNumberFormat {c.fractionLength}.format(c.value), QString::fromUtf8(c.text)) << c.text;
    EXPECT_EQ(ScientificNumberFormat::parse(u"1,5"), 1.5);
    EXPECT_EQ(ScientificNumberFormat::parse(u"abc"), std::nullopt);
}
