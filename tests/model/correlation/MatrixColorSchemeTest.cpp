// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
// Scheme colours, names, the colourbar gradient, tile rules and coefficient texts.
#include "model/correlation/MatrixColorScheme.h"

#include "common/LocaleTestSupport.h"
#include "model/text/FigureNumeralFormat.h"

#include <gtest/gtest.h>

#include <limits>

namespace korvane::model {
namespace {

// The tables run under the German region: only the locale passed in may shape a text.
class MatrixColorSchemeTest : public ::testing::Test
{
private:
    test::GermanDefaultLocale m_region;
};

void expectColor(const MatrixColorComponents &actual, const MatrixColorComponents &expected, double tolerance,
    const std::string &what)
{
    EXPECT_NEAR(actual.r, expected.r, tolerance) << what;
    EXPECT_NEAR(actual.g, expected.g, tolerance) << what;
    EXPECT_NEAR(actual.b, expected.b, tolerance) << what;
}

TEST_F(MatrixColorSchemeTest, ColoursOfCoefficients)
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double infinity = std::numeric_limits<double>::infinity();
    using M = MatrixColorScheme;
    const struct
    {
        M scheme;
        double r;
        bool dark;
        MatrixColorComponents color;
        double tolerance;
    } cases[] = {
        {M::balanced, 0.25, false, {0.915, 0.7225, 0.6775}, 1e-12},
        {M::balanced, 0.25, true, {0.40, 0.2625, 0.2475}, 1e-12},
        {M::balanced, -0.75, false, {0.315, 0.50, 0.79}, 1e-12},
        {M::balanced, 0, false, {0.91, 0.905, 0.895}, 1e-12},
        {M::balanced, 0, true, {0.22, 0.225, 0.235}, 1e-12},
        {M::balanced, 1.7, false, {0.72, 0.20, 0.16}, 1e-12},
        {M::balanced, infinity, false, {0.91, 0.905, 0.895}, 1e-12},
        {M::balanced, nan, true, {0.22, 0.225, 0.235}, 1e-12},
        {M::coolWarm, 0, false, {0.94, 0.50, 0.41}, 1e-12},
        {M::coolWarm, 1, true, {0.94, 0.68, 0.52}, 1e-12},
        {M::coolWarm, -1, false, {0.40, 0.45, 0.90}, 1e-12},
        {M::viridis, -1, false, {0.267, 0.004, 0.329}, 1e-12},
        {M::viridis, 1, true, {0.993, 0.906, 0.144}, 1e-12},
        {M::viridis, 0, false, {0.1998, 0.5677, 0.5132}, 1e-4},
        {M::magma, -1, false, {0.001, 0.0, 0.014}, 1e-12},
        {M::plasma, 1, false, {0.940, 0.975, 0.131}, 1e-12},
        {M::inferno, -infinity, false, {0.341 + (0.822 - 0.341) * (0.15 / 0.35), 0.061 + (0.270 - 0.061) * (0.15 / 0.35),
                                           0.429 + (0.235 - 0.429) * (0.15 / 0.35)},
            1e-12},
    };
    for (const auto &c : cases)
        expectColor(colorComponents(c.scheme, c.r, c.dark), c.color, c.tolerance,
            storedText(c.scheme).toStdString() + " " + std::to_string(c.r));
}

TEST_F(MatrixColorSchemeTest, NamesAndGradient)
{
    using M = MatrixColorScheme;
    const struct
    {
        M scheme;
        const char *displayName;
    } names[] = {{M::balanced, "Balanced"}, {M::coolWarm, "Cool-Warm"}, {M::viridis, "Viridis"}, {M::magma, "Magma"},
        {M::plasma, "Plasma"}, {M::inferno, "Inferno"}};
    for (const auto &n : names)
        EXPECT_EQ(matrixColorSchemeDisplayName(n.scheme), QString::fromUtf8(n.displayName));

    const struct
    {
        const char *wording;
        std::optional<M> scheme;
    } wordings[] = {{"Inferno", M::inferno}, {"inferno", M::inferno}, {"Cool-Warm", M::coolWarm},
        {"cool warm", M::coolWarm}, {"COOL_WARM", M::coolWarm}, {"coolwarm", M::coolWarm}, {"", std::nullopt},
        {" - ", std::nullopt}, {"rainbow", std::nullopt}};
    for (const auto &w : wordings)
        EXPECT_EQ(matrixColorSchemeNamed(QString::fromUtf8(w.wording)), w.scheme) << w.wording;
    EXPECT_EQ(enumFromStoredText<M>(QStringLiteral("inferno")), M::inferno);
    EXPECT_EQ(enumFromStoredText<M>(QStringLiteral("Inferno")), std::nullopt);

    for (const bool dark : {false, true}) {
        const QList<MatrixColorComponents> gradient = legendGradientColors(M::balanced, dark);
        ASSERT_EQ(gradient.size(), 17);
        expectColor(gradient[0], colorComponents(M::balanced, 1, dark), 0, "first");
        expectColor(gradient[8], colorComponents(M::balanced, 0, dark), 0, "ninth");
        expectColor(gradient[16], colorComponents(M::balanced, -1, dark), 0, "last");
    }
    expectColor(legendGradientColors(M::viridis, false)[2], colorComponents(M::viridis, 0.75, false), 0, "r = 0.75");
}

TEST_F(MatrixColorSchemeTest, TileRules)
{
    EXPECT_DOUBLE_EQ(CorrelogramTileStyle::relativeLuminance({1, 1, 1}), 1.0);
    EXPECT_NEAR(CorrelogramTileStyle::relativeLuminance({0.72, 0.20, 0.16}), 0.127, 5e-4);
    EXPECT_DOUBLE_EQ(CorrelogramTileStyle::relativeLuminance({0.04, 0, 0}), 0.2126 * 0.04 / 12.92);

    const struct
    {
        double r, threshold, opacity;
    } opacities[] = {{0.5, 0.5, 1.0}, {-0.5, 0.5, 1.0}, {0.49, 0.5, 0.58}, {0.99, 1.4, 0.58}, {1, 1.4, 1.0},
        {-1.2, 1.4, 1.0}, {0, -0.2, 1.0}, {-0.01, -0.2, 1.0}, {std::numeric_limits<double>::quiet_NaN(), 0, 0.58}};
    for (const auto &o : opacities)
        EXPECT_EQ(CorrelogramTileStyle::tileOpacity(o.r, o.threshold), o.opacity) << o.r << " at " << o.threshold;

    EXPECT_DOUBLE_EQ(CorrelogramTileStyle::cornerRadius(20), 2.0);
    EXPECT_DOUBLE_EQ(CorrelogramTileStyle::cornerRadius(40), 3.2);
    EXPECT_DOUBLE_EQ(CorrelogramTileStyle::cornerRadius(80), 4.0);
}

TEST_F(MatrixColorSchemeTest, ValueTexts)
{
    const struct
    {
        double value;
        const char *text;
    } cases[] = {{0.456, "0.46"}, {-0.456, "-0.46"}, {1, "1.00"}, {-0.004, "0.00"}, {-0.125, "-0.13"}, {0.125, "0.13"},
        {-1, "-1.00"}, {0, "0.00"}};
    for (const auto &c : cases)
        EXPECT_EQ(CorrelationValueFormat::text(c.value, 2, FigureNumeralFormat::scientificLocale()), QString::fromUtf8(c.text)) << c.value;
    // A region passed in explicitly does shape the text.
    EXPECT_EQ(CorrelationValueFormat::text(-0.456, 2, QLocale(QLocale::German, QLocale::Germany)),
        QStringLiteral("-0,46"));
    EXPECT_EQ(CorrelationValueFormat::text(0.5, 0, FigureNumeralFormat::scientificLocale()), QStringLiteral("1"));
}

} // namespace
} // namespace korvane::model
