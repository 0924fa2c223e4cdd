// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
// The correlation and charts-board payload records: mode texts and numeric equality.
#include "export/snapshot/MatplotlibFigureExportSnapshot.h"

#include <gtest/gtest.h>

#include <limits>

namespace korvane::test {
namespace {

using exporting::MatplotlibCorrelationMode;

constexpr double recordsNaN = std::numeric_limits<double>::quiet_NaN();

TEST(MatplotlibCorrelationChartsRecordsTest, CorrelationModeRawValues)
{
    EXPECT_EQ(exporting::rawValue(MatplotlibCorrelationMode::correlogram), QStringLiteral("correlogram"));
    EXPECT_EQ(exporting::rawValue(MatplotlibCorrelationMode::network), QStringLiteral("network"));
    EXPECT_EQ(exporting::matplotlibCorrelationMode(QStringLiteral("network")), MatplotlibCorrelationMode::network);
    EXPECT_EQ(
        exporting::matplotlibCorrelationMode(QStringLiteral("correlogram")), MatplotlibCorrelationMode::correlogram);
    for (const char *text : {"Network", "", "network ", "heatmap"})
        EXPECT_FALSE(exporting::matplotlibCorrelationMode(QString::fromUtf8(text))) << text;
    EXPECT_EQ(int(exporting::MatplotlibCategoricalChartKind::stackedBar), 2);
}

TEST(MatplotlibCorrelationChartsRecordsTest, NumbersCompareAsNumbers)
{
    exporting::MatplotlibStaticCorrelationSnapshot correlation;
    correlation.matrix = {1, recordsNaN, recordsNaN, 1};
    // The copy shares the list, which must not make a NaN equal to itself.
    EXPECT_NE(correlation, correlation);
    correlation.matrix = {1, -0.0, 0.0, 1};
    correlation.nodes = {{QStringLiteral("a"), 1, 2, 3, {0, 0, 0, 1}}};
    auto copy = correlation;
    copy.matrix[1] = 0.0;
    EXPECT_EQ(correlation, copy);
    copy.nodes[0].colorRGBA[3] = recordsNaN;
    EXPECT_NE(correlation, copy);

    exporting::MatplotlibCategoricalChartSnapshot chart;
    chart.values = {1, 2};
    exporting::MatplotlibChartPanelSnapshot panel;
    panel.content = chart;
    exporting::MatplotlibStaticChartsSnapshot board {{panel}};
    EXPECT_EQ(board, board);
    chart.total = recordsNaN;
    board.panels[0].content = chart;
    EXPECT_NE(board, board);

    // Two empty payloads of different cases differ, and so do panels of different contents.
    EXPECT_NE(exporting::MatplotlibFigurePayload(exporting::MatplotlibStaticCorrelationSnapshot()),
        exporting::MatplotlibFigurePayload(exporting::MatplotlibStaticChartsSnapshot()));
    exporting::MatplotlibChartPanelSnapshot distribution;
    distribution.content = exporting::MatplotlibDistributionChartSnapshot();
    exporting::MatplotlibChartPanelSnapshot categorical;
    EXPECT_NE(distribution, categorical);
    auto prepared = exporting::MatplotlibDistributionChartSnapshot();
    prepared.prepared.groups = {{QStringLiteral("g"), QStringLiteral("G"), {{}}}};
    prepared.prepared.groups[0].subgroups[0].summary.outliers = {recordsNaN};
    distribution.content = prepared;
    EXPECT_NE(distribution, distribution);
}

} // namespace
} // namespace korvane::test
