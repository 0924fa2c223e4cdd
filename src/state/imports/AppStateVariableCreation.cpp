// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/core/AppState.h"

#include "model/figure/VariablesPanelSection.h"
#include "state/imports/ListEdits_p.h"
#include "state/persistence/ProjectAutosaveBatch_p.h"
#include "state/trace/PythonExecutionTraceEntryFactory.h"

#include <QtCore/QHash>

#include <algorithm>
#include <numeric>

namespace korvane::state {

namespace TraceFactory = PythonExecutionTraceEntryFactory;
using model::VariablesPanelSectionID;

namespace {

QList<qint64> rowIndices(qsizetype count)
{
    QList<qint64> indices(count);
    std::iota(indices.begin(), indices.end(), qint64(0));
    return indices;
}

template <typename List> bool containsName(const List &list, const QString &name)
{
    return std::any_of(list.cbegin(), list.cend(), [&](const auto &item) { return item.name == name; });
}

} // namespace

void AppState::createVariable(
    const QString &name, const model::DataColumn &column, const std::optional<model::DataFile> &sourceFile)
{
    model::Variable variable;
    variable.name = getUniqueVariableName(name);
    variable.setData(column.values());
    variable.source = sourceFile ? sourceFile->name : QStringLiteral("Manual");
    variable.role = sourceFile ? model::Variable::Role::imported : model::Variable::Role::user;
    variable.importMergeOrigin = column.importMergeOrigin;
    variable.parentFileId = sourceFile ? std::optional(sourceFile->id) : std::nullopt;
    variable.parentColumnName = column.name;
    variable.originalIndices = rowIndices(column.values().size());
    variables.edit([&](QList<model::Variable> &list) { list.append(variable); });
    expandVariablesPanelSection(model::variablesPanelSection(variable.role));
    recordPythonExecutionTrace(TraceFactory::createVariable(
        variable, sourceFile ? sourceFile : loadedFile(column), column.name, std::nullopt));
}

void AppState::importAllColumns(const QList<model::DataFile> &files)
{
    const ProjectAutosaveBatch batch(*this);
    // Files that share a name are told apart by their position among them: "a.csv (2)".
    QHash<QString, int> nameCounts;
    for (const model::DataFile &file : files)
        ++nameCounts[file.name];
    QHash<QString, int> numbered;
    for (const model::DataFile &file : files) {
        const QString label = nameCounts.value(file.name) > 1
            ? file.name + QStringLiteral(" (") + QString::number(++numbered[file.name]) + QLatin1Char(')')
            : file.name;
        for (const model::DataColumn &column : file.columns + file.mergedColumns) {
            const QString composed = label + QStringLiteral(": ") + column.name;
            if (column.stringValues) {
                if (containsName(categoricalVariables(), composed))
                    continue;
                model::CategoricalVariable variable;
                variable.name = getUniqueVariableName(composed);
                variable.values = *column.stringValues;
                variable.source = label;
                variable.importMergeOrigin = column.importMergeOrigin;
                variable.parentFileId = file.id;
                variable.parentColumnName = column.name;
                variable.originalIndices = rowIndices(column.stringValues->size());
                categoricalVariables.edit([&](QList<model::CategoricalVariable> &list) { list.append(variable); });
                expandVariablesPanelSection(VariablesPanelSectionID::textCategories);
                recordPythonExecutionTrace(
                    TraceFactory::createCategoricalVariable(variable, loadedFile(file.id), column.name, std::nullopt));
                continue;
            }
            if (column.stats().validCount == 0 || containsName(variables(), composed))
                continue;
            createVariable(composed, column, file);
        }
    }
}

void AppState::createVariable(const QString &name, const QList<double> &data, const QString &source,
    const std::optional<model::Variable::Role> &role, const std::optional<model::VariableProvenance> &provenance,
    const std::optional<model::ImportedMergeOrigin> &importMergeOrigin, const std::optional<QUuid> &parentFileId,
    const std::optional<QString> &parentColumnName, const std::optional<QList<qint64>> &originalIndices,
    const std::optional<model::BatchFilterConfig> &traceFilters)
{
    using Role = model::Variable::Role;
    model::Variable variable;
    variable.name = getUniqueVariableName(name);
    variable.setData(data);
    variable.source = source;
    variable.role = role.value_or(importMergeOrigin || parentFileId ? Role::imported : Role::user);
    variable.provenance = provenance;
    variable.importMergeOrigin = importMergeOrigin;
    variable.parentFileId = parentFileId;
    variable.parentColumnName = parentColumnName;
    variable.originalIndices = originalIndices;
    variables.edit([&](QList<model::Variable> &list) { list.append(variable); });
    expandVariablesPanelSection(model::variablesPanelSection(variable.role));
    recordPythonExecutionTrace(
        TraceFactory::createVariable(variable, loadedFile(parentFileId), parentColumnName, traceFilters));
}

std::optional<QString> AppState::replaceVariableData(const QUuid &id, const QList<double> &values)
{
    if (values.isEmpty())
        return std::nullopt;
    // The row indices stay as they were, even for a new number of values: readers that pair
    // values with rows stop at the shorter of the two.
    std::optional<QString> name;
    if (!editFirstWithId(variables, id, [&](model::Variable &variable) {
            variable.setData(values);
            name = variable.name;
        }))
        return std::nullopt;
    dataVersion.bump();
    return name;
}

model::DataFile AppState::reloadedFilePreservingIdentity(const model::DataFile &original, const model::DataFile &parsed)
{
    model::DataFile reloaded = parsed;
    reloaded.id = original.id;
    reloaded.mergedColumns = original.mergedColumns;
    reloaded.assistantFileId = original.assistantFileId;
    reloaded.combinedInputFileIDs = original.combinedInputFileIDs;
    if (!reloaded.sourceBookmarkData)
        reloaded.sourceBookmarkData = original.sourceBookmarkData;
    return reloaded;
}

} // namespace korvane::state
