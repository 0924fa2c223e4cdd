// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtCore/QList>
#include <QtCore/QString>

#include <optional>

namespace korvane::model {

class DataColumn;
struct DataFile;

/// The filters and split applied when variables are made from columns in a batch. Filled in
/// by the import window; never saved.
struct BatchFilterConfig
{
    /// Keep only values above 0.
    bool positiveOnly = false;
    /// Inclusive bounds on the primary column's values.
    std::optional<double> minVal;
    std::optional<double> maxVal;
    /// The range test on another column of the same file, the foreign column; without a
    /// column name it does nothing even when switched on.
    bool enableForeignFilter = false;
    std::optional<QString> foreignColName;
    std::optional<double> foreignMin;
    std::optional<double> foreignMax;
    bool appendFilename = false;
    /// Split the kept rows at the maximum of a reference column.
    bool splitEnabled = false;
    std::optional<QString> splitRefCol;
    std::optional<QString> splitAlphaCol;
    bool useAssistantForSplit = false;

    friend bool operator==(const BatchFilterConfig &, const BatchFilterConfig &) = default;
};

/// The first of the file's columns, then of its merged columns, whose name equals @p name
/// once both are trimmed of blanks and tabs (not line breaks) and compared without letter case;
/// null when none.
const DataColumn *findBatchColumn(const DataFile &file, const QString &name);

/// The ascending row positions of the column named @p columnName (trimmed of blanks and tabs,
/// not of line breaks, and compared without letter case) that pass the filters of @p config:
/// positive only, minimum, maximum (NaN fails all three), then the foreign column's range,
/// which a NaN foreign value passes and a row beyond that column's end fails. No rows when the
/// file has no such column; a missing foreign column skips the range test.
QList<qsizetype> getFilteredIndices(const QString &columnName, const DataFile &file, const BatchFilterConfig &config);

} // namespace korvane::model
