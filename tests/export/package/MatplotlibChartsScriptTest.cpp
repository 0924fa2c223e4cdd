// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
// The arrays and script of a charts board and its pie, donut and stacked-bar panels.
#include "MatplotlibChartsTestSupport.h"
#include "MatplotlibPackageTestSupport.h"

#include "export/package/MatplotlibFigureScriptBuilder.h"

#include <functional>
#include <limits>

namespace korvane::test {
namespace {

using exporting::MatplotlibCategoricalChartSnapshot;
using exporting::MatplotlibChartPanelSnapshot;
using exporting::MatplotlibFigureExportError;
using exporting::MatplotlibStaticChartsSnapshot;
using exporting::MatplotlibFigureScriptBuilder::staticCharts;
using Writer = exporting::MatplotlibFigureExportPackageWriter;
using ChartKind = exporting::MatplotlibCategoricalChartKind;
using python::NumPyArchiveArray;

constexpr double chartsNaN = std::numeric_limits<double>::quiet_NaN();

MatplotlibStaticChartsSnapshot boardOf(QList<MatplotlibChartPanelSnapshot> panels)
{
    return {std::move(panels)};
}

exporting::MatplotlibExportOutcome<exporting::MatplotlibArchiveArrays> chartsArraysOf(
    QList<MatplotlibChartPanelSnapshot> panels)
{
    return Writer::arrays({QStringLiteral("board"), boardOf(std::move(panels))});
}

QString boardScript(QList<MatplotlibChartPanelSnapshot> panels)
{
    return staticCharts(boardOf(std::move(panels)), utf8("board_data.npz"));
}

TEST(MatplotlibChartsArraysTest, NamesEachPanelsArraysByItsPosition)
{
    const auto outcome = chartsArraysOf({chartPanel(categoricalChart(ChartKind::pie)),
        chartPanel(categoricalChart(ChartKind::stackedBar)), chartPanel(distributionChart(true))});
    ASSERT_TRUE(outcome.isSuccess());
    const auto &arrays = outcome.value();
    EXPECT_EQ(arrays.value(utf8("chart_values_0")), (NumPyArchiveArray {{1, 1, 2}, {3}}));
    EXPECT_EQ(arrays.value(utf8("chart_values_1")), (NumPyArchiveArray {{1, 2, 3, 4, 5, 6}, {3, 2}}));
    // Two groups of two subgroups, five arrays each.
    EXPECT_EQ(arrays.size(), 2 + 2 * 2 * 5);
    EXPECT_EQ(arrays.value(utf8("distribution_2_1_1_values")), (NumPyArchiveArray {{2.5, 3.5, 4, 4.5, 10.5}, {5}}));
    EXPECT_EQ(arrays.value(utf8("distribution_2_0_1_summary")), (NumPyArchiveArray {{4, 2.5, 3, 3.5, 1.5, 3.5}, {6}}));
    EXPECT_EQ(arrays.value(utf8("distribution_2_0_0_outliers")), (NumPyArchiveArray {{9}, {1}}));
    EXPECT_EQ(arrays.value(utf8("distribution_2_0_0_points")), (NumPyArchiveArray {{1, -0.2, 2, 0.3}, {2, 2}}));
    const auto density = arrays.value(utf8("distribution_density_2_1_0"));
    EXPECT_EQ(density.shape, (QList<qint64> {9, 2}));
    EXPECT_EQ(density.values.mid(8, 2), (QList<double> {5, 1}));

    EXPECT_EQ(chartsArraysOf({}).failure().exportError, MatplotlibFigureExportError::noVisiblePlot());
}

TEST(MatplotlibChartsArraysTest, RefusesPanelsThatCannotBeDrawn)
{
    const QString geometry = utf8("Every Charts panel requires finite positive canvas geometry.");
    const QString categorical = utf8("Every categorical Charts panel requires finite non-negative values.");
    const QString pie = utf8("Pie and donut labels must match positive slice values.");
    const QString stacked = utf8("Stacked-bar values must form a complete bucket-by-category matrix.");
    const QString groups = utf8("Every distribution panel requires valid prepared groups.");
    const QString values = utf8("Distribution groups contain non-finite prepared values.");
    using Change = std::function<void(MatplotlibChartPanelSnapshot &)>;
    const auto chartChange = [](std::function<void(MatplotlibCategoricalChartSnapshot &)> change) -> Change {
        return [change](MatplotlibChartPanelSnapshot &panel) {
            change(std::get<MatplotlibCategoricalChartSnapshot>(panel.content));
        };
    };
    const auto distributionChange
        = [](std::function<void(exporting::MatplotlibDistributionChartSnapshot &)> change) -> Change {
        return [change](MatplotlibChartPanelSnapshot &panel) {
            auto chart = distributionChart();
            change(chart);
            panel.content = chart;
        };
    };
    const struct
    {
        const char *what;
        Change change;
        QString detail;
    } cases[] = {
        {"width zero", [](auto &p) { p.frame.width = 0; }, geometry},
        {"z-index NaN", [](auto &p) { p.frame.zIndex = chartsNaN; }, geometry},
        {"border negative", [](auto &p) { p.borderWidth = -1; }, geometry},
        {"subtitle size zero", [](auto &p) { p.subtitleFontSize = 0; }, geometry},
        {"negative value", chartChange([](auto &c) { c.values[0] = -1; }), categorical},
        {"no values", chartChange([](auto &c) { c.values.clear(); }), categorical},
        {"hole beyond 1", chartChange([](auto &c) { c.holeRatio = 1.5; }), categorical},
        {"negative total", chartChange([](auto &c) { c.total = -1; }), categorical},
        {"no palette", chartChange([](auto &c) { c.paletteHex.clear(); }), categorical},
        {"centre size zero", chartChange([](auto &c) { c.centerValueFontSize = 0; }), categorical},
        {"all zero", chartChange([](auto &c) {
             c.values = {0, 0, 0};
         }),
            pie},
        {"labels short", chartChange([](auto &c) { c.labels.removeLast(); }), pie},
        {"stacked five of six", chartChange([](auto &c) {
             c = categoricalChart(ChartKind::stackedBar);
             c.values.removeLast();
         }),
            stacked},
        {"stacked without categories", chartChange([](auto &c) {
             c = categoricalChart(ChartKind::stackedBar);
             c.categories.clear();
         }),
            stacked},
        {"validation message", distributionChange([](auto &c) { c.prepared.validationMessage = utf8("no"); }), groups},
        {"no groups", distributionChange([](auto &c) { c.prepared.groups.clear(); }), groups},
        {"opacity beyond 1", distributionChange([](auto &c) { c.card.pointOpacity = 1.2; }), groups},
        {"overlap NaN", distributionChange([](auto &c) { c.card.ridgelineOverlap = chartsNaN; }), groups},
        {"point size zero", distributionChange([](auto &c) { c.card.pointSize = 0; }), groups},
        {"empty subgroup", distributionChange([](auto &c) { c.prepared.groups[1].subgroups[0].values.clear(); }),
            values},
        {"negative half width",
            distributionChange([](auto &c) { c.prepared.groups[0].subgroups[0].density[3].halfWidth = -0.1; }), values},
        {"jitter NaN",
            distributionChange([](auto &c) { c.prepared.groups[0].subgroups[0].points[0].jitter = chartsNaN; }),
            values},
        {"outlier infinite", distributionChange([](auto &c) {
             c.prepared.groups[0].subgroups[0].summary.outliers = {std::numeric_limits<double>::infinity()};
         }),
            values},
    };
    for (const auto &c : cases) {
        auto panel = chartPanel(categoricalChart(ChartKind::pie));
        c.change(panel);
        // Behind a sound panel, so the refusal is of the whole payload.
        const auto outcome = chartsArraysOf({chartPanel(categoricalChart(ChartKind::donut)), panel});
        ASSERT_FALSE(outcome.isSuccess()) << c.what;
        EXPECT_EQ(outcome.failure().exportError, MatplotlibFigureExportError::inconsistentData(c.detail)) << c.what;
    }
}

TEST(MatplotlibChartsScriptTest, FigureSpansTheBoard)
{
    const struct
    {
        QList<exporting::MatplotlibChartPanelFrame> frames;
        const char *line;
    } cases[] = {
        {{}, "fig = plt.figure(figsize=(8.88888888888889, 6.666666666666667))\n"},
        {{{0, 0, 900, 450, 0}, {900, 450, 900, 450, 0}}, "fig = plt.figure(figsize=(20.0, 10.0))\n"},
        {{{0, 0, 400, 300, 0}}, "fig = plt.figure(figsize=(7.0, 5.0))\n"},
        {{{0, 0, 2700, 900, 0}}, "fig = plt.figure(figsize=(20.0, 10.0))\n"},
        {{{0, 0, 0.5, 2000, 0}}, "fig = plt.figure(figsize=(7.0, 16.0))\n"},
    };
    for (const auto &c : cases) {
        QList<MatplotlibChartPanelSnapshot> panels;
        for (const auto &frame : c.frames)
            panels.append(chartPanel(categoricalChart(), frame));
        const QString script = boardScript(panels);
        EXPECT_TRUE(script.contains(utf8(c.line) + utf8("korvane_panels = []\n"))) << c.line;
        EXPECT_TRUE(script.contains(utf8("from matplotlib.patches import Patch, Rectangle\n\ndef korvane_shorten(")));
        EXPECT_EQ(script.contains(utf8("fig.add_axes")), !c.frames.isEmpty());
        // The panels are fitted with the final fonts, before the figure is saved.
        EXPECT_TRUE(
            script.endsWith(utf8("korvane_tick_numbers(fig)\nkorvane_fit_panels(fig, korvane_panels)\n"
                                 "korvane_math_texts(fig)\nkorvane_axis_titles(fig)\nkorvane_tick_numbers(fig)\n"
                                 "if args.save:\n    fig.savefig(args.save, dpi=200)\nelse:\n    plt.show()\n")));
    }
}

TEST(MatplotlibChartsScriptTest, PanelBlockPlacesFramesAndTitles)
{
    auto first = chartPanel(categoricalChart(ChartKind::pie), {100, 50, 450, 300, 2});
    first.borderWidth = 0;
    auto second = chartPanel(categoricalChart(ChartKind::pie), {550, 350, 450, 300, 1});
    second.subtitle = utf8(" ");
    second.borderWidth = 2;
    second.title = QString();
    second.subtitleWeight = model::DistributionTextWeight::bold;
    const QString script = boardScript({first, second});
    // The panel's frame fills its rectangle; the chart's axes start there and are fitted inside.
    EXPECT_TRUE(script.contains(utf8(R"py(panel = fig.add_axes([0.0, 0.5, 0.5, 0.5], facecolor="#FFFFFF")
panel.set_zorder(2.0)
panel.set_xticks([])
panel.set_yticks([])
for spine in panel.spines.values():
    spine.set_color("#000000")
    spine.set_linewidth(0.0)
ax = fig.add_axes([0.0, 0.5, 0.5, 0.5], facecolor="#FFFFFF")
ax.set_zorder(2.0)
ax.set_title("Panel", color="#000000", fontsize=16.0, fontweight="semibold", pad=10)
korvane_panels.append((ax, [0.0, 0.5, 0.5, 0.5], [ax.title]))
# chart_values_0: Panel
values = data['chart_values_0']
)py")));
    EXPECT_TRUE(script.contains(utf8(R"py(panel = fig.add_axes([0.5, 0.0, 0.5, 0.5], facecolor="#FFFFFF")
panel.set_zorder(1.0)
panel.set_xticks([])
panel.set_yticks([])
for spine in panel.spines.values():
    spine.set_color("#000000")
    spine.set_linewidth(1.5)
ax = fig.add_axes([0.5, 0.0, 0.5, 0.5], facecolor="#FFFFFF")
ax.set_zorder(1.0)
ax.set_title("", color="#000000", fontsize=16.0, fontweight="semibold", pad=22)
subtitle = ax.text(0.5, 1.01, " ", transform=ax.transAxes, ha='center', va='bottom', color="#555555", fontsize=12.0, fontweight="bold")
korvane_panels.append((ax, [0.5, 0.0, 0.5, 0.5], [ax.title, subtitle]))
# chart_values_1: panel 2
values = data['chart_values_1']
)py")));
    second.borderWidth = 0.6;
    EXPECT_TRUE(boardScript({second}).contains(utf8("    spine.set_linewidth(0.5)\n")));
}

TEST(MatplotlibChartsScriptTest, PieAndDonutLabelsRingsAndCentre)
{
    auto pie = categoricalChart(ChartKind::pie);
    pie.sliceLabelFontSize = 9;
    EXPECT_TRUE(boardScript({chartPanel(pie)}).contains(utf8(R"py(values = data['chart_values_0']
slice_labels = ["A\n25%", "B\n25%", "C\n50%"]
wedges, texts = ax.pie(values, labels=slice_labels, colors=["#4E79A7", "#F28E2B"], startangle=90, counterclock=False, labeldistance=0.62, textprops={'ha': 'center', 'va': 'center'}, wedgeprops={'width': 1.0})[:2]
plt.setp(texts, color="#FFFFFF", fontsize=9.0)
legend = ax.legend(wedges, ["A\n1 · 25%", "B\n1 · 25%", "C\n2 · 50%"], loc='center left', bbox_to_anchor=(1.02, 0.5), frameon=False, fontsize=11.0)
plt.setp(legend.get_texts(), color="#000000")
ax.set_aspect('equal')
)py")));

    const struct
    {
        model::PieSliceLabelMode slice;
        model::PieLegendLabelMode legend;
        QList<double> values;
        double total;
        const char *sliceLine;
        const char *legendList;
    } cases[] = {
        {model::PieSliceLabelMode::value, model::PieLegendLabelMode::categoryValue, {123.456, 0.000123456, 12345678},
            12345801.456, "slice_labels = [\"123.5\", \"0.0001235\", \"1.235e+07\"]",
            "[\"A\\n123.5\", \"B\\n0.0001235\", \"C\\n1.235e+07\"]"},
        {model::PieSliceLabelMode::percentage, model::PieLegendLabelMode::categoryPercentage, {1, 3, 4}, 8,
            "slice_labels = [\"13%\", \"38%\", \"50%\"]", "[\"A\\n13%\", \"B\\n38%\", \"C\\n50%\"]"},
        {model::PieSliceLabelMode::category, model::PieLegendLabelMode::category, {0, 0, 0}, 0,
            "slice_labels = [\"A\", \"B\", \"C\"]", "[\"A\", \"B\", \"C\"]"},
        {model::PieSliceLabelMode::none, model::PieLegendLabelMode::categoryPercentage, {0, 0, 0}, 0,
            "slice_labels = [\"\", \"\", \"\"]", "[\"A\\n0%\", \"B\\n0%\", \"C\\n0%\"]"},
    };
    for (const auto &c : cases) {
        pie.sliceLabelMode = c.slice;
        pie.legendLabelMode = c.legend;
        pie.values = c.values;
        pie.total = c.total;
        const QString script = boardScript({chartPanel(pie)});
        EXPECT_TRUE(script.contains(utf8(c.sliceLine) + QLatin1Char('\n'))) << c.sliceLine;
        EXPECT_TRUE(script.contains(utf8("legend = ax.legend(wedges, ") + utf8(c.legendList))) << c.legendList;
    }
    pie.showLabels = false;
    pie.showLegend = false;
    const QString plain = boardScript({chartPanel(pie)});
    EXPECT_TRUE(plain.contains(utf8("slice_labels = [\"\", \"\", \"\"]\n")));
    EXPECT_FALSE(plain.contains(utf8("ax.legend(")));

    auto donut = categoricalChart(ChartKind::donut);
    donut.showTotal = false;
    donut.total = 123.456;
    const struct
    {
        double hole;
        const char *ring;
        const char *labelRadius;
    } donuts[] = {{0.0, "0.95", "0.525"}, {0.99, "0.05", "0.975"}, {0.55, "0.44999999999999996", "0.775"},
        {chartsNaN, "0.95", "0.525"}};
    for (const auto &[hole, ring, labelRadius] : donuts) {
        donut.holeRatio = hole;
        const QString script = boardScript({chartPanel(donut)});
        EXPECT_TRUE(script.contains(utf8("wedgeprops={'width': ") + utf8(ring) + utf8("})[:2]\n"))) << ring;
        // The labels stand mid-ring.
        EXPECT_TRUE(script.contains(utf8("labeldistance=") + utf8(labelRadius) + utf8(", "))) << labelRadius;
        EXPECT_TRUE(script.contains(
            utf8(R"py(ax.text(0, 0.08, 'Total', ha='center', va='center', color="#000000", fontsize=12.0)
ax.text(0, -0.10, "123.5", ha='center', va='center', color="#000000", fontsize=18.0, fontweight='bold')
)py")));
    }
}

TEST(MatplotlibChartsScriptTest, StackedBarStacksCategoriesOverBuckets)
{
    auto bars = categoricalChart(ChartKind::stackedBar);
    bars.totalLabel = utf8("Sum");
    bars.total = 123.456;
    EXPECT_TRUE(boardScript({chartPanel(bars)}).contains(utf8(R"py(values = data['chart_values_0']
bucket_labels = ["2024", "2025", "2026"]
category_labels = ["x", "y"]
colors = ["#4E79A7", "#F28E2B"]
positions = np.arange(len(bucket_labels))
bottoms = np.zeros(len(bucket_labels))
for category_index, category in enumerate(category_labels):
    ax.bar(positions, values[:, category_index], bottom=bottoms, color=colors[category_index % len(colors)], label=category)
    bottoms += values[:, category_index]
ax.set_xticks(positions, bucket_labels, rotation=30, ha='right')
ax.xaxis._korvane_category_axis = True
legend = ax.legend(loc='center left', bbox_to_anchor=(1.02, 0.5), frameon=False, fontsize=11.0)
plt.setp(legend.get_texts(), color="#000000")
ax.text(0.98, 0.96, "Sum: 123.5", transform=ax.transAxes, ha='right', va='top', color="#000000", fontsize=18.0, fontweight='bold')
ax.grid(axis='y', alpha=0.22)

)py")));
    bars.showLegend = false;
    bars.showTotal = false;
    const QString plain = boardScript({chartPanel(bars)});
    EXPECT_FALSE(plain.contains(utf8("ax.legend(")));
    EXPECT_FALSE(plain.contains(utf8("Sum")));
}

} // namespace
} // namespace korvane::test
