// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/results/CNumberFormat.h"

#include "common/TestSupport.h"

#include <limits>

using namespace korvane::model;

// The texts printf writes in the C locale; the suite runs again under a German locale, where
// the C library itself would write a decimal comma.
TEST(CNumberFormat, WritesPrintfTextsInTheCLocale)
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

TEST(CNumberFormat, ShortestTextKeepsOneDecimalZeroForWholeNumbers)
{
    EXPECT_EQ(formatShortest(1000.0), QStringLiteral("1000.0"));
    EXPECT_EQ(formatShortest(0.1), QStringLiteral("0.1"));
    EXPECT_EQ(formatShortest(-2.0), QStringLiteral("-2.0"));
    EXPECT_EQ(formatShortest(1e300), QStringLiteral("1e+300"));
    EXPECT_EQ(formatShortest(std::numeric_limits<double>::quiet_NaN()), QStringLiteral("nan"));
}
