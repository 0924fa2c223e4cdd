// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/results/HeatMapChart.h"

#include "ResultsTestSupport.h"

#include <cmath>
#include <functional>

using namespace korvane::model;

namespace {

const double spectrogramNaN = std::nan("");

/// A spectrogram card whose run has finished.
HeatMapCard spectrogramCard()
{
    HeatMapCard card(std::nullopt, std::nullopt, std::nullopt, std::nullopt, HeatMapCardPurpose::spectrogram);
    card.hasRun = true;
    return card;
}

/// A result over @p times and @p frequencies whose value at frequency i and time j is 10 i + j.
SpectrogramResult spectrogramOf(const QList<double> &times, const QList<double> &frequencies)
{
    SpectrogramResult result;
    result.timeCenters = times;
    result.frequencies = frequencies;
    for (qsizetype i = 0; i < frequencies.size(); ++i) {
        QList<double> row;
        for (qsizetype j = 0; j < times.size(); ++j)
            row.append(10.0 * double(i) + double(j));
        result.gridValues.append(row);
    }
    return result;
}

const HeatMapData::DataPoint *spectrogramCellWithValue(const HeatMapData &grid, double value)
{
    for (const HeatMapData::DataPoint &cell : grid.cells) {
        if (cell.value == value)
            return &cell;
    }
    return nullptr;
}

} // namespace

TEST(HeatMapSpectrogramGridTest, NotRunMalformedOrWithoutAFiniteValueGivesTheEmptyGrid)
{
    const struct
    {
        const char *what;
        std::function<void(HeatMapCard &, std::optional<SpectrogramResult> &)> change;
    } cases[] = {
        {"not run", [](HeatMapCard &card, auto &) { card.hasRun = false; }},
        {"no result", [](HeatMapCard &, auto &result) { result.reset(); }},
        {"one row fewer than frequencies", [](HeatMapCard &, auto &result) { result->gridValues.removeLast(); }},
        {"a short row", [](HeatMapCard &, auto &result) { result->gridValues[1].removeLast(); }},
        {"no time centres",
            [](HeatMapCard &, auto &result) {
                *result = spectrogramOf({}, {0, 10});
            }},
        {"every value not a number",
            [](HeatMapCard &, auto &result) {
                for (QList<double> &row : result->gridValues)
                    row.fill(spectrogramNaN);
            }},
        {"manual window of zero width",
            [](HeatMapCard &card, auto &) {
                card.useManualXYRange = true;
                card.manualXMin = card.manualXMax = 1.0;
                card.manualYMax = 20.0;
            }},
        {"manual window not a number",
            [](HeatMapCard &card, auto &) {
                card.useManualXYRange = true;
                card.manualXMax = 3.0;
                card.manualYMax = spectrogramNaN;
            }},
        {"manual window beside the data",
            [](HeatMapCard &card, auto &) {
                card.useManualXYRange = true;
                card.manualXMin = 100.0;
                card.manualXMax = 200.0;
                card.manualYMax = 20.0;
            }},
    };
    for (const auto &c : cases) {
        HeatMapCard card = spectrogramCard();
        std::optional<SpectrogramResult> result = spectrogramOf({0.5, 1.5, 2.5}, {0, 10, 20});
        c.change(card, result);
        const HeatMapData grid = HeatMapChart::generateGridData(card, {}, std::nullopt, result);
        EXPECT_TRUE(grid.cells.isEmpty()) << c.what;
        EXPECT_EQ(std::tuple(grid.xMin, grid.xMax, grid.yMin, grid.yMax, grid.zMin, grid.zMax),
            std::tuple(0.0, 1.0, 0.0, 1.0, 0.0, 1.0))
            << c.what;
    }
}

TEST(HeatMapSpectrogramGridTest, AutomaticRangesGiveOneCellPerValueAndPlaceOverlaysInTimeAndFrequency)
{
    Variable time;
    time.setData({1.5, 3.0});
    Variable frequency;
    frequency.setData({10.0, 25.0});
    HeatMapCard card = spectrogramCard();
    HeatMapOverlaySeries ridge;
    ridge.xVariableId = time.id;
    ridge.yVariableId = frequency.id;
    card.overlaySeries = {ridge};

    const HeatMapData grid = HeatMapChart::generateGridData(
        card, {time, frequency}, std::nullopt, spectrogramOf({0.5, 1.5, 2.5}, {0, 10, 20}));
    EXPECT_EQ(std::tuple(grid.xMin, grid.xMax, grid.yMin, grid.yMax), std::tuple(0.0, 3.0, -5.0, 25.0));
    EXPECT_EQ(std::pair(grid.zMin, grid.zMax), std::pair(0.0, 22.0));
    ASSERT_EQ(grid.cells.size(), 9);
    // The value at time 1.5 and frequency 20.
    const HeatMapData::DataPoint *cell = spectrogramCellWithValue(grid, 21.0);
    ASSERT_NE(cell, nullptr);
    EXPECT_DOUBLE_EQ(cell->x, 0.5);
    EXPECT_DOUBLE_EQ(cell->y, 5.0 / 6.0);
    EXPECT_DOUBLE_EQ(cell->xSize, 1.0 / 3.0);
    EXPECT_DOUBLE_EQ(cell->ySize, 1.0 / 3.0);
    EXPECT_EQ(cell->shape, HeatMapData::DataPoint::Shape::rectangle);
    ASSERT_EQ(grid.overlaySeries.size(), 1);
    const auto &points = grid.overlaySeries.first().points;
    ASSERT_EQ(points.size(), 2);
    EXPECT_DOUBLE_EQ(points[0].x, 0.5);
    EXPECT_DOUBLE_EQ(points[0].y, 0.5);
    EXPECT_DOUBLE_EQ(points[1].x, 1.0);
    EXPECT_DOUBLE_EQ(points[1].y, 1.0);
}

TEST(HeatMapSpectrogramGridTest, ASingleTimeCentreSpansItsResolutionOrOneAcrossTwoEqualColumns)
{
    const struct
    {
        double resolution;
        double xMin;
        double xMax;
    } cases[] = {{0.25, 1.875, 2.125}, {0.0, 1.5, 2.5}, {spectrogramNaN, 1.5, 2.5}, {-1.0, 1.5, 2.5}};
    for (const auto &c : cases) {
        SpectrogramResult result = spectrogramOf({2.0}, {0, 10, 20});
        result.timeResolution = c.resolution;
        const HeatMapData grid = HeatMapChart::generateGridData(spectrogramCard(), {}, std::nullopt, result);
        EXPECT_EQ(std::pair(grid.xMin, grid.xMax), std::pair(c.xMin, c.xMax)) << c.resolution;
        ASSERT_EQ(grid.cells.size(), 6) << c.resolution;
        for (qsizetype i = 0; i < grid.cells.size(); i += 2) {
            EXPECT_EQ(grid.cells[i].value, grid.cells[i + 1].value);
            EXPECT_EQ(std::pair(grid.cells[i].x, grid.cells[i + 1].x), std::pair(0.25, 0.75));
            EXPECT_DOUBLE_EQ(grid.cells[i].xSize, 0.5);
        }
    }
}

TEST(HeatMapSpectrogramGridTest, ManualRangesResampleTheResultAndLeaveTheWindowOutsideTheDataEmpty)
{
    HeatMapCard card = spectrogramCard();
    card.useManualXYRange = true;
    card.manualXMin = 0.0;
    card.manualXMax = 10.0;
    card.manualYMin = -5.0;
    card.manualYMax = 25.0;
    const HeatMapData grid
        = HeatMapChart::generateGridData(card, {}, std::nullopt, spectrogramOf({1, 2, 3}, {0, 10, 20}));
    EXPECT_EQ(std::tuple(grid.xMin, grid.xMax, grid.yMin, grid.yMax), std::tuple(0.0, 10.0, -5.0, 25.0));
    // Ten columns of which those centred at 0.5, 1.5, 2.5 and 3.5 lie on the data (0.5 to 3.5).
    ASSERT_EQ(grid.cells.size(), 4 * 3);
    for (const HeatMapData::DataPoint &cell : grid.cells) {
        const int column = int(std::lround(cell.x * 10.0 - 0.5));
        EXPECT_LE(column, 3);
        EXPECT_DOUBLE_EQ(cell.xSize, 0.1);
        EXPECT_DOUBLE_EQ(cell.ySize, 1.0 / 3.0);
        // The value's time index is the column's, the last column showing time 3.
        EXPECT_EQ(int(cell.value) % 10, std::min(column, 2)) << cell.x;
    }

    // However fine the result's time step, the window holds at most 1024 columns; the window
    // is placed so that its first column's centre lies on the data.
    card.manualXMin = -0.001 / 2048.0;
    card.manualXMax = card.manualXMin + 0.001;
    const HeatMapData fine
        = HeatMapChart::generateGridData(card, {}, std::nullopt, spectrogramOf({0.0, 1e-9}, {0, 10, 20}));
    ASSERT_FALSE(fine.cells.isEmpty());
    EXPECT_DOUBLE_EQ(fine.cells.first().xSize, 1.0 / 1024.0);
}

TEST(HeatMapSpectrogramGridTest, AManualColourScaleHoldsEvenWhenEveryValueLiesOutsideIt)
{
    HeatMapCard card = spectrogramCard();
    card.useManualColorScale = true;
    card.manualVMin = 100.0;
    card.manualVMax = 200.0;
    const HeatMapData grid = HeatMapChart::generateGridData(card, {}, std::nullopt, spectrogramOf({0.5, 1.5}, {0, 10}));
    EXPECT_EQ(grid.cells.size(), 4);
    EXPECT_EQ(std::pair(grid.zMin, grid.zMax), std::pair(100.0, 200.0));
}
