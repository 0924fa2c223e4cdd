// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/charts/ChartPalette.h"

#include "ChartsTestSupport.h"

using namespace korvane::model;
using namespace korvane::test;

namespace {

using P = ChartPalette;

QList<CodableColor> opaque(std::initializer_list<std::array<double, 3>> rgb)
{
    QList<CodableColor> colors;
    for (const auto &c : rgb)
        colors.push_back({c[0], c[1], c[2], 1.0});
    return colors;
}

const QList<CodableColor> okabeIto = opaque({{0.0, 0.45, 0.7}, {0.9, 0.62, 0.0}, {0.0, 0.62, 0.45}, {0.84, 0.37, 0.0},
    {0.8, 0.47, 0.65}, {0.34, 0.71, 0.91}, {0.94, 0.89, 0.26}, {0.0, 0.0, 0.0}});

} // namespace

TEST(ChartPalette, TextsTitlesAndOrder)
{
    EXPECT_TRUE(
        storedCasesAre<P>({{P::modern, "modern", "Modern"}, {P::scientificMuted, "scientificMuted", "Scientific"},
            {P::pastel, "pastel", "Pastel"}, {P::vivid, "vivid", "Vivid"}, {P::grayscale, "grayscale", "Grayscale"},
            {P::colorblindSafe, "colorblindSafe", "Colorblind Safe"}, {P::okabeIto, "okabeIto", "Okabe-Ito"},
            {P::paulTolBright, "paulTolBright", "Paul Tol Bright"}, {P::paulTolMuted, "paulTolMuted", "Paul Tol Muted"},
            {P::paulTolVibrant, "paulTolVibrant", "Paul Tol Vibrant"},
            {P::tableauColorBlind10, "tableauColorBlind10", "Tableau Color Blind 10"}}));
    // A title is not a stored text.
    EXPECT_FALSE(enumFromStoredText<P>(QStringLiteral("Scientific")));
    EXPECT_TRUE(failsToRead<P>(json(R"("Scientific")")));
    EXPECT_TRUE(failsToRead<P>(json(R"("Modern")")));
}

TEST(ChartPalette, EachPaletteGivesItsListInOrder)
{
    struct Case
    {
        P palette;
        QList<CodableColor> colors;
    };
    const Case cases[] = {
        {P::modern,
            opaque({{0.259, 0.412, 0.816}, {0.937, 0.694, 0.094}, {1.0, 0.447, 0.361}, {0.424, 0.773, 0.69},
                {0.235, 0.663, 0.318}, {1.0, 0.541, 0.718}, {0.643, 0.388, 0.949}, {0.592, 0.733, 0.961},
                {0.612, 0.42, 0.306}, {0.58, 0.596, 0.627}})},
        {P::scientificMuted,
            opaque({{0.22, 0.44, 0.67}, {0.82, 0.41, 0.33}, {0.3, 0.62, 0.46}, {0.74, 0.63, 0.28}, {0.48, 0.42, 0.71},
                {0.35, 0.6, 0.69}})},
        {P::pastel,
            opaque({{1.0, 0.55, 0.72}, {0.42, 0.82, 0.68}, {0.48, 0.68, 0.92}, {0.96, 0.67, 0.38}, {0.7, 0.56, 0.88},
                {0.35, 0.72, 0.75}})},
        {P::vivid,
            opaque({{0.95, 0.1, 0.12}, {0.1, 0.35, 0.95}, {0.96, 0.48, 0.08}, {0.1, 0.65, 0.32}, {0.5, 0.2, 0.82},
                {0.92, 0.18, 0.58}})},
        {P::grayscale,
            opaque({{0.15, 0.15, 0.15}, {0.55, 0.55, 0.55}, {0.32, 0.32, 0.32}, {0.62, 0.62, 0.62}, {0.75, 0.75, 0.75},
                {0.88, 0.88, 0.88}})},
        {P::colorblindSafe, okabeIto},
        {P::okabeIto, okabeIto},
        {P::paulTolBright,
            opaque({{0.27, 0.51, 0.71}, {0.87, 0.37, 0.0}, {0.0, 0.62, 0.45}, {0.8, 0.47, 0.65}, {0.95, 0.9, 0.25},
                {0.33, 0.71, 0.91}, {0.7, 0.7, 0.7}})},
        {P::paulTolMuted,
            opaque({{0.2, 0.4, 0.55}, {0.65, 0.47, 0.17}, {0.4, 0.6, 0.2}, {0.52, 0.43, 0.64}, {0.61, 0.67, 0.22},
                {0.43, 0.6, 0.78}})},
        {P::paulTolVibrant,
            opaque({{0.0, 0.47, 0.7}, {0.8, 0.37, 0.0}, {0.0, 0.62, 0.45}, {0.84, 0.15, 0.16}, {0.58, 0.4, 0.74},
                {0.95, 0.9, 0.25}, {0.27, 0.71, 0.91}})},
        {P::tableauColorBlind10,
            opaque({{0.0, 0.42, 0.64}, {1.0, 0.5, 0.05}, {0.17, 0.63, 0.17}, {0.84, 0.15, 0.16}, {0.58, 0.4, 0.74},
                {0.55, 0.34, 0.29}, {0.89, 0.47, 0.76}, {0.5, 0.5, 0.5}, {0.74, 0.74, 0.13}, {0.09, 0.75, 0.81}})},
    };
    for (const Case &c : cases) {
        const int n = static_cast<int>(c.colors.size());
        SCOPED_TRACE(storedText(c.palette).toStdString());
        EXPECT_EQ(distributionColors(c.palette, n), c.colors);
        EXPECT_EQ(distributionColors(c.palette, 2), c.colors.mid(0, 2));
        EXPECT_TRUE(distributionColors(c.palette, 0).isEmpty());
        EXPECT_TRUE(distributionColors(c.palette, -3).isEmpty());
        // Past its end a palette repeats from its first colour, unchanged.
        const QList<CodableColor> longer = distributionColors(c.palette, 2 * n + 1);
        EXPECT_EQ(longer.mid(0, n), c.colors);
        EXPECT_EQ(longer.mid(n, n), c.colors);
        EXPECT_EQ(longer.last(), c.colors.first());
    }
    EXPECT_EQ(distributionColors(P::modern, 12)[10], distributionColors(P::modern, 1)[0]);
    EXPECT_EQ(distributionColors(P::grayscale, 7).last(), (CodableColor {0.15, 0.15, 0.15, 1}));
    EXPECT_EQ(distributionColors(P::okabeIto, 8)[7], (CodableColor {0, 0, 0, 1}));
}
