// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
// The script of a static XY figure: every series on one axes (or its twin on the right), one
// legend entry per group, annotations, titles, grids, scales, ranges and line widths.
#include "export/package/MatplotlibFigureScriptBuilder.h"

#include <QtCore/QHash>

#include <algorithm>
#include <cmath>

namespace korvane::exporting {

namespace {

using namespace MatplotlibFigureScriptBuilder;
using Kind = MatplotlibStaticSeriesKind;

/// Series that share one legend key, in series order, and the label they show.
struct XYLegendEntry
{
    QList<qsizetype> members;
    QString label;
};

QList<XYLegendEntry> xyLegendEntries(const QList<MatplotlibSeriesSnapshot> &series)
{
    QList<XYLegendEntry> entries;
    QHash<QString, qsizetype> entryOfKey;
    for (qsizetype n = 0; n < series.size(); ++n) {
        // The prefixes keep a group name from ever meeting a series index.
        const QString key = series[n].legendGroup ? QStringLiteral("group:") + *series[n].legendGroup
                                                  : QStringLiteral("item:") + QString::number(n);
        if (!entryOfKey.contains(key)) {
            entryOfKey.insert(key, entries.size());
            entries.append(XYLegendEntry());
        }
        XYLegendEntry &entry = entries[entryOfKey.value(key)];
        entry.members.append(n);
        if (entry.label.isEmpty())
            entry.label = series[n].label;
    }
    entries.removeIf([](const XYLegendEntry &entry) { return entry.label.isEmpty(); });
    return entries;
}

QString xyArtist(qsizetype n)
{
    return QStringLiteral("artist_") + QString::number(n);
}

QString xyArray(const char *name, qsizetype n)
{
    return QStringLiteral("data['") + QLatin1String(name) + QLatin1Char('_') + QString::number(n)
        + QStringLiteral("']");
}

QString xySeriesBlock(const MatplotlibSeriesSnapshot &series, qsizetype n)
{
    const QString artist = xyArtist(n);
    const QString axis
        = series.axisSide == MatplotlibAxisSide::right ? QStringLiteral("right_ax") : QStringLiteral("ax");
    const double w = strokeWidth(series.lineStyle, series.lineWidth);
    const QString width = pythonNumber(w);
    const QString alpha = pythonNumber(series.opacity);
    const QString color = pythonString(series.colorHex);
    const QString label = pythonString(series.label);
    const QString x = xyArray("x", n);
    const QString y = xyArray("y", n);
    const QString y2 = xyArray("y2", n);
    const QString shownLineStyle = series.showsLine ? series.lineStyle : QStringLiteral("None");
    const QString shownMarker = series.showsMarkers ? series.markerStyle : QStringLiteral("None");

    QString text;
    if (!series.source.isEmpty()) {
        QStringList arrays {QStringLiteral("x_") + QString::number(n)};
        if (series.kind != Kind::verticalRule)
            arrays.append(QStringLiteral("y_") + QString::number(n));
        if (series.y2)
            arrays.append(QStringLiteral("y2_") + QString::number(n));
        text += pythonComment(arrays.join(QStringLiteral(", ")) + QStringLiteral(": ") + series.source);
    }
    switch (series.kind) {
    case Kind::line:
        text += artist + QStringLiteral(", = ") + axis + QStringLiteral(".plot(") + x + QStringLiteral(", ") + y
            + QStringLiteral(", linestyle=") + strokeLinestyle(shownLineStyle, w) + QStringLiteral(", marker=")
            + pythonString(shownMarker) + QStringLiteral(", markersize=")
            + pythonNumber(std::sqrt(std::max(series.markerSize, 1.0)))
            + (series.showsMarkers ? lineMarkerEdge(series.colorHex, series.markerStyle) : QString())
            + QStringLiteral(", color=") + color + QStringLiteral(", linewidth=") + width + QStringLiteral(", alpha=")
            + alpha + QStringLiteral(", label=") + label + QStringLiteral(")\n");
        break;
    case Kind::step:
        text += artist + QStringLiteral(", = ") + axis + QStringLiteral(".step(") + x + QStringLiteral(", ") + y
            + QStringLiteral(", where=") + pythonString(series.stepWhere) + QStringLiteral(", linestyle=")
            + strokeLinestyle(shownLineStyle, w) + QStringLiteral(", color=") + color + QStringLiteral(", linewidth=")
            + width + QStringLiteral(", alpha=") + alpha + QStringLiteral(", label=") + label + QStringLiteral(")\n");
        break;
    case Kind::scatter:
        text += artist + QStringLiteral(" = ") + axis + QStringLiteral(".scatter(") + x + QStringLiteral(", ") + y
            + QStringLiteral(", s=") + pythonNumber(series.markerSize) + QStringLiteral(", marker=")
            + pythonString(series.markerStyle) + QStringLiteral(", color=") + color
            + markerEdge(series.colorHex, series.markerStyle) + QStringLiteral(", alpha=") + alpha
            + QStringLiteral(", label=") + label + QStringLiteral(")\n");
        break;
    case Kind::bars:
        // Without a width matplotlib draws every bar 0.8 data units wide.
        text += artist + QStringLiteral(" = ") + axis + QStringLiteral(".bar(") + x + QStringLiteral(", ") + y
            + (series.barWidth
                    ? QStringLiteral(", width=") + pythonNumber(*series.barWidth) + QStringLiteral(", align='center'")
                    : QString())
            + QStringLiteral(", color=") + color + QStringLiteral(", alpha=") + alpha + QStringLiteral(", label=")
            + label + QStringLiteral(")\n");
        break;
    case Kind::stems:
        text += artist + QStringLiteral(" = ") + axis + QStringLiteral(".vlines(") + x + QStringLiteral(", ")
            + pythonNumber(series.baselineY) + QStringLiteral(", ") + y + QStringLiteral(", color=") + color
            + QStringLiteral(", linewidth=") + width + QStringLiteral(", linestyles=")
            + strokeLinestyle(series.lineStyle, w) + QStringLiteral(", alpha=") + alpha + QStringLiteral(", label=")
            + label + QStringLiteral(")\n");
        break;
    case Kind::area:
        text += artist + QStringLiteral(" = ") + axis + QStringLiteral(".fill_between(") + x + QStringLiteral(", ") + y
            + QStringLiteral(", ") + y2 + QStringLiteral(", color=") + color + QStringLiteral(", alpha=") + alpha
            + QStringLiteral(", label=") + label + QStringLiteral(")\n");
        break;
    case Kind::errorBars:
        text += artist + QStringLiteral(" = ") + axis + QStringLiteral(".errorbar(") + x + QStringLiteral(", ") + y
            + QStringLiteral(", yerr=") + y2 + QStringLiteral(", fmt='none', ecolor=") + color
            + QStringLiteral(", elinewidth=") + width + QStringLiteral(", capsize=0, alpha=") + alpha
            + QStringLiteral(", label=") + label + QStringLiteral(")\n");
        // The caps are drawn here, capSize wide in data units (matplotlib's own are in points).
        if (series.capSize > 0) {
            const QString half = pythonNumber(series.capSize * 0.5);
            for (const char *sign : {" - ", " + "}) {
                text += axis + QStringLiteral(".hlines(") + y + QLatin1String(sign) + y2 + QStringLiteral(", ") + x
                    + QStringLiteral(" - ") + half + QStringLiteral(", ") + x + QStringLiteral(" + ") + half
                    + QStringLiteral(", color=") + color + QStringLiteral(", linewidth=") + width
                    + QStringLiteral(", alpha=") + alpha + QStringLiteral(")\n");
            }
        }
        break;
    case Kind::verticalRule:
        text += artist + QStringLiteral(" = ") + axis + QStringLiteral(".axvline(") + x + QStringLiteral("[0], color=")
            + color + QStringLiteral(", linewidth=") + width + QStringLiteral(", linestyle=")
            + strokeLinestyle(series.lineStyle, w) + QStringLiteral(", alpha=") + alpha + QStringLiteral(", label=")
            + label + QStringLiteral(")\n");
        break;
    }

    if (isDottedLineStyle(series.lineStyle)) {
        if (series.kind == Kind::line || series.kind == Kind::step || series.kind == Kind::verticalRule)
            text += artist + QStringLiteral(".set_dash_capstyle('round')\n");
        else if (series.kind == Kind::stems)
            text += artist + QStringLiteral(".set_capstyle('round')\n");
    }
    return text;
}

QString xyLegendBlock(const QList<XYLegendEntry> &entries, const QString &legendPosition, bool grouped)
{
    QString text = QStringLiteral("legend_handles = []\nlegend_labels = []\n");
    for (const XYLegendEntry &entry : entries) {
        QStringList artists;
        for (const qsizetype n : entry.members)
            artists.append(xyArtist(n));
        // A tuple of artists is drawn as one legend key.
        const QString handle = artists.size() == 1
            ? artists.first()
            : QLatin1Char('(') + artists.join(QStringLiteral(", ")) + QLatin1Char(')');
        text += QStringLiteral("legend_handles.append(") + handle + QStringLiteral(")\n");
        text += QStringLiteral("legend_labels.append(") + pythonString(entry.label) + QStringLiteral(")\n");
    }
    text += QStringLiteral("ax.legend(legend_handles, legend_labels, loc=")
        + pythonString(matplotlibLegendLocation(legendPosition))
        + (grouped ? QStringLiteral(", handler_map={tuple: HandlerTuple(ndivide=None)}") : QString())
        + QStringLiteral(")\n");
    return text;
}

/// Moves each y axis title clear of its tick labels, measured with the final fonts.
const char *const xyTitleSpacing = R"(fig.canvas.draw()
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
)";

} // namespace

QString MatplotlibFigureScriptBuilder::staticXY(const MatplotlibStaticXYSnapshot &snapshot, const QString &dataFileName)
{
    const QList<XYLegendEntry> entries = xyLegendEntries(snapshot.series);
    const bool grouped = std::any_of(
        entries.cbegin(), entries.cend(), [](const XYLegendEntry &entry) { return entry.members.size() > 1; });
    const bool hasRightAxis = std::any_of(snapshot.series.cbegin(), snapshot.series.cend(),
        [](const MatplotlibSeriesSnapshot &series) { return series.axisSide == MatplotlibAxisSide::right; });

    QString text = scriptOpening(dataFileName);
    if (grouped)
        text += QStringLiteral("from matplotlib.legend_handler import HandlerTuple\n");
    text += QStringLiteral("fig, ax = plt.subplots(figsize=(8, 6), constrained_layout=True)\n");
    if (hasRightAxis)
        text += QStringLiteral("right_ax = ax.twinx()\n");
    for (qsizetype n = 0; n < snapshot.series.size(); ++n)
        text += xySeriesBlock(snapshot.series[n], n);
    if (snapshot.rightYLabel && hasRightAxis) {
        text += QStringLiteral("right_ax.set_ylabel(") + pythonString(*snapshot.rightYLabel) + QStringLiteral(")\n");
        text += QStringLiteral("right_ax.yaxis.label.set_rotation(")
            + pythonNumber(-(snapshot.rightYLabelRotation + 90)) + QStringLiteral(")\n");
    }
    if (!entries.isEmpty() && snapshot.showLegend)
        text += xyLegendBlock(entries, snapshot.legendPosition, grouped);
    for (const MatplotlibAnnotationSnapshot &annotation : snapshot.annotations)
        text += annotationScript(annotation);

    text += QStringLiteral("ax.set_title(") + pythonString(snapshot.title) + QStringLiteral(")\n");
    text += QStringLiteral("ax.set_xlabel(") + pythonString(snapshot.xLabel) + QStringLiteral(")\n");
    text += QStringLiteral("ax.set_ylabel(") + pythonString(snapshot.yLabel) + QStringLiteral(")\n");
    text += QStringLiteral("ax.yaxis.label.set_rotation(") + pythonNumber(-(snapshot.yLabelRotation + 90))
        + QStringLiteral(")\n");
    text += QStringLiteral("ax.grid(False)\n");
    if (snapshot.showGridX)
        text += QStringLiteral("ax.xaxis.grid(True, alpha=0.25)\n");
    if (snapshot.showGridY)
        text += QStringLiteral("ax.yaxis.grid(True, alpha=0.25)\n");
    if (snapshot.xLogScale)
        text += QStringLiteral("ax.set_xscale('log')\n");
    if (snapshot.yLogScale)
        text += QStringLiteral("ax.set_yscale('log')\n");
    if (const auto &range = snapshot.manualXRange)
        text += QStringLiteral("ax.set_xlim(") + pythonNumber(range->lower) + QStringLiteral(", ")
            + pythonNumber(range->upper) + QStringLiteral(")\n");
    if (const auto &range = snapshot.manualYRange)
        text += QStringLiteral("ax.set_ylim(") + pythonNumber(range->lower) + QStringLiteral(", ")
            + pythonNumber(range->upper) + QStringLiteral(")\n");
    if (snapshot.backgroundHex)
        text += QStringLiteral("ax.set_facecolor(") + pythonString(*snapshot.backgroundHex) + QStringLiteral(")\n");
    const QString solid = QStringLiteral("-");
    text += QStringLiteral("for spine in ax.spines.values():\n");
    text += QStringLiteral("    spine.set_linewidth(") + pythonNumber(strokeWidth(solid, snapshot.borderWidth))
        + QStringLiteral(")\n");
    text += QStringLiteral("for axes in fig.axes:\n");
    text += QStringLiteral("    axes.tick_params(which='major', width=")
        + pythonNumber(strokeWidth(solid, snapshot.tickWidth)) + QStringLiteral(")\n");
    text += QStringLiteral("    axes.tick_params(which='minor', width=")
        + pythonNumber(strokeWidth(solid, snapshot.minorTickWidth)) + QStringLiteral(")\n");
    text += QStringLiteral("korvane_math_texts(fig)\nkorvane_axis_titles(fig)\nkorvane_tick_numbers(fig)\n");
    text += QLatin1String(xyTitleSpacing);
    text += staticClosing();
    return text;
}

} // namespace korvane::exporting
