// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
// The arrays of a charts board: the values of each categorical panel and, per subgroup of each
// distribution panel, its values, density, points, summary and outliers.
#include "export/package/MatplotlibFigureExportPackageWriter.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace korvane::exporting {

namespace {

using ChartsArraysOutcome = MatplotlibExportOutcome<MatplotlibArchiveArrays>;

bool chartsArePositive(std::initializer_list<double> values)
{
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v) && v > 0; });
}

bool chartsAreFinite(const QList<double> &values)
{
    return std::all_of(values.cbegin(), values.cend(), [](double v) { return std::isfinite(v); });
}

bool chartsIsFraction(double value)
{
    return value >= 0 && value <= 1;
}

bool chartsIsWidth(double value)
{
    return std::isfinite(value) && value >= 0;
}

bool chartsPanelGeometryHolds(const MatplotlibChartPanelSnapshot &panel)
{
    const MatplotlibChartPanelFrame &frame = panel.frame;
    return std::isfinite(frame.x) && std::isfinite(frame.y) && std::isfinite(frame.zIndex)
        && chartsArePositive({frame.width, frame.height, panel.titleFontSize, panel.subtitleFontSize})
        && chartsIsWidth(panel.borderWidth);
}

QString chartsName(const QString &prefix, qsizetype p, qsizetype g, qsizetype s, const char *suffix = "")
{
    return prefix + QString::number(p) + QLatin1Char('_') + QString::number(g) + QLatin1Char('_') + QString::number(s)
        + QLatin1String(suffix);
}

ChartsArraysOutcome categoricalArrays(const MatplotlibCategoricalChartSnapshot &chart, qsizetype p)
{
    const bool valuesHold = !chart.values.isEmpty()
        && std::all_of(chart.values.cbegin(), chart.values.cend(), [](double v) { return std::isfinite(v) && v >= 0; });
    if (!valuesHold || !std::isfinite(chart.total) || chart.total < 0 || !chartsIsFraction(chart.holeRatio)
        || !chartsArePositive(
            {chart.legendFontSize, chart.sliceLabelFontSize, chart.centerLabelFontSize, chart.centerValueFontSize})
        || chart.paletteHex.isEmpty())
        return MatplotlibFigureExportError::inconsistentData(
            QStringLiteral("Every categorical Charts panel requires finite non-negative values."));

    const QString name = QStringLiteral("chart_values_") + QString::number(p);
    MatplotlibArchiveArrays arrays;
    const qint64 count = chart.values.size();
    if (chart.kind == MatplotlibCategoricalChartKind::stackedBar) {
        const qint64 buckets = chart.labels.size();
        const qint64 categories = chart.categories.size();
        if (buckets == 0 || categories == 0 || count != buckets * categories)
            return MatplotlibFigureExportError::inconsistentData(
                QStringLiteral("Stacked-bar values must form a complete bucket-by-category matrix."));
        arrays.insert(name, {chart.values, {buckets, categories}});
        return arrays;
    }
    double sum = 0;
    for (const double value : chart.values)
        sum += value;
    if (chart.labels.size() != count || !std::isfinite(sum) || sum <= 0)
        return MatplotlibFigureExportError::inconsistentData(
            QStringLiteral("Pie and donut labels must match positive slice values."));
    arrays.insert(name, {chart.values, {count}});
    return arrays;
}

bool distributionCardHolds(const model::DistributionChartCard &card)
{
    return chartsIsFraction(card.violinFillOpacity) && chartsIsFraction(card.boxFillOpacity)
        && chartsIsFraction(card.pointOpacity) && chartsIsWidth(card.violinOutlineWidth)
        && chartsIsWidth(card.boxOutlineWidth) && chartsIsWidth(card.medianLineWidth)
        && chartsArePositive(
            {card.pointSize, card.titleFontSize, card.subtitleFontSize, card.horizontalAxisTitleFontSize,
                card.verticalAxisTitleFontSize, card.tickGroupFontSize, card.legendFontSize})
        && !std::isnan(card.referenceLineWidth) && !std::isnan(card.ridgelineOverlap);
}

bool subgroupHolds(const model::PreparedDistributionSubgroup &subgroup)
{
    const model::DistributionSummary &summary = subgroup.summary;
    return !subgroup.values.isEmpty() && chartsAreFinite(subgroup.values)
        && std::all_of(subgroup.density.cbegin(), subgroup.density.cend(),
            [](const model::DistributionDensitySample &sample) {
                return std::isfinite(sample.value) && chartsIsWidth(sample.halfWidth);
            })
        && std::all_of(subgroup.points.cbegin(), subgroup.points.cend(),
            [](const model::DistributionDisplayedPoint &point) {
                return std::isfinite(point.value) && std::isfinite(point.jitter);
            })
        && chartsAreFinite(
            {summary.mean, summary.q1, summary.median, summary.q3, summary.lowerWhisker, summary.upperWhisker})
        && chartsAreFinite(summary.outliers);
}

ChartsArraysOutcome distributionArrays(const MatplotlibDistributionChartSnapshot &chart, qsizetype p)
{
    if (chart.prepared.validationMessage || chart.prepared.groups.isEmpty() || !distributionCardHolds(chart.card))
        return MatplotlibFigureExportError::inconsistentData(
            QStringLiteral("Every distribution panel requires valid prepared groups."));
    MatplotlibArchiveArrays arrays;
    const QString key = QStringLiteral("distribution_");
    for (qsizetype g = 0; g < chart.prepared.groups.size(); ++g) {
        const auto &subgroups = chart.prepared.groups[g].subgroups;
        for (qsizetype s = 0; s < subgroups.size(); ++s) {
            const model::PreparedDistributionSubgroup &subgroup = subgroups[s];
            if (!subgroupHolds(subgroup))
                return MatplotlibFigureExportError::inconsistentData(
                    QStringLiteral("Distribution groups contain non-finite prepared values."));
            QList<double> density, points;
            for (const model::DistributionDensitySample &sample : subgroup.density)
                density << sample.value << sample.halfWidth;
            for (const model::DistributionDisplayedPoint &point : subgroup.points)
                points << point.value << point.jitter;
            const model::DistributionSummary &summary = subgroup.summary;
            const QList<double> six {
                summary.mean, summary.q1, summary.median, summary.q3, summary.lowerWhisker, summary.upperWhisker};
            arrays.insert(chartsName(key, p, g, s, "_values"), {subgroup.values, {subgroup.values.size()}});
            arrays.insert(
                chartsName(QStringLiteral("distribution_density_"), p, g, s), {density, {subgroup.density.size(), 2}});
            arrays.insert(chartsName(key, p, g, s, "_points"), {points, {subgroup.points.size(), 2}});
            arrays.insert(chartsName(key, p, g, s, "_summary"), {six, {6}});
            arrays.insert(chartsName(key, p, g, s, "_outliers"), {summary.outliers, {summary.outliers.size()}});
        }
    }
    return arrays;
}

} // namespace

MatplotlibExportOutcome<MatplotlibArchiveArrays> MatplotlibFigureExportPackageWriter::chartsArrays(
    const MatplotlibStaticChartsSnapshot &snapshot)
{
    if (snapshot.panels.isEmpty())
        return MatplotlibFigureExportError::noVisiblePlot();
    MatplotlibArchiveArrays arrays;
    for (qsizetype p = 0; p < snapshot.panels.size(); ++p) {
        const MatplotlibChartPanelSnapshot &panel = snapshot.panels[p];
        if (!chartsPanelGeometryHolds(panel))
            return MatplotlibFigureExportError::inconsistentData(
                QStringLiteral("Every Charts panel requires finite positive canvas geometry."));
        const ChartsArraysOutcome panelArrays = std::visit(
            [p](const auto &chart) -> ChartsArraysOutcome {
                if constexpr (std::is_same_v<std::decay_t<decltype(chart)>, MatplotlibCategoricalChartSnapshot>)
                    return categoricalArrays(chart, p);
                else
                    return distributionArrays(chart, p);
            },
            panel.content);
        if (!panelArrays.isSuccess())
            return panelArrays;
        arrays.insert(panelArrays.value());
    }
    return arrays;
}

} // namespace korvane::exporting
