// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/edits/ColumnEditTestSupport.h"

using namespace korvane;
using namespace korvane::test;

using ColumnShapeTest = ColumnEditTest;

TEST_F(ColumnShapeTest, AddedColumnsAreNamedAfterTheFirstFreeNumberFromTheColumnCount)
{
    struct Case
    {
        const char *name;
        QStringList parsed;
        QList<qsizetype> addedRows;
        QStringList expectedNames;
        QList<int> expectedIndices;
        qsizetype rows;
    };
    const Case cases[] = {
        {"three parsed columns, added twice", {"A", "B", "C"}, {}, {"Col_3", "Col_4"}, {3, 4}, 2},
        {"a parsed column has the name already", {"A", "Col_3", "C"}, {}, {"Col_4", "Col_5"}, {3, 4}, 2},
        {"added columns count, their rows do not", {}, {5}, {"Col_1", "Col_2"}, {1, 2}, 0},
    };
    for (const Case &row : cases) {
        SCOPED_TRACE(row.name);
        model::DataFile table = dataFile("t.csv", {});
        for (const QString &name : row.parsed)
            table.columns.append(numericColumn(name.toUtf8().constData(), {1, 2}));
        for (const qsizetype rows : row.addedRows)
            table.mergedColumns.append(numericColumn("added", QList<double>(rows, 1.0)));
        appState.loadedFiles.set({table});
        const qint64 version = appState.dataVersion();

        appState.addColumn(table.id, nullptr);
        appState.addColumn(table.id, nullptr);

        const QList<model::DataColumn> added = file().mergedColumns.mid(row.addedRows.size());
        ASSERT_EQ(added.size(), 2);
        for (qsizetype index = 0; index < 2; ++index) {
            EXPECT_EQ(added[index].name, row.expectedNames[index]);
            EXPECT_EQ(added[index].index, row.expectedIndices[index]);
            EXPECT_EQ(added[index].values().size(), row.rows);
            EXPECT_EQ(added[index].stats().validCount, 0);
            EXPECT_FALSE(added[index].stringValues);
        }
        EXPECT_EQ(file().columns.size(), row.parsed.size());
        EXPECT_EQ(appState.dataVersion(), version);
    }
    EXPECT_TRUE(appState.pythonExecutionTraceEntries().isEmpty());
}

TEST_F(ColumnShapeTest, RemovingAParsedColumnTakesItsHeaderAndUndoPutsBothBack)
{
    const QByteArray before = files();
    const QList<model::Variable> variablesBefore = appState.variables();
    appState.removeColumn(a.id, columnId("Y"), &undo);
    EXPECT_EQ(file().columns.size(), 1);
    EXPECT_EQ(file().headers, QStringList {QStringLiteral("X")});
    EXPECT_EQ(appState.currentFile()->columns.size(), 1);
    EXPECT_EQ(undo.undoMenuItemTitle(), QStringLiteral("Undo Delete Column"));
    // The variables made from it keep their data and their link.
    EXPECT_EQ(compact(model::toJson(appState.variables())), compact(model::toJson(variablesBefore)));

    undo.undo();
    EXPECT_EQ(files(), before);
    EXPECT_EQ(file().headers, (QStringList {QStringLiteral("X"), QStringLiteral("Y")}));
    EXPECT_FALSE(undo.canRedo());

    // Found again by its old id, a later rename writes the right header.
    appState.renameColumn(a.id, columnId("Y"), QStringLiteral("W"), nullptr);
    EXPECT_EQ(file().headers, (QStringList {QStringLiteral("X"), QStringLiteral("W")}));
    EXPECT_TRUE(appState.pythonExecutionTraceEntries().size() == 1);
}

TEST_F(ColumnShapeTest, AColumnGoesBackToTheEndWhenItsPlaceIsGone)
{
    appState.removeColumn(a.id, columnId("Y"), &undo);
    appState.removeColumn(a.id, columnId("X"), nullptr);
    undo.undo();
    ASSERT_EQ(file().columns.size(), 1);
    EXPECT_EQ(file().columns[0].name, QStringLiteral("Y"));
    EXPECT_EQ(file().headers, QStringList {QStringLiteral("Y")});

    appState.removeColumn(a.id, columnId("M"), &undo);
    EXPECT_TRUE(file().mergedColumns.isEmpty());
    EXPECT_EQ(file().headers, QStringList {QStringLiteral("Y")});
    undo.undo();
    EXPECT_EQ(file().mergedColumns[0].name, QStringLiteral("M"));
    EXPECT_EQ(file().headers, QStringList {QStringLiteral("Y")});
}

TEST_F(ColumnShapeTest, UndoingAnAdditionRemovesItAndItsRedoBringsTheVeryColumnBack)
{
    appState.addColumn(a.id, &undo);
    const model::DataColumn added = file().mergedColumns[1];
    EXPECT_EQ(undo.undoMenuItemTitle(), QStringLiteral("Undo Add Column"));

    undo.undo();
    EXPECT_EQ(file().mergedColumns.size(), 1);
    EXPECT_EQ(undo.redoMenuItemTitle(), QStringLiteral("Redo Delete Column"));

    undo.redo();
    ASSERT_EQ(file().mergedColumns.size(), 2);
    EXPECT_EQ(file().mergedColumns[1].id, added.id);
    EXPECT_EQ(file().mergedColumns[1].name, added.name);
    EXPECT_EQ(appState.currentFile()->mergedColumns.size(), 2);
    EXPECT_FALSE(undo.canUndo());
}

TEST_F(ColumnShapeTest, UnknownIdsChangeNothing)
{
    const QByteArray before = workspace();
    appState.addColumn(QUuid::createUuid(), &undo);
    appState.removeColumn(QUuid::createUuid(), columnId("X"), &undo);
    appState.removeColumn(a.id, QUuid::createUuid(), &undo);
    EXPECT_EQ(workspace(), before);
    EXPECT_FALSE(undo.canUndo());
}
