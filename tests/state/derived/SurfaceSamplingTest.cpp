// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "DerivedTestSupport.h"

#include <numbers>

using namespace korvane;
using namespace korvane::test;
using state::AppState;

namespace {

model::HeatMapGaussian2DFitResult gaussian(double sigmaX = 2.0, double sigmaY = 0.5, double theta = 0.0)
{
    model::HeatMapGaussian2DFitResult result;
    result.amplitude = 3.0;
    result.x0 = 1.0;
    result.y0 = -1.0;
    result.sigmaX = sigmaX;
    result.sigmaY = sigmaY;
    result.theta = theta;
    result.offset = 0.25;
    return result;
}

model::HeatMapGaussianMixture2DFitResult::Component component(const model::HeatMapGaussian2DFitResult &single)
{
    model::HeatMapGaussianMixture2DFitResult::Component made;
    made.amplitude = single.amplitude;
    made.x0 = single.x0;
    made.y0 = single.y0;
    made.sigmaX = single.sigmaX;
    made.sigmaY = single.sigmaY;
    made.theta = single.theta;
    return made;
}

model::Variable ranged(double min, double max)
{
    return variableWithData("v", {max, min});
}

} // namespace

TEST(SurfaceSamplingTest, ASingleGaussianIsEvaluatedInItsRotatedFrame)
{
    const double peak = 0.25 + 3.0 * std::exp(-0.5);
    struct Case
    {
        double theta;
        double x;
        double y;
        double z;
    };
    // One width along the rotated x axis from the centre, whichever way that axis points.
    const Case cases[] = {
        {0.0, 3.0, -1.0, peak},
        {std::numbers::pi / 2, 1.0, 1.0, peak},
        {0.0, 1.0, -0.5, peak},
        {std::numbers::pi / 2, 0.5, -1.0, peak},
        {0.0, 1.0, -1.0, 3.25},
    };
    for (const Case &c : cases) {
        const QList<double> z = AppState::evaluateGaussian2D(gaussian(2.0, 0.5, c.theta), {c.x}, {c.y});
        ASSERT_EQ(z.size(), 1);
        EXPECT_TRUE(near(z[0], c.z, 1e-12)) << "theta " << c.theta << " at " << c.x << ", " << c.y;
    }
}

TEST(SurfaceSamplingTest, GaussianPointsPairUpToTheShorterListAndFailOneByOne)
{
    EXPECT_EQ(AppState::evaluateGaussian2D(gaussian(), {1, 2, 3, 4, 5}, {1, 2, 3}).size(), 3);
    EXPECT_TRUE(AppState::evaluateGaussian2D(gaussian(), {}, {1.0}).isEmpty());

    const QList<double> z = AppState::evaluateGaussian2D(gaussian(), {1.0, NaN, 1.0, Inf}, {-1.0, -1.0, -Inf, 0.0});
    EXPECT_TRUE(sameValues(z, {3.25, NaN, NaN, NaN}));

    // A zero width makes every point NaN, as does a value too large for a double.
    EXPECT_TRUE(sameValues(AppState::evaluateGaussian2D(gaussian(0.0), {1.0, 2.0}, {-1.0, 0.0}), {NaN, NaN}));
    model::HeatMapGaussian2DFitResult huge = gaussian();
    huge.amplitude = 1e308;
    huge.offset = 1e308;
    EXPECT_TRUE(sameValues(AppState::evaluateGaussian2D(huge, {1.0}, {-1.0}), {NaN}));
}

TEST(SurfaceSamplingTest, AMixtureAddsItsComponentsToTheOffset)
{
    const model::HeatMapGaussian2DFitResult first = gaussian(2.0, 0.5, 0.3);
    model::HeatMapGaussian2DFitResult second = gaussian(1.0, 1.5, -1.1);
    second.x0 = 4.0;
    model::HeatMapGaussianMixture2DFitResult mixture;
    mixture.offset = 0.25;
    mixture.components = {component(first), component(second)};
    const QList<double> x {0.0, 2.0, 4.5};
    const QList<double> y {-1.0, 0.5, -2.0};

    const QList<double> z = AppState::evaluateGaussianMixture2D(mixture, x, y);
    const QList<double> one = AppState::evaluateGaussian2D(first, x, y);
    const QList<double> two = AppState::evaluateGaussian2D(second, x, y);
    ASSERT_EQ(z.size(), 3);
    for (int index = 0; index < 3; ++index)
        EXPECT_TRUE(near(z[index], one[index] + two[index] - 0.25, 1e-12));

    // One component with a zero width spoils every point.
    mixture.components[1].sigmaY = 0.0;
    EXPECT_TRUE(sameValues(AppState::evaluateGaussianMixture2D(mixture, x, y), {NaN, NaN, NaN}));

    // Without components every point is the offset, even one that is not finite.
    mixture.components.clear();
    EXPECT_TRUE(sameValues(AppState::evaluateGaussianMixture2D(mixture, {NaN, 1.0}, {0.0, 2.0, 3.0}), {0.25, 0.25}));
}

TEST(SurfaceSamplingTest, TheGridCountsFollowTheBinsOrTheHeldFallback)
{
    struct Case
    {
        std::optional<qint64> binsX;
        std::optional<qint64> binsY;
        qint64 fallback;
        qint64 nx;
        qint64 ny;
    };
    const Case cases[] = {
        {std::nullopt, std::nullopt, 10, 32, 32},
        {std::nullopt, std::nullopt, 500, 200, 200},
        {std::nullopt, std::nullopt, 300, 200, 200},
        {std::nullopt, std::nullopt, 64, 64, 64},
        {600, 5, 256, 400, 8},
        {0, 3, 10, 8, 8},
        {500, std::nullopt, 100, 400, 100},
        {1000, 400, 10, 400, 400},
    };
    for (const Case &c : cases) {
        const state::SurfaceGridAxes grid
            = AppState::surfaceGridAxes(ranged(0, 1), ranged(0, 1), c.binsX, c.binsY, c.fallback);
        EXPECT_EQ(grid.nx, c.nx) << "fallback " << c.fallback;
        EXPECT_EQ(grid.ny, c.ny) << "fallback " << c.fallback;
        EXPECT_EQ(grid.x.size(), c.nx * c.ny);
        EXPECT_EQ(grid.y.size(), c.nx * c.ny);
    }
}

TEST(SurfaceSamplingTest, TheGridRunsRowByRowOverCellCentres)
{
    const state::SurfaceGridAxes grid = AppState::surfaceGridAxes(ranged(2.0, 2.0), ranged(-1.0, 3.0), 8, 10, 0);

    EXPECT_EQ(grid.xMin, 2.0);
    EXPECT_EQ(grid.xMax, 3.0);
    EXPECT_EQ(grid.yMin, -1.0);
    EXPECT_EQ(grid.yMax, 3.0);
    // The first row holds the lowest y; x varies fastest.
    for (qint64 column = 0; column < 8; ++column) {
        EXPECT_TRUE(near(grid.x[column], 2.0 + (double(column) + 0.5) / 8.0));
        EXPECT_TRUE(near(grid.y[column], -1.0 + 0.5 * 4.0 / 10.0));
    }
    EXPECT_TRUE(near(grid.y.last(), 3.0 - 0.5 * 4.0 / 10.0));
    // Every x value appears once per row, every y value once per column.
    EXPECT_EQ(grid.x.count(grid.x[3]), 10);
    EXPECT_EQ(grid.y.count(grid.y[25]), 8);
    EXPECT_GT(*std::min_element(grid.x.cbegin(), grid.x.cend()), 2.0);
    EXPECT_LT(*std::max_element(grid.x.cbegin(), grid.x.cend()), 3.0);
}

TEST(SurfaceSamplingTest, ARangeThatIsNotFiniteGivesNoGrid)
{
    const model::Variable missing = variableWithData("missing", {NaN, NaN});
    const model::Variable infinite = variableWithData("infinite", {1.0, Inf});
    for (const auto &[x, y] : {std::pair(missing, ranged(0, 1)), std::pair(ranged(0, 1), infinite)}) {
        const state::SurfaceGridAxes grid = AppState::surfaceGridAxes(x, y, 10, 10, 64);
        EXPECT_TRUE(grid.x.isEmpty());
        EXPECT_TRUE(grid.y.isEmpty());
        EXPECT_FALSE(grid.xMin || grid.xMax || grid.yMin || grid.yMax);
        EXPECT_EQ(grid.nx, 0);
        EXPECT_EQ(grid.ny, 0);
    }
}

TEST(SurfaceSamplingTest, SurfaceNamesJoinTheTrimmedLabelWithTheShortId)
{
    const QUuid id(QStringLiteral("{3F2A9C0D-1111-2222-3333-444455556666}"));
    struct Case
    {
        const char *label;
        const char *fallback;
        const char *base;
    };
    const Case cases[] = {
        {"  peak fit ", "2D Gaussian Surface Fit", "peak_fit"},
        {" \n ", " 2D Density Fit\n", "2D_Density_Fit"},
        {"a\tb", "fallback", "a\tb"},
        {"  ", " ", ""},
    };
    for (const Case &c : cases) {
        const QString base = QString::fromUtf8(c.base);
        const state::XYZVariableNames names
            = AppState::surfaceVariableNames(QString::fromUtf8(c.label), QString::fromUtf8(c.fallback), id);
        EXPECT_EQ(names.x, QStringLiteral("surface_fit_x_") + base + QStringLiteral("_3f2a9c0d"));
        EXPECT_EQ(names.y, QStringLiteral("surface_fit_y_") + base + QStringLiteral("_3f2a9c0d"));
        EXPECT_EQ(names.z, QStringLiteral("surface_fit_z_") + base + QStringLiteral("_3f2a9c0d"));
        EXPECT_EQ(AppState::surfaceFunctionName(QString::fromUtf8(c.label), QString::fromUtf8(c.fallback), id),
            QStringLiteral("surface_function_") + base + QStringLiteral("_3f2a9c0d"));
    }
}
