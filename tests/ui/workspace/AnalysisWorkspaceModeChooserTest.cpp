// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/workspace/AnalysisWorkspaceModeChooser.h"

#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <limits>

using namespace korvane;
using namespace korvane::ui;
using model::AnalysisWorkspaceMode;

TEST(AnalysisWorkspaceModeChooser, ColumnsByGridWidth)
{
    const std::pair<double, int> widths[] = {{0, 1}, {419, 1}, {420, 2}, {619, 2}, {620, 3}, {899, 3}, {900, 5},
        {2000, 5}, {std::numeric_limits<double>::infinity(), 1}, {std::numeric_limits<double>::quiet_NaN(), 1}};
    for (const auto &[width, columns] : widths)
        EXPECT_EQ(AnalysisWorkspaceModeChooser::columnCount(width), columns) << width;
}

TEST(AnalysisWorkspaceModeChooser, OneTilePerModeWithItsTexts)
{
    struct Row
    {
        AnalysisWorkspaceMode mode;
        const char *title;
        const char *subtitle;
        const char *symbol;
    };
    const Row rows[] = {
        {AnalysisWorkspaceMode::xy, "X&Y Plot", "2D plots, distributions, fits", "chart.xyaxis.line"},
        {AnalysisWorkspaceMode::heatMap, "Heat Map", "2D fields and surface fits", "square.grid.3x3.fill"},
        {AnalysisWorkspaceMode::plot3D, "3D", "3D scenes and surfaces", "cube"},
        {AnalysisWorkspaceMode::correlations, "Correlations", "Many-variable matrices", "tablecells"},
        {AnalysisWorkspaceMode::charts, "Charts", "Categorical summaries", "chart.pie"},
    };
    const QList<AnalysisWorkspaceModeTile> &tiles = AnalysisWorkspaceModeChooser::tiles();
    ASSERT_EQ(tiles.size(), 5);
    for (qsizetype i = 0; i < tiles.size(); ++i) {
        EXPECT_EQ(tiles[i].mode, rows[i].mode);
        EXPECT_EQ(tiles[i].title, QString::fromLatin1(rows[i].title));
        EXPECT_EQ(tiles[i].subtitle, QString::fromLatin1(rows[i].subtitle));
        EXPECT_EQ(tiles[i].systemImage, QString::fromLatin1(rows[i].symbol));
    }
}

TEST(AnalysisWorkspaceModeChooser, TheGridFollowsItsMeasuredWidthAndATileClickChoosesItsMode)
{
    QList<AnalysisWorkspaceMode> chosen;
    AnalysisWorkspaceModeChooser chooser([&](AnalysisWorkspaceMode mode) { chosen.append(mode); });
    // Before it is measured the grid has one column.
    EXPECT_EQ(chooser.columns(), 1);
    chooser.resize(1100, 700);
    chooser.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(chooser.columns(), 5);
    const QList<AnalysisWorkspaceModeTileButton *> tiles = chooser.tileButtons();
    EXPECT_EQ(tiles[0]->y(), tiles[4]->y());
    chooser.resize(700, 700);
    QCoreApplication::processEvents();
    EXPECT_EQ(chooser.columns(), 3);
    // All tiles of a row are equally tall, whatever their subtitles.
    EXPECT_EQ(tiles[0]->height(), tiles[2]->height());
    EXPECT_EQ(tiles[3]->y(), tiles[4]->y());
    EXPECT_GT(tiles[3]->y(), tiles[0]->y());

    // A click anywhere in a tile, its padding included, chooses its mode once.
    EXPECT_EQ(tiles[2]->objectName(), QStringLiteral("analysis-mode-plot3D"));
    QTest::mouseClick(tiles[2], Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_EQ(chosen, QList<AnalysisWorkspaceMode> {AnalysisWorkspaceMode::plot3D});
}
