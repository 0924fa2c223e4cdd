// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/results/HeatMapChart.h"

#include "ResultsTestSupport.h"

#include <cmath>

using namespace korvane::model;
using korvane::test::near;

namespace {

Variable series(const QList<double> &values)
{
    Variable made;
    made.setData(values);
    return made;
}

/// A joint-density card over x and y with a manual 10 x 10 grid of cells 2 wide and 0.5 high.
HeatMapCard jointCard(const Variable &x, const Variable &y, JointDensityValueMode mode)
{
    HeatMapCard card(x.id, y.id, std::nullopt, std::nullopt, HeatMapCardPurpose::jointDensity);
    card.densityValueMode = mode;
    card.autoBinResolution = false;
    card.binsX = 10;
    card.binsY = 10;
    card.useManualXYRange = true;
    card.manualXMax = 20.0;
    card.manualYMax = 5.0;
    card.manualXMin = card.manualYMin = 0.0;
    return card;
}

double largestValue(const HeatMapData &grid)
{
    double largest = -1.0;
    for (const HeatMapData::DataPoint &cell : grid.cells)
        largest = std::max(largest, cell.value);
    return largest;
}

} // namespace

TEST(HeatMapChartTest, AxisBoundsWidenToARoundStep)
{
    EXPECT_EQ(HeatMapChart::niceAxisBounds(0.3, 9.7), std::pair(0.0, 10.0));
    EXPECT_EQ(HeatMapChart::niceAxisBounds(0.1, 4.9), std::pair(0.0, 5.0));
    EXPECT_EQ(HeatMapChart::niceAxisBounds(-1.0, 1.0), std::pair(-1.0, 1.0));
    EXPECT_EQ(HeatMapChart::niceAxisBounds(1.0, 1.0), std::pair(1.0, 1.0));
    EXPECT_EQ(HeatMapChart::niceAxisBounds(3.0, std::nan("")).first, 3.0);
}

TEST(HeatMapChartTest, AutomaticRangesFollowThePointsAndTheOverlays)
{
    const Variable x = series({0.3, 5.2, 9.7});
    const Variable y = series({0.1, 2.4, 4.9});
    const Variable z = series({1.0, 2.0, 3.0});
    HeatMapCard card(x.id, y.id, z.id, std::nullopt, HeatMapCardPurpose::scalarField);

    HeatMapData grid = HeatMapChart::generateGridData(card, {x, y, z});
    EXPECT_EQ(grid.xMin, 0.0);
    EXPECT_EQ(grid.xMax, 10.0);
    EXPECT_EQ(grid.yMin, 0.0);
    EXPECT_EQ(grid.yMax, 5.0);
    EXPECT_FALSE(grid.cells.isEmpty());
    for (const HeatMapData::DataPoint &cell : grid.cells)
        EXPECT_TRUE(cell.x > 0.0 && cell.x < 1.0 && cell.y > 0.0 && cell.y < 1.0);

    // An overlay's data widen the range even when the overlay is hidden.
    const Variable wide = series({-42.0});
    HeatMapOverlaySeries overlay;
    overlay.xVariableId = wide.id;
    overlay.isVisible = false;
    card.overlaySeries = {overlay};
    grid = HeatMapChart::generateGridData(card, {x, y, z, wide});
    EXPECT_EQ(grid.xMin, -50.0);
}

TEST(HeatMapChartTest, JointDensityCellsReportCountsProbabilitiesOrDensities)
{
    // Ten points, three of them in the cell at the origin (2 wide, 0.5 high).
    const Variable x = series({0.5, 0.6, 0.7, 11, 11, 11, 15, 15, 19, 19});
    const Variable y = series({0.1, 0.2, 0.3, 3, 3, 3, 1, 1, 4, 4});
    struct Case
    {
        JointDensityValueMode mode;
        double largest;
    };
    const Case cases[] = {
        {JointDensityValueMode::count, 3.0},
        {JointDensityValueMode::probability, 0.3},
        {JointDensityValueMode::density, 0.3},
    };
    for (const Case &c : cases) {
        const HeatMapData grid = HeatMapChart::generateGridData(jointCard(x, y, c.mode), {x, y});
        ASSERT_EQ(grid.cells.size(), 100);
        EXPECT_TRUE(near(largestValue(grid), c.largest));
        // Empty joint-density cells are zero, not missing.
        EXPECT_EQ(grid.zMin, 0.0);
    }
}

TEST(HeatMapChartTest, ThinBinsAreMaskedFromTwoSamplesOn)
{
    const Variable x = series({0.5, 0.6, 0.7, 11, 11});
    const Variable y = series({0.1, 0.2, 0.3, 3, 3});
    HeatMapCard card = jointCard(x, y, JointDensityValueMode::count);
    auto masked = [&](qint64 minimum) {
        card.minimumSamplesPerBin = minimum;
        qsizetype count = 0;
        for (const HeatMapData::DataPoint &cell : HeatMapChart::generateGridData(card, {x, y}).cells)
            count += std::isnan(cell.value) ? 1 : 0;
        return count;
    };
    EXPECT_EQ(masked(1), 0);
    EXPECT_EQ(masked(3), 99);
    EXPECT_EQ(masked(250), 100);
}

TEST(HeatMapChartTest, MissingInputsGiveTheEmptyGrid)
{
    const Variable x = series({1.0, 2.0});
    const Variable y = series({1.0, 2.0});
    HeatMapCard card(x.id, y.id, std::nullopt, std::nullopt, HeatMapCardPurpose::scalarField);
    // A scalar field without z values; a card whose y variable is not in the list.
    for (const QList<Variable> &variables : {QList<Variable> {x, y}, QList<Variable> {x}}) {
        const HeatMapData grid = HeatMapChart::generateGridData(card, variables);
        EXPECT_TRUE(grid.cells.isEmpty());
        EXPECT_EQ(grid.xMin, 0.0);
        EXPECT_EQ(grid.xMax, 1.0);
        EXPECT_EQ(grid.zMax, 1.0);
    }
    // Prepared values stand in for the z variable; equal x values leave no cells to bin.
    EXPECT_FALSE(HeatMapChart::generateGridData(card, {x, y}, QList<double> {3.0, 4.0}).cells.isEmpty());
    const Variable flat = series({2.0, 2.0});
    card.xVariableId = flat.id;
    EXPECT_TRUE(HeatMapChart::generateGridData(card, {flat, y}, QList<double> {3.0, 4.0}).cells.isEmpty());
}

TEST(HeatMapChartTest, CellsCarryTheirSizeAndShapeAsFractionsOfTheRanges)
{
    const Variable x = series({1.0, 3.0, 15.0});
    const Variable y = series({0.2, 1.0, 4.0});
    HeatMapCard card = jointCard(x, y, JointDensityValueMode::count);
    const HeatMapData rectangles = HeatMapChart::generateGridData(card, {x, y});
    ASSERT_FALSE(rectangles.cells.isEmpty());
    // Bins 2 wide over 20 and 0.5 high over 5.
    EXPECT_DOUBLE_EQ(rectangles.cells.first().xSize, 0.1);
    EXPECT_DOUBLE_EQ(rectangles.cells.first().ySize, 0.1);
    EXPECT_EQ(rectangles.cells.first().shape, HeatMapData::DataPoint::Shape::rectangle);

    card.binShape = HeatMapBinShape::hexagonal;
    const HeatMapData hexagons = HeatMapChart::generateGridData(card, {x, y});
    ASSERT_FALSE(hexagons.cells.isEmpty());
    for (const HeatMapData::DataPoint &cell : hexagons.cells) {
        EXPECT_EQ(cell.shape, HeatMapData::DataPoint::Shape::hexagon);
        // One radius, as fractions of a range four times wider than high.
        EXPECT_GT(cell.xSize, 0.0);
        EXPECT_DOUBLE_EQ(cell.ySize, cell.xSize * 4.0);
    }
}

TEST(HeatMapChartTest, VisibleOverlaysComeWithTheirPointsAsFractionsWithoutNaNPairs)
{
    const Variable x = series({0.0, 10.0, 20.0});
    const Variable y = series({0.0, 2.5, 5.0});
    const Variable overlayX = series({5.0, std::nan(""), 10.0, 15.0});
    const Variable overlayY = series({1.0, 2.0, std::nan("")});
    HeatMapCard card = jointCard(x, y, JointDensityValueMode::count);
    HeatMapOverlaySeries shown;
    shown.xVariableId = overlayX.id;
    shown.yVariableId = overlayY.id;
    shown.label = QStringLiteral("Path");
    shown.showLine = true;
    shown.lineStyle = LineStyle::dotted;
    HeatMapOverlaySeries hidden = shown;
    hidden.id = QUuid::createUuid();
    hidden.isVisible = false;
    HeatMapOverlaySeries unknown = shown;
    unknown.id = QUuid::createUuid();
    unknown.xVariableId = QUuid::createUuid();
    card.overlaySeries = {hidden, shown, unknown};

    const HeatMapData grid = HeatMapChart::generateGridData(card, {x, y, overlayX, overlayY});
    ASSERT_EQ(grid.overlaySeries.size(), 1);
    const HeatMapData::OverlaySeriesData &drawn = grid.overlaySeries.first();
    EXPECT_EQ(drawn.id, shown.id);
    EXPECT_EQ(drawn.label, QStringLiteral("Path"));
    EXPECT_TRUE(drawn.showLine);
    EXPECT_EQ(drawn.lineStyle, LineStyle::dotted);
    EXPECT_TRUE(drawn.isVisible);
    ASSERT_EQ(drawn.points.size(), 1);
    EXPECT_DOUBLE_EQ(drawn.points.first().x, 0.25);
    EXPECT_DOUBLE_EQ(drawn.points.first().y, 0.2);
    EXPECT_TRUE(HeatMapChart::buildOverlaySeries(card, {}, 0, 1, 0, 1).isEmpty());
}
