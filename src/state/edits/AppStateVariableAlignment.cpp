// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/core/AppState.h"

#include "state/edits/ColumnEdits_p.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace korvane::state {

namespace {

using ColumnEdits::columnNamedExactly;

// A value the alignment keeps: NaN passes every test here, as comparisons with it are false.
bool passesValueFilters(double value, const model::BatchFilterConfig &config)
{
    return !(config.positiveOnly && value <= 0) && !(config.minVal && value < *config.minVal)
        && !(config.maxVal && value > *config.maxVal);
}

} // namespace

void AppState::intersectVariables(const QSet<QUuid> &variableIds, const model::BatchFilterConfig &config)
{
    QList<model::Variable> chosen;
    for (const model::Variable &variable : variables()) {
        if (variableIds.contains(variable.id))
            chosen.append(variable);
    }
    if (chosen.size() < 2)
        return;
    if (std::any_of(chosen.cbegin(), chosen.cend(), [](const model::Variable &v) { return !v.parentFileId; })) {
        alignBatchVariables(chosen, config);
        return;
    }
    const QUuid sourceId = *chosen.first().parentFileId;
    if (std::any_of(
            chosen.cbegin(), chosen.cend(), [&](const model::Variable &v) { return v.parentFileId != sourceId; })) {
        errorMessage.set(QStringLiteral("Alignment requires variables from the same source file."));
        return;
    }
    const std::optional<model::DataFile> source = loadedFile(sourceId);
    if (!source) {
        errorMessage.set(QStringLiteral("Source file not found."));
        return;
    }
    QList<const model::DataColumn *> columns;
    for (const model::Variable &variable : chosen) {
        const model::DataColumn *column
            = variable.parentColumnName ? columnNamedExactly(*source, *variable.parentColumnName) : nullptr;
        if (!column) {
            errorMessage.set(QStringLiteral("Could not map all variables back to columns."));
            return;
        }
        columns.append(column);
    }

    // The rows every variable holds: its own rows, or all rows of the file.
    const qsizetype rowCount = source->columns.isEmpty() ? 0 : source->columns.constFirst().values().size();
    QList<qint64> common;
    for (qsizetype index = 0; index < chosen.size(); ++index) {
        QList<qint64> rows;
        if (chosen[index].originalIndices) {
            rows = *chosen[index].originalIndices;
            std::sort(rows.begin(), rows.end());
            rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
        } else {
            rows.resize(rowCount);
            std::iota(rows.begin(), rows.end(), qint64(0));
        }
        if (index == 0) {
            common = rows;
            continue;
        }
        QList<qint64> both;
        std::set_intersection(common.cbegin(), common.cend(), rows.cbegin(), rows.cend(), std::back_inserter(both));
        common = both;
    }
    if (common.isEmpty()) {
        errorMessage.set(QStringLiteral("No common indices found between selected variables."));
        return;
    }

    const model::DataColumn *interval = config.enableForeignFilter && config.foreignColName
        ? columnNamedExactly(*source, *config.foreignColName)
        : nullptr;
    QList<qint64> kept;
    for (const qint64 row : common) {
        const bool valuesPass = std::all_of(columns.cbegin(), columns.cend(), [&](const model::DataColumn *column) {
            return row >= 0 && row < column->values().size() && !std::isnan(column->values()[row])
                && passesValueFilters(column->values()[row], config);
        });
        const bool intervalPasses = !interval
            || (row >= 0 && row < interval->values().size()
                && !(config.foreignMin && interval->values()[row] < *config.foreignMin)
                && !(config.foreignMax && interval->values()[row] > *config.foreignMax));
        if (valuesPass && intervalPasses)
            kept.append(row);
    }

    const QString sourceText = QStringLiteral("Aligned (") + QString::number(chosen.size()) + QLatin1String(" cols)");
    for (qsizetype index = 0; index < chosen.size(); ++index) {
        QList<double> data;
        data.reserve(kept.size());
        for (const qint64 row : kept)
            data.append(columns[index]->values()[row]);
        // Named after the column, not the variable: a renamed variable still aligns as its column.
        createVariable(columns[index]->name + QLatin1String("_aligned"), data, sourceText,
            model::Variable::Role::imported, std::nullopt, std::nullopt, sourceId, columns[index]->name, kept,
            std::nullopt);
    }
}

void AppState::alignBatchVariables(const QList<model::Variable> &selectedVars, const model::BatchFilterConfig &config)
{
    const qsizetype length = selectedVars.first().data().size();
    if (std::any_of(selectedVars.cbegin(), selectedVars.cend(),
            [&](const model::Variable &variable) { return variable.data().size() != length; })) {
        errorMessage.set(QStringLiteral("Batch variables have mismatched lengths. Cannot align."));
        return;
    }
    QList<qsizetype> positions;
    for (qsizetype position = 0; position < length; ++position) {
        if (std::all_of(selectedVars.cbegin(), selectedVars.cend(),
                [&](const model::Variable &variable) { return passesValueFilters(variable.data()[position], config); }))
            positions.append(position);
    }
    if (positions.isEmpty()) {
        errorMessage.set(QStringLiteral("No valid data points after applying filters."));
        return;
    }
    const QString source
        = QStringLiteral("Aligned (") + QString::number(selectedVars.size()) + QLatin1String(" batch vars)");
    for (const model::Variable &variable : selectedVars) {
        QList<double> data;
        data.reserve(positions.size());
        for (const qsizetype position : positions)
            data.append(variable.data()[position]);
        createVariable(variable.name + QLatin1String("_aligned"), data, source, model::Variable::Role::user,
            std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt);
    }
}

} // namespace korvane::state
