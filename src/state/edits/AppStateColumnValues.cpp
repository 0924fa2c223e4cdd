// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/core/AppState.h"

#include "model/expression/MathExpressionEvaluator.h"
#include "state/edits/ColumnEdits_p.h"
#include "state/trace/PythonExecutionTraceEntryFactory.h"
#include "state/undo/UndoManager.h"
#include "state/undo/UndoStep.h"

#include <QtConcurrent/QtConcurrentMap>

#include <algorithm>
#include <functional>
#include <limits>

namespace korvane::state {

namespace {

using namespace ColumnEdits;

// Below this many values in all, a transform's column and variables are done one after another.
constexpr qsizetype parallelTransformValues = 1 << 20;

struct SavedVariableData
{
    QUuid id;
    QList<double> data;
};

/// Puts back the numbers a transform or fill replaced, in the column and in the variables the
/// transform changed. The saved lists share their numbers with what was replaced: no copy.
/// Offers no redo.
class ColumnValuesRestoreStep final : public UndoStep
{
public:
    ColumnValuesRestoreStep(QUuid fileId, QUuid columnId, QList<double> values, QList<SavedVariableData> variables)
        : m_fileId(fileId)
        , m_columnId(columnId)
        , m_values(std::move(values))
        , m_variables(std::move(variables))
    { }

    std::unique_ptr<UndoStep> apply(AppState &state) override
    {
        const std::optional<qsizetype> index = fileIndex(state, m_fileId);
        if (!index)
            return nullptr;
        // A column that has gone meanwhile leaves the file as it is; the variables still return.
        model::DataFile file = state.loadedFiles().at(*index);
        if (const std::optional<ColumnPlace> place = findColumn(file, m_columnId))
            columnAt(file, *place).setValues(m_values);
        storeFile(state, *index, std::move(file));
        state.dataVersion.bump();
        for (const SavedVariableData &saved : m_variables) {
            const QList<model::Variable> &list = state.variables();
            const auto found = std::find_if(
                list.cbegin(), list.cend(), [&](const model::Variable &variable) { return variable.id == saved.id; });
            if (found == list.cend())
                continue;
            const qsizetype position = found - list.cbegin();
            state.variables.edit([&](QList<model::Variable> &edited) { edited[position].setData(saved.data); });
        }
        return nullptr;
    }

private:
    QUuid m_fileId;
    QUuid m_columnId;
    QList<double> m_values;
    QList<SavedVariableData> m_variables;
};

/// Whether @p formula compiles to a function of x alone (a formula naming anything else would
/// turn every value into NaN).
bool isFormulaInX(const QString &formula)
{
    const std::optional<model::MathExpressionEvaluator::CompiledExpression> compiled
        = model::MathExpressionEvaluator::compile(formula);
    if (!compiled)
        return false;
    const QStringList &names = compiled->variableNames();
    return names.isEmpty() || names == QStringList {QStringLiteral("x")};
}

} // namespace

void AppState::transformColumn(
    const QUuid &fileId, const QUuid &columnId, const model::ColumnTransform &transform, UndoManager *undoManager)
{
    std::optional<ColumnTarget> target = findTarget(*this, fileId, columnId);
    if (!target)
        return;
    if (transform.kind == model::ColumnTransform::Kind::custom && !isFormulaInX(transform.formula)) {
        errorMessage.set(QStringLiteral("Invalid formula \u2014 check syntax. Use x for the variable."));
        return;
    }

    model::DataColumn &column = target->column();
    const QString columnName = column.name;
    QList<double> oldValues = column.values();

    // A variable's own values are transformed, so one holding some rows of the column keeps them.
    // The column and its variables are transformed side by side (with their statistics), each
    // into a copy that is stored once all are done.
    QList<qsizetype> variableIndices;
    QList<model::Variable> updatedVariables;
    for (qsizetype index = 0; index < variables().size(); ++index) {
        if (belongsToColumn(variables().at(index), fileId, columnName)) {
            variableIndices.append(index);
            updatedVariables.append(variables().at(index));
        }
    }
    QList<std::function<void()>> jobs {[&] { column.setValues(transform.applyAll(oldValues)); }};
    qsizetype values = oldValues.size();
    for (model::Variable &variable : updatedVariables) {
        jobs.append([&variable, &transform] { variable.setData(transform.applyAll(variable.data())); });
        values += variable.data().size();
    }
    const auto run = [](const std::function<void()> &job) { job(); };
    if (jobs.size() > 1 && values >= parallelTransformValues)
        QtConcurrent::blockingMap(jobs, run);
    else
        std::for_each(jobs.cbegin(), jobs.cend(), run);

    storeFile(*this, target->fileIndex, std::move(target->file));
    dataVersion.bump();
    QList<SavedVariableData> oldVariables;
    for (qsizetype i = 0; i < variableIndices.size(); ++i) {
        const qsizetype index = variableIndices[i];
        oldVariables.append({variables().at(index).id, variables().at(index).data()});
        variables.edit([&](QList<model::Variable> &list) { list[index] = updatedVariables[i]; });
    }

    recordPythonExecutionTrace(PythonExecutionTraceEntryFactory::transformColumn(
        loadedFiles().at(target->fileIndex), columnName, transform, updatedVariables));
    if (undoManager) {
        undoManager->registerStep(
            std::make_unique<ColumnValuesRestoreStep>(fileId, columnId, std::move(oldValues), std::move(oldVariables)));
        undoManager->setActionName(transform.actionName());
    }
}

void AppState::fillColumn(
    const QUuid &fileId, const QUuid &columnId, const QList<double> &values, UndoManager *undoManager)
{
    std::optional<ColumnTarget> target = findTarget(*this, fileId, columnId);
    if (!target)
        return;
    // The table's rows are those of its first parsed column, else of its first added one.
    const model::DataFile &file = target->file;
    const qsizetype rowCount
        = (file.columns.isEmpty() ? file.mergedColumns.constFirst() : file.columns.constFirst()).values().size();
    QList<double> fitted = values;
    if (fitted.size() > rowCount)
        fitted = values.first(rowCount);
    else if (fitted.size() < rowCount)
        fitted.resize(rowCount, std::numeric_limits<double>::quiet_NaN());

    model::DataColumn &column = target->column();
    const QString columnName = column.name;
    QList<double> oldValues = column.values();
    column.setValues(std::move(fitted));
    storeFile(*this, target->fileIndex, std::move(target->file));
    dataVersion.bump();

    recordPythonExecutionTrace(PythonExecutionTraceEntryFactory::fillColumn(
        loadedFiles().at(target->fileIndex), columnName, values, QStringLiteral("DataPreview fill column action")));
    if (undoManager) {
        undoManager->registerStep(std::make_unique<ColumnValuesRestoreStep>(
            fileId, columnId, std::move(oldValues), QList<SavedVariableData> {}));
        undoManager->setActionName(QStringLiteral("Fill Column"));
    }
}

} // namespace korvane::state
