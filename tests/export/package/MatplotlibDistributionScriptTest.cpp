// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
// The lines of a distribution panel: violins, ridges, axes, reference line and legend.
#include "MatplotlibChartsTestSupport.h"
#include "MatplotlibPackageTestSupport.h"

#include "export/package/MatplotlibFigureScriptBuilder.h"
#include "export/snapshot/MatplotlibExportSupport.h"

#include <limits>

namespace korvane::test {
namespace {

using exporting::MatplotlibDistributionChartSnapshot;
using exporting::MatplotlibFigureScriptBuilder::distributionScript;

/// One group of one subgroup without split, drawn by default settings but points.
MatplotlibDistributionChartSnapshot singleViolin()
{
    auto chart = distributionChart();
    chart.prepared.groups.removeLast();
    chart.card.firstSplitColorData = {0.25, 0.5, 0.75, 1};
    return chart;
}

TEST(MatplotlibDistributionScriptTest, OneViolinWithBoxMedianAndOutliers)
{
    const QString script = distributionScript(singleViolin(), 3);
    EXPECT_TRUE(script.startsWith(utf8(R"py(group_labels = ["group 0"]
distribution_colors = ["#4269D0"]
group_positions = np.arange(len(group_labels), dtype=float)
density = data['distribution_density_3_0_0']
center = 0.0
ax.fill_betweenx(density[:, 0], center - density[:, 1] * 0.38, center + density[:, 1] * 0.38, color="#4080BF", alpha=0.32, linewidth=1.0)
summary = data['distribution_3_0_0_summary']
ax.plot([0.0, 0.0], [summary[4], summary[5]], color="#000000", linewidth=0.5)
ax.add_patch(Rectangle((-0.09, summary[1]), 0.18, summary[3] - summary[1], facecolor="#000000", alpha=0.75, edgecolor="#000000", linewidth=0.5))
ax.plot([-0.11, 0.11], [summary[2], summary[2]], color="#FFFFFF", linewidth=1.0)
ax.scatter(np.full(len(data['distribution_3_0_0_outliers']), 0.0), data['distribution_3_0_0_outliers'], s=5.0625, facecolors='none', edgecolors="#000000", linewidths=0.6)
ax.set_xticks(group_positions, group_labels)
ax.xaxis._korvane_category_axis = True
ax.set_xlabel("Group")
ax.set_ylabel("Value")
ax.grid(alpha=0.2)
ax.tick_params(colors="#737373", labelsize=10.0)
ax.xaxis.label.set_color("#575757")
ax.xaxis.label.set_fontsize(10.0)
ax.xaxis.label.set_fontweight("semibold")
ax.yaxis.label.set_color("#575757")
ax.yaxis.label.set_fontsize(10.0)
ax.yaxis.label.set_fontweight("semibold")
)py"))) << script.toStdString();
}

TEST(MatplotlibDistributionScriptTest, SplitSubgroupsSitBesideTheirGroupCentre)
{
    auto chart = distributionChart(true);
    chart.card.showPoints = true;
    chart.card.pointSize = 6;
    const QString script = distributionScript(chart, 0);
    EXPECT_TRUE(script.contains(utf8(R"py(density = data['distribution_density_0_1_0']
center = 1.0
ax.fill_betweenx(density[:, 0], center, center + density[:, 1] * 0.38 * -1.0, color="#4D80CC", alpha=0.32, linewidth=1.0)
summary = data['distribution_0_1_0_summary']
ax.plot([0.8200000000000001, 0.8200000000000001], [summary[4], summary[5]], color="#000000", linewidth=0.5)
ax.add_patch(Rectangle((0.7300000000000001, summary[1]),)py")));
    EXPECT_TRUE(script.contains(utf8(
        R"py(ax.fill_betweenx(density[:, 0], center, center + density[:, 1] * 0.38 * 1.0, color="#E68033", alpha=0.32, linewidth=1.0)
summary = data['distribution_0_1_1_summary']
ax.plot([1.18, 1.18], [summary[4], summary[5]], color="#000000", linewidth=0.5)
ax.add_patch(Rectangle((1.0899999999999999, summary[1]),)py")));
    EXPECT_TRUE(script.contains(utf8(R"py(points = data['distribution_0_1_1_points']
ax.scatter(1.0 + points[:, 1] * 0.38, points[:, 0], s=36.0, color="#E68033", edgecolors=[korvane_marker_edge("#E68033")], linewidths=KORVANE_MARKER_EDGE_WIDTH, alpha=0.55)
)py")));
    // Two split levels give the split legend, in the split colours.
    EXPECT_TRUE(script.endsWith(utf8(
        R"py(legend = ax.legend(handles=[Patch(facecolor="#4D80CC", label="left"), Patch(facecolor="#E68033", label="right")], frameon=False, fontsize=11.0)
plt.setp(legend.get_texts(), color="#474747", fontweight="normal")
)py")));
    chart.prepared.splitLevels.append({utf8("s3"), utf8("third")});
    EXPECT_FALSE(distributionScript(chart, 0).contains(utf8("ax.legend(")));
}

TEST(MatplotlibDistributionScriptTest, LayersFollowTheirSwitches)
{
    auto chart = singleViolin();
    chart.card.showViolin = false;
    chart.card.showBox = false;
    chart.card.showMedian = false;
    chart.card.showOutliers = true;
    const QString bare = distributionScript(chart, 0);
    EXPECT_FALSE(bare.contains(utf8("density")));
    EXPECT_TRUE(bare.contains(utf8("summary = data['distribution_0_0_0_summary']\n")));
    // Outliers belong to the box.
    EXPECT_FALSE(bare.contains(utf8("_outliers")));
    EXPECT_FALSE(bare.contains(utf8("ax.plot(")));

    chart.card.showBox = true;
    EXPECT_TRUE(distributionScript(chart, 0).contains(utf8("_outliers")));
    EXPECT_FALSE(distributionScript(chart, 0).contains(utf8("density")));

    auto empty = singleViolin();
    empty.prepared.groups.clear();
    const QString none = distributionScript(empty, 0);
    EXPECT_TRUE(none.startsWith(utf8("group_labels = []\ndistribution_colors = [\"#4269D0\"]\n"
                                     "group_positions = np.arange(len(group_labels), dtype=float)\n"
                                     "ax.set_xticks(group_positions, group_labels)\n")));
}

TEST(MatplotlibDistributionScriptTest, RidgesByOverlapFillAndMarkers)
{
    auto chart = distributionChart();
    chart.card.displayMode = model::DistributionDisplayMode::ridgeline;
    chart.card.ridgelineMarkerMode = model::DistributionRidgelineMarkerMode::meanAndMedian;
    chart.card.showRidgelineRug = true;
    chart.card.ridgelineOverlap = 0.5;
    EXPECT_TRUE(distributionScript(chart, 1).contains(utf8(R"py(density = data['distribution_density_1_1_0']
summary = data['distribution_1_1_0_summary']
ridge = density[:, 1] * 0.95
ax.fill_between(density[:, 0], 1.0, 1.0 + ridge, color="#4D80CC", alpha=0.55)
ax.plot(density[:, 0], 1.0 + ridge, color="#4D80CC", linewidth=1.0)
ax.vlines(data['distribution_1_1_0_values'], 1.0, 1.0 + 0.06, color="#4D80CC", alpha=0.5)
median_height = np.interp(summary[2], density[:, 0], ridge)
ax.plot([summary[2], summary[2]], [1.0, 1.0 + median_height], color="#2A4A7A", linewidth=1.0)
mean_height = np.interp(summary[0], density[:, 0], ridge)
ax.scatter([summary[0]], [1.0 + mean_height], s=28, facecolors='none', edgecolors="#2A4A7A")
ax.set_yticks(group_positions, group_labels)
ax.yaxis._korvane_category_axis = True
ax.set_xlabel("Value")
ax.set_ylabel("Group")
)py")));

    for (const auto &[overlap, scale] : {std::pair {0.0, "1.45"}, {0.25, "1.2"}, {1.0, "0.45"}, {2.0, "0.45"},
             {std::numeric_limits<double>::quiet_NaN(), "0.1"}}) {
        chart.card.ridgelineOverlap = overlap;
        EXPECT_TRUE(distributionScript(chart, 1).contains(utf8("ridge = density[:, 1] * ") + utf8(scale) + '\n'))
            << scale;
    }

    chart.card.ridgelineOrientation = model::DistributionRidgelineOrientation::vertical;
    chart.card.ridgeFillMode = model::DistributionRidgeFillMode::gradient;
    chart.card.ridgeColorMode = model::DistributionRidgeColorMode::paletteByGroup;
    chart.card.ridgelineMarkerMode = model::DistributionRidgelineMarkerMode::none;
    const QString vertical = distributionScript(chart, 0);
    EXPECT_TRUE(vertical.contains(utf8(R"py(for gradient_index in range(max(0, len(density) - 1)):
    gradient_alpha = 0.14 + 0.41 * gradient_index / max(1, len(density) - 2)
    ax.fill_betweenx(density[gradient_index:gradient_index + 2, 0], 1.0, 1.0 + ridge[gradient_index:gradient_index + 2], color="#EFB118", alpha=gradient_alpha)
ax.plot(1.0 + ridge, density[:, 0], color="#EFB118", linewidth=1.0)
ax.hlines(data['distribution_0_1_0_values'], 1.0, 1.0 + 0.06, color="#EFB118", alpha=0.5)
)py")));
    EXPECT_FALSE(vertical.contains(utf8("median_")));
    EXPECT_TRUE(vertical.contains(utf8("ax.set_xticks(group_positions, group_labels)\n")));

    // A ridge without density samples writes nothing at all.
    chart.prepared.groups[0].subgroups[0].density.clear();
    EXPECT_FALSE(distributionScript(chart, 0).contains(utf8("distribution_0_0_0")));
}

TEST(MatplotlibDistributionScriptTest, ValueRangeReferenceLineAndItsLegend)
{
    auto chart = singleViolin();
    chart.card.valueRangeMode = model::DistributionValueRangeMode::custom;
    chart.card.valueAxisMinimum = -1;
    chart.card.valueAxisMaximum = 5;
    chart.card.showReferenceLine = true;
    chart.card.referenceLineValue = 2;
    chart.card.referenceLineLabel = utf8("goal");
    chart.card.referenceLineStyle = model::DistributionReferenceLineStyle::solid;
    const struct
    {
        double width;
        const char *stroke;
    } widths[] = {{0.2, "linestyle=\"-\", linewidth=0.5"}, {12, "linestyle=\"-\", linewidth=7.5"}};
    for (const auto &w : widths) {
        chart.card.referenceLineWidth = w.width;
        const QString script = distributionScript(chart, 0);
        EXPECT_TRUE(script.contains(utf8("ax.set_ylim(-1.0, 5.0)\nax.axhline(2.0, color=\"#737373\", ") + utf8(w.stroke)
            + utf8(", label=\"goal\")\nlegend = ax.legend(frameon=False, fontsize=11.0)\n")))
            << script.toStdString();
    }
    chart.card.displayMode = model::DistributionDisplayMode::ridgeline;
    const QString horizontal = distributionScript(chart, 0);
    EXPECT_TRUE(horizontal.contains(utf8("ax.set_xlim(-1.0, 5.0)\nax.axvline(2.0, ")));

    // Without a drawable value the line goes, the legend of its label stays.
    chart.card.referenceLineValue = std::numeric_limits<double>::infinity();
    const QString undrawn = distributionScript(chart, 0);
    EXPECT_FALSE(undrawn.contains(utf8("axvline")));
    EXPECT_TRUE(undrawn.contains(utf8("legend = ax.legend(frameon=False, fontsize=11.0)\n")));
}

TEST(MatplotlibDistributionScriptTest, OpaqueHexBlendsOverTheFlattenedBackground)
{
    using exporting::MatplotlibExportSupport::opaqueHex;
    const struct
    {
        model::CodableColor color, background;
        const char *hex;
    } cases[] = {
        {{0, 0, 0, 1}, {1, 1, 1, 1}, "#000000"},
        {{0, 0, 0, 0.5}, {1, 1, 1, 1}, "#808080"},
        {{0, 0, 0, 0.12}, {1, 1, 1, 1}, "#E0E0E0"},
        {{1, 0, 0, 0.5}, {0, 0, 1, 1}, "#800080"},
        // A clear background is white.
        {{0, 0, 1, 0.5}, {0, 0, 0, 0}, "#8080FF"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(opaqueHex(c.color, c.background), utf8(c.hex)) << c.hex;
}

} // namespace
} // namespace korvane::test
