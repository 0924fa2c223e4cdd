// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

// What the column edits share: finding a loaded file and one of its columns by id, storing the
// edited copy back, and the rule by which variables belong to a column.

#include "state/core/AppState.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QUuid>

#include <optional>

namespace korvane::state::ColumnEdits {

/// The position of the first loaded file with @p fileId.
std::optional<qsizetype> fileIndex(const AppState &state, const QUuid &fileId);

/// Where a column sits in its file: in the parsed `columns` or the added `mergedColumns`.
struct ColumnPlace
{
    bool merged = false;
    qsizetype index = 0;
};

/// The first column with @p columnId, parsed columns before added ones.
std::optional<ColumnPlace> findColumn(const model::DataFile &file, const QUuid &columnId);
QList<model::DataColumn> &columnList(model::DataFile &file, bool merged);
inline model::DataColumn &columnAt(model::DataFile &file, ColumnPlace place)
{
    return columnList(file, place.merged)[place.index];
}

/// The first column (parsed, then added) whose name is exactly @p name; null when none.
const model::DataColumn *columnNamedExactly(const model::DataFile &file, const QString &name);

/// A loaded file and one of its columns, found by id; the file is a copy to edit and store back.
struct ColumnTarget
{
    qsizetype fileIndex = 0;
    model::DataFile file;
    ColumnPlace place;

    model::DataColumn &column() { return columnAt(file, place); }
};
std::optional<ColumnTarget> findTarget(const AppState &state, const QUuid &fileId, const QUuid &columnId);

/// Stores @p file back at @p index of `loadedFiles` and, when the data view shows that file,
/// gives the view the new copy (its observers are told, as the content changed).
void storeFile(AppState &state, qsizetype index, model::DataFile file);

/// Names compare as texts under canonical equivalence, so a composed and a decomposed "é" match.
bool sameName(const QString &a, const QString &b);
/// Whether a variable made from a column (by file id and column name) belongs to the column
/// named @p columnName of file @p fileId.
template <typename AnyVariable>
bool belongsToColumn(const AnyVariable &variable, const QUuid &fileId, const QString &columnName)
{
    return variable.parentFileId == fileId && variable.parentColumnName
        && sameName(*variable.parentColumnName, columnName);
}

} // namespace korvane::state::ColumnEdits
