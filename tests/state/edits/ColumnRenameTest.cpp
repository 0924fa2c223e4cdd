// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/edits/ColumnEditTestSupport.h"

using namespace korvane;
using namespace korvane::test;
using Kind = state::PythonExecutionTraceKind;

using ColumnRenameTest = ColumnEditTest;

TEST_F(ColumnRenameTest, TheNameReachesTheHeaderTheOriginAndTheVariablesOfThatColumnOnly)
{
    appState.loadedFiles.edit([](auto &files) {
        files[0].columns[0].importMergeOrigin = model::ImportedMergeOrigin {QStringLiteral("X"), {}, {}};
    });
    appState.variables.edit([](auto &list) {
        list[1].importMergeOrigin = model::ImportedMergeOrigin {QStringLiteral("X"), {}, {}};
    });
    const qint64 revision = appState.variablesRevision();
    const qint64 version = appState.dataVersion();

    appState.renameColumn(a.id, columnId("X"), QStringLiteral("Time"), &undo);

    EXPECT_EQ(file().headers, (QStringList {QStringLiteral("Time"), QStringLiteral("Y")}));
    EXPECT_EQ(column("Time").importMergeOrigin->columnName, QStringLiteral("Time"));
    // Variables of the column take its name, whatever they were called; b's X is another column.
    for (qsizetype index : {0, 1}) {
        EXPECT_EQ(variableAt(index).name, QStringLiteral("Time"));
        EXPECT_EQ(variableAt(index).parentColumnName, QStringLiteral("Time"));
    }
    EXPECT_EQ(variableAt(1).importMergeOrigin->columnName, QStringLiteral("Time"));
    EXPECT_EQ(variableAt(2).name, QStringLiteral("b: X"));
    EXPECT_EQ(variableAt(2).parentColumnName, QStringLiteral("X"));
    EXPECT_EQ(variableAt(3).name, QStringLiteral("a: Y"));
    // The text variable keeps its own name and follows the column.
    EXPECT_EQ(appState.categoricalVariables()[0].name, QStringLiteral("labels"));
    EXPECT_EQ(appState.categoricalVariables()[0].parentColumnName, QStringLiteral("Time"));
    // One change per field written: two names, two links and one origin.
    EXPECT_EQ(appState.variablesRevision(), revision + 5);
    EXPECT_EQ(appState.dataVersion(), version + 1);
    EXPECT_EQ(appState.currentFile()->columns[0].name, QStringLiteral("Time"));
    EXPECT_EQ(file(1).columns[0].name, QStringLiteral("X"));
    ASSERT_EQ(traceKinds(), QList<Kind> {Kind::columnRename});
    EXPECT_EQ(appState.pythonExecutionTraceEntries()[0].title, QStringLiteral("Rename X to Time"));
    EXPECT_EQ(undo.undoMenuItemTitle(), QStringLiteral("Undo Rename Column"));
}

TEST_F(ColumnRenameTest, NothingHappensForAnUnknownIdOrTheSameName)
{
    struct Case
    {
        const char *name;
        QUuid fileId;
        QUuid columnId;
        QString newName;
    };
    const Case cases[] = {
        {"an unknown file", QUuid::createUuid(), columnId("X"), QStringLiteral("T")},
        {"an unknown column", a.id, QUuid::createUuid(), QStringLiteral("T")},
        {"a column of another file", a.id, columnId("X", 1), QStringLiteral("T")},
        {"the current name", a.id, columnId("X"), QStringLiteral("X")},
    };
    for (const Case &row : cases) {
        SCOPED_TRACE(row.name);
        const QByteArray before = workspace();
        const qint64 version = appState.dataVersion();
        appState.renameColumn(row.fileId, row.columnId, row.newName, &undo);
        EXPECT_EQ(workspace(), before);
        EXPECT_EQ(appState.dataVersion(), version);
        EXPECT_TRUE(appState.pythonExecutionTraceEntries().isEmpty());
        EXPECT_FALSE(undo.canUndo());
    }
}

TEST_F(ColumnRenameTest, ACanonicallyEquivalentNameIsTheSameName)
{
    const QString composed = QStringLiteral("caf\u00E9");
    const QString decomposed = QStringLiteral("cafe\u0301");
    const QUuid y = columnId("Y");
    appState.renameColumn(a.id, y, composed, nullptr);
    const qint64 version = appState.dataVersion();

    appState.renameColumn(a.id, y, decomposed, &undo);
    EXPECT_EQ(file().columns[1].name, composed);
    EXPECT_EQ(appState.dataVersion(), version);
    EXPECT_FALSE(undo.canUndo());

    // A variable linked by the decomposed spelling still belongs to the column.
    appState.variables.edit([&](auto &list) { list[3].parentColumnName = decomposed; });
    appState.renameColumn(a.id, y, QStringLiteral("Z"), nullptr);
    EXPECT_EQ(variableAt(3).parentColumnName, QStringLiteral("Z"));
}

TEST_F(ColumnRenameTest, HeadersChangeOnlyForAParsedColumnWithinThem)
{
    appState.renameColumn(a.id, columnId("M"), QStringLiteral("Added"), nullptr);
    EXPECT_EQ(file().mergedColumns[0].name, QStringLiteral("Added"));
    EXPECT_EQ(file().headers, (QStringList {QStringLiteral("X"), QStringLiteral("Y")}));

    appState.loadedFiles.edit([](auto &files) { files[0].headers = {QStringLiteral("only X")}; });
    appState.renameColumn(a.id, columnId("Y"), QStringLiteral("W"), nullptr);
    EXPECT_EQ(file().columns[1].name, QStringLiteral("W"));
    EXPECT_EQ(file().headers, QStringList {QStringLiteral("only X")});
}

TEST_F(ColumnRenameTest, TwoColumnsOfOneNameShareTheirVariables)
{
    appState.renameColumn(a.id, columnId("Y"), QStringLiteral("X"), nullptr);
    const QUuid secondX = file().columns[1].id;
    appState.renameColumn(a.id, secondX, QStringLiteral("Z"), nullptr);
    // Variables are matched by file and name: both columns' variables now say Z.
    for (qsizetype index : {0, 1, 3})
        EXPECT_EQ(variableAt(index).parentColumnName, QStringLiteral("Z"));
    EXPECT_EQ(file().columns[0].name, QStringLiteral("X"));
}

TEST_F(ColumnRenameTest, UndoAndRedoAreRenamesThatAlternate)
{
    appState.renameColumn(a.id, columnId("X"), QStringLiteral("Time"), &undo);
    undo.undo();
    EXPECT_EQ(file().columns[0].name, QStringLiteral("X"));
    EXPECT_EQ(file().headers[0], QStringLiteral("X"));
    // The variable takes the column's old name, not the name it had before the rename.
    EXPECT_EQ(variableAt(0).name, QStringLiteral("X"));
    EXPECT_EQ(undo.redoMenuItemTitle(), QStringLiteral("Redo Rename Column"));

    undo.redo();
    EXPECT_EQ(file().columns[0].name, QStringLiteral("Time"));
    EXPECT_EQ(appState.currentFile()->columns[0].name, QStringLiteral("Time"));
    EXPECT_EQ(traceKinds(), QList<Kind>(3, Kind::columnRename));
    EXPECT_EQ(undo.undoMenuItemTitle(), QStringLiteral("Undo Rename Column"));
}

TEST_F(ColumnRenameTest, AnotherFileLeavesTheDataViewsCopyAlone)
{
    FieldRecorder recorder(appState);
    appState.renameColumn(b.id, columnId("X", 1), QStringLiteral("T"), nullptr);
    EXPECT_EQ(recorder.count(state::AppStateField::currentFile), 0);
    EXPECT_EQ(appState.currentFile()->columns[0].name, QStringLiteral("X"));
    EXPECT_EQ(variableAt(2).name, QStringLiteral("T"));
    EXPECT_EQ(traceKinds(), QList<Kind> {Kind::columnRename});
}
