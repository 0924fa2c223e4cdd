// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/heatmap/HeatMapGridContours.h"

#include "common/LocaleTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace korvane::model;
namespace Contours = korvane::model::HeatMapGridContours;

namespace {

HeatMapData gridWithSteps(double xStep, double yStep)
{
    HeatMapData made;
    made.xStep = xStep;
    made.yStep = yStep;
    made.xMin = 0;
    made.xMax = 10;
    made.yMin = -1;
    made.yMax = 1;
    return made;
}

} // namespace

TEST(HeatMapGridContours, LevelRule)
{
    const korvane::test::GermanDefaultLocale german;
    struct Case
    {
        const char *text;
        qint64 count;
        QList<double> expected;
    };
    const Case cases[] = {
        {"1, 2 2  3", 5, {1, 2, 3}},
        {"  3 1,\t\n", 5, {1, 3}},
        {"0.5 1.5", 5, {0.5, 1.5}},
        {"1,5", 5, {1, 5}},
        {"2, inf, nan, x", 5, {2}},
        {"abc", 3, {0.25, 0.5, 0.75}},
        {"", 3, {0.25, 0.5, 0.75}},
        {" \n ", 0, {1.0 / 3.0, 2.0 / 3.0}},
        {"", 1, {1.0 / 3.0, 2.0 / 3.0}},
    };
    for (const Case &c : cases) {
        const QList<double> got = Contours::levels(QString::fromUtf8(c.text), c.count, 0, 1);
        ASSERT_EQ(got.size(), c.expected.size()) << c.text;
        for (qsizetype i = 0; i < got.size(); ++i)
            EXPECT_DOUBLE_EQ(got[i], c.expected[i]) << c.text;
    }
    EXPECT_EQ(Contours::levels({}, 4, 2, 2), QList<double>({2, 2, 2, 2}));
    // A stored count beyond the cap is read as the cap, not as an allocation of that size.
    EXPECT_EQ(Contours::levels({}, 1'000'000'000, 0, 1).size(), 100);
}

TEST(HeatMapGridContours, GridSizeFollowsTheCellSteps)
{
    struct Case
    {
        double xStep, yStep;
        qint64 nx, ny;
    };
    for (const Case &c : {Case {0.1, 0.04, 10, 25}, Case {0.8, 0.5, 2, 2}, Case {0.4, 0.4, 3, 3},
             Case {1e-9, 0.5, 2048, 2}}) {
        const auto input = Contours::input(gridWithSteps(c.xStep, c.yStep), 0);
        ASSERT_TRUE(input);
        EXPECT_EQ(input->nx, c.nx) << c.xStep;
        EXPECT_EQ(input->ny, c.ny) << c.yStep;
        EXPECT_EQ(input->z.size(), c.nx * c.ny);
    }
    EXPECT_FALSE(Contours::input(gridWithSteps(0, 0.5), 0));
    EXPECT_FALSE(Contours::input(gridWithSteps(0.5, -1), 0));
    EXPECT_FALSE(Contours::input(gridWithSteps(std::nan(""), 0.5), 0));
}

TEST(HeatMapGridContours, CellsArePlacedRowsFromTheBottomLaterWinning)
{
    HeatMapData grid = gridWithSteps(0.5, 0.5);
    grid.cells = {{0.25, 0.25, 1.0}, {0.75, 0.25, 2.0}, {0.25, 0.75, 3.0}, {0.75, 0.75, 4.0}, {0.8, 0.9, 5.0},
        {1.0, 1.0, 6.0}};
    const auto input = Contours::input(grid, 0);
    ASSERT_TRUE(input);
    EXPECT_EQ(input->x, QList<double>({2.5, 7.5, 2.5, 7.5}));
    EXPECT_EQ(input->y, QList<double>({-0.5, -0.5, 0.5, 0.5}));
    // (1, 1) is clamped into the top-right place and is the last cell there.
    EXPECT_EQ(input->z, QList<double>({1, 2, 3, 6}));
}

TEST(HeatMapGridContours, HolesAreFilledBeforeSmoothing)
{
    HeatMapData grid = gridWithSteps(1.0 / 3.0, 1.0 / 3.0);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            if (r != 1 || c != 1)
                grid.cells.append({(c + 0.5) / 3.0, (r + 0.5) / 3.0, 2.0});
    const auto unsmoothed = Contours::input(grid, 0.01);
    ASSERT_TRUE(unsmoothed);
    EXPECT_DOUBLE_EQ(unsmoothed->z[4], 2.0);
    grid.cells[0].value = 11;
    const auto kept = Contours::input(grid, 0.01);
    const auto smoothed = Contours::input(grid, 1.0);
    EXPECT_EQ(kept->z[0], 11);
    EXPECT_LT(smoothed->z[0], 11);
    for (double z : smoothed->z)
        EXPECT_TRUE(std::isfinite(z));
}

TEST(HeatMapGridContours, TaskKey)
{
    HeatMapCard card;
    card.id = QUuid::fromString(QStringLiteral("{0a1b2c3d-0000-4000-8000-000000000063}"));
    EXPECT_EQ(Contours::taskKey(card, HeatMapData {}), QStringLiteral("off"));
    card.showGridContours = true;
    card.binShape = HeatMapBinShape::hexagonal;
    card.smoothingRadius = 1.5;
    card.gridContourLevelCount = 7;
    card.gridContourLevelsText = QStringLiteral("1 2");
    HeatMapData grid = gridWithSteps(0.1, 1.0 / 3.0);
    grid.zMin = -0.25;
    grid.zMax = 1234567.0;
    grid.sourceKey = QStringLiteral("src");
    grid.cells.resize(3);
    const QString key = Contours::taskKey(card, grid);
    EXPECT_EQ(key,
        QStringLiteral("0A1B2C3D-0000-4000-8000-000000000063|true|src|Hexagonal|1.5|7|1 2|0|10|-1|1|-0.25|1.23457e+06|3|"
                       "0.1|0.33333333"));
    card.gridContourColor = CodableColor {1, 0, 0, 1};
    card.gridContourLineWidth = 4;
    card.showGridContourValues = true;
    EXPECT_EQ(Contours::taskKey(card, grid), key);
}
