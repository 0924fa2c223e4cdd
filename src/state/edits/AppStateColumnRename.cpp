// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/core/AppState.h"

#include "state/edits/ColumnEdits_p.h"
#include "state/trace/PythonExecutionTraceEntryFactory.h"
#include "state/undo/UndoManager.h"
#include "state/undo/UndoStep.h"

namespace korvane::state {

namespace {

using namespace ColumnEdits;

/// Renames the column back through the operation itself, which registers the way forward again.
class ColumnRenameStep final : public UndoStep
{
public:
    ColumnRenameStep(QUuid fileId, QUuid columnId, QString name, UndoManager *undoManager)
        : m_fileId(fileId)
        , m_columnId(columnId)
        , m_name(std::move(name))
        , m_undoManager(undoManager)
    { }

    std::unique_ptr<UndoStep> apply(AppState &state) override
    {
        state.renameColumn(m_fileId, m_columnId, m_name, m_undoManager);
        return nullptr;
    }

private:
    QUuid m_fileId;
    QUuid m_columnId;
    QString m_name;
    UndoManager *m_undoManager;
};

} // namespace

void AppState::renameColumn(
    const QUuid &fileId, const QUuid &columnId, const QString &newName, UndoManager *undoManager)
{
    std::optional<ColumnTarget> target = findTarget(*this, fileId, columnId);
    if (!target)
        return;
    model::DataColumn &column = target->column();
    const QString oldName = column.name;
    if (sameName(oldName, newName))
        return;

    column.name = newName;
    if (column.importMergeOrigin)
        column.importMergeOrigin->columnName = newName;
    if (!target->place.merged && target->file.headers.size() > target->place.index)
        target->file.headers[target->place.index] = newName;
    storeFile(*this, target->fileIndex, std::move(target->file));

    // Each field written is one change of the list, as the views and their caches count them.
    QList<QPair<model::Variable, QString>> renamedVariables;
    for (qsizetype index = 0; index < variables().size(); ++index) {
        if (!belongsToColumn(variables().at(index), fileId, oldName))
            continue;
        const QString variableOldName = variables().at(index).name;
        const auto write = [&](auto change) { variables.edit([&](auto &list) { change(list[index]); }); };
        write([&](model::Variable &variable) { variable.parentColumnName = newName; });
        write([&](model::Variable &variable) { variable.name = newName; });
        if (variables().at(index).importMergeOrigin)
            write([&](model::Variable &variable) { variable.importMergeOrigin->columnName = newName; });
        renamedVariables.append({variables().at(index), variableOldName});
    }
    for (qsizetype index = 0; index < categoricalVariables().size(); ++index) {
        if (!belongsToColumn(categoricalVariables().at(index), fileId, oldName))
            continue;
        categoricalVariables.edit([&](QList<model::CategoricalVariable> &list) {
            list[index].parentColumnName = newName;
            if (list[index].importMergeOrigin)
                list[index].importMergeOrigin->columnName = newName;
        });
    }
    dataVersion.bump();

    recordPythonExecutionTrace(PythonExecutionTraceEntryFactory::renameColumn(
        loadedFiles().at(target->fileIndex), oldName, newName, renamedVariables));
    if (undoManager) {
        undoManager->registerStep(std::make_unique<ColumnRenameStep>(fileId, columnId, oldName, undoManager));
        undoManager->setActionName(QStringLiteral("Rename Column"));
    }
}

} // namespace korvane::state
