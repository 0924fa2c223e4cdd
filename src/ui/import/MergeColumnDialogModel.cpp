// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/import/MergeColumnDialogModel.h"

#include <algorithm>
#include <limits>

namespace korvane::ui {

namespace {

std::optional<model::DataFile> fileWithId(const QList<model::DataFile> &files, const std::optional<QUuid> &id)
{
    if (!id)
        return std::nullopt;
    const auto found
        = std::find_if(files.cbegin(), files.cend(), [&](const model::DataFile &file) { return file.id == *id; });
    return found == files.cend() ? std::nullopt : std::optional(*found);
}

template <typename List, typename Filler> List resized(List list, qsizetype count, const Filler &filler)
{
    if (list.size() > count)
        list.resize(count);
    while (list.size() < count)
        list.append(filler);
    return list;
}

} // namespace

std::optional<model::DataFile> MergeColumnDialogModel::targetFile(const QList<model::DataFile> &files) const
{
    return fileWithId(files, targetFileId);
}

std::optional<model::DataFile> MergeColumnDialogModel::sourceFile(const QList<model::DataFile> &files) const
{
    return fileWithId(files, sourceFileId);
}

qsizetype MergeColumnDialogModel::rowCount(const std::optional<model::DataFile> &file)
{
    return !file || file->columns.isEmpty() ? 0 : file->columns.constFirst().values().size();
}

QList<model::DataFile> MergeColumnDialogModel::sourceChoices(const QList<model::DataFile> &files) const
{
    QList<model::DataFile> choices;
    for (const model::DataFile &file : files) {
        if (!targetFileId || file.id != *targetFileId)
            choices.append(file);
    }
    return choices;
}

std::optional<QString> MergeColumnDialogModel::lengthWarning(const QList<model::DataFile> &files) const
{
    const qsizetype source = rowCount(sourceFile(files));
    const qsizetype target = rowCount(targetFile(files));
    if (source < 1 || target < 1 || source == target)
        return std::nullopt;
    return source < target ? QStringLiteral("Source has fewer rows. Will pad with NaN.")
                           : QStringLiteral("Source has more rows. Will truncate.");
}

bool MergeColumnDialogModel::isMergeEnabled() const
{
    return targetFileId && sourceFileId && !selectedColumn.isEmpty() && !isMerging;
}

bool MergeColumnDialogModel::performMerge(QList<model::DataFile> &files)
{
    const auto targetAt = !targetFileId ? files.cend()
                                        : std::find_if(files.cbegin(), files.cend(),
                                            [&](const model::DataFile &file) { return file.id == *targetFileId; });
    const std::optional<model::DataFile> source = sourceFile(files);
    const model::DataColumn *column = nullptr;
    if (source) {
        for (const model::DataColumn &candidate : source->columns) {
            if (candidate.name == selectedColumn) {
                column = &candidate;
                break;
            }
        }
    }
    if (targetAt == files.cend() || !column) {
        errorMessage = QStringLiteral("Invalid selection");
        return false;
    }
    isMerging = true;
    errorMessage.reset();
    const qsizetype targetIndex = targetAt - files.cbegin();
    model::DataFile target = files.at(targetIndex);
    const qsizetype rows = rowCount(target);

    model::DataColumn copy;
    copy.index = int(target.columns.size() + target.mergedColumns.size());
    copy.name = newColumnName.isEmpty() ? selectedColumn : newColumnName;
    copy.setValues(resized(column->values(), rows, std::numeric_limits<double>::quiet_NaN()));
    // A text column brings its texts too, cut or padded like the numbers (an empty text is a
    // missing one); with the numbers alone it would arrive as a column of NaN.
    if (column->stringValues)
        copy.stringValues = resized(*column->stringValues, rows, QString());
    copy.importMergeOrigin
        = model::ImportedMergeOrigin {selectedColumn, {target.name, source->name}, {target.id, source->id}};
    target.mergedColumns.append(std::move(copy));
    files[targetIndex] = std::move(target);
    isMerging = false;
    return true;
}

} // namespace korvane::ui
