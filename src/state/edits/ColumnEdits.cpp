// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/edits/ColumnEdits_p.h"

#include <algorithm>

namespace korvane::state::ColumnEdits {

std::optional<qsizetype> fileIndex(const AppState &state, const QUuid &fileId)
{
    const QList<model::DataFile> &files = state.loadedFiles();
    const auto found
        = std::find_if(files.cbegin(), files.cend(), [&](const model::DataFile &file) { return file.id == fileId; });
    return found == files.cend() ? std::nullopt : std::optional(found - files.cbegin());
}

std::optional<ColumnPlace> findColumn(const model::DataFile &file, const QUuid &columnId)
{
    for (const bool merged : {false, true}) {
        const QList<model::DataColumn> &list = merged ? file.mergedColumns : file.columns;
        for (qsizetype index = 0; index < list.size(); ++index) {
            if (list.at(index).id == columnId)
                return ColumnPlace {merged, index};
        }
    }
    return std::nullopt;
}

QList<model::DataColumn> &columnList(model::DataFile &file, bool merged)
{
    return merged ? file.mergedColumns : file.columns;
}

const model::DataColumn *columnNamedExactly(const model::DataFile &file, const QString &name)
{
    for (const QList<model::DataColumn> *columns : {&file.columns, &file.mergedColumns}) {
        for (const model::DataColumn &column : *columns) {
            if (column.name == name)
                return &column;
        }
    }
    return nullptr;
}

std::optional<ColumnTarget> findTarget(const AppState &state, const QUuid &fileId, const QUuid &columnId)
{
    const std::optional<qsizetype> index = fileIndex(state, fileId);
    if (!index)
        return std::nullopt;
    const model::DataFile &file = state.loadedFiles().at(*index);
    const std::optional<ColumnPlace> place = findColumn(file, columnId);
    if (!place)
        return std::nullopt;
    return ColumnTarget {*index, file, *place};
}

void storeFile(AppState &state, qsizetype index, model::DataFile file)
{
    state.loadedFiles.edit([&](QList<model::DataFile> &files) { files[index] = std::move(file); });
    const model::DataFile &stored = state.loadedFiles().at(index);
    // The view's copy has the same id, so assigning it would tell nobody: change it in place.
    if (state.currentFile() && state.currentFile()->id == stored.id)
        state.currentFile.edit([&](std::optional<model::DataFile> &shown) { shown = stored; });
}

bool sameName(const QString &a, const QString &b)
{
    return a == b || a.normalized(QString::NormalizationForm_C) == b.normalized(QString::NormalizationForm_C);
}

} // namespace korvane::state::ColumnEdits
