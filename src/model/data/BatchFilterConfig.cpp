// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/data/BatchFilterConfig.h"

#include "model/cards/TypedNumber.h"
#include "model/data/DataFile.h"

namespace korvane::model {

namespace {

// Blanks, tabs and the other space separators go; line breaks are part of the name.
QString normalizedColumnName(const QString &name)
{
    return trimmedTypedText(name, TypedTextTrim::blanks).toString().toLower();
}

// One pass over the rows still left, keeping their order.
template <typename Keep> void keepRows(QList<qsizetype> &rows, Keep keep)
{
    rows.removeIf([&](qsizetype row) { return !keep(row); });
}

} // namespace

const DataColumn *findBatchColumn(const DataFile &file, const QString &name)
{
    const QString wanted = normalizedColumnName(name);
    for (const QList<DataColumn> *columns : {&file.columns, &file.mergedColumns}) {
        for (const DataColumn &column : *columns) {
            if (normalizedColumnName(column.name) == wanted)
                return &column;
        }
    }
    return nullptr;
}

QList<qsizetype> getFilteredIndices(const QString &columnName, const DataFile &file, const BatchFilterConfig &config)
{
    const DataColumn *column = findBatchColumn(file, columnName);
    if (!column)
        return {};
    const QList<double> &values = column->values();
    QList<qsizetype> rows(values.size());
    for (qsizetype row = 0; row < rows.size(); ++row)
        rows[row] = row;

    // Comparisons with NaN are false, so a NaN value fails each of these tests.
    if (config.positiveOnly)
        keepRows(rows, [&](qsizetype row) { return values[row] > 0.0; });
    if (const std::optional<double> bound = config.minVal)
        keepRows(rows, [&](qsizetype row) { return values[row] >= *bound; });
    if (const std::optional<double> bound = config.maxVal)
        keepRows(rows, [&](qsizetype row) { return values[row] <= *bound; });

    if (!config.enableForeignFilter || !config.foreignColName)
        return rows;
    const DataColumn *foreign = findBatchColumn(file, *config.foreignColName);
    if (!foreign)
        return rows;
    const QList<double> &foreignValues = foreign->values();
    // Written as "not below" and "not above", so a NaN foreign value passes.
    keepRows(rows, [&](qsizetype row) {
        if (row >= foreignValues.size())
            return false;
        const double value = foreignValues[row];
        return !(config.foreignMin && value < *config.foreignMin) && !(config.foreignMax && value > *config.foreignMax);
    });
    return rows;
}

} // namespace korvane::model
