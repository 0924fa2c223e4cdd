// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/coding/JsonFwd.h"
#include "model/data/ImportedMergeOrigin.h"
#include "model/data/SeriesStatistics.h"

#include <QtCore/QHashFunctions>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QUuid>

#include <optional>

namespace korvane::model {

/// One column of a loaded table: its numbers (NaN for cells that are not numbers), its cell
/// texts when it is a text column, and statistics that always describe the current numbers.
/// Identified, compared and hashed by `id` alone.
class DataColumn
{
public:
    /// The value a stored column without any keys reads as: a new id, index 0, "Unnamed Column".
    DataColumn();

    QUuid id;
    /// 0-based position in the table the column was parsed from.
    int index = 0;
    QString name;
    /// Present only for a text column: one cell text per row.
    std::optional<QStringList> stringValues;
    std::optional<ImportedMergeOrigin> importMergeOrigin;

    const QList<double> &values() const { return m_values; }
    /// Replaces the numbers and recomputes stats() in the same step.
    void setValues(QList<double> values);
    const ColumnStats &stats() const { return m_stats; }

    /// The text the table preview shows for @p row: the cell text of a text column, the number
    /// as "%.6g" otherwise, "—" for an empty text, a NaN or a row outside the column.
    QString displayValue(qsizetype row) const;

    static ColumnStats makeStats(const QList<double> &values) { return makeColumnStats(values); }

    friend bool operator==(const DataColumn &a, const DataColumn &b) { return a.id == b.id; }

private:
    QList<double> m_values;
    ColumnStats m_stats;
};

inline size_t qHash(const DataColumn &column, size_t seed = 0) noexcept
{
    return qHash(column.id, seed);
}

void encode(Json &out, const DataColumn &value);
/// Every key is optional; the statistics are computed from the values read.
void decode(const Json &in, DataColumn &value);

} // namespace korvane::model
