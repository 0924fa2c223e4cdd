// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/plot3d/Plot3DSurfaceSampler.h"
#include "model/plot3d/Plot3DCard.h"
#include "model/plot3d/Plot3DSurfaceOverlayPointResolver.h"
#include "model/plot3d/Plot3DSurfaceResolutionPolicy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace korvane::model;

namespace {

constexpr double samplerNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double samplerInfinity = std::numeric_limits<double>::infinity();

/// A 3 x 2 grid: X 0, 1, 2 and Y 10, 20; the node at column 2, row 1 has no height.
Plot3DSurfaceSampler handMadeSampler()
{
    Plot3DSurfaceSampler sampler;
    sampler.xCoordinates = {0, 1, 2};
    sampler.yCoordinates = {10, 20};
    sampler.values = {0, 10, 20, 100, 110, samplerNaN};
    sampler.columnCount = sampler.gridColumns = 3;
    sampler.rowCount = sampler.gridRows = 2;
    return sampler;
}

Plot3DSurfaceSamplingConfiguration fixedGrid(qint64 binsX, qint64 binsY)
{
    Plot3DSurfaceSamplingConfiguration configuration;
    configuration.autoSurfaceResolution = false;
    configuration.binsX = binsX;
    configuration.binsY = binsY;
    return configuration;
}

} // namespace

TEST(Plot3DSurfaceResolutionPolicy, AutomaticResolution)
{
    struct ResolutionCase
    {
        qint64 points;
        double aspect;
        Plot3DSurfaceResolution expected;
    };
    const ResolutionCase cases[] = {
        {10'000, 1, {40, 40}},
        // The divisor changes from 4 to 8 at 10,000 points, so the grid shrinks there.
        {9'999, 1, {50, 50}},
        {100'000, 1, {90, 90}},
        {100'000, 4, {180, 50}},
        {400'000, 0.25, {90, 240}},
        {1'000'000, 1, {240, 240}},
        {0, 1, {40, 40}},
        {-5, 1, {40, 40}},
        {50'000, samplerNaN, {80, 80}},
        {50'000, 0, {80, 80}},
        {50'000, -2, {80, 80}},
        {50'000, samplerInfinity, {80, 80}},
    };
    for (const ResolutionCase &c : cases) {
        EXPECT_EQ(Plot3DSurfaceResolutionPolicy::automaticResolution(c.points, c.aspect), c.expected)
            << c.points << " points, aspect " << c.aspect;
    }
}

TEST(Plot3DSurfaceResolutionPolicy, AspectRatioOfTheFiniteTriples)
{
    struct AspectCase
    {
        Plot3DFiniteTripleStatistics statistics;
        double expected;
    };
    const AspectCase cases[] = {
        {{5, 0, 100, 0, 50, 0, 1}, 2},
        // Data inside about the unit square keep a square grid.
        {{5, -1, 1, -0.5, 0.5, 0, 1}, 1},
        {{5, 0, 10, 3, 3, 0, 1}, 1},
        {{5, 4, 4, 0, 10, 0, 1}, 1},
        {{0, samplerNaN, samplerNaN, samplerNaN, samplerNaN, samplerNaN, samplerNaN}, 1},
        {{5, -std::numeric_limits<double>::max(), std::numeric_limits<double>::max(), 0, 10, 0, 1}, 1},
    };
    for (const AspectCase &c : cases)
        EXPECT_EQ(c.statistics.aspectRatio(), c.expected) << c.statistics.xMin << " " << c.statistics.xMax;
}

TEST(Plot3DSurfaceSampler, HeightLookup)
{
    const Plot3DSurfaceSampler sampler = handMadeSampler();
    struct LookupCase
    {
        double x;
        double y;
        std::optional<double> expected;
    };
    const LookupCase cases[] = {
        {1, 10, 10}, // on a node
        {0.5, 10, 5}, // along a row
        {0, 12.5, 25}, // along a column
        {0.5, 15, 55}, // between four nodes
        {-3, 5, 0}, // beyond both first coordinates: the corner node
        {0.5, 99, 105}, // beyond the last row: along that row
        {1 + 1e-13, 10, 10}, // within the node tolerance
        {2, 15, std::nullopt}, // reads the node without a height
        {1.5, 12, std::nullopt}, // so does the cell beside it
        {1.5, 10, 15}, // the row below it is whole
        {samplerNaN, 10, std::nullopt},
    };
    for (const LookupCase &c : cases)
        EXPECT_EQ(sampler.finiteValue(c.x, c.y), c.expected) << c.x << ", " << c.y;
}

TEST(Plot3DSurfaceSampler, AxisLocation)
{
    const QList<double> coordinates {0, 1, 2, 4};
    const auto location = [&](double value) { return Plot3DSurfaceSampler::axisLocation(value, coordinates); };
    EXPECT_EQ(location(-1).exact, 0);
    EXPECT_EQ(location(9).exact, 3);
    EXPECT_EQ(location(2).exact, 2);
    const Plot3DSurfaceAxisLocation between = location(3);
    EXPECT_EQ(between.lower, 2);
    EXPECT_EQ(between.upper, 3);
    EXPECT_EQ(between.fraction, 0.5);
    EXPECT_FALSE(between.exact);
    const Plot3DSurfaceAxisLocation onNode = location(1);
    EXPECT_EQ(onNode.lower, 1);
    EXPECT_EQ(onNode.upper, 1);
    EXPECT_EQ(onNode.fraction, 0.0);
}

TEST(Plot3DSurfaceSampler, BinsScatteredSamples)
{
    Plot3DSurfaceSamplingConfiguration configuration = fixedGrid(3, 500);
    configuration.heightScale = 2;
    // Only the first four positions count (the shortest length) and the infinite X is left out.
    const QList<double> xs {0, 9, 9, samplerInfinity, 4};
    const QList<double> ys {0, 9, 9, 5, 5, 7};
    const QList<double> zs {1, 3, 5, 7};
    const auto sampler = Plot3DSurfaceSampler::fromSamples(configuration, xs, ys, zs);
    ASSERT_TRUE(sampler);
    // The requested grid is held to 10...240 nodes per axis.
    EXPECT_EQ(sampler->columnCount, 10);
    EXPECT_EQ(sampler->gridColumns, 10);
    EXPECT_EQ(sampler->rowCount, 240);
    EXPECT_EQ(sampler->gridRows, 240);
    EXPECT_EQ(sampler->xCoordinates.first(), 0);
    EXPECT_EQ(sampler->xCoordinates[3], 3);
    EXPECT_EQ(sampler->xCoordinates.last(), 9);
    EXPECT_EQ(sampler->pointCount, 3);
    EXPECT_EQ((std::array {sampler->xMin, sampler->xMax, sampler->yMin, sampler->yMax}), (std::array {0., 9., 0., 9.}));
    // Centre 3 (middle of 1...5); the two samples at (9, 9) average to 4, scaled to 5.
    EXPECT_EQ(sampler->zCenter, 3);
    EXPECT_EQ(sampler->heightScale, 2);
    EXPECT_EQ(sampler->values.first(), -1);
    EXPECT_EQ(sampler->values.last(), 5);
    EXPECT_TRUE(std::isnan(sampler->values[1]));
    EXPECT_EQ((std::array {sampler->heightMin, sampler->heightMax}), (std::array {-1., 5.}));
    EXPECT_EQ((std::array {sampler->visualHeightMin, sampler->visualHeightMax}), (std::array {1., 5.}));
    EXPECT_EQ(sampler->contentSignature,
        Plot3DSurfaceSampler::signature(sampler->xCoordinates, sampler->yCoordinates, sampler->values));
}

TEST(Plot3DSurfaceSampler, DegenerateSamples)
{
    Plot3DSurfaceSamplingConfiguration configuration = fixedGrid(10, 10);
    configuration.heightScale = 0;
    configuration.heightCenter = 10;
    const auto sampler = Plot3DSurfaceSampler::fromSamples(configuration, {2, 2}, {-3, -3}, {4, 4});
    ASSERT_TRUE(sampler);
    // One X and one Y value still span a cell; one height is widened by 1 on both sides.
    EXPECT_EQ(
        (std::array {sampler->xMin, sampler->xMax, sampler->yMin, sampler->yMax}), (std::array {1.5, 2.5, -3.5, -2.5}));
    EXPECT_EQ(sampler->heightScale, 0.01);
    EXPECT_EQ(sampler->zCenter, 10);
    EXPECT_DOUBLE_EQ(sampler->values[5 * 10 + 5], 9.94);
    EXPECT_DOUBLE_EQ(sampler->heightMin, 8.94);
    EXPECT_DOUBLE_EQ(sampler->heightMax, 10.94);
    EXPECT_EQ((std::array {sampler->visualHeightMin, sampler->visualHeightMax}), (std::array {3., 5.}));

    // The automatic grid follows the point count.
    QList<double> scattered;
    for (int i = 0; i < 300; ++i)
        scattered.append(std::sin(i * 1.7) * 10);
    QList<double> shifted = scattered.mid(1) + QList<double> {0.5};
    const auto automatic = Plot3DSurfaceSampler::fromSamples({}, scattered, shifted, scattered);
    ASSERT_TRUE(automatic);
    EXPECT_EQ((std::array {automatic->columnCount, automatic->rowCount}), (std::array<qsizetype, 2> {40, 40}));

    EXPECT_FALSE(Plot3DSurfaceSampler::fromSamples({}, {}, {}, {}));
    EXPECT_FALSE(Plot3DSurfaceSampler::fromSamples({}, {1, samplerNaN}, {1, 2}, {samplerNaN, 3}));
}

TEST(Plot3DSurfaceSampler, ContentSignature)
{
    EXPECT_EQ(Plot3DSurfaceSampler::signature({}, {}, {}), 14695981039346656037ULL);
    EXPECT_EQ(Plot3DSurfaceSampler::signature({1.0}, {2.0}, {-0.0}), 13546003150301769655ULL);
    // Bit patterns count: +0 and -0 differ.
    EXPECT_NE(Plot3DSurfaceSampler::signature({}, {}, {0.0}), Plot3DSurfaceSampler::signature({}, {}, {-0.0}));
}

TEST(Plot3DSurfaceOverlayPointResolver, NodesInsideTheClipBox)
{
    const Plot3DSurfaceSampler sampler = handMadeSampler();
    Plot3DCard scene;
    EXPECT_EQ(Plot3DSurfaceOverlayPointResolver::points(sampler, scene),
        (QList<Plot3DSurfaceOverlayPoint> {{0, 10, 0}, {1, 10, 10}, {2, 10, 20}, {0, 20, 100}, {1, 20, 110}}));

    // Bounds are inclusive; one that is not finite takes no part.
    scene.clipXMin = 1;
    scene.clipXMax = samplerNaN;
    scene.clipZMax = 100;
    EXPECT_EQ(Plot3DSurfaceOverlayPointResolver::points(sampler, scene),
        (QList<Plot3DSurfaceOverlayPoint> {{1, 10, 10}, {2, 10, 20}}));
    scene.clipYMin = 10.5;
    EXPECT_TRUE(Plot3DSurfaceOverlayPointResolver::points(sampler, scene).isEmpty());
}

TEST(Plot3DSurfaceSampler, AutomaticGridTakesTheLatticeOfTheSamples)
{
    // z(x, y) on a 20 x 20 lattice: the evenly spaced automatic grid of 40 per side left every
    // other node empty, so no cell had four heights.
    QList<double> xs, ys, zs;
    for (int row = 0; row < 20; ++row) {
        for (int column = 0; column < 20; ++column) {
            xs.append(column * 0.5);
            ys.append(100 + row * 3);
            zs.append(column + row);
        }
    }
    const auto lattice = Plot3DSurfaceSampler::fromSamples({}, xs, ys, zs);
    ASSERT_TRUE(lattice);
    EXPECT_EQ((std::array {lattice->columnCount, lattice->rowCount}), (std::array<qsizetype, 2> {20, 20}));
    EXPECT_EQ(lattice->xCoordinates.mid(0, 3), (QList<double> {0, 0.5, 1}));
    EXPECT_EQ(lattice->yCoordinates.last(), 157);
    EXPECT_TRUE(
        std::all_of(lattice->values.cbegin(), lattice->values.cend(), [](double v) { return std::isfinite(v); }));
    EXPECT_EQ(lattice->finiteValue(1, 106), 4);

    // Unevenly spaced lattice values stay where they are; a missing node is a hole.
    const auto uneven = Plot3DSurfaceSampler::fromSamples({}, {1, 2, 10, 1, 2}, {0, 0, 0, 5, 5}, {1, 2, 3, 4, 5});
    ASSERT_TRUE(uneven);
    EXPECT_EQ(uneven->xCoordinates, (QList<double> {1, 2, 10}));
    EXPECT_EQ(uneven->yCoordinates, (QList<double> {0, 5}));
    EXPECT_TRUE(std::isnan(uneven->values.last()));
    EXPECT_EQ(uneven->values[4], 5);

    // A fixed resolution keeps its evenly spaced grid.
    const auto fixed = Plot3DSurfaceSampler::fromSamples(fixedGrid(30, 30), xs, ys, zs);
    ASSERT_TRUE(fixed);
    EXPECT_EQ(fixed->columnCount, 30);
}

TEST(Plot3DSurfaceSampler, AutomaticGridHasNoMoreColumnsOrRowsThanValues)
{
    // Three rows of densely sampled X: the columns follow the point count, the rows stop at 3.
    QList<double> xs, ys, zs;
    for (int i = 0; i < 3000; ++i) {
        xs.append(std::sin(i * 0.37) * 50);
        ys.append(double(i % 3));
        zs.append(i);
    }
    const auto rows = Plot3DSurfaceSampler::fromSamples({}, xs, ys, zs);
    ASSERT_TRUE(rows);
    EXPECT_EQ(rows->rowCount, 3);
    EXPECT_EQ(rows->yCoordinates, (QList<double> {0, 1, 2}));
    EXPECT_GT(rows->columnCount, 3);

    // Two samples on a diagonal fill half of their 2 x 2 lattice.
    const auto diagonal = Plot3DSurfaceSampler::fromSamples({}, {0, 1}, {0, 1}, {0, 1});
    ASSERT_TRUE(diagonal);
    EXPECT_EQ((std::array {diagonal->columnCount, diagonal->rowCount}), (std::array<qsizetype, 2> {2, 2}));
    // Non-finite samples count for nothing: one X value is widened to span a cell.
    const auto single = Plot3DSurfaceSampler::fromSamples({}, {4, 4, samplerNaN}, {0, 1, 2}, {1, 2, 3});
    ASSERT_TRUE(single);
    EXPECT_EQ(single->columnCount, 2);
    EXPECT_EQ(single->rowCount, 2);
    EXPECT_EQ((std::array {single->xMin, single->xMax}), (std::array {3.5, 4.5}));
}
