// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/heatmap/HeatMapColorScheme.h"

#include "common/TestSupport.h"

#include <cmath>
#include <initializer_list>
#include <limits>
#include <vector>

using namespace korvane::model;
using korvane::test::near;

namespace {

using S = HeatMapColorScheme;

::testing::AssertionResult rgbNear(const CodableColor &color, double r, double g, double b)
{
    if (near(color.r, r, 1e-12) && near(color.g, g, 1e-12) && near(color.b, b, 1e-12) && color.a == 1.0)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << color.r << ", " << color.g << ", " << color.b << ", " << color.a
                                         << ") is not (" << r << ", " << g << ", " << b << ", 1)";
}

} // namespace

TEST(HeatMapColorScheme, TextsTitlesAndOrder)
{
    struct Case
    {
        S scheme;
        const char *raw;
        const char *title;
    };
    const Case cases[] = {
        {S::viridis, "viridis", "Viridis"},
        {S::plasma, "plasma", "Plasma"},
        {S::inferno, "inferno", "Inferno"},
        {S::magma, "magma", "Magma"},
        {S::cividis, "cividis", "Cividis"},
        {S::turbo, "turbo", "Turbo"},
        {S::coolWarm, "coolWarm", "Cool-Warm"},
        {S::redYellowBlue, "redYellowBlue", "RdYlBu"},
        {S::redYellowBlueReversed, "redYellowBlueReversed", "RdYlBu Reversed"},
        {S::spectral, "spectral", "Spectral"},
        {S::grayscale, "grayscale", "Grayscale"},
    };
    const auto all = storedCases<S>();
    ASSERT_EQ(all.size(), std::size(cases));
    for (std::size_t i = 0; i < all.size(); ++i) {
        const Case &c = cases[i];
        EXPECT_EQ(all[i], c.scheme) << c.raw;
        EXPECT_EQ(storedText(c.scheme), QString::fromUtf8(c.raw));
        EXPECT_EQ(storedTitle(c.scheme), QString::fromUtf8(c.title));
        EXPECT_EQ(enumFromStoredText<S>(QString::fromUtf8(c.raw)), c.scheme);
    }
    // Raw texts match exactly; titles only through the tolerant lookup.
    EXPECT_FALSE(enumFromStoredText<S>(QStringLiteral("Viridis")));
    EXPECT_FALSE(enumFromStoredText<S>(QStringLiteral("RdYlBu")));
}

TEST(HeatMapColorScheme, NamedIgnoresCaseAndEverythingButLettersAndDigits)
{
    struct Case
    {
        const char *name;
        S expected;
    };
    const Case cases[] = {
        {"Viridis", S::viridis},
        {" Viridis\n", S::viridis},
        {"COOLWARM", S::coolWarm},
        {"cool_warm", S::coolWarm},
        {"Cool-Warm", S::coolWarm},
        {"cool warm", S::coolWarm},
        {"RdYlBu", S::redYellowBlue},
        {"rd-yl-bu", S::redYellowBlue},
        {"redYellowBlue", S::redYellowBlue},
        {"RdYlBu Reversed", S::redYellowBlueReversed},
        {"RdYlBu_Reversed", S::redYellowBlueReversed},
        {"redyellowbluereversed", S::redYellowBlueReversed},
        {"gray scale", S::grayscale},
        {"Grayscale", S::grayscale},
        {"(Spectral)", S::spectral},
        // Letters and numbers beyond ASCII are kept, so these match nothing.
        {"Plasma\u00e9", S::viridis},
        {"Spectral\u00b2", S::viridis},
        {"grey", S::viridis},
        {"jet", S::viridis},
        {"teal", S::viridis},
        {"", S::viridis},
        {"  ", S::viridis},
    };
    for (const Case &c : cases)
        EXPECT_EQ(namedHeatMapColorScheme(QString::fromUtf8(c.name)), c.expected) << c.name;
}

TEST(HeatMapColorScheme, StopTablesAreTheirColoursAtTheirPositions)
{
    struct Case
    {
        S scheme;
        std::vector<ColorStop> stops;
    };
    const Case cases[] = {
        {S::viridis,
            {{0, 0.267, 0.005, 0.329}, {0.143, 0.275, 0.195, 0.496}, {0.286, 0.212, 0.36, 0.552},
                {0.429, 0.153, 0.497, 0.558}, {0.571, 0.122, 0.633, 0.53}, {0.714, 0.289, 0.758, 0.428},
                {0.857, 0.627, 0.855, 0.223}, {1, 0.993, 0.906, 0.144}}},
        {S::magma,
            {{0, 0.001, 0, 0.014}, {0.143, 0.092, 0.057, 0.239}, {0.286, 0.258, 0.038, 0.407},
                {0.429, 0.473, 0.111, 0.428}, {0.571, 0.702, 0.211, 0.352}, {0.714, 0.904, 0.376, 0.267},
                {0.857, 0.992, 0.646, 0.392}, {1, 0.987, 0.991, 0.749}}},
        {S::cividis,
            {{0, 0, 0.126, 0.302}, {0.143, 0, 0.216, 0.389}, {0.286, 0.209, 0.304, 0.424}, {0.429, 0.362, 0.394, 0.435},
                {0.571, 0.516, 0.489, 0.426}, {0.714, 0.675, 0.59, 0.382}, {0.857, 0.837, 0.704, 0.285},
                {1, 0.996, 0.909, 0.218}}},
        {S::redYellowBlue,
            {{0, 0.647, 0, 0.149}, {0.125, 0.843, 0.188, 0.153}, {0.25, 0.957, 0.427, 0.263},
                {0.375, 0.992, 0.682, 0.38}, {0.5, 0.996, 0.957, 0.647}, {0.625, 0.878, 0.953, 0.973},
                {0.75, 0.671, 0.851, 0.914}, {0.875, 0.455, 0.678, 0.82}, {1, 0.192, 0.212, 0.584}}},
        {S::spectral,
            {{0, 0.62, 0.004, 0.259}, {0.125, 0.835, 0.243, 0.31}, {0.25, 0.957, 0.427, 0.263},
                {0.375, 0.992, 0.682, 0.38}, {0.5, 1, 1, 0.749}, {0.625, 0.67, 0.867, 0.643}, {0.75, 0.4, 0.761, 0.647},
                {0.875, 0.196, 0.533, 0.741}, {1, 0.369, 0.31, 0.635}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(storedText(c.scheme).toStdString());
        for (std::size_t i = 0; i < c.stops.size(); ++i) {
            const ColorStop &stop = c.stops[i];
            EXPECT_TRUE(rgbNear(heatMapColor(c.scheme, stop.position), stop.red, stop.green, stop.blue)) << i;
            if (i + 1 < c.stops.size()) {
                // Halfway between two stops: the mean of their colours.
                const ColorStop &next = c.stops[i + 1];
                EXPECT_TRUE(rgbNear(heatMapColor(c.scheme, (stop.position + next.position) / 2),
                    (stop.red + next.red) / 2, (stop.green + next.green) / 2, (stop.blue + next.blue) / 2))
                    << i;
            }
        }
    }
    // The reversed table is read at 1 - t.
    for (const double t : {0.0, 0.2, 0.5, 0.93, 1.0}) {
        const CodableColor reversed = heatMapColor(S::redYellowBlueReversed, t);
        const CodableColor forward = heatMapColor(S::redYellowBlue, 1.0 - t);
        EXPECT_TRUE(rgbNear(reversed, forward.r, forward.g, forward.b)) << t;
    }
    EXPECT_TRUE(rgbNear(heatMapColor(S::redYellowBlueReversed, 0), 0.192, 0.212, 0.584));
}

TEST(HeatMapColorScheme, PolynomialSchemesAndGrey)
{
    struct Case
    {
        S scheme;
        double t;
        double r, g, b;
    };
    const double half = 0.5;
    const Case cases[] = {
        {S::plasma, 0, 0.05, 0.03, 0.529},
        {S::plasma, 1, 1.0, 1.0, 0.0},
        {S::plasma, half, 0.05 + 0.917 * half - 0.967 * half * half + half * half * half,
            0.03 + 0.165 * half + 0.805 * half * half, 0.529 + 0.471 * half - half * half},
        {S::inferno, 0, 0.001, 0, 0.014},
        {S::inferno, half, 0.001 + 0.865 * half - 0.866 * half * half + half * half * half,
            0.123 * half + 0.877 * half * half, 0.014 + 1.408 * half - 2.422 * half * half + half * half * half},
        {S::turbo, 0, 0.136, 0.232, 0.756},
        {S::turbo, 1, 1.0, 0.9999999999999999, 0.0},
        {S::coolWarm, 0, 0.23, 0.299, 0.754},
        // Clamped: green 0 and blue 0 rather than negative.
        {S::coolWarm, 1, 1.0, 0.0, 0.0},
        {S::grayscale, 0, 0, 0, 0},
        {S::grayscale, 0.25, 0.25, 0.25, 0.25},
        {S::grayscale, 1, 1, 1, 1},
    };
    for (const Case &c : cases)
        EXPECT_TRUE(rgbNear(heatMapColor(c.scheme, c.t), c.r, c.g, c.b)) << storedText(c.scheme).toStdString() << c.t;

    // The turbo green at 1 is just below 1 in double arithmetic, not rounded up.
    EXPECT_LT(heatMapColor(S::turbo, 1).g, 1.0);
    EXPECT_EQ(heatMapColor(S::turbo, 1).g, (1.767 + 0.232) - 0.999);
}

TEST(HeatMapColorScheme, InterpolationClampsAndSurvivesOddTables)
{
    const ColorStop two[] = {{0, 0, 0, 0}, {1, 1, 0.5, 0.25}};
    EXPECT_TRUE(rgbNear(interpolatedColor(two, 2), 1, 0.5, 0.25));
    EXPECT_TRUE(rgbNear(interpolatedColor(two, -1), 0, 0, 0));
    EXPECT_TRUE(rgbNear(interpolatedColor(two, std::numeric_limits<double>::quiet_NaN()), 0, 0, 0));
    EXPECT_TRUE(rgbNear(interpolatedColor(two, 0.5), 0.5, 0.25, 0.125));

    // The accent colour for no stops.
    const CodableColor accent = interpolatedColor({}, 0.5);
    EXPECT_EQ(accent.a, 1.0);
    EXPECT_EQ(accent, interpolatedColor({}, 0.9));

    // Two stops at one position: no division by zero.
    const ColorStop repeated[] = {{0, 0, 0, 0}, {0.5, 0.2, 0.2, 0.2}, {0.5, 0.8, 0.8, 0.8}, {1, 1, 1, 1}};
    const CodableColor atRepeat = interpolatedColor(repeated, 0.5);
    EXPECT_TRUE(std::isfinite(atRepeat.r));
    EXPECT_TRUE(rgbNear(atRepeat, 0.2, 0.2, 0.2)) << "the first bracketing pair ends at the repeated stop";
    EXPECT_TRUE(rgbNear(interpolatedColor(repeated, 0.75), 0.9, 0.9, 0.9));

    // Stops that no pair brackets t in: the last stop.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const ColorStop broken[] = {{0, 0, 0, 0}, {nan, 1, 1, 1}, {1, 0.5, 0.5, 0.5}};
    EXPECT_TRUE(rgbNear(interpolatedColor(broken, 0.4), 0.5, 0.5, 0.5));
}

TEST(HeatMapColorScheme, GradientStops)
{
    struct Case
    {
        int sampleCount;
        bool highValueFirst;
        QList<double> expected;
    };
    const Case cases[] = {
        {0, false, {0, 1}},
        {-3, true, {1, 0}},
        {1, false, {0, 1}},
        {2, false, {0, 0.5, 1}},
        {4, false, {0, 0.25, 0.5, 0.75, 1}},
        {4, true, {1, 0.75, 0.5, 0.25, 0}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(normalizedGradientStops(c.sampleCount, c.highValueFirst), c.expected) << c.sampleCount;

    const QList<double> many = normalizedGradientStops(7, false);
    EXPECT_EQ(many.size(), 8);
    EXPECT_EQ(many.first(), 0.0);
    EXPECT_EQ(many.last(), 1.0);
}
