// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/edits/ColumnEditTestSupport.h"

using namespace korvane;
using namespace korvane::test;
using Kind = state::PythonExecutionTraceKind;
using model::ColumnTransform;

using ColumnTransformTest = ColumnEditTest;
using ColumnFillTest = ColumnEditTest;

namespace {

/// Byte equality: NaN matches NaN and the sign of zero counts.
::testing::AssertionResult sameNumbers(const QList<double> &actual, const QList<double> &expected)
{
    if (actual == expected)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << compact(model::toJson(actual)).toStdString() << " is not "
                                         << compact(model::toJson(expected)).toStdString();
}

} // namespace

TEST_F(ColumnTransformTest, TheColumnAndItsVariablesAreTransformedEachOnItsOwnValues)
{
    struct Case
    {
        ColumnTransform transform;
        const char *undoTitle;
        QList<double> column;
        QList<double> lastRow;
    };
    const Case cases[] = {
        {{ColumnTransform::Kind::absolute, {}}, "Undo Absolute Value", {1, 2, notANumber, 4}, {4}},
        {{ColumnTransform::Kind::negate, {}}, "Undo Negate", {-1, 2, notANumber, -4}, {-4}},
        {{ColumnTransform::Kind::log10, {}}, "Undo Log Base 10", {0, notANumber, notANumber, std::log10(4.0)},
            {std::log10(4.0)}},
        {{ColumnTransform::Kind::reciprocal, {}}, "Undo Reciprocal", {1, -0.5, notANumber, 0.25}, {0.25}},
        {ColumnTransform::custom(QStringLiteral("X^2 + 1")), "Undo Apply Formula 'X^2 + 1'", {2, 5, notANumber, 17},
            {17}},
    };
    for (const Case &row : cases) {
        SCOPED_TRACE(row.undoTitle);
        const qint64 revision = appState.variablesRevision();
        const qint64 version = appState.dataVersion();
        const QList<double> otherFile = variableAt(2).data();

        appState.transformColumn(a.id, columnId("X"), row.transform, &undo);

        EXPECT_TRUE(sameNumbers(column("X").values(), row.column));
        EXPECT_EQ(column("X").stats().validCount, model::DataColumn::makeStats(row.column).validCount);
        EXPECT_TRUE(sameNumbers(appState.currentFile()->columns[0].values(), row.column));
        EXPECT_TRUE(sameNumbers(variableAt(0).data(), row.column));
        EXPECT_TRUE(sameNumbers(variableAt(1).data(), row.lastRow));
        EXPECT_TRUE(sameNumbers(variableAt(2).data(), otherFile));
        EXPECT_EQ(appState.variablesRevision(), revision + 2);
        EXPECT_EQ(appState.dataVersion(), version + 1);
        EXPECT_EQ(appState.pythonExecutionTraceEntries().constLast().kind, Kind::columnTransform);
        EXPECT_EQ(undo.undoMenuItemTitle(), QString::fromUtf8(row.undoTitle));

        undo.undo();
        EXPECT_TRUE(sameNumbers(column("X").values(), {1, -2, notANumber, 4}));
        EXPECT_TRUE(sameNumbers(variableAt(0).data(), {1, -2, notANumber, 4}));
        EXPECT_TRUE(sameNumbers(variableAt(1).data(), {4}));
        EXPECT_EQ(appState.dataVersion(), version + 2);
        EXPECT_FALSE(undo.canRedo());
    }
}

TEST_F(ColumnTransformTest, AFormulaThatIsNoFunctionOfXIsRefusedAndChangesNothing)
{
    for (const char *formula : {"", "x +", "2 $ x", "y * 2", "x * t", "1..2 * x"}) {
        SCOPED_TRACE(formula);
        appState.errorMessage.set(std::nullopt);
        const QByteArray before = workspace();
        appState.transformColumn(a.id, columnId("X"), ColumnTransform::custom(QString::fromUtf8(formula)), &undo);
        EXPECT_EQ(appState.errorMessage(), QStringLiteral("Invalid formula — check syntax. Use x for the variable."));
        EXPECT_EQ(workspace(), before);
        EXPECT_TRUE(appState.pythonExecutionTraceEntries().isEmpty());
        EXPECT_FALSE(undo.canUndo());
    }
    // A constant or a value that is not finite for some rows is a formula in x all the same.
    appState.transformColumn(a.id, columnId("X"), ColumnTransform::custom(QStringLiteral("1 / (x - 1)")), nullptr);
    EXPECT_TRUE(sameNumbers(column("X").values(), {notANumber, -1.0 / 3, notANumber, 1.0 / 3}));
    appState.transformColumn(a.id, columnId("Y"), ColumnTransform::custom(QStringLiteral("pi")), nullptr);
    EXPECT_TRUE(sameNumbers(column("Y").values(), QList<double>(4, M_PI)));
}

TEST_F(ColumnTransformTest, AnAddedColumnWithoutVariablesIsTransformedAlone)
{
    const qint64 revision = appState.variablesRevision();
    appState.transformColumn(a.id, columnId("M"), {ColumnTransform::Kind::square, {}}, &undo);
    EXPECT_TRUE(sameNumbers(column("M").values(), {25, 36}));
    EXPECT_EQ(appState.variablesRevision(), revision);
    EXPECT_EQ(appState.pythonExecutionTraceEntries()[0].outputSummary->names, QStringList {QStringLiteral("M")});
    undo.undo();
    EXPECT_TRUE(sameNumbers(column("M").values(), {5, 6}));
    EXPECT_EQ(appState.variablesRevision(), revision);
}

TEST_F(ColumnTransformTest, UndoSkipsWhatHasGoneAndStillRestoresTheRest)
{
    appState.transformColumn(a.id, columnId("X"), {ColumnTransform::Kind::sqrt, {}}, &undo);
    appState.variables.edit([](auto &list) { list.removeAt(0); });
    undo.undo();
    EXPECT_TRUE(sameNumbers(column("X").values(), {1, -2, notANumber, 4}));
    EXPECT_TRUE(sameNumbers(variableAt(0).data(), {4}));

    // The column removed meanwhile: its variables are still put back.
    appState.transformColumn(a.id, columnId("X"), {ColumnTransform::Kind::negate, {}}, &undo);
    appState.removeColumn(a.id, columnId("X"), nullptr);
    const qint64 version = appState.dataVersion();
    undo.undo();
    EXPECT_TRUE(sameNumbers(variableAt(0).data(), {4}));
    EXPECT_EQ(appState.dataVersion(), version + 1);
}

TEST_F(ColumnFillTest, ValuesAreFittedToTheTablesRows)
{
    struct Case
    {
        const char *name;
        const char *column;
        QList<double> values;
        QList<double> stored;
    };
    const Case cases[] = {
        {"as many values as rows", "Y", {1, 2, 3, 4}, {1, 2, 3, 4}},
        {"fewer values, padded", "Y", {1, 2}, {1, 2, notANumber, notANumber}},
        {"more values, cut", "Y", {1, 2, 3, 4, 5, 6}, {1, 2, 3, 4}},
        {"no values", "Y", {}, QList<double>(4, notANumber)},
        {"an added column takes the parsed column's rows", "M", {9}, {9, notANumber, notANumber, notANumber}},
    };
    for (const Case &row : cases) {
        SCOPED_TRACE(row.name);
        const qint64 version = appState.dataVersion();
        const QList<model::Variable> variablesBefore = appState.variables();
        appState.fillColumn(a.id, columnId(row.column), row.values, &undo);
        EXPECT_TRUE(sameNumbers(column(row.column).values(), row.stored));
        EXPECT_EQ(column(row.column).stats().count, row.stored.size());
        EXPECT_EQ(appState.dataVersion(), version + 1);
        EXPECT_EQ(compact(model::toJson(appState.variables())), compact(model::toJson(variablesBefore)));
        // The trace gets the values as supplied; its code fits them itself.
        const state::PythonExecutionTraceEntry &entry = appState.pythonExecutionTraceEntries().constLast();
        EXPECT_EQ(entry.kind, Kind::columnFill);
        EXPECT_EQ(entry.sourceSummary, QStringLiteral("DataPreview fill column action"));
        EXPECT_TRUE(sameNumbers(*entry.embeddedInputs[0].numericValues, row.values));
        EXPECT_EQ(undo.undoMenuItemTitle(), QStringLiteral("Undo Fill Column"));
    }
}

TEST_F(ColumnFillTest, WithoutParsedColumnsTheFirstAddedColumnGivesTheRows)
{
    appState.loadedFiles.edit([](auto &files) {
        files[1].columns.clear();
        files[1].headers.clear();
        files[1].mergedColumns = {numericColumn("P", {1, 2, 3}), numericColumn("Q", {1})};
    });
    appState.fillColumn(b.id, columnId("Q", 1), {7}, nullptr);
    EXPECT_TRUE(sameNumbers(column("Q", 1).values(), {7, notANumber, notANumber}));
}

TEST_F(ColumnFillTest, UndoRestoresTheEarlierValuesWithTheirLengthAndOffersNoRedo)
{
    appState.fillColumn(a.id, columnId("M"), {1, 2, 3, 4}, &undo);
    EXPECT_TRUE(sameNumbers(column("M").values(), {1, 2, 3, 4}));
    EXPECT_TRUE(sameNumbers(appState.currentFile()->mergedColumns[0].values(), {1, 2, 3, 4}));
    undo.undo();
    EXPECT_TRUE(sameNumbers(column("M").values(), {5, 6}));
    EXPECT_TRUE(sameNumbers(appState.currentFile()->mergedColumns[0].values(), {5, 6}));
    EXPECT_FALSE(undo.canRedo());
    EXPECT_EQ(traceKinds(), QList<Kind> {Kind::columnFill});
}

TEST_F(ColumnFillTest, WithoutAnUndoManagerTheEditsHappenJustTheSame)
{
    appState.fillColumn(a.id, columnId("Y"), {0}, nullptr);
    appState.transformColumn(a.id, columnId("Y"), {ColumnTransform::Kind::negate, {}}, nullptr);
    EXPECT_TRUE(sameNumbers(column("Y").values(), {-0.0, notANumber, notANumber, notANumber}));
    EXPECT_TRUE(sameNumbers(variableAt(3).data(), {-10, -20, -30, -40}));
    EXPECT_EQ(traceKinds(), (QList<Kind> {Kind::columnFill, Kind::columnTransform}));
    EXPECT_FALSE(undo.canUndo());
}
