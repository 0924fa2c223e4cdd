// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "render/chart/ChartTicks.h"

#include "common/TestSupport.h"

#include <limits>

using namespace korvane::render::chart;

namespace {

QStringList texts(const QList<double> &values)
{
    QStringList result;
    for (const double value : values)
        result.append(ChartTicks::text(value));
    return result;
}

} // namespace

TEST(ChartTicks, LinearValuesAreRoundNumbers)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct
    {
        double bound1;
        double bound2;
        int count;
        QStringList expected;
    } cases[] = {
        {0, 100, 6, {"0", "20", "40", "60", "80", "100"}},
        {100, 0, 6, {"0", "20", "40", "60", "80", "100"}}, // an inverted domain, the same values
        {0, 1, 5, {"0", "0.2", "0.4", "0.6", "0.8", "1"}},
        {-0.3, 0.3, 6, {"-0.3", "-0.2", "-0.1", "0", "0.1", "0.2", "0.3"}},
        {0.5, 0.5, 6, {"0.5"}}, // a zero span: its one value
        {0, 1e6, 2, {"0", "500000", "1e+06"}},
        {3, 7, 0, {"5"}}, // a count below 1 asks for one value
        {nan, 1, 6, {}},
        {0, std::numeric_limits<double>::infinity(), 6, {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(texts(ChartTicks::linear(c.bound1, c.bound2, c.count)), c.expected) << c.bound1 << " " << c.bound2;
}

TEST(ChartTicks, LinearValuesSurviveExtremeDomains)
{
    // The whole double range, a step finer than the numbers' precision and an enormous count
    // all end with a bounded list.
    const QList<double> huge = ChartTicks::linear(-1.7e308, 1.7e308, 4);
    EXPECT_FALSE(huge.isEmpty());
    EXPECT_LE(huge.size(), 10);
    const QList<double> coarse = ChartTicks::linear(1e16, 1e16 + 4, 8);
    EXPECT_LE(coarse.size(), 8);
    for (qsizetype i = 1; i < coarse.size(); ++i)
        EXPECT_LT(coarse.at(i - 1), coarse.at(i));
    EXPECT_LE(ChartTicks::linear(0, 1, 1'000'000'000).size(), 20001);
}

TEST(ChartTicks, LogarithmicValuesFollowTheDecades)
{
    const struct
    {
        double bound1;
        double bound2;
        int count;
        QStringList expected;
    } cases[] = {
        {1, 1e5, 6, {"1", "10", "100", "1000", "10000", "100000"}},
        {1, 1e12, 6, {"1", "100", "10000", "1e+06", "1e+08", "1e+10", "1e+12"}}, // every other decade
        {1, 100, 6, {"1", "2", "5", "10", "20", "50", "100"}},
        {1, 10, 6, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}},
        {1e-9, 1e-8, 6, {"1e-09", "2e-09", "3e-09", "4e-09", "5e-09", "6e-09", "7e-09", "8e-09", "9e-09", "1e-08"}},
        {2, 8, 4, {"2", "3", "4", "5", "6", "7", "8"}},
        {2.1, 2.9, 4, {"2.2", "2.4", "2.6", "2.8"}}, // no digit of a decade inside: linear values
        {0, 10, 6, {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(texts(ChartTicks::logarithmic(c.bound1, c.bound2, c.count)), c.expected)
            << c.bound1 << " " << c.bound2;
}

TEST(ChartTicks, TextsAreTheFiguresAxisTicks)
{
    EXPECT_EQ(ChartTicks::text(0.0), QStringLiteral("0"));
    EXPECT_EQ(ChartTicks::text(0.12345), QStringLiteral("0.1234"));
    EXPECT_EQ(ChartTicks::text(-2.5e-5), QStringLiteral("-2.5e-05"));
    EXPECT_EQ(ChartTicks::text(std::numeric_limits<double>::quiet_NaN()), QString());
}
