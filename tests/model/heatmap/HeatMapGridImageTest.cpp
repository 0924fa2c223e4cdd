// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/heatmap/HeatMapGridSmoothing.h"
#include "model/results/GuardedInteger.h"
#include "model/results/HeatMapChart.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

using namespace korvane::model;

namespace {

using Rgba = std::array<std::uint8_t, 4>;
const double missing = std::numeric_limits<double>::quiet_NaN();
const double infinity = std::numeric_limits<double>::infinity();

Variable series(const QList<double> &values)
{
    Variable made;
    made.setData(values);
    return made;
}

/// A scalar field on a manual 10 × 10 grid over 0...10 in grey: bottom-left 0, top-left 5,
/// top-right 10.
struct GreyField
{
    Variable x = series({0.5, 0.5, 9.5});
    Variable y = series({0.5, 9.5, 9.5});
    Variable z = series({0.0, 5.0, 10.0});
    HeatMapCard card {x.id, y.id, z.id, std::nullopt, HeatMapCardPurpose::scalarField};

    GreyField()
    {
        card.colorScheme = QStringLiteral("grayscale");
        card.autoBinResolution = false;
        card.binsX = card.binsY = 10;
        card.useManualXYRange = true;
        card.manualXMin = card.manualYMin = 0.0;
        card.manualXMax = card.manualYMax = 10.0;
    }
    HeatMapData grid() const { return HeatMapChart::generateGridData(card, {x, y, z}, std::nullopt, std::nullopt, "k"); }
};

} // namespace

TEST(HeatMapGridImageTest, TheImageHasOnePixelPerBinWithTheTopRowFirst)
{
    const HeatMapData grid = GreyField().grid();
    EXPECT_EQ(grid.sourceKey, "k");
    EXPECT_DOUBLE_EQ(grid.xStep, 0.1);
    EXPECT_DOUBLE_EQ(grid.yStep, 0.1);
    ASSERT_TRUE(grid.renderedImage);
    const HeatMapImage &image = *grid.renderedImage;
    ASSERT_EQ(image.width, 10);
    ASSERT_EQ(image.height, 10);
    EXPECT_EQ(image.pixels.size(), 400);
    EXPECT_EQ(image.pixel(0, 9), (Rgba {0, 0, 0, 255})); // value 0, bottom left
    EXPECT_EQ(image.pixel(0, 0), (Rgba {127, 127, 127, 255})); // value 5: 127.5 truncated
    EXPECT_EQ(image.pixel(9, 0), (Rgba {255, 255, 255, 255})); // value 10, top right
    EXPECT_EQ(image.pixel(5, 5), (Rgba {0, 0, 0, 0})); // an empty bin stays transparent
}

TEST(HeatMapGridImageTest, MultiplierSchemeAndEqualEndsChooseTheColour)
{
    GreyField field;
    field.card.colorScaleMultiplier = 2.0; // range 0...20: the value 10 sits at t = 0.5
    EXPECT_EQ(field.grid().renderedImage->pixel(9, 0), (Rgba {127, 127, 127, 255}));

    field.card.colorScaleMultiplier = 1.0;
    field.card.colorScheme = QStringLiteral("no such scheme"); // viridis: 0.993, 0.906, 0.144 at t = 1
    EXPECT_EQ(field.grid().renderedImage->pixel(9, 0), (Rgba {253, 231, 36, 255}));
    EXPECT_EQ(field.grid().renderedImage->pixel(0, 9), (Rgba {68, 1, 83, 255}));

    field.card.colorScheme = QStringLiteral("grayscale");
    field.card.useManualColorScale = true;
    field.card.manualVMin = field.card.manualVMax = 5.0;
    const HeatMapImage image = *field.grid().renderedImage;
    EXPECT_EQ(image.pixel(0, 9), (Rgba {0, 0, 0, 255})); // below: t = 0
    EXPECT_EQ(image.pixel(0, 0), (Rgba {255, 255, 255, 255})); // at it: 0/0 counts as 1
    EXPECT_EQ(image.pixel(9, 0), (Rgba {255, 255, 255, 255}));

    field.card.showHeatmap = false;
    EXPECT_FALSE(field.grid().renderedImage);
}

TEST(HeatMapGridImageTest, AllEqualValuesTakeTheTopColour)
{
    GreyField field;
    field.z = series({3.0, 3.0, 3.0});
    field.card.zVariableId = field.z.id;
    EXPECT_EQ(field.grid().renderedImage->pixel(0, 9), (Rgba {255, 255, 255, 255}));
}

TEST(HeatMapGridImageTest, JointDensityEmptyBinsAreOpaqueAtTheLowestColour)
{
    GreyField field;
    field.card.purpose = HeatMapCardPurpose::jointDensity;
    field.card.densityValueMode = JointDensityValueMode::count;
    const HeatMapData grid = field.grid();
    EXPECT_EQ(grid.renderedImage->pixel(5, 5), (Rgba {0, 0, 0, 255}));
    EXPECT_EQ(grid.renderedImage->pixel(9, 0), (Rgba {255, 255, 255, 255}));
}

TEST(HeatMapGridImageTest, HexagonsGetAnImageOnlyWhenSmoothed)
{
    GreyField field;
    field.card.binShape = HeatMapBinShape::hexagonal;
    field.card.hexDensity = 12;
    HeatMapData grid = field.grid();
    EXPECT_FALSE(grid.renderedImage);
    ASSERT_FALSE(grid.cells.isEmpty());
    // r = 10 / (1.5 × 12 + 0.5); the steps are 2r and r√3 over the spans.
    const double radius = 10.0 / 18.5;
    EXPECT_NEAR(grid.xStep, 2.0 * radius / 10.0, 1e-12);
    EXPECT_NEAR(grid.yStep, radius * std::sqrt(3.0) / 10.0, 1e-12);

    field.card.smoothingRadius = 0.5;
    grid = field.grid();
    ASSERT_TRUE(grid.renderedImage);
    EXPECT_EQ(grid.renderedImage->width, 9); // round(18.5 / 2)
    EXPECT_EQ(grid.renderedImage->height, 11); // round(18.5 / √3)
}

TEST(HeatMapGridImageTest, AutomaticRangesIgnoreMissingAndInfiniteValues)
{
    // A missing first row used to blank the map, an infinity to empty it.
    const Variable x = series({missing, 0.3, 5.2, 9.7, infinity});
    const Variable y = series({missing, 0.1, 2.4, 4.9, 3.0});
    const Variable z = series({1.0, 1.0, 2.0, 3.0, 4.0});
    const HeatMapCard card(x.id, y.id, z.id, std::nullopt, HeatMapCardPurpose::scalarField);
    const HeatMapData grid = HeatMapChart::generateGridData(card, {x, y, z});
    EXPECT_EQ(grid.xMin, 0.0);
    EXPECT_EQ(grid.xMax, 10.0);
    EXPECT_EQ(grid.yMin, 0.0);
    EXPECT_EQ(grid.yMax, 5.0);
    EXPECT_FALSE(grid.cells.isEmpty());
    EXPECT_EQ(grid.zMin, 1.0);
    EXPECT_EQ(grid.zMax, 3.0);
}

TEST(HeatMapGridImageTest, EmptyGridsKeepTheSourceKey)
{
    const HeatMapCard card;
    const HeatMapData grid = HeatMapChart::generateGridData(card, {}, std::nullopt, std::nullopt, "key");
    EXPECT_EQ(grid.sourceKey, "key");
    EXPECT_EQ(grid.xStep, 0.0);
    EXPECT_FALSE(grid.renderedImage);

    HeatMapCard spectrogram;
    spectrogram.purpose = HeatMapCardPurpose::spectrogram;
    EXPECT_EQ(HeatMapChart::generateGridData(spectrogram, {}, std::nullopt, SpectrogramResult {}, "s").sourceKey, "s");
}

TEST(HeatMapGridImageTest, SpectrogramImagesHaveOnePixelPerValueOrResampledCell)
{
    HeatMapCard card;
    card.purpose = HeatMapCardPurpose::spectrogram;
    card.colorScheme = QStringLiteral("grayscale");
    SpectrogramResult result;
    result.timeCenters = {0.5, 1.5, 2.5};
    result.frequencies = {0.0, 10.0};
    result.gridValues = {{0.0, 1.0, 2.0}, {3.0, 4.0, 5.0}};
    HeatMapData grid = HeatMapChart::generateGridData(card, {}, std::nullopt, result);
    ASSERT_TRUE(grid.renderedImage);
    EXPECT_EQ(grid.renderedImage->width, 3);
    EXPECT_EQ(grid.renderedImage->height, 2);
    EXPECT_EQ(grid.renderedImage->pixel(0, 1), (Rgba {0, 0, 0, 255})); // lowest frequency at the bottom
    EXPECT_EQ(grid.renderedImage->pixel(2, 0), (Rgba {255, 255, 255, 255}));

    // Time 0.5...2.5 (edges 0...3) in a window of 0...6: six columns, the right half empty.
    card.useManualXYRange = true;
    card.manualXMin = 0.0;
    card.manualXMax = 6.0;
    card.manualYMin = -5.0;
    card.manualYMax = 15.0;
    grid = HeatMapChart::generateGridData(card, {}, std::nullopt, result);
    ASSERT_TRUE(grid.renderedImage);
    EXPECT_EQ(grid.renderedImage->width, 6);
    EXPECT_EQ(grid.renderedImage->height, 2);
    EXPECT_EQ(grid.renderedImage->pixel(5, 0)[3], 0);
    EXPECT_EQ(grid.renderedImage->pixel(0, 1)[3], 255);
}

TEST(HeatMapGridImageTest, BlurIgnoresMissingPlacesAndFillsFromNeighbours)
{
    // Width 1 is returned unchanged.
    EXPECT_EQ(HeatMapChart::gaussianBlurGrid({1.0, 2.0}, 1, 2, 1.0, 1.0), (QList<double> {1.0, 2.0}));
    // A lone missing place in a flat grid takes the flat value.
    QList<double> flat(25, 4.0);
    flat[12] = missing;
    const QList<double> blurred = HeatMapChart::gaussianBlurGrid(flat, 5, 5, 1.0, 1.0);
    for (const double v : blurred)
        EXPECT_NEAR(v, 4.0, 1e-12);
    // sigmaX 0 with sigmaY 2 blurs along columns only: a row stays flat, a column mixes.
    QList<double> rows(4 * 20);
    for (int i = 0; i < 20; ++i)
        for (int j = 0; j < 4; ++j)
            rows[i * 4 + j] = double(i);
    const QList<double> columnBlur = HeatMapChart::gaussianBlurGrid(rows, 4, 20, 0.0, 2.0);
    EXPECT_EQ(columnBlur[10 * 4], columnBlur[10 * 4 + 3]);
    EXPECT_NEAR(columnBlur[10 * 4], 10.0, 1e-9);
    EXPECT_GT(columnBlur[0], 0.5); // the edge is pulled up by its neighbours
    // Unusable sigmas leave the grid alone.
    EXPECT_EQ(HeatMapChart::gaussianBlurGrid(rows, 4, 20, missing, -1.0), rows);
    // A place far from any value stays missing: its covered weight is under a tenth.
    QList<double> sparse(21 * 21, missing);
    sparse[0] = 1.0;
    EXPECT_TRUE(std::isnan(HeatMapChart::gaussianBlurGrid(sparse, 21, 21, 1.0, 1.0)[20 * 21 + 20]));
}

TEST(HeatMapGridImageTest, HoleFillingNeedsThreeFiniteNeighbours)
{
    QList<double> grid {1, 2, 3, 4, missing, 6, 7, 8, 9};
    EXPECT_EQ(HeatMapChart::filledContourGrid(grid, 3, 3, 1)[4], 5.0);
    // Corner with three finite neighbours is filled; one with two is not (in one pass).
    const QList<double> corner {missing, 2, 3, 4, 5, 6, 7, 8, 9};
    EXPECT_EQ(HeatMapChart::filledContourGrid(corner, 3, 3, 1)[0], (2.0 + 4.0 + 5.0) / 3.0);
    const QList<double> twoNeighbours {missing, 2, 3, 4, missing, 6, 7, 8, 9};
    const QList<double> once = HeatMapChart::filledContourGrid(twoNeighbours, 3, 3, 1);
    EXPECT_TRUE(std::isnan(once[0]));
    EXPECT_FALSE(std::isnan(once[4]));
    EXPECT_FALSE(std::isnan(HeatMapChart::filledContourGrid(twoNeighbours, 3, 3, 2)[0]));
    // Infinities are neither holes nor neighbours.
    const QList<double> infinite {infinity, infinity, infinity, infinity, missing, infinity, infinity, infinity, infinity};
    EXPECT_TRUE(std::isnan(HeatMapChart::filledContourGrid(infinite, 3, 3, 5)[4]));
}

TEST(HeatMapGridImageTest, GuardedIntegerClampsInDoubleFirst)
{
    EXPECT_EQ(guardedInteger(missing, 0, 10, 7), 7);
    EXPECT_EQ(guardedInteger(infinity, 0, 10, 7), 10);
    EXPECT_EQ(guardedInteger(-infinity, 0, 10, 7), 0);
    EXPECT_EQ(guardedInteger(1e300, std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max(), 0),
        std::numeric_limits<qint64>::max());
    EXPECT_EQ(guardedInteger(-3.7, -10, 10, 0), -3);
    EXPECT_EQ(guardedInteger(3.7, -10, 10, 0), 3);
}
