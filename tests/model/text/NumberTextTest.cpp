// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/text/NumberText.h"

#include "common/TestSupport.h"

#include <cmath>
#include <limits>

using namespace korvane::model;

// The texts printf writes in the C locale; the suite runs again under a German locale, where
// the C library itself would write a decimal comma.
TEST(NumberText, WritesPrintfTextsInTheCLocale)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case
    {
        double value;
        char form;
        int precision;
        const char *text;
    };
    const Case cases[] = {
        {2.5, 'f', 3, "2.500"},
        {0.0123, 'f', 3, "0.012"},
        {-1.0005, 'f', 3, "-1.000"},
        {0.000123, 'e', 2, "1.23e-04"},
        {123456.0, 'e', 2, "1.23e+05"},
        {1.23456, 'g', 3, "1.23"},
        {0.5, 'g', 3, "0.5"},
        {2.0, 'g', 6, "2"},
        {1234567.0, 'g', 6, "1.23457e+06"},
        {0.000123456, 'g', 4, "0.0001235"},
        {12.3456, 'g', 4, "12.35"},
        {0.98765, 'f', 4, "0.9877"},
        {nan, 'f', 3, "nan"},
        {inf, 'g', 6, "inf"},
        {-inf, 'e', 2, "-inf"},
        {1e300, 'f', 1, nullptr},
    };
    for (const Case &c : cases) {
        const QString text = formatNumber(c.value, c.form, c.precision);
        if (c.text)
            EXPECT_EQ(text, QString::fromLatin1(c.text)) << c.value;
        else
            EXPECT_EQ(text.size(), 303) << "a long fixed text is written whole";
    }
    EXPECT_EQ(formatNumberWithError(2.5, 0.0123, 'f', 3), QStringLiteral("2.500 \u00B1 0.012"));
}

TEST(NumberText, ShortestTextKeepsOneDecimalZeroForWholeNumbers)
{
    EXPECT_EQ(formatShortest(1000.0), QStringLiteral("1000.0"));
    EXPECT_EQ(formatShortest(0.1), QStringLiteral("0.1"));
    EXPECT_EQ(formatShortest(-2.0), QStringLiteral("-2.0"));
    EXPECT_EQ(formatShortest(1e300), QStringLiteral("1e+300"));
    EXPECT_EQ(formatShortest(std::numeric_limits<double>::quiet_NaN()), QStringLiteral("nan"));
}

TEST(NumberText, ShortestTextIsFixedFromATenThousandthToTwoToThe53)
{
    struct Case
    {
        double value;
        const char *text;
    };
    const Case cases[] = {{100000.0, "100000.0"}, {0.0001, "0.0001"}, {0.25, "0.25"}, {-0.0, "-0.0"},
        {9007199254740992.0, "9007199254740992.0"}, {9007199254740994.0, "9.007199254740994e+15"}, {1e16, "1e+16"},
        {1e-05, "1e-05"}, {2.5e-07, "2.5e-07"}, {-0.00009, "-9e-05"},
        {-std::numeric_limits<double>::infinity(), "-inf"}};
    for (const Case &c : cases)
        EXPECT_EQ(formatShortest(c.value), QString::fromLatin1(c.text)) << c.text;
}


TEST(NumberText, FormatsLikeCPrintfGWhateverTheLocale)
{
    struct Case
    {
        double value;
        int precision;
        const char *text;
    };
    const double inf = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        {1234567, 6, "1.23457e+06"},
        {0.1, 6, "0.1"},
        {2.5, 6, "2.5"},
        {100000, 6, "100000"},
        {1e-5, 6, "1e-05"},
        {-0.0, 6, "-0"},
        {inf, 6, "inf"},
        {-inf, 4, "-inf"},
        {1000, 4, "1000"},
        {12345, 4, "1.234e+04"},
        {0.0512345, 3, "0.0512"},
        {1e100, 4, "1e+100"},
        {0.00012345, 4, "0.0001234"},
        {123.456, 0, "1e+02"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(formatNumber(c.value, 'g', c.precision), QString::fromLatin1(c.text)) << c.text;
    EXPECT_EQ(formatNumber(std::numeric_limits<double>::quiet_NaN(), 'g', 6), QStringLiteral("nan"));
}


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
