// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
// The script of a static XY figure and the arrays it reads from the archive.
#include "MatplotlibPackageTestSupport.h"

#include "export/package/MatplotlibFigureScriptBuilder.h"

#include <limits>

namespace korvane::test {
namespace {

using exporting::MatplotlibAxisSide;
using exporting::MatplotlibFigureExportError;
using exporting::MatplotlibSeriesSnapshot;
using exporting::MatplotlibStaticSeriesKind;
using exporting::MatplotlibStaticXYSnapshot;
using exporting::MatplotlibFigureScriptBuilder::staticXY;
using Writer = exporting::MatplotlibFigureExportPackageWriter;
using Kind = MatplotlibStaticSeriesKind;

MatplotlibStaticXYSnapshot xyOf(QList<MatplotlibSeriesSnapshot> series)
{
    return std::get<MatplotlibStaticXYSnapshot>(xyFigure(std::move(series)).payload);
}

/// The lines of the script between the figure line and the first settings line.
QStringList drawingLines(const QString &script)
{
    const QStringList lines = script.split(QLatin1Char('\n'));
    const qsizetype begin
        = lines.indexOf(QStringLiteral("fig, ax = plt.subplots(figsize=(8, 6), constrained_layout=True)"));
    const qsizetype end = lines.indexOf(QStringLiteral("ax.set_title(\"Run 2\")"));
    return begin < 0 || end < 0 ? QStringList() : lines.mid(begin + 1, end - begin - 1);
}

TEST(MatplotlibStaticXYScriptTest, OneLinePerSeriesKind)
{
    auto line = xySeries(Kind::line, {0}, {0}, "a");
    line.showsMarkers = true;
    auto step = xySeries(Kind::step, {0}, {0});
    step.lineStyle = QStringLiteral("korvane-dotted");
    auto scatter = xySeries(Kind::scatter, {0}, {0});
    scatter.markerStyle = QStringLiteral("x");
    auto stems = xySeries(Kind::stems, {0}, {0});
    stems.baselineY = -1;
    stems.lineStyle = QStringLiteral("korvane-fine-dotted");
    stems.lineWidth = 1;
    auto errors = xySeries(Kind::errorBars, {0}, {0});
    errors.capSize = 2;
    errors.axisSide = MatplotlibAxisSide::right;
    auto rule = xySeries(Kind::verticalRule, {3}, {});
    rule.opacity = 0.25;
    auto hidden = xySeries(Kind::line, {0}, {0});
    hidden.showsLine = false;
    hidden.showsMarkers = true;
    hidden.markerStyle = QStringLiteral("x");
    hidden.markerSize = 0.5;
    hidden.lineStyle = QStringLiteral("korvane-dotted");
    hidden.lineWidth = 0;

    const QStringList lines = drawingLines(staticXY(xyOf({line, step, scatter, xySeries(Kind::bars, {0}, {0}), stems,
                                                        xySeries(Kind::area, {0}, {0}), errors, rule, hidden}),
        QStringLiteral("f_data.npz")));
    const QStringList expected {
        utf8("right_ax = ax.twinx()"),
        utf8(
            R"py(artist_0, = ax.plot(data['x_0'], data['y_0'], linestyle="-", marker="o", markersize=6.0, markeredgecolor=korvane_marker_edge("#1F77B4"), markeredgewidth=KORVANE_MARKER_EDGE_WIDTH, color="#1F77B4", linewidth=1.0, alpha=1.0, label="a"))py"),
        utf8(
            R"py(artist_1, = ax.step(data['x_1'], data['y_1'], where="post", linestyle=(0, (0.01, 3.0)), color="#1F77B4", linewidth=1.0, alpha=1.0, label=""))py"),
        utf8("artist_1.set_dash_capstyle('round')"),
        utf8(
            R"py(artist_2 = ax.scatter(data['x_2'], data['y_2'], s=36.0, marker="x", color="#1F77B4", alpha=1.0, label=""))py"),
        utf8(R"py(artist_3 = ax.bar(data['x_3'], data['y_3'], color="#1F77B4", alpha=1.0, label=""))py"),
        utf8(
            R"py(artist_4 = ax.vlines(data['x_4'], -1.0, data['y_4'], color="#1F77B4", linewidth=0.25, linestyles=(0, (0.04, 6.0)), alpha=1.0, label=""))py"),
        utf8("artist_4.set_capstyle('round')"),
        utf8(
            R"py(artist_5 = ax.fill_between(data['x_5'], data['y_5'], data['y2_5'], color="#1F77B4", alpha=1.0, label=""))py"),
        utf8(
            R"py(artist_6 = right_ax.errorbar(data['x_6'], data['y_6'], yerr=data['y2_6'], fmt='none', ecolor="#1F77B4", elinewidth=1.0, capsize=0, alpha=1.0, label=""))py"),
        utf8(
            R"py(right_ax.hlines(data['y_6'] - data['y2_6'], data['x_6'] - 1.0, data['x_6'] + 1.0, color="#1F77B4", linewidth=1.0, alpha=1.0))py"),
        utf8(
            R"py(right_ax.hlines(data['y_6'] + data['y2_6'], data['x_6'] - 1.0, data['x_6'] + 1.0, color="#1F77B4", linewidth=1.0, alpha=1.0))py"),
        utf8(
            R"py(artist_7 = ax.axvline(data['x_7'][0], color="#1F77B4", linewidth=1.0, linestyle="-", alpha=0.25, label=""))py"),
        utf8(
            R"py(artist_8, = ax.plot(data['x_8'], data['y_8'], linestyle="None", marker="x", markersize=1.0, color="#1F77B4", linewidth=0.0, alpha=1.0, label=""))py"),
        utf8("artist_8.set_dash_capstyle('round')"),
        utf8("legend_handles = []"),
        utf8("legend_labels = []"),
        utf8("legend_handles.append(artist_0)"),
        utf8(R"py(legend_labels.append("a"))py"),
        utf8(R"py(ax.legend(legend_handles, legend_labels, loc="upper right"))py"),
    };
    EXPECT_EQ(lines, expected);
}

TEST(MatplotlibStaticXYScriptTest, BarsTakeTheirWidthAndArraysNameTheirCard)
{
    // Without a width matplotlib draws every bar 0.8 data units wide, whatever the bins.
    auto bars = xySeries(Kind::bars, {0.1, 0.3}, {1, 2});
    bars.barWidth = 0.2;
    bars.source = utf8("Histogram of v");
    auto band = xySeries(Kind::area, {0}, {0});
    band.y2 = QList<double> {1};
    band.source = utf8("Band\nimport os");
    const QStringList lines = drawingLines(staticXY(xyOf({bars, band}), QStringLiteral("f_data.npz")));
    EXPECT_EQ(lines.mid(0, 4),
        (QStringList {utf8("# x_0, y_0: Histogram of v"),
            utf8(
                R"py(artist_0 = ax.bar(data['x_0'], data['y_0'], width=0.2, align='center', color="#1F77B4", alpha=1.0, label=""))py"),
            utf8("# x_1, y_1, y2_1: Band import os"),
            utf8(
                R"py(artist_1 = ax.fill_between(data['x_1'], data['y_1'], data['y2_1'], color="#1F77B4", alpha=1.0, label=""))py")}));
}

TEST(MatplotlibStaticXYScriptTest, LegendGroupsShareOneEntry)
{
    auto grouped = [](const char *label) {
        auto series = xySeries(Kind::line, {0}, {0}, label);
        series.legendGroup = QStringLiteral("0");
        return series;
    };
    // "item:0" would be this group's key without the prefixes.
    auto snapshot = xyOf({grouped(""), grouped("A"), grouped("B"), xySeries(Kind::scatter, {0}, {0}, "D"),
        xySeries(Kind::bars, {0}, {0})});
    QString script = staticXY(snapshot, QStringLiteral("f_data.npz"));
    EXPECT_TRUE(script.contains(utf8("\nfrom matplotlib.legend_handler import HandlerTuple\nfig, ax = plt.subplots(")));
    EXPECT_TRUE(script.contains(utf8(R"py(legend_handles.append((artist_0, artist_1, artist_2))
legend_labels.append("A")
legend_handles.append(artist_3)
legend_labels.append("D")
ax.legend(legend_handles, legend_labels, loc="upper right", handler_map={tuple: HandlerTuple(ndivide=None)})
)py")));
    EXPECT_TRUE(script.contains(
        utf8(R"py(artist_4 = ax.bar(data['x_4'], data['y_4'], color="#1F77B4", alpha=1.0, label=""))py")));

    snapshot.showLegend = false;
    script = staticXY(snapshot, QStringLiteral("f_data.npz"));
    EXPECT_TRUE(script.contains(utf8("HandlerTuple")));
    EXPECT_FALSE(script.contains(utf8("legend_handles")));

    // Ungrouped labelled series: an entry each and no tuple handler.
    script = staticXY(xyOf({xySeries(Kind::line, {0}, {0}, "p"), xySeries(Kind::line, {0}, {0}, "q")}), QString());
    EXPECT_FALSE(script.contains(utf8("HandlerTuple")));
    EXPECT_TRUE(script.contains(utf8("ax.legend(legend_handles, legend_labels, loc=\"upper right\")\n")));
}

TEST(MatplotlibStaticXYScriptTest, AxesSettingsAndLayout)
{
    auto snapshot = xyOf({});
    snapshot.title = QStringLiteral("Run 2");
    snapshot.rightYLabel = QStringLiteral("unused");
    snapshot.yLabelRotation = 0;
    snapshot.showGridY = true;
    snapshot.yLogScale = true;
    snapshot.manualXRange = exporting::MatplotlibClosedRange {-1, 2.5};
    snapshot.backgroundHex = QStringLiteral("#FAFAFA");
    snapshot.borderWidth = 0.6;
    snapshot.tickWidth = 3;
    snapshot.minorTickWidth = 0;
    const QString script = staticXY(snapshot, QStringLiteral("f_data.npz"));
    EXPECT_FALSE(script.contains(utf8("right_ax")));
    EXPECT_FALSE(script.contains(utf8("artist_")));
    EXPECT_TRUE(script.contains(utf8(R"py(fig, ax = plt.subplots(figsize=(8, 6), constrained_layout=True)
ax.set_title("Run 2")
ax.set_xlabel("t (s)")
ax.set_ylabel("v")
ax.yaxis.label.set_rotation(-90.0)
ax.grid(False)
ax.yaxis.grid(True, alpha=0.25)
ax.set_yscale('log')
ax.set_xlim(-1.0, 2.5)
ax.set_facecolor("#FAFAFA")
for spine in ax.spines.values():
    spine.set_linewidth(0.5)
for axes in fig.axes:
    axes.tick_params(which='major', width=2.5)
    axes.tick_params(which='minor', width=0.0)
korvane_math_texts(fig)
korvane_axis_titles(fig)
korvane_tick_numbers(fig)
fig.canvas.draw()
renderer = fig.canvas.get_renderer()
for title_axis in fig.axes:
    title = title_axis.yaxis.label
    if not title.get_text():
        continue
    title_box = title.get_window_extent(renderer)
    tick_boxes = [tick.get_window_extent(renderer) for tick in title_axis.get_yticklabels() if tick.get_visible() and tick.get_text()]
    if not tick_boxes:
        continue
    if title_axis.yaxis.get_label_position() == 'left':
        overlap = title_box.x1 - min(box.x0 for box in tick_boxes)
    else:
        overlap = max(box.x1 for box in tick_boxes) - title_box.x0
    title_axis.yaxis.labelpad += max(0, overlap * 72 / fig.dpi + 4)
korvane_math_texts(fig)
korvane_axis_titles(fig)
korvane_tick_numbers(fig)
if args.save:
    fig.savefig(args.save, dpi=200)
else:
    plt.show()
)py")));

    // A right-axis series without a title gets the twin axes alone; with one, its title.
    auto right = xySeries(Kind::line, {0}, {0});
    right.axisSide = MatplotlibAxisSide::right;
    snapshot.series = {right};
    snapshot.rightYLabelRotation = 10;
    EXPECT_TRUE(staticXY(snapshot, QString())
                    .contains(utf8("right_ax.set_ylabel(\"unused\")\nright_ax.yaxis.label.set_rotation(-100.0)\n")));
    snapshot.rightYLabel.reset();
    const QString untitled = staticXY(snapshot, QString());
    EXPECT_TRUE(untitled.contains(utf8("right_ax = ax.twinx()\n")));
    EXPECT_FALSE(untitled.contains(utf8("right_ax.set_ylabel")));
}

TEST(MatplotlibStaticXYScriptTest, AnnotationsFollowTheLegend)
{
    auto snapshot = xyOf({xySeries(Kind::line, {0}, {0}, "a")});
    exporting::MatplotlibAnnotationSnapshot note;
    note.type = model::PlotAnnotationType::verticalLine;
    note.x1 = 2;
    note.colorHex = QStringLiteral("#000000");
    note.lineWidth = 1;
    note.lineStyle = QStringLiteral("-");
    snapshot.annotations = {note};
    EXPECT_TRUE(staticXY(snapshot, QString()).contains(utf8(R"py(loc="upper right")
ax.axvline(2.0, color="#000000", linestyle="-", linewidth=0.5, alpha=1.0)
ax.set_title()py")));
}

TEST(MatplotlibStaticXYArraysTest, ArraysPerSeriesKind)
{
    auto area = xySeries(Kind::area, {1, 2}, {3, 4});
    area.y2 = QList<double> {0, 1};
    auto errors = xySeries(Kind::errorBars, {1}, {2});
    errors.y2 = QList<double> {0.5};
    // Values are not checked for finiteness.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const auto outcome = Writer::arrays(xyFigure(
        {xySeries(Kind::verticalRule, {1, 2, 3, 4, 5}, {}), xySeries(Kind::scatter, {nan}, {1}), area, errors}));
    ASSERT_TRUE(outcome.isSuccess());
    const auto &arrays = outcome.value();
    EXPECT_EQ(arrays.keys(),
        (QStringList {utf8("x_0"), utf8("x_1"), utf8("x_2"), utf8("x_3"), utf8("y2_2"), utf8("y2_3"), utf8("y_1"),
            utf8("y_2"), utf8("y_3")}));
    EXPECT_EQ(arrays.value(utf8("x_0")), (python::NumPyArchiveArray {{1, 2, 3, 4, 5}, {5}}));
    EXPECT_EQ(arrays.value(utf8("y2_2")), (python::NumPyArchiveArray {{0, 1}, {2}}));
    EXPECT_EQ(arrays.value(utf8("y_3")), (python::NumPyArchiveArray {{2}, {1}}));

    // No series: no arrays, which the package check then refuses.
    const auto empty = Writer::arrays(xyFigure({}));
    ASSERT_TRUE(empty.isSuccess());
    EXPECT_TRUE(empty.value().isEmpty());
}

TEST(MatplotlibStaticXYArraysTest, RefusesSeriesThatDoNotFit)
{
    const QString xy = utf8("Every static series must contain matching non-empty X and Y arrays.");
    const QString y2 = utf8("Static area and error-bar layers require matching secondary Y arrays.");
    auto withY2 = [](MatplotlibSeriesSnapshot series, QList<double> y2) {
        series.y2 = std::move(y2);
        return series;
    };
    const struct
    {
        MatplotlibSeriesSnapshot series;
        QString detail;
    } cases[] = {
        {xySeries(Kind::line, {}, {}), xy},
        {xySeries(Kind::verticalRule, {}, {}), xy},
        {xySeries(Kind::bars, {1, 2}, {1}), xy},
        {xySeries(Kind::area, {1}, {1}), y2},
        {xySeries(Kind::errorBars, {1}, {1}), y2},
        {withY2(xySeries(Kind::line, {1}, {1}), {1}), y2},
        {withY2(xySeries(Kind::area, {1, 2}, {1, 2}), {1}), y2},
    };
    for (const auto &c : cases) {
        // Behind a sound series, so the refusal is of the whole payload.
        const auto outcome = Writer::arrays(xyFigure({xySeries(Kind::line, {0}, {0}), c.series}));
        ASSERT_FALSE(outcome.isSuccess()) << c.detail.toStdString();
        EXPECT_EQ(outcome.failure().exportError, MatplotlibFigureExportError::inconsistentData(c.detail));
    }
}

} // namespace
} // namespace korvane::test
