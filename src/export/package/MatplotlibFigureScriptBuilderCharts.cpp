// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
// The script of a charts board: the figure spans the board, every panel is drawn where it
// stands with its background and border, and inside it an axes with the titles draws a pie,
// donut, stacked bar or distribution chart. Once the fonts are final each chart's axes shrink
// until its titles, tick labels and legends fit inside the panel.
#include "export/package/MatplotlibFigureScriptBuilder.h"

#include "model/text/NumberText.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace korvane::exporting {

namespace {

using namespace MatplotlibFigureScriptBuilder;
using ChartKind = MatplotlibCategoricalChartKind;

/// Board points per figure inch.
constexpr double chartsPointsPerInch = 90.0;

/// A board extent and the figure inches it gives, within [minimum, maximum]; an extent below
/// 1 is taken as 1 and gives the minimum.
struct ChartsExtent
{
    double points = 1.0;
    double inches = 0.0;
};

ChartsExtent chartsExtent(double points, double minimum, double maximum)
{
    if (!(points >= 1.0))
        return {1.0, minimum};
    return {points, std::clamp(points / chartsPointsPerInch, minimum, maximum)};
}

/// Shrinks each chart's axes inside its panel rectangle by what its titles, tick labels, axis
/// titles and legends need, measured with the final fonts; a few passes let the sizes settle
/// (tick labels and legends move as the axes shrink). Like the application, a title stays on
/// one line and is cut short with an ellipsis where the panel is too narrow for it.
const char *const chartsPanelFitting = R"(def korvane_shorten(text, room, renderer):
    from matplotlib import cbook
    full = getattr(text, '_korvane_full_text', text.get_text())
    text._korvane_full_text = full
    text.set_text(full)
    if text.get_window_extent(renderer).width <= room or cbook.is_math_text(full):
        return
    kept, longest = 0, len(full)
    while kept < longest:
        middle = (kept + longest + 1) // 2
        text.set_text(full[:middle].rstrip() + '\u2026')
        if text.get_window_extent(renderer).width <= room:
            kept = middle
        else:
            longest = middle - 1
    text.set_text(full[:kept].rstrip() + '\u2026')

def korvane_fit_panels(figure, panels, padding=6.0):
    to_figure = figure.transFigure.inverted()
    width_points, height_points = figure.get_size_inches() * 72
    pad_x, pad_y = padding / width_points, padding / height_points
    for _ in range(4):
        figure.canvas.draw()
        renderer = figure.canvas.get_renderer()
        for axes, (left, bottom, width, height), titles in panels:
            # The titles are centred on the axes: they have twice the nearer panel edge's room.
            shown = axes.get_position()
            centre = shown.x0 + shown.width / 2
            room = (2 * min(centre - left, left + width - centre) - 2 * pad_x) * figure.bbox.width
            for title in titles:
                korvane_shorten(title, room, renderer)
            box = axes.get_position(original=True)
            tight = axes.get_tightbbox(renderer).transformed(to_figure)
            left_room = max(0.0, box.x0 - tight.x0) + pad_x
            right_room = max(0.0, tight.x1 - box.x1) + pad_x
            bottom_room = max(0.0, box.y0 - tight.y0) + pad_y
            top_room = max(0.0, tight.y1 - box.y1) + pad_y
            inner_width = max(width - left_room - right_room, width * 0.1)
            inner_height = max(height - bottom_room - top_room, height * 0.1)
            axes.set_position([left + left_room, bottom + bottom_room, inner_width, inner_height])

)";

QString chartsPercentText(double value, double total)
{
    const double base
        = total > std::numeric_limits<double>::denorm_min() ? total : std::numeric_limits<double>::denorm_min();
    const double percent = std::round(value / base * 100.0);
    // A total that does not cover its values is not expected; such a share is written as is.
    if (std::isfinite(percent) && std::abs(percent) < 9.0e18)
        return QString::number(qint64(percent)) + QLatin1Char('%');
    return model::formatNumber(percent, 'f', 0) + QLatin1Char('%');
}

QString chartsValueText(double value)
{
    return model::formatNumber(value, 'g', 4);
}

/// One text per pair of label and value, as many as the shorter list.
template <typename SliceText>
QStringList chartsSliceTexts(const MatplotlibCategoricalChartSnapshot &chart, SliceText sliceText)
{
    QStringList texts;
    const qsizetype count = std::min(chart.labels.size(), chart.values.size());
    for (qsizetype i = 0; i < count; ++i)
        texts.append(sliceText(chart.labels[i], chart.values[i]));
    return texts;
}

QStringList pieLabels(const MatplotlibCategoricalChartSnapshot &chart)
{
    using Mode = model::PieSliceLabelMode;
    return chartsSliceTexts(chart, [&](const QString &name, double value) {
        switch (chart.sliceLabelMode) {
        case Mode::category:
            return name;
        case Mode::value:
            return chartsValueText(value);
        case Mode::percentage:
            return chartsPercentText(value, chart.total);
        case Mode::categoryPercentage:
            return name + QLatin1Char('\n') + chartsPercentText(value, chart.total);
        case Mode::none:
            break;
        }
        return QString();
    });
}

QStringList pieLegendLabels(const MatplotlibCategoricalChartSnapshot &chart)
{
    using Mode = model::PieLegendLabelMode;
    return chartsSliceTexts(chart, [&](const QString &name, double value) {
        switch (chart.legendLabelMode) {
        case Mode::categoryValue:
            return name + QLatin1Char('\n') + chartsValueText(value);
        case Mode::categoryPercentage:
            return name + QLatin1Char('\n') + chartsPercentText(value, chart.total);
        case Mode::categoryValuePercentage:
            return name + QLatin1Char('\n') + chartsValueText(value) + QString::fromUtf8(" \u00B7 ")
                + chartsPercentText(value, chart.total);
        case Mode::category:
            break;
        }
        return name;
    });
}

QString chartsValuesLine(qsizetype p)
{
    return QStringLiteral("values = data['chart_values_") + QString::number(p) + QStringLiteral("']\n");
}

QString pieBlock(const MatplotlibCategoricalChartSnapshot &chart, qsizetype p)
{
    const QStringList sliceTexts = chart.showLabels ? pieLabels(chart) : QStringList(chart.labels.size(), QString());
    const bool isDonut = chart.kind == ChartKind::donut;
    const double ring
        = !isDonut ? 1.0 : (std::isnan(chart.holeRatio) ? 0.95 : std::clamp(1.0 - chart.holeRatio, 0.05, 0.95));
    const QString legendColor = pythonString(chart.legendTextColorHex);

    QString text = chartsValuesLine(p);
    text += QStringLiteral("slice_labels = ") + pythonStringList(sliceTexts) + QLatin1Char('\n');
    // The labels stand inside their slices, as the application draws them (their colour is
    // chosen against the slice): at 0.62 of the radius on a pie, mid-ring on a donut.
    const double labelRadius = isDonut ? 1.0 - ring / 2.0 : 0.62;
    text += QStringLiteral("wedges, texts = ax.pie(values, labels=slice_labels, colors=")
        + pythonStringList(chart.paletteHex) + QStringLiteral(", startangle=90, counterclock=False, labeldistance=")
        + pythonNumber(labelRadius)
        + QStringLiteral(", textprops={'ha': 'center', 'va': 'center'}, wedgeprops={'width': ") + pythonNumber(ring)
        + QStringLiteral("})[:2]\n");
    text += QStringLiteral("plt.setp(texts, color=") + pythonString(chart.sliceLabelTextColorHex)
        + QStringLiteral(", fontsize=") + pythonNumber(chart.sliceLabelFontSize) + QStringLiteral(")\n");
    if (isDonut) {
        text += QStringLiteral("ax.text(0, 0.08, 'Total', ha='center', va='center', color=") + legendColor
            + QStringLiteral(", fontsize=") + pythonNumber(chart.centerLabelFontSize) + QStringLiteral(")\n");
        text += QStringLiteral("ax.text(0, -0.10, ") + pythonString(chartsValueText(chart.total))
            + QStringLiteral(", ha='center', va='center', color=") + legendColor + QStringLiteral(", fontsize=")
            + pythonNumber(chart.centerValueFontSize) + QStringLiteral(", fontweight='bold')\n");
    }
    if (chart.showLegend) {
        // Beside the chart: inside the axes it would lie over the slices and the centre total.
        text += QStringLiteral("legend = ax.legend(wedges, ") + pythonStringList(pieLegendLabels(chart))
            + QStringLiteral(", loc='center left', bbox_to_anchor=(1.02, 0.5), frameon=False, fontsize=")
            + pythonNumber(chart.legendFontSize) + QStringLiteral(")\n");
        text += QStringLiteral("plt.setp(legend.get_texts(), color=") + legendColor + QStringLiteral(")\n");
    }
    text += QStringLiteral("ax.set_aspect('equal')\n");
    return text;
}

QString stackedBarBlock(const MatplotlibCategoricalChartSnapshot &chart, qsizetype p)
{
    const QString legendColor = pythonString(chart.legendTextColorHex);
    QString text = chartsValuesLine(p);
    text += QStringLiteral("bucket_labels = ") + pythonStringList(chart.labels) + QLatin1Char('\n');
    text += QStringLiteral("category_labels = ") + pythonStringList(chart.categories) + QLatin1Char('\n');
    text += QStringLiteral("colors = ") + pythonStringList(chart.paletteHex) + QLatin1Char('\n');
    text += QStringLiteral("positions = np.arange(len(bucket_labels))\n"
                           "bottoms = np.zeros(len(bucket_labels))\n"
                           "for category_index, category in enumerate(category_labels):\n"
                           "    ax.bar(positions, values[:, category_index], bottom=bottoms, "
                           "color=colors[category_index % len(colors)], label=category)\n"
                           "    bottoms += values[:, category_index]\n"
                           "ax.set_xticks(positions, bucket_labels, rotation=30, ha='right')\n"
                           "ax.xaxis._korvane_category_axis = True\n");
    if (chart.showLegend) {
        // Beside the bars, as the application lays its legend column out: inside the axes it
        // would lie over the bars and the total.
        text += QStringLiteral(
                    "legend = ax.legend(loc='center left', bbox_to_anchor=(1.02, 0.5), frameon=False, fontsize=")
            + pythonNumber(chart.legendFontSize) + QStringLiteral(")\n");
        text += QStringLiteral("plt.setp(legend.get_texts(), color=") + legendColor + QStringLiteral(")\n");
    }
    if (chart.showTotal) {
        text += QStringLiteral("ax.text(0.98, 0.96, ")
            + pythonString(chart.totalLabel + QStringLiteral(": ") + chartsValueText(chart.total))
            + QStringLiteral(", transform=ax.transAxes, ha='right', va='top', color=") + legendColor
            + QStringLiteral(", fontsize=") + pythonNumber(chart.centerValueFontSize)
            + QStringLiteral(", fontweight='bold')\n");
    }
    text += QStringLiteral("ax.grid(axis='y', alpha=0.22)\n");
    return text;
}

QString chartsPanelBlock(const MatplotlibChartPanelSnapshot &panel, qsizetype p, double minX, double minY,
    double extentWidth, double extentHeight)
{
    const MatplotlibChartPanelFrame &frame = panel.frame;
    // The board's y axis points down, the figure's up.
    const double left = (frame.x - minX) / extentWidth;
    const double bottom = 1.0 - ((frame.y - minY) + frame.height) / extentHeight;
    const bool hasSubtitle = !panel.subtitle.isEmpty();
    const QString rectangle = QLatin1Char('[') + pythonNumber(left) + QStringLiteral(", ") + pythonNumber(bottom)
        + QStringLiteral(", ") + pythonNumber(frame.width / extentWidth) + QStringLiteral(", ")
        + pythonNumber(frame.height / extentHeight) + QLatin1Char(']');
    const QString background = pythonString(panel.backgroundHex);
    const QString zIndex = pythonNumber(frame.zIndex);

    // The panel itself, then the chart's axes over it: axes of equal z-order are drawn in the
    // order they were added, so a later panel covers both of an earlier one.
    QString text = QStringLiteral("panel = fig.add_axes(") + rectangle + QStringLiteral(", facecolor=") + background
        + QStringLiteral(")\n");
    text += QStringLiteral("panel.set_zorder(") + zIndex + QStringLiteral(")\n");
    text += QStringLiteral("panel.set_xticks([])\npanel.set_yticks([])\n");
    text += QStringLiteral("for spine in panel.spines.values():\n");
    text += QStringLiteral("    spine.set_color(") + pythonString(panel.borderHex) + QStringLiteral(")\n");
    text += QStringLiteral("    spine.set_linewidth(")
        + pythonNumber(strokeWidth(QStringLiteral("-"), panel.borderWidth)) + QStringLiteral(")\n");
    text += QStringLiteral("ax = fig.add_axes(") + rectangle + QStringLiteral(", facecolor=") + background
        + QStringLiteral(")\n");
    text += QStringLiteral("ax.set_zorder(") + zIndex + QStringLiteral(")\n");
    text += QStringLiteral("ax.set_title(") + pythonString(panel.title) + QStringLiteral(", color=")
        + pythonString(panel.titleColorHex) + QStringLiteral(", fontsize=") + pythonNumber(panel.titleFontSize)
        + QStringLiteral(", fontweight=") + fontWeight(panel.titleWeight) + QStringLiteral(", pad=")
        + (hasSubtitle ? QStringLiteral("22") : QStringLiteral("10")) + QStringLiteral(")\n");
    if (hasSubtitle) {
        text += QStringLiteral("subtitle = ax.text(0.5, 1.01, ") + pythonString(panel.subtitle)
            + QStringLiteral(", transform=ax.transAxes, ha='center', va='bottom', color=")
            + pythonString(panel.subtitleColorHex) + QStringLiteral(", fontsize=")
            + pythonNumber(panel.subtitleFontSize) + QStringLiteral(", fontweight=") + fontWeight(panel.subtitleWeight)
            + QStringLiteral(")\n");
    }
    text += QStringLiteral("korvane_panels.append((ax, ") + rectangle
        + (hasSubtitle ? QStringLiteral(", [ax.title, subtitle]))\n") : QStringLiteral(", [ax.title]))\n"));
    const QString name = panel.title.isEmpty() ? QStringLiteral("panel ") + QString::number(p + 1) : panel.title;
    const QString number = QString::number(p);
    if (const auto *distribution = std::get_if<MatplotlibDistributionChartSnapshot>(&panel.content)) {
        text += pythonComment(QStringLiteral("distribution_") + number + QStringLiteral("_*, distribution_density_")
            + number + QStringLiteral("_*: the groups of ") + name);
        text += distributionScript(*distribution, p);
    } else {
        const auto &chart = std::get<MatplotlibCategoricalChartSnapshot>(panel.content);
        text += pythonComment(QStringLiteral("chart_values_") + number + QStringLiteral(": ") + name);
        text += chart.kind == ChartKind::stackedBar ? stackedBarBlock(chart, p) : pieBlock(chart, p);
    }
    return text;
}

} // namespace

QString MatplotlibFigureScriptBuilder::fontWeight(model::DistributionTextWeight weight)
{
    switch (weight) {
    case model::DistributionTextWeight::medium:
        return pythonString(QStringLiteral("semibold"));
    case model::DistributionTextWeight::bold:
        return pythonString(QStringLiteral("bold"));
    case model::DistributionTextWeight::regular:
        break;
    }
    return pythonString(QStringLiteral("normal"));
}

QString MatplotlibFigureScriptBuilder::staticCharts(
    const MatplotlibStaticChartsSnapshot &snapshot, const QString &dataFileName)
{
    double minX = 0, minY = 0, maxX = 800, maxY = 600;
    if (!snapshot.panels.isEmpty()) {
        const MatplotlibChartPanelFrame &first = snapshot.panels.first().frame;
        minX = first.x;
        minY = first.y;
        maxX = first.x + first.width;
        maxY = first.y + first.height;
        for (const MatplotlibChartPanelSnapshot &panel : snapshot.panels) {
            minX = std::min(minX, panel.frame.x);
            minY = std::min(minY, panel.frame.y);
            maxX = std::max(maxX, panel.frame.x + panel.frame.width);
            maxY = std::max(maxY, panel.frame.y + panel.frame.height);
        }
    }
    const ChartsExtent width = chartsExtent(maxX - minX, 7.0, 20.0);
    const ChartsExtent height = chartsExtent(maxY - minY, 5.0, 16.0);

    QString text = scriptOpening(dataFileName);
    text += QStringLiteral("from matplotlib.patches import Patch, Rectangle\n\n");
    text += QLatin1String(chartsPanelFitting);
    text += QStringLiteral("fig = plt.figure(figsize=(") + pythonNumber(width.inches) + QStringLiteral(", ")
        + pythonNumber(height.inches) + QStringLiteral("))\n");
    text += QStringLiteral("korvane_panels = []\n");
    for (qsizetype p = 0; p < snapshot.panels.size(); ++p)
        text += chartsPanelBlock(snapshot.panels[p], p, minX, minY, width.points, height.points) + QLatin1Char('\n');
    // The fit measures the fonts the closing sets, so they are set first.
    text += QStringLiteral("korvane_math_texts(fig)\n"
                           "korvane_axis_titles(fig)\n"
                           "korvane_tick_numbers(fig)\n"
                           "korvane_fit_panels(fig, korvane_panels)\n");
    text += staticClosing();
    return text;
}

} // namespace korvane::exporting
