// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/text/NumberText.h"
#include "state/core/AppState.h"
#include "state/imports/DataImportFileTreeBuilder.h"
#include "state/registry/CardFieldEdits_p.h"
#include "state/trace/PythonExecutionTraceEntryFactory.h"

#include <QtCore/QLoggingCategory>

#include <algorithm>
#include <cmath>
#include <limits>

namespace korvane::state {

Q_LOGGING_CATEGORY(importsLog, "korvane.imports")

namespace TraceFactory = PythonExecutionTraceEntryFactory;

namespace {

constexpr double missing = std::numeric_limits<double>::quiet_NaN();

// The first of the file's columns, then merged columns, with exactly this name.
const model::DataColumn *columnNamed(const model::DataFile &file, const QString &name)
{
    for (const QList<model::DataColumn> *list : {&file.columns, &file.mergedColumns}) {
        const auto found = std::find_if(
            list->cbegin(), list->cend(), [&](const model::DataColumn &column) { return column.name == name; });
        if (found != list->cend())
            return &*found;
    }
    return nullptr;
}

template <typename T> void appendNew(QList<T> &collected, const QList<T> &items)
{
    for (const T &item : items) {
        if (!collected.contains(item))
            collected.append(item);
    }
}

} // namespace

QStringList AppState::strings(const model::DataColumn &column)
{
    if (column.stringValues)
        return *column.stringValues;
    QStringList texts;
    texts.reserve(column.values().size());
    for (const double value : column.values())
        texts.append(std::isnan(value) ? QString() : model::formatNumber(value, 'g', 15));
    return texts;
}

std::optional<model::ImportedMergeOrigin> AppState::importMergeOrigin(
    const QString &columnName, const QList<model::DataFile> &files)
{
    if (files.size() < 2)
        return std::nullopt;
    const QString key = columnName.trimmed().toLower();
    model::ImportedMergeOrigin origin {columnName, {}, {}};
    for (const model::DataFile &file : files) {
        const QList<model::DataColumn> all = file.columns + file.mergedColumns;
        const auto found = std::find_if(all.cbegin(), all.cend(),
            [&](const model::DataColumn &column) { return column.name.trimmed().toLower() == key; });
        if (found == all.cend())
            continue;
        // A merged column's own origin names the files underneath.
        if (found->importMergeOrigin) {
            appendNew(origin.sourceFileNames, found->importMergeOrigin->sourceFileNames);
            appendNew(origin.sourceFileIds, found->importMergeOrigin->sourceFileIds);
        } else {
            appendNew(origin.sourceFileNames, QStringList {file.name});
            appendNew(origin.sourceFileIds, QList<QUuid> {file.id});
        }
    }
    if (origin.sourceFileNames.size() < 2)
        return std::nullopt;
    return origin;
}

std::optional<model::DataFile> AppState::mergeDataFiles(const QList<model::DataFile> &files, const QString &name)
{
    if (files.isEmpty())
        return std::nullopt;
    if (files.size() == 1)
        return files.first();

    QStringList names;
    for (const model::DataFile &file : files) {
        for (const model::DataColumn &column : file.columns + file.mergedColumns) {
            if (!names.contains(column.name))
                names.append(column.name);
        }
    }
    model::DataFile merged;
    merged.name = name;
    merged.url = files.first().url;
    merged.headers = names;
    for (const model::DataFile &file : files)
        merged.combinedInputFileIDs.append(file.id);

    for (qsizetype position = 0; position < names.size(); ++position) {
        const QString &columnName = names.at(position);
        const bool isText = std::any_of(files.cbegin(), files.cend(), [&](const model::DataFile &file) {
            const model::DataColumn *found = columnNamed(file, columnName);
            return found && found->stringValues;
        });
        QList<double> values;
        QStringList texts;
        for (const model::DataFile &file : files) {
            const model::DataColumn *found = columnNamed(file, columnName);
            if (!found) {
                const qint64 rows = TraceFactory::rowCount(file);
                values.append(QList<double>(rows, missing));
                if (isText)
                    texts.append(QStringList(rows, QString()));
            } else if (!isText) {
                values.append(found->values());
            } else {
                const qsizetype entries = found->stringValues ? found->stringValues->size() : found->values().size();
                values.append(QList<double>(entries, missing));
                texts.append(strings(*found));
            }
        }
        model::DataColumn column;
        column.index = int(position);
        column.name = columnName;
        column.setValues(std::move(values));
        if (isText)
            column.stringValues = std::move(texts);
        column.importMergeOrigin = importMergeOrigin(columnName, files);
        merged.columns.append(std::move(column));
    }
    return merged;
}

std::optional<model::DataFile> AppState::mergeFiles(const QList<model::DataFile> &files)
{
    if (files.size() < 2)
        return std::nullopt;
    const std::optional<model::DataFile> merged = mergeDataFiles(files, QStringLiteral("Merged_") + files.first().name);
    if (!merged)
        return std::nullopt;
    loadedFiles.edit([&](QList<model::DataFile> &list) { list.append(*merged); });
    currentFile.set(merged);
    dataVersion.bump();
    recordPythonExecutionTrace(TraceFactory::mergeFiles(*merged, files));
    return merged;
}

void AppState::mergeFilesByIds(const QStringList &ids, const QString &name)
{
    QSet<QUuid> wanted;
    for (const QString &text : ids) {
        if (const QUuid id = QUuid::fromString(text); !id.isNull())
            wanted.insert(id);
    }
    QList<model::DataFile> inputs;
    std::copy_if(loadedFiles().cbegin(), loadedFiles().cend(), std::back_inserter(inputs),
        [&](const model::DataFile &file) { return wanted.contains(file.id); });
    if (inputs.size() < 2)
        return;
    const std::optional<model::DataFile> merged = mergeDataFiles(inputs, name);
    if (!merged)
        return;
    loadedFiles.edit([&](QList<model::DataFile> &list) { list.append(*merged); });
    currentFile.set(merged);
    dataVersion.bump();
    recordPythonExecutionTrace(TraceFactory::mergeFiles(*merged, inputs));
    qCInfo(importsLog).noquote() << QStringLiteral("AI Assistant: Merged ") + QString::number(inputs.size())
            + QStringLiteral(" files into ") + name;
}

void AppState::undoCombinedFile(const model::DataFile &file)
{
    if (file.combinedInputFileIDs.isEmpty() || !loadedFile(file.id))
        return;
    const qsizetype missingInputs = std::count_if(file.combinedInputFileIDs.cbegin(), file.combinedInputFileIDs.cend(),
        [this](const QUuid &id) { return !loadedFile(id); });
    if (missingInputs > 0) {
        errorMessage.set(QStringLiteral("Cannot undo merged file because ") + QString::number(missingInputs)
            + (missingInputs == 1 ? QStringLiteral(" source file is") : QStringLiteral(" source files are"))
            + QStringLiteral(" missing."));
        return;
    }
    const auto madeFromFile = [&](const auto &variable) { return variable.parentFileId == file.id; };
    const bool keptVariables = std::any_of(variables().cbegin(), variables().cend(), madeFromFile)
        || std::any_of(categoricalVariables().cbegin(), categoricalVariables().cend(), madeFromFile);

    removeCardsWithId(loadedFiles, file.id);
    if (!currentFile() || currentFile()->id == file.id) {
        // The current file goes back to the first input that now stands at the top.
        const QSet<QUuid> topLevel = DataImportFileTreeBuilder::topLevelIDs(loadedFiles());
        const auto input = std::find_if(file.combinedInputFileIDs.cbegin(), file.combinedInputFileIDs.cend(),
            [&](const QUuid &id) { return topLevel.contains(id); });
        if (input != file.combinedInputFileIDs.cend())
            currentFile.set(loadedFile(*input));
        else
            currentFile.set(loadedFiles().isEmpty() ? std::nullopt : std::optional(loadedFiles().first()));
    }
    if (keptVariables)
        errorMessage.set(QStringLiteral("Merged file removed. Variables already created from it were kept."));
    dataVersion.bump();
}

} // namespace korvane::state
