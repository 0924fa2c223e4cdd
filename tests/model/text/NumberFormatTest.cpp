// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/text/NumberFormat.h"

#include "common/TestSupport.h"

#include <limits>

using namespace korvane::model;

TEST(NumberFormat, FormatsLikeCPrintfGWhateverTheLocale)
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
        EXPECT_EQ(formatG(c.value, c.precision), QString::fromLatin1(c.text)) << c.text;
    EXPECT_EQ(formatG(std::numeric_limits<double>::quiet_NaN(), 6), QStringLiteral("nan"));
}
