// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/heatmap/HeatMapFitSurfaceImages.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace korvane::model;

namespace {

/// The scheme's colour at @p t as the builders write it, scaled by @p factor.
std::array<std::uint8_t, 4> surfaceBytes(HeatMapColorScheme scheme, double t, double factor, std::uint8_t alpha)
{
    const CodableColor c = heatMapColor(scheme, t);
    const auto byte = [&](double v) { return std::uint8_t(std::clamp(std::trunc(factor * v * 255.0), 0.0, 255.0)); };
    return {byte(c.r), byte(c.g), byte(c.b), alpha};
}

HeatMapGaussian2DFitResult peakAt(double x0, double y0)
{
    HeatMapGaussian2DFitResult made;
    made.amplitude = 5;
    made.x0 = x0;
    made.y0 = y0;
    made.sigmaX = made.sigmaY = 1;
    return made;
}

HeatMapData unitSquareGrid()
{
    HeatMapData grid;
    grid.xMax = grid.yMax = 10;
    grid.zMin = 0;
    grid.zMax = 5;
    return grid;
}

} // namespace

TEST(HeatMapFitSurfaceImagesTest, ZGridRowsComeAsTheyAreWithHolesTransparent)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const auto image = HeatMapFitSurfaceImages::renderSurfaceImageFromZGrid(
        {1, 2, 3, nan, 5, 6}, 3, 2, HeatMapColorScheme::viridis, 1);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 3);
    EXPECT_EQ(image->height, 2);
    EXPECT_EQ(image->pixel(0, 0), surfaceBytes(HeatMapColorScheme::viridis, 0.0, 1, 255));
    EXPECT_EQ(image->pixel(2, 0), surfaceBytes(HeatMapColorScheme::viridis, 0.4, 1, 255));
    EXPECT_EQ(image->pixel(0, 1), (std::array<std::uint8_t, 4> {0, 0, 0, 0}));
    EXPECT_EQ(image->pixel(2, 1), surfaceBytes(HeatMapColorScheme::viridis, 1.0, 1, 255));

    // A fraction premultiplies the colour; above 1 counts as 1.
    const auto half
        = HeatMapFitSurfaceImages::renderSurfaceImageFromZGrid({1, 2, 3, 4}, 2, 2, HeatMapColorScheme::viridis, 0.5);
    ASSERT_TRUE(half);
    EXPECT_EQ(half->pixel(0, 0), surfaceBytes(HeatMapColorScheme::viridis, 0.0, 0.5, 127));
    EXPECT_EQ(HeatMapFitSurfaceImages::renderSurfaceImageFromZGrid({1, 2, 3, 4}, 2, 2, HeatMapColorScheme::viridis, 3),
        HeatMapFitSurfaceImages::renderSurfaceImageFromZGrid({1, 2, 3, 4}, 2, 2, HeatMapColorScheme::viridis, 1));

    struct Case
    {
        const char *name;
        QList<double> z;
        int nx;
        int ny;
        double opacity;
    };
    for (const Case &c : QList<Case> {{"flat", {2, 2, 2, 2}, 2, 2, 1}, {"one finite", {2, nan, nan, nan}, 2, 2, 1},
             {"count", {1, 2, 3}, 2, 2, 1}, {"too narrow", {1, 2}, 1, 2, 1}, {"opacity 0", {1, 2, 3, 4}, 2, 2, 0}}) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(
            HeatMapFitSurfaceImages::renderSurfaceImageFromZGrid(c.z, c.nx, c.ny, HeatMapColorScheme::viridis, c.opacity));
    }
}

TEST(HeatMapFitSurfaceImagesTest, ACustomSurfaceIsTurnedSoItsLargestYIsOnTopAndOpacityIsASwitch)
{
    HeatMapCustomFitCard fit;
    fit.surfaceColorScheme = QStringLiteral("no such scheme");
    fit.surfaceOpacity = 0.3;
    // Rows from the smallest y up, as the engine evaluates them.
    const auto image = HeatMapFitSurfaceImages::customFitImage(fit, {0, 1, 2, 3}, 2);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->pixel(0, 0), surfaceBytes(HeatMapColorScheme::viridis, 2.0 / 3.0, 1, 255));
    EXPECT_EQ(image->pixel(1, 1), surfaceBytes(HeatMapColorScheme::viridis, 1.0 / 3.0, 1, 255));
    fit.surfaceOpacity = 0;
    EXPECT_FALSE(HeatMapFitSurfaceImages::customFitImage(fit, {0, 1, 2, 3}, 2));

    EXPECT_EQ(HeatMapFitSurfaceImages::finiteRange({3, std::nan(""), -1, INFINITY}), (HeatMapColorbarRange {-1, 3}));
    EXPECT_FALSE(HeatMapFitSurfaceImages::finiteRange({4, 4}));
}

TEST(HeatMapFitSurfaceImagesTest, AGaussianFitImageIsOpaqueWithTheLargestYOnTop)
{
    HeatMapFitCard fit;
    fit.surfaceColorScheme = QStringLiteral("unknown");
    fit.surfaceOpacity = 0.3;
    fit.contourGridResolution = 10;
    // The peak sits at the top-left corner of the grid.
    const auto image = HeatMapFitSurfaceImages::gaussianFitImage(fit, peakAt(0, 10), std::nullopt, unitSquareGrid());
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 128);
    EXPECT_EQ(image->height, 128);
    EXPECT_EQ(image->pixel(0, 0), surfaceBytes(HeatMapColorScheme::turbo, 1.0, 1, 255));
    EXPECT_EQ(image->pixel(127, 127), surfaceBytes(HeatMapColorScheme::turbo, 0.0, 1, 255));

    // The single result wins over a mixture of the same card.
    HeatMapGaussianMixture2DFitResult mixture;
    mixture.components = {{}};
    mixture.components[0].amplitude = 1;
    mixture.components[0].sigmaX = mixture.components[0].sigmaY = 3;
    EXPECT_EQ(HeatMapFitSurfaceImages::gaussianFitImage(fit, peakAt(0, 10), mixture, unitSquareGrid()), image);

    fit.surfaceOpacity = 0;
    EXPECT_FALSE(HeatMapFitSurfaceImages::gaussianFitImage(fit, peakAt(0, 10), std::nullopt, unitSquareGrid()));

    // A surface without finite values is coloured over the grid's range instead of giving none.
    fit.surfaceOpacity = 1;
    HeatMapGaussian2DFitResult broken = peakAt(0, 10);
    broken.amplitude = std::nan("");
    EXPECT_TRUE(HeatMapFitSurfaceImages::gaussianFitImage(fit, broken, std::nullopt, unitSquareGrid()));
}

TEST(HeatMapFitSurfaceImagesTest, MixtureImagesPremultiplyTheirOpacityAndRefuseDegenerateInput)
{
    HeatMapGaussianMixture2DFitResult mixture;
    mixture.components = {{}, {}};
    for (auto &c : mixture.components)
        c.sigmaX = c.sigmaY = 1;
    mixture.components[0].amplitude = 4; // at the origin, the bottom left
    mixture.components[1].amplitude = 2;
    mixture.components[1].x0 = 10;
    mixture.components[1].y0 = 10;
    const auto image = HeatMapFitSurfaceImages::renderGaussianMixtureSurfaceImage(
        mixture, HeatMapColorScheme::magma, 0, 4, 0.5, 0, 10, 0, 10, 4);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 8); // below the smallest size
    EXPECT_EQ(image->pixel(0, 7), surfaceBytes(HeatMapColorScheme::magma, 1.0, 0.5, 127));
    EXPECT_EQ(image->pixel(7, 0)[3], 127);

    const auto none = [&](HeatMapGaussianMixture2DFitResult m, double zMax, double opacity, double xMax) {
        return !HeatMapFitSurfaceImages::renderGaussianMixtureSurfaceImage(
            m, HeatMapColorScheme::magma, 0, zMax, opacity, 0, xMax, 0, 10, 64);
    };
    EXPECT_TRUE(none(mixture, 0, 1, 10));
    EXPECT_TRUE(none(mixture, INFINITY, 1, 10));
    EXPECT_TRUE(none(mixture, 4, 0, 10));
    EXPECT_TRUE(none(mixture, 4, 1, 0));
    EXPECT_TRUE(none(HeatMapGaussianMixture2DFitResult {}, 4, 1, 10));
}
