// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/core/AppState.h"

#include "state/edits/ColumnEdits_p.h"

#include <QtCore/QLoggingCategory>

#include <cmath>
#include <limits>

namespace korvane::state {

Q_LOGGING_CATEGORY(batchSplitLog, "korvane.variables.split")

namespace {

using ColumnEdits::columnNamedExactly;

struct MetricMaximum
{
    qsizetype row;
    double value;
};

// The earliest candidate row holding the largest metric value; rows past the column's end and
// NaN values are skipped.
std::optional<MetricMaximum> metricMaximum(const model::DataColumn &metric, const QList<qsizetype> &candidates)
{
    std::optional<MetricMaximum> maximum;
    double largest = -std::numeric_limits<double>::infinity();
    const QList<double> &values = metric.values();
    for (const qsizetype row : candidates) {
        if (row >= values.size() || std::isnan(values[row]))
            continue;
        if (values[row] > largest) {
            largest = values[row];
            maximum = MetricMaximum {row, largest};
        }
    }
    return maximum;
}

struct CriticalValue
{
    double value;
    SplitCalculationInfo info;
};

// The alpha value in the row where the metric of @p source peaks among @p candidates.
std::optional<CriticalValue> criticalValueIn(const model::DataFile &source, const QList<qsizetype> &candidates,
    const QString &metricName, const QString &alphaName)
{
    const model::DataColumn *metric = columnNamedExactly(source, metricName);
    const model::DataColumn *alpha = columnNamedExactly(source, alphaName);
    if (!metric || !alpha) {
        qCInfo(batchSplitLog).noquote() << "No split for" << source.name << "- metric or alpha column missing";
        return std::nullopt;
    }
    const std::optional<MetricMaximum> maximum = metricMaximum(*metric, candidates);
    if (!maximum || maximum->row >= alpha->values().size()) {
        qCInfo(batchSplitLog).noquote() << "No split for" << source.name << "- no usable maximum of" << metricName;
        return std::nullopt;
    }
    const double critical = alpha->values()[maximum->row];
    qCInfo(batchSplitLog).noquote() << "Maximum of" << metricName << "in" << source.name << "at row" << maximum->row
                                    << "- critical" << alphaName << critical;
    return CriticalValue {critical, {maximum->value, critical, source.name, metricName, alphaName}};
}

} // namespace

std::optional<BatchRowSplit> AppState::splitBatchRows(
    const model::DataFile &file, const QList<qsizetype> &keptRows, const model::BatchFilterConfig &config)
{
    if (!config.splitRefCol || !config.splitAlphaCol)
        return std::nullopt;
    const QString &metricName = *config.splitRefCol;
    const QString &alphaName = *config.splitAlphaCol;

    std::optional<CriticalValue> critical;
    if (!config.useAssistantForSplit) {
        critical = criticalValueIn(file, keptRows, metricName, alphaName);
    } else {
        const std::optional<model::DataFile> assistant = loadedFile(file.assistantFileId);
        if (!assistant) {
            qCInfo(batchSplitLog).noquote() << "No split for" << file.name << "- no loaded assistant file";
            return std::nullopt;
        }
        // Every row of the assistant file is a candidate; only the interval filter applies,
        // and there a NaN fails.
        const model::DataColumn *metric = columnNamedExactly(*assistant, metricName);
        QList<qsizetype> candidates;
        for (qsizetype row = 0; metric && row < metric->values().size(); ++row)
            candidates.append(row);
        const model::DataColumn *interval = config.enableForeignFilter && config.foreignColName
            ? columnNamedExactly(*assistant, *config.foreignColName)
            : nullptr;
        if (interval) {
            const QList<double> &values = interval->values();
            candidates.removeIf([&](qsizetype row) {
                return row >= values.size() || std::isnan(values[row])
                    || (config.foreignMin && values[row] < *config.foreignMin)
                    || (config.foreignMax && values[row] > *config.foreignMax);
            });
        }
        critical = criticalValueIn(*assistant, candidates, metricName, alphaName);
    }
    if (!critical)
        return std::nullopt;
    lastSplitInfo.set(critical->info);

    // The batch file's own alpha column divides its kept rows, in either mode.
    BatchRowSplit split;
    const model::DataColumn *alpha = columnNamedExactly(file, alphaName);
    if (!alpha) {
        qCInfo(batchSplitLog).noquote() << "Empty split of" << file.name << "- no column" << alphaName;
        return split;
    }
    const QList<double> &values = alpha->values();
    for (const qsizetype row : keptRows) {
        if (row >= values.size() || std::isnan(values[row]))
            continue;
        (values[row] < critical->value ? split.before : split.after).append(row);
    }
    qCInfo(batchSplitLog).noquote() << "Split of" << file.name << ":" << split.before.size() << "before,"
                                    << split.after.size() << "after";
    return split;
}

} // namespace korvane::state
