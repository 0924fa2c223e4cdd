// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

// A workspace of two loaded tables that share a column name, with variables made from their
// columns, for the column edits.

#include "model/coding/Json.h"
#include "state/core/AppStateTestSupport.h"
#include "state/imports/ImportTestSupport.h"
#include "state/undo/UndoManager.h"

#include "common/ModelTestSupport.h"

namespace korvane::test {

inline model::Variable columnVariable(
    const char *name, const model::DataFile &file, const char *column, const QList<double> &data)
{
    model::Variable made = variable(name, model::Variable::Role::imported);
    made.parentFileId = file.id;
    made.parentColumnName = QString::fromUtf8(column);
    made.setData(data);
    return made;
}

/// The members are public so that tables of cases can reach them.
/// Table "a.csv" has X, Y and the added column M; "b.csv" has its own X. Variables: all of
/// a's X, its last row only, b's X and a's Y; a text variable from a's X. The data view shows a.
class ColumnEditTest : public AppStateTest
{
public:
    using AppStateTest::appState;
    static constexpr double notANumber = values::notANumber;

    ColumnEditTest()
    {
        a.mergedColumns = {numericColumn("M", {5, 6})};
        a.mergedColumns[0].index = 2;
        appState.loadedFiles.set({a, b});
        appState.currentFile.set(a);
        appState.variables.set(
            {columnVariable("a: X", a, "X", {1, -2, notANumber, 4}), columnVariable("last X", a, "X", {4}),
                columnVariable("b: X", b, "X", {7, 8}), columnVariable("a: Y", a, "Y", {10, 20, 30, 40})});
        model::CategoricalVariable labels;
        labels.name = QStringLiteral("labels");
        labels.parentFileId = a.id;
        labels.parentColumnName = QStringLiteral("X");
        appState.categoricalVariables.set({labels});
    }

    model::DataFile file(qsizetype index = 0) const { return appState.loadedFiles().at(index); }
    /// The loaded file's column (parsed, then added) named @p name.
    model::DataColumn column(const char *name, qsizetype fileIndex = 0) const
    {
        const model::DataFile loaded = file(fileIndex);
        for (const model::DataColumn &each : loaded.columns + loaded.mergedColumns) {
            if (each.name == QString::fromUtf8(name))
                return each;
        }
        ADD_FAILURE() << "no column " << name;
        return {};
    }
    QUuid columnId(const char *name, qsizetype fileIndex = 0) const { return column(name, fileIndex).id; }
    model::Variable variableAt(qsizetype index) const { return appState.variables().at(index); }

    /// The loaded files as the project document stores them: columns, values and headers.
    QByteArray files() const { return compact(model::toJson(appState.loadedFiles())); }
    /// Everything a column edit may touch, in the document's coding.
    QByteArray workspace() const
    {
        return compact(model::Json::array({model::toJson(appState.loadedFiles()), model::toJson(appState.variables()),
            model::toJson(appState.categoricalVariables()), model::toJson(appState.currentFile())}));
    }
    QList<state::PythonExecutionTraceKind> traceKinds() const
    {
        QList<state::PythonExecutionTraceKind> kinds;
        for (const state::PythonExecutionTraceEntry &entry : appState.pythonExecutionTraceEntries())
            kinds.append(entry.kind);
        return kinds;
    }

    model::DataFile a
        = dataFile("a.csv", {numericColumn("X", {1, -2, notANumber, 4}), numericColumn("Y", {10, 20, 30, 40})});
    model::DataFile b = dataFile("b.csv", {numericColumn("X", {7, 8})});
    state::UndoManager &undo = appState.undoManager();
};

} // namespace korvane::test
