// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

// Small correlation and charts-board snapshots that pass the archive checks.

#include "export/snapshot/MatplotlibFigureExportSnapshot.h"

namespace korvane::test {

/// Three variables; in network mode three nodes and two edges.
inline exporting::MatplotlibStaticCorrelationSnapshot correlationSnapshot(
    exporting::MatplotlibCorrelationMode mode = exporting::MatplotlibCorrelationMode::correlogram)
{
    exporting::MatplotlibStaticCorrelationSnapshot snapshot;
    snapshot.title = QStringLiteral("Correlations");
    snapshot.mode = mode;
    snapshot.labels = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
    snapshot.matrix = {1, 0.8, -0.3, 0.8, 1, 0.1, -0.3, 0.1, 1};
    snapshot.paletteHex = {QStringLiteral("#2166AC"), QStringLiteral("#F7F7F7"), QStringLiteral("#B2182B")};
    snapshot.threshold = 0.5;
    snapshot.showValues = true;
    snapshot.valueFontSize = 10;
    snapshot.labelFontSize = 12;
    snapshot.labelColorHex = QStringLiteral("#000000");
    snapshot.showLegend = true;
    snapshot.legendTitle = QStringLiteral("Correlation");
    snapshot.legendFontSize = 10;
    snapshot.legendTextColorHex = QStringLiteral("#000000");
    snapshot.canvasWidth = 620;
    snapshot.canvasHeight = 620;
    if (mode == exporting::MatplotlibCorrelationMode::network) {
        const QList<double> blue {0.2, 0.4, 0.8, 1};
        snapshot.nodes = {{QStringLiteral("a"), 100, 100, 20, blue}, {QStringLiteral("b"), 300, 120, 24, blue},
            {QStringLiteral("c"), 200, 400, 18, blue}};
        snapshot.edges = {{0, 1, 0.8, {0.8, 0.1, 0.1, 0.9}, 3}, {0, 2, -0.3, {0.1, 0.1, 0.8, 0.5}, 1}};
    }
    return snapshot;
}

inline exporting::MatplotlibCategoricalChartSnapshot categoricalChart(
    exporting::MatplotlibCategoricalChartKind kind = exporting::MatplotlibCategoricalChartKind::pie)
{
    exporting::MatplotlibCategoricalChartSnapshot chart;
    chart.kind = kind;
    chart.paletteHex = {QStringLiteral("#4E79A7"), QStringLiteral("#F28E2B")};
    chart.legendTextColorHex = QStringLiteral("#000000");
    chart.sliceLabelTextColorHex = QStringLiteral("#FFFFFF");
    chart.legendFontSize = 11;
    chart.sliceLabelFontSize = 10;
    chart.centerLabelFontSize = 12;
    chart.centerValueFontSize = 18;
    chart.showLegend = true;
    chart.showLabels = true;
    chart.sliceLabelMode = model::PieSliceLabelMode::categoryPercentage;
    chart.legendLabelMode = model::PieLegendLabelMode::categoryValuePercentage;
    if (kind == exporting::MatplotlibCategoricalChartKind::stackedBar) {
        chart.labels = {QStringLiteral("2024"), QStringLiteral("2025"), QStringLiteral("2026")};
        chart.categories = {QStringLiteral("x"), QStringLiteral("y")};
        chart.values = {1, 2, 3, 4, 5, 6};
        chart.total = 11;
        chart.showTotal = true;
        chart.totalLabel = QStringLiteral("Total");
    } else {
        chart.labels = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
        chart.values = {1, 1, 2};
        chart.total = 4;
        chart.holeRatio = 0.55;
    }
    return chart;
}

/// A subgroup with a small density, two points and one outlier.
inline model::PreparedDistributionSubgroup distributionSubgroup(double shift = 0)
{
    model::PreparedDistributionSubgroup subgroup;
    subgroup.values = {1 + shift, 2 + shift, 2.5 + shift, 3 + shift, 9 + shift};
    subgroup.summary = {3.5 + shift, 2 + shift, 2.5 + shift, 3 + shift, 1 + shift, 3 + shift, {9 + shift}};
    for (int i = 0; i <= 8; ++i)
        subgroup.density.append({shift + i, 0.1, 1.0 - std::abs(i - 4) / 4.0});
    subgroup.points = {{0, 1 + shift, -0.2}, {1, 2 + shift, 0.3}};
    subgroup.maximumHalfWidth = 1;
    return subgroup;
}

/// Two groups; with @p split each has two subgroups of two split levels.
inline exporting::MatplotlibDistributionChartSnapshot distributionChart(bool split = false)
{
    exporting::MatplotlibDistributionChartSnapshot chart;
    chart.card.firstSplitColorData = {0.3, 0.5, 0.8, 1};
    chart.card.secondSplitColorData = {0.9, 0.5, 0.2, 1};
    for (int g = 0; g < 2; ++g) {
        model::PreparedDistributionGroup group;
        group.id = QStringLiteral("long:") + QString::number(g);
        group.label = QStringLiteral("group ") + QString::number(g);
        group.subgroups.append(distributionSubgroup(g));
        if (split)
            group.subgroups.append(distributionSubgroup(g + 0.5));
        chart.prepared.groups.append(group);
    }
    if (split)
        chart.prepared.splitLevels
            = {{QStringLiteral("s1"), QStringLiteral("left")}, {QStringLiteral("s2"), QStringLiteral("right")}};
    return chart;
}

inline exporting::MatplotlibChartPanelSnapshot chartPanel(
    exporting::MatplotlibChartPanelContent content, exporting::MatplotlibChartPanelFrame frame = {0, 0, 400, 300, 1})
{
    exporting::MatplotlibChartPanelSnapshot panel;
    panel.frame = frame;
    panel.title = QStringLiteral("Panel");
    panel.backgroundHex = QStringLiteral("#FFFFFF");
    panel.borderHex = QStringLiteral("#000000");
    panel.borderWidth = 1;
    panel.titleColorHex = QStringLiteral("#000000");
    panel.subtitleColorHex = QStringLiteral("#555555");
    panel.titleFontSize = 16;
    panel.subtitleFontSize = 12;
    panel.titleWeight = model::DistributionTextWeight::medium;
    panel.content = std::move(content);
    return panel;
}

} // namespace korvane::test
