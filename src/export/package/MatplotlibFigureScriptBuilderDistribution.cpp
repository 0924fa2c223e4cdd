// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
// The lines of one distribution chart on a charts board: violins with box, median, points and
// outliers, or ridges with their fill, rug and markers; then the axes, the value range, the
// reference line and the legend.
#include "export/package/MatplotlibFigureScriptBuilder.h"

#include "export/snapshot/MatplotlibExportSupport.h"
#include "model/charts/ChartPalette.h"
#include "model/export/ExportArtifactPolicy.h"

#include <algorithm>
#include <cmath>

namespace korvane::exporting {

namespace {

using namespace MatplotlibFigureScriptBuilder;
using model::CodableColor;
using model::DistributionChartCard;

/// Everything a subgroup block needs besides the subgroup.
struct DistributionScriptContext
{
    const DistributionChartCard &card;
    qsizetype panel;
    bool isRidgeline;
    bool isHorizontal;
    CodableColor background;
    QList<CodableColor> palette;
    QList<CodableColor> splits;
    QString boxText;
};

/// A real number as the script writes it.
QString distributionNumber(double value)
{
    return pythonNumber(value);
}

QString distributionStroke(double width)
{
    return pythonNumber(strokeWidth(QStringLiteral("-"), width));
}

QString distributionOpaque(const DistributionScriptContext &context, const CodableColor &color)
{
    return pythonString(MatplotlibExportSupport::opaqueHex(color, context.background));
}

QString distributionKey(qsizetype panel, qsizetype g, qsizetype s)
{
    return QStringLiteral("distribution_") + QString::number(panel) + QLatin1Char('_') + QString::number(g)
        + QLatin1Char('_') + QString::number(s);
}

QString distributionDensityLine(qsizetype panel, qsizetype g, qsizetype s)
{
    return QStringLiteral("density = data['distribution_density_") + QString::number(panel) + QLatin1Char('_')
        + QString::number(g) + QLatin1Char('_') + QString::number(s) + QStringLiteral("']\n");
}

double ridgeScale(double overlap)
{
    if (std::isnan(overlap))
        return 0.1;
    if (overlap <= 0)
        return 1.45;
    return std::max(0.45 + (1.0 - std::min(overlap, 1.0)), 0.1);
}

QString violinBlock(const DistributionScriptContext &context, const model::PreparedDistributionSubgroup &subgroup,
    qsizetype g, qsizetype s, qsizetype subgroupCount, const CodableColor &subgroupColor, const QString &hex)
{
    const DistributionChartCard &card = context.card;
    const QString key = distributionKey(context.panel, g, s);
    const double offset = subgroupCount >= 2 ? (s == 0 ? -0.18 : 0.18) : 0.0;
    const double pos = offset + double(g);
    const QString hexText = pythonString(hex);
    const QString marker = distributionOpaque(context, card.violinMedianColor());
    const QString box = pythonString(context.boxText);

    QString text;
    if (card.showViolin && !subgroup.density.isEmpty()) {
        text += distributionDensityLine(context.panel, g, s);
        text += QStringLiteral("center = ") + distributionNumber(double(g)) + QLatin1Char('\n');
        const QString tail = QStringLiteral(", color=") + hexText + QStringLiteral(", alpha=")
            + distributionNumber(card.violinFillOpacity) + QStringLiteral(", linewidth=")
            + distributionStroke(card.violinOutlineWidth) + QStringLiteral(")\n");
        if (subgroupCount >= 2) {
            text += QStringLiteral("ax.fill_betweenx(density[:, 0], center, center + density[:, 1] * 0.38 * ")
                + distributionNumber(s == 0 ? -1.0 : 1.0) + tail;
        } else {
            text += QStringLiteral("ax.fill_betweenx(density[:, 0], center - density[:, 1] * 0.38, center + "
                                   "density[:, 1] * 0.38")
                + tail;
        }
    }
    text += QStringLiteral("summary = data['") + key + QStringLiteral("_summary']\n");
    if (card.showBox) {
        const QString width = distributionStroke(card.boxOutlineWidth);
        text += QStringLiteral("ax.plot([") + distributionNumber(pos) + QStringLiteral(", ") + distributionNumber(pos)
            + QStringLiteral("], [summary[4], summary[5]], color=") + box + QStringLiteral(", linewidth=") + width
            + QStringLiteral(")\n");
        text += QStringLiteral("ax.add_patch(Rectangle((") + distributionNumber(pos + (-0.09))
            + QStringLiteral(", summary[1]), 0.18, summary[3] - summary[1], facecolor=") + box
            + QStringLiteral(", alpha=") + distributionNumber(card.boxFillOpacity) + QStringLiteral(", edgecolor=")
            + box + QStringLiteral(", linewidth=") + width + QStringLiteral("))\n");
    }
    if (card.showMedian) {
        text += QStringLiteral("ax.plot([") + distributionNumber(pos + (-0.11)) + QStringLiteral(", ")
            + distributionNumber(pos + 0.11) + QStringLiteral("], [summary[2], summary[2]], color=") + marker
            + QStringLiteral(", linewidth=") + distributionStroke(card.medianLineWidth) + QStringLiteral(")\n");
    }
    if (card.showPoints && !subgroup.points.isEmpty()) {
        const QString point
            = MatplotlibExportSupport::opaqueHex(card.pointColorData.value_or(subgroupColor), context.background);
        text += QStringLiteral("points = data['") + key + QStringLiteral("_points']\n");
        // The points spread about the group centre, not about the subgroup's position.
        text += QStringLiteral("ax.scatter(") + distributionNumber(double(g))
            + QStringLiteral(" + points[:, 1] * 0.38, points[:, 0], s=")
            + distributionNumber(card.pointSize * card.pointSize) + QStringLiteral(", color=") + pythonString(point)
            + markerEdge(point, QStringLiteral("o")) + QStringLiteral(", alpha=")
            + distributionNumber(card.pointOpacity) + QStringLiteral(")\n");
    }
    if (card.showBox && card.showOutliers && !subgroup.summary.outliers.isEmpty()) {
        const QString outliers = QStringLiteral("data['") + key + QStringLiteral("_outliers']");
        text += QStringLiteral("ax.scatter(np.full(len(") + outliers + QStringLiteral("), ") + distributionNumber(pos)
            + QStringLiteral("), ") + outliers + QStringLiteral(", s=") + distributionNumber(5.0625)
            + QStringLiteral(", facecolors='none', edgecolors=") + box + QStringLiteral(", linewidths=")
            + distributionNumber(0.6) + QStringLiteral(")\n");
    }
    return text;
}

QString ridgeBlock(const DistributionScriptContext &context, const model::PreparedDistributionSubgroup &subgroup,
    qsizetype g, qsizetype s, qsizetype subgroupCount, const CodableColor &subgroupColor, const QString &hex)
{
    using Marks = model::DistributionRidgelineMarkerMode;
    using Fill = model::DistributionRidgeFillMode;
    if (subgroup.density.isEmpty())
        return {};
    const DistributionChartCard &card = context.card;
    const bool horizontal = context.isHorizontal;
    const QString key = distributionKey(context.panel, g, s);
    const double offset = subgroupCount >= 2 ? (s == 0 ? -0.18 : 0.18) : 0.0;
    const QString b = distributionNumber(offset + double(g));
    const QString hexText = pythonString(hex);
    const QString marker = distributionOpaque(context, card.ridgelineMarkerColor(subgroupColor));
    const QString fillCall = horizontal ? QStringLiteral("fill_between") : QStringLiteral("fill_betweenx");

    QString text = distributionDensityLine(context.panel, g, s);
    text += QStringLiteral("summary = data['") + key + QStringLiteral("_summary']\n");
    text += QStringLiteral("ridge = density[:, 1] * ") + distributionNumber(ridgeScale(card.ridgelineOverlap))
        + QLatin1Char('\n');
    switch (card.ridgeFillMode) {
    case Fill::gradient:
        text += QStringLiteral("for gradient_index in range(max(0, len(density) - 1)):\n"
                               "    gradient_alpha = 0.14 + 0.41 * gradient_index / max(1, len(density) - 2)\n"
                               "    ax.")
            + fillCall + QStringLiteral("(density[gradient_index:gradient_index + 2, 0], ") + b + QStringLiteral(", ")
            + b + QStringLiteral(" + ridge[gradient_index:gradient_index + 2], color=") + hexText
            + QStringLiteral(", alpha=gradient_alpha)\n");
        break;
    case Fill::solid:
        text += QStringLiteral("ax.") + fillCall + QStringLiteral("(density[:, 0], ") + b + QStringLiteral(", ") + b
            + QStringLiteral(" + ridge, color=") + hexText + QStringLiteral(", alpha=0.55)\n");
        break;
    case Fill::outline:
        break;
    }
    const QString outlineTail = QStringLiteral(", color=") + hexText + QStringLiteral(", linewidth=")
        + distributionStroke(card.violinOutlineWidth) + QStringLiteral(")\n");
    text += horizontal ? QStringLiteral("ax.plot(density[:, 0], ") + b + QStringLiteral(" + ridge") + outlineTail
                       : QStringLiteral("ax.plot(") + b + QStringLiteral(" + ridge, density[:, 0]") + outlineTail;
    if (card.showRidgelineRug) {
        text += (horizontal ? QStringLiteral("ax.vlines(data['") : QStringLiteral("ax.hlines(data['")) + key
            + QStringLiteral("_values'], ") + b + QStringLiteral(", ") + b + QStringLiteral(" + 0.06, color=") + hexText
            + QStringLiteral(", alpha=0.5)\n");
    }
    const Marks marks = card.ridgelineMarkerMode;
    if (marks == Marks::median || marks == Marks::meanAndMedian) {
        const QString tail = QStringLiteral(", color=") + marker + QStringLiteral(", linewidth=")
            + distributionStroke(card.medianLineWidth) + QStringLiteral(")\n");
        if (horizontal) {
            text += QStringLiteral("median_height = np.interp(summary[2], density[:, 0], ridge)\n");
            text += QStringLiteral("ax.plot([summary[2], summary[2]], [") + b + QStringLiteral(", ") + b
                + QStringLiteral(" + median_height]") + tail;
        } else {
            text += QStringLiteral("median_width = np.interp(summary[2], density[:, 0], ridge)\n");
            text += QStringLiteral("ax.plot([") + b + QStringLiteral(", ") + b
                + QStringLiteral(" + median_width], [summary[2], summary[2]]") + tail;
        }
    }
    if (marks == Marks::mean || marks == Marks::meanAndMedian) {
        const QString tail = QStringLiteral(", s=28, facecolors='none', edgecolors=") + marker + QStringLiteral(")\n");
        if (horizontal) {
            text += QStringLiteral("mean_height = np.interp(summary[0], density[:, 0], ridge)\n");
            text += QStringLiteral("ax.scatter([summary[0]], [") + b + QStringLiteral(" + mean_height]") + tail;
        } else {
            text += QStringLiteral("mean_width = np.interp(summary[0], density[:, 0], ridge)\n");
            text += QStringLiteral("ax.scatter([") + b + QStringLiteral(" + mean_width], [summary[0]]") + tail;
        }
    }
    return text;
}

QString distributionAxesBlock(
    const DistributionScriptContext &context, const model::PreparedDistributionChart &prepared)
{
    using Style = model::DistributionReferenceLineStyle;
    const DistributionChartCard &card = context.card;
    const bool horizontal = context.isRidgeline && context.isHorizontal;

    QString text;
    if (horizontal) {
        text += QStringLiteral("ax.set_yticks(group_positions, group_labels)\n"
                               "ax.yaxis._korvane_category_axis = True\n");
        text += QStringLiteral("ax.set_xlabel(") + pythonString(card.yAxisTitle) + QStringLiteral(")\n");
        text += QStringLiteral("ax.set_ylabel(") + pythonString(card.xAxisTitle) + QStringLiteral(")\n");
    } else {
        text += QStringLiteral("ax.set_xticks(group_positions, group_labels)\n"
                               "ax.xaxis._korvane_category_axis = True\n");
        text += QStringLiteral("ax.set_xlabel(") + pythonString(card.xAxisTitle) + QStringLiteral(")\n");
        text += QStringLiteral("ax.set_ylabel(") + pythonString(card.yAxisTitle) + QStringLiteral(")\n");
    }
    if (card.showGridLines)
        text += QStringLiteral("ax.grid(alpha=0.2)\n");
    text += QStringLiteral("ax.tick_params(colors=") + distributionOpaque(context, card.numericTickColor())
        + QStringLiteral(", labelsize=") + distributionNumber(card.tickGroupFontSize) + QStringLiteral(")\n");
    const auto axisLabel
        = [&](const char *axis, const CodableColor &color, double size, model::DistributionTextWeight weight) {
              const QString prefix = QStringLiteral("ax.") + QLatin1String(axis) + QStringLiteral(".label.set_");
              return prefix + QStringLiteral("color(") + distributionOpaque(context, color) + QStringLiteral(")\n")
                  + prefix + QStringLiteral("fontsize(") + distributionNumber(size) + QStringLiteral(")\n") + prefix
                  + QStringLiteral("fontweight(") + fontWeight(weight) + QStringLiteral(")\n");
          };
    text += axisLabel(
        "xaxis", card.horizontalAxisTitleColor(), card.horizontalAxisTitleFontSize, card.horizontalAxisTitleTextWeight);
    text += axisLabel(
        "yaxis", card.verticalAxisTitleColor(), card.verticalAxisTitleFontSize, card.verticalAxisTitleTextWeight);

    if (const auto domain = card.resolvedCustomValueDomain()) {
        text += (horizontal ? QStringLiteral("ax.set_xlim(") : QStringLiteral("ax.set_ylim("))
            + distributionNumber(domain->lowerBound) + QStringLiteral(", ") + distributionNumber(domain->upperBound)
            + QStringLiteral(")\n");
    }
    if (card.showReferenceLine && card.referenceLineValue && std::isfinite(*card.referenceLineValue)) {
        const QString style = card.referenceLineStyle == Style::solid ? QStringLiteral("-")
            : card.referenceLineStyle == Style::dashed                ? QStringLiteral("korvane-fine-dotted")
                                                                      : QStringLiteral("korvane-dotted");
        text += (horizontal ? QStringLiteral("ax.axvline(") : QStringLiteral("ax.axhline("))
            + distributionNumber(*card.referenceLineValue) + QStringLiteral(", color=")
            + distributionOpaque(context, card.referenceLineColor()) + QStringLiteral(", ")
            + lineStrokeArguments(style, std::clamp(card.referenceLineWidth, 0.5, 8.0)) + QStringLiteral(", label=")
            + pythonString(card.referenceLineLabel) + QStringLiteral(")\n");
    }
    if (card.showLegend) {
        const QString size = distributionNumber(card.legendFontSize);
        bool wroteLegend = true;
        if (prepared.splitLevels.size() == 2) {
            QStringList handles;
            for (qsizetype i = 0; i < prepared.splitLevels.size(); ++i) {
                handles.append(QStringLiteral("Patch(facecolor=") + pythonString(context.splits[i % 2].toHex())
                    + QStringLiteral(", label=") + pythonString(prepared.splitLevels[i].label) + QLatin1Char(')'));
            }
            text += QStringLiteral("legend = ax.legend(handles=[") + handles.join(QStringLiteral(", "))
                + QStringLiteral("], frameon=False, fontsize=") + size + QStringLiteral(")\n");
        } else if (card.showReferenceLine && !card.referenceLineLabel.isEmpty()) {
            text += QStringLiteral("legend = ax.legend(frameon=False, fontsize=") + size + QStringLiteral(")\n");
        } else {
            wroteLegend = false;
        }
        if (wroteLegend) {
            text += QStringLiteral("plt.setp(legend.get_texts(), color=")
                + distributionOpaque(context, card.legendColor()) + QStringLiteral(", fontweight=")
                + fontWeight(card.legendTextWeight) + QStringLiteral(")\n");
        }
    }
    return text;
}

} // namespace

QString MatplotlibFigureScriptBuilder::distributionScript(
    const MatplotlibDistributionChartSnapshot &chart, qsizetype panelIndex)
{
    const DistributionChartCard &card = chart.card;
    const model::PreparedDistributionChart &prepared = chart.prepared;
    const CodableColor background
        = card.panelBackgroundColorData.value_or(model::ExportArtifactPolicy::paperBackground());
    const qsizetype paletteCount = std::max({prepared.groups.size(), prepared.splitLevels.size(), qsizetype(1)});
    const DistributionScriptContext context {card, panelIndex,
        card.displayMode == model::DistributionDisplayMode::ridgeline,
        card.ridgelineOrientation == model::DistributionRidgelineOrientation::horizontal, background,
        model::distributionColors(card.palette, int(paletteCount)),
        {card.firstSplitColorData, card.secondSplitColorData},
        MatplotlibExportSupport::opaqueHex(
            card.boxColorData.value_or(model::ExportArtifactPolicy::paperForeground()), background)};
    const bool colorsByGroup = context.isRidgeline
        && card.ridgeColorMode == model::DistributionRidgeColorMode::paletteByGroup && !context.palette.isEmpty();

    QStringList groupLabels, paletteTexts;
    for (const model::PreparedDistributionGroup &group : prepared.groups)
        groupLabels.append(group.label);
    for (const CodableColor &color : context.palette)
        paletteTexts.append(color.toHex());

    QString text;
    text += QStringLiteral("group_labels = ") + pythonStringList(groupLabels) + QLatin1Char('\n');
    text += QStringLiteral("distribution_colors = ") + pythonStringList(paletteTexts) + QLatin1Char('\n');
    text += QStringLiteral("group_positions = np.arange(len(group_labels), dtype=float)\n");
    for (qsizetype g = 0; g < prepared.groups.size(); ++g) {
        const auto &subgroups = prepared.groups[g].subgroups;
        for (qsizetype s = 0; s < subgroups.size(); ++s) {
            CodableColor color = context.splits.first();
            if (!prepared.splitLevels.isEmpty())
                color = context.splits[s % 2];
            else if (colorsByGroup)
                color = context.palette[g % context.palette.size()];
            const QString hex = color.toHex();
            text += context.isRidgeline ? ridgeBlock(context, subgroups[s], g, s, subgroups.size(), color, hex)
                                        : violinBlock(context, subgroups[s], g, s, subgroups.size(), color, hex);
        }
    }
    text += distributionAxesBlock(context, prepared);
    return text;
}

} // namespace korvane::exporting
