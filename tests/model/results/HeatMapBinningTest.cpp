// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/results/HeatMapBinning.h"

#include "ResultsTestSupport.h"

#include <QtCore/QRandomGenerator>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <vector>

using namespace korvane::model;
using korvane::test::near;
using korvane::test::values::infinity;
using korvane::test::values::notANumber;

namespace {

constexpr HeatMapAggregationMode allModes[] = {
    HeatMapAggregationMode::count,
    HeatMapAggregationMode::mean,
    HeatMapAggregationMode::median,
    HeatMapAggregationMode::sum,
    HeatMapAggregationMode::min,
    HeatMapAggregationMode::max,
    HeatMapAggregationMode::standardDeviation,
    HeatMapAggregationMode::sampleCount,
};

HeatMapBinningInput input(
    QList<double> xs, QList<double> ys, QList<double> zs, double xMin, double xMax, double yMin, double yMax)
{
    return {std::move(xs), std::move(ys), std::move(zs), xMin, xMax, yMin, yMax};
}

HeatMapBinningInput randomInput(int count, double xSpan, double ySpan, quint32 seed)
{
    QRandomGenerator random(seed);
    HeatMapBinningInput in {{}, {}, {}, -1.0, -1.0 + xSpan, 2.0, 2.0 + ySpan};
    for (int i = 0; i < count; ++i) {
        in.xValues.push_back(in.xMin + random.generateDouble() * xSpan);
        in.yValues.push_back(in.yMin + random.generateDouble() * ySpan);
        // Few distinct values, so medians and extremes tie often.
        in.zValues.push_back(std::round(random.generateDouble() * 20.0) / 4.0 - 2.0);
    }
    return in;
}

bool sameValue(double a, double b)
{
    return (std::isnan(a) && std::isnan(b)) || near(a, b, 1e-12);
}

double hexRadius(const HeatMapBinnedCell &cell)
{
    return std::get<HeatMapBinnedCell::Hexagon>(cell.shape).radius;
}

/// Hexagonal cells come ordered by y centre, then x centre, and hold every one of the points.
void expectOrderedCellsOfAllPoints(const QList<HeatMapBinnedCell> &cells, qsizetype pointCount)
{
    ASSERT_FALSE(cells.isEmpty());
    EXPECT_TRUE(std::is_sorted(cells.begin(), cells.end(), [](const HeatMapBinnedCell &a, const HeatMapBinnedCell &b) {
        return a.yCenter < b.yCenter || (a.yCenter == b.yCenter && a.xCenter < b.xCenter);
    }));
    qint64 total = 0;
    for (const HeatMapBinnedCell &cell : cells)
        total += cell.sampleCount;
    EXPECT_EQ(total, pointCount) << "only occupied hexagons, every point in one";
}

} // namespace

TEST(HeatMapBinningPolicy, SnappedIntRoundsHalvesAwayFromZeroAndClamps)
{
    struct Case
    {
        double value;
        int step, lower, upper, expected;
    };
    const Case cases[] = {
        {35.36, 10, 80, 420, 80},
        {267.26, 10, 80, 420, 270},
        {25.0, 10, 0, 100, 30},
        {-25.0, 10, -100, 100, -30},
        {533.0, 10, 80, 420, 420},
        {notANumber, 10, 80, 420, 80},
        {infinity, 4, 80, 320, 80},
        {1e300, 10, 80, 420, 420},
        {-1e300, 10, 80, 420, 80},
    };
    for (const Case &c : cases)
        EXPECT_EQ(HeatMapBinningPolicy::snappedInt(c.value, c.step, c.lower, c.upper), c.expected) << c.value;
}

TEST(HeatMapBinningPolicy, AutomaticResolutionFollowsCountAndAspect)
{
    struct Case
    {
        qint64 points;
        double aspect;
        HeatMapBinningResolution expected;
    };
    const Case cases[] = {
        {5'000, 1, {80, 80, 80}},
        {100'000, 1, {90, 90, 80}},
        {1'000'000, 1, {270, 270, 220}},
        {1'000'000, 4, {420, 130, 220}},
        {10'000'000, 1, {420, 420, 320}},
        {0, 1, {80, 80, 80}},
        {-5, 1, {80, 80, 80}},
        {1'000'000, notANumber, {270, 270, 220}},
        {1'000'000, -4, {270, 270, 220}},
        {1'000'000, infinity, {270, 270, 220}},
        // A y span far below the x span gives an aspect whose square roots no integer holds.
        {1'000'000, 1e300, {420, 80, 220}},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(HeatMapBinningPolicy::automaticResolution(c.points, c.aspect), c.expected)
            << c.points << " points, aspect " << c.aspect;
    }
}

TEST(HeatMapBinningPolicy, ManualResolutionIsClampedIntoWiderBounds)
{
    HeatMapCard card;
    card.autoBinResolution = false;
    card.binsX = 5;
    card.binsY = 1000;
    card.hexDensity = 12;
    EXPECT_EQ(HeatMapBinningPolicy::effectiveResolution(card, 1'000'000, 4), (HeatMapBinningResolution {10, 800, 12}));
    card.hexDensity = 7;
    EXPECT_EQ(HeatMapBinningPolicy::effectiveResolution(card, 0, 1).hexDensity, 12);
    card.hexDensity = 500;
    EXPECT_EQ(HeatMapBinningPolicy::effectiveResolution(card, 0, 1).hexDensity, 420);
    card.binsX = std::numeric_limits<qint64>::max();
    EXPECT_EQ(HeatMapBinningPolicy::effectiveResolution(card, 0, 1).binsX, 800);
    card.autoBinResolution = true;
    EXPECT_EQ(
        HeatMapBinningPolicy::effectiveResolution(card, 1'000'000, 4), (HeatMapBinningResolution {420, 130, 220}));
}

TEST(HeatMapBinning, AggregateDropsNonFiniteValues)
{
    using Mode = HeatMapAggregationMode;
    struct Case
    {
        QList<double> values;
        Mode mode;
        double expected;
    };
    const Case cases[] = {
        {{3, 1, 2, 10}, Mode::median, 2.5},
        {{3, 1, 2}, Mode::median, 2},
        {{5, notANumber, 1, infinity, 3}, Mode::median, 3},
        {{2, 4}, Mode::standardDeviation, 1},
        {{7}, Mode::standardDeviation, 0},
        {{1, notANumber, 2}, Mode::count, 2},
        {{1, -infinity, 2}, Mode::sampleCount, 2},
        {{1, 2, 6}, Mode::mean, 3},
        {{1, 2, 6}, Mode::sum, 9},
        {{4, -2, 6}, Mode::min, -2},
        {{4, -2, 6}, Mode::max, 6},
    };
    for (const Case &c : cases)
        EXPECT_TRUE(sameValue(HeatMapBinning::aggregate(c.values, c.mode), c.expected))
            << storedText(c.mode).toStdString();
    for (const HeatMapAggregationMode mode : allModes) {
        EXPECT_TRUE(std::isnan(HeatMapBinning::aggregate({}, mode)));
        EXPECT_TRUE(std::isnan(HeatMapBinning::aggregate({notANumber, infinity}, mode)));
    }
}

TEST(HeatMapBinning, RectangularGridHasEveryCellRowByRowFromTheBottom)
{
    // Range x 0...4, y 10...12 in 2 x 2 cells; points on the upper edges join the last cells.
    const auto in = input(
        {0, 4, 1, 3, 4, 5, notANumber, 1}, {10, 12, 10.5, 10.2, 10, 11, 11, 11}, {1, 2, 3, 4, 5, 6, 7}, 0, 4, 10, 12);
    const QList<HeatMapBinnedCell> cells = HeatMapBinning::rectangular(in, 1, 0, HeatMapAggregationMode::count);
    ASSERT_EQ(cells.size(), 4);
    const HeatMapBinnedCell::Shape shape = HeatMapBinnedCell::Rectangle {2, 1};
    // (0,10) (1,10.5) -> cell 0; (3,10.2) (4,10) -> cell 1; (4,12) -> cell 3; x 5 is outside,
    // NaN is skipped and the eighth point has no z.
    EXPECT_EQ(cells[0], (HeatMapBinnedCell {1, 10.5, 2, 2, shape}));
    EXPECT_EQ(cells[1], (HeatMapBinnedCell {3, 10.5, 2, 2, shape}));
    EXPECT_TRUE(std::isnan(cells[2].value)) << "an empty cell counts NaN, not 0";
    EXPECT_EQ(cells[2].sampleCount, 0);
    EXPECT_EQ(cells[2].xCenter, 1);
    EXPECT_EQ(cells[2].yCenter, 11.5);
    EXPECT_EQ(cells[3], (HeatMapBinnedCell {3, 11.5, 1, 1, shape}));

    EXPECT_EQ(HeatMapBinning::rectangular(in, 7, 3, HeatMapAggregationMode::mean).size(), 21);
    for (const auto &bad : {input({1}, {1}, {1}, 2, 2, 0, 4), input({1}, {1}, {1}, 0, 4, notANumber, 4),
             input({1}, {1}, {1}, 0, 4, 4, 0), input({1}, {1}, {1}, -infinity, 4, 0, 4)}) {
        EXPECT_TRUE(HeatMapBinning::rectangular(bad, 10, 10, HeatMapAggregationMode::mean).isEmpty());
        EXPECT_TRUE(HeatMapBinning::hexagonal(bad, 10, HeatMapAggregationMode::mean).isEmpty());
    }
}

TEST(HeatMapBinning, HexagonalGeometryAndRowRule)
{
    // x span 13 at density 4: radius 2, column step 3, row step 2 sqrt(3).
    const double h = 2 * std::sqrt(3.0);
    const auto in = input({0, 3, 3, 13}, {0, 0, 6.9, 20}, {1, 2, 3, 4}, 0, 13, 0, 20);
    const QList<HeatMapBinnedCell> cells = HeatMapBinning::hexagonal(in, 2, HeatMapAggregationMode::sum);
    ASSERT_EQ(cells.size(), 4);
    for (const HeatMapBinnedCell &cell : cells)
        EXPECT_EQ(hexRadius(cell), 2.0);
    // The point at y = yMin in odd column 1 lands in row -1, centred h/2 below the range.
    EXPECT_TRUE(near(cells[0].xCenter, 3));
    EXPECT_TRUE(near(cells[0].yCenter, -h / 2));
    EXPECT_EQ(cells[0].value, 2);
    EXPECT_EQ(cells[1].xCenter, 0);
    EXPECT_EQ(cells[1].yCenter, 0);
    // (3, 6.9): column 1, row round((6.9 - h/2) / h) = 1, centre 3h/2.
    EXPECT_TRUE(near(cells[2].yCenter, 1.5 * h));
    // (13, 20): column round(13 / 3) = 4, row round(20 / h) = 6.
    EXPECT_TRUE(near(cells[3].xCenter, 12));
    EXPECT_TRUE(near(cells[3].yCenter, 6 * h));
}

TEST(HeatMapBinning, HexagonalCellsAreOrderedByYThenXWhateverThePointOrder)
{
    HeatMapBinningInput in = randomInput(2000, 3, 2, 7);
    const QList<HeatMapBinnedCell> cells = HeatMapBinning::hexagonal(in, 12, HeatMapAggregationMode::median);
    expectOrderedCellsOfAllPoints(cells, 2000);

    std::reverse(in.xValues.begin(), in.xValues.end());
    std::reverse(in.yValues.begin(), in.yValues.end());
    std::reverse(in.zValues.begin(), in.zValues.end());
    EXPECT_EQ(HeatMapBinning::hexagonal(in, 12, HeatMapAggregationMode::median), cells);
}

// Checks the binning against the rules applied naively: each cell's list of values reduced with
// aggregate(), for every mode, on a short and wide range (a cell per hexagon), on a tall one
// (the occupied hexagons numbered) and on one so tall that they are mapped.
TEST(HeatMapBinning, CellsMatchTheirListsReducedForEveryMode)
{
    for (const double ySpan : {0.5, 4e3, 4e6}) {
        const HeatMapBinningInput in = randomInput(3000, 2, ySpan, 11);
        const double radius = 2.0 / (9 * 1.5 + 0.5);
        const double h = 1.7320508075688772 * radius;
        std::map<std::pair<double, double>, QList<double>> hexLists;
        std::vector<QList<double>> rectLists(5 * 4);
        for (qsizetype i = 0; i < in.xValues.size(); ++i) {
            const double x = in.xValues[i], y = in.yValues[i], z = in.zValues[i];
            const auto q = static_cast<qint64>(std::round((x - in.xMin) / (1.5 * radius)));
            const double offset = q % 2 != 0 ? h / 2 : 0;
            const double r = std::round((y - in.yMin - offset) / h);
            hexLists[{offset + (in.yMin + h * r), in.xMin + radius * (1.5 * q)}].push_back(z);
            const auto column = std::min<qint64>(static_cast<qint64>((x - in.xMin) / (2.0 / 5)), 4);
            const auto row = std::min<qint64>(static_cast<qint64>((y - in.yMin) / (ySpan / 4)), 3);
            rectLists[static_cast<std::size_t>(column + 5 * row)].push_back(z);
        }
        for (const HeatMapAggregationMode mode : allModes) {
            const QList<HeatMapBinnedCell> hexagons = HeatMapBinning::hexagonal(in, 9, mode);
            ASSERT_EQ(hexagons.size(), static_cast<qsizetype>(hexLists.size()));
            qsizetype index = 0;
            for (const auto &[centre, values] : hexLists) {
                const HeatMapBinnedCell &cell = hexagons[index++];
                EXPECT_EQ(cell.yCenter, centre.first);
                EXPECT_EQ(cell.xCenter, centre.second);
                EXPECT_EQ(cell.sampleCount, values.size());
                EXPECT_TRUE(sameValue(cell.value, HeatMapBinning::aggregate(values, mode)))
                    << storedText(mode).toStdString();
            }
            const QList<HeatMapBinnedCell> rectangles = HeatMapBinning::rectangular(in, 5, 4, mode);
            ASSERT_EQ(rectangles.size(), 20);
            for (std::size_t slot = 0; slot < rectLists.size(); ++slot) {
                EXPECT_EQ(rectangles[static_cast<qsizetype>(slot)].sampleCount, rectLists[slot].size());
                EXPECT_TRUE(sameValue(
                    rectangles[static_cast<qsizetype>(slot)].value, HeatMapBinning::aggregate(rectLists[slot], mode)));
            }
        }
    }
}

TEST(HeatMapBinning, HexagonalOrderHoldsWhereRoundingMakesCentresMeet)
{
    // Far from zero, where the doubles are 2 apart, row centres of odd columns (half a row of
    // 1.73 up) round onto or past those of the next row.
    const double yMin = 9007199254740992.0; // 2^53
    HeatMapBinningInput in {{}, {}, {}, 0, 13, yMin, yMin + 40};
    for (double y = yMin; y <= yMin + 40; y += 2) {
        for (double x = 0; x <= 13; x += 0.5) {
            in.xValues.push_back(x);
            in.yValues.push_back(y);
            in.zValues.push_back(1);
        }
    }
    expectOrderedCellsOfAllPoints(HeatMapBinning::hexagonal(in, 4, HeatMapAggregationMode::count), in.xValues.size());
}

TEST(HeatMapBinning, HexagonalRowsBeyondIntegerRangeAreSkipped)
{
    // A y span 10^18 times the x span: rows near the top would not fit a 64-bit integer.
    const auto in = input({0.5, 0.25, 0.5}, {0, 1, 1e18}, {1, 2, 3}, 0, 1, 0, 1e18);
    const QList<HeatMapBinnedCell> cells = HeatMapBinning::hexagonal(in, 420, HeatMapAggregationMode::sum);
    qint64 total = 0;
    for (const HeatMapBinnedCell &cell : cells) {
        total += cell.sampleCount;
        EXPECT_LT(cell.yCenter, 10);
    }
    EXPECT_EQ(total, 2);
    // A radius that is not a positive finite number gives no cells.
    EXPECT_TRUE(
        HeatMapBinning::hexagonal(input({0}, {0}, {1}, 0, 5e-324, 0, 1), 420, HeatMapAggregationMode::sum).isEmpty());
}
