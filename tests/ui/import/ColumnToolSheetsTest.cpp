// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/import/FillColumnSheet.h"

#include "state/imports/ImportTestSupport.h"
#include "state/undo/UndoManager.h"
#include "ui/import/DataImportPageController.h"
#include "ui/import/DataVariablePreviewTable.h"
#include "ui/import/MergeColumnDialog.h"

#include <QtGui/QClipboard>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableWidget>

namespace korvane::test::columntools {

using ui::FillColumnSheet;
using ui::FillColumnSheetModel;
using FillMode = FillColumnSheetModel::FillMode;

/// "velocity" (4 values, the last negative), "Offset" and "level" (to be filled) of a file of 4 rows.
model::DataFile flowFile()
{
    return dataFile(QStringLiteral("flow.csv"),
        {numericColumn(QStringLiteral("velocity"), {10, 100, 1000, -1}), numericColumn(QStringLiteral("Offset"), {1, 2}),
            numericColumn(QStringLiteral("level"), {nan, nan, nan, nan})});
}

bool sameValues(const QList<double> &actual, const QList<double> &expected)
{
    if (actual.size() != expected.size())
        return false;
    for (qsizetype i = 0; i < actual.size(); ++i) {
        if (!(actual[i] == expected[i] || (std::isnan(actual[i]) && std::isnan(expected[i]))))
            return false;
    }
    return true;
}

TEST(FillColumnSheetModelTest, PastedLinesBecomeOneValueEach)
{
    const model::DataFile file = flowFile();
    FillColumnSheetModel sheet(file.columns.at(2), file);
    EXPECT_EQ(sheet.expectedRowCount(), 4);
    struct Case
    {
        const char *name;
        QString text;
        QList<double> values;
        std::optional<QString> message;
    };
    const QList<Case> cases {
        {"blanks and Windows line ends", QStringLiteral("  1\r\n\r\n2.5\t\r\n -3e2 \n"), {1, 2.5, -300}, std::nullopt},
        {"decimal comma and grouping", QStringLiteral("1,5\n1,000\nnan\n0x1p2"), {nan, nan, nan, 4},
            QStringLiteral("2 line(s) could not be parsed \u2014 stored as NaN.")},
        {"nothing", QStringLiteral(" \n\t\n"), {}, QStringLiteral("No numeric values found.")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        sheet.setPastedText(c.text);
        EXPECT_TRUE(sameValues(sheet.previewValues(), c.values));
        EXPECT_EQ(sheet.parseError(), c.message);
    }
    sheet.setPastedText(QStringLiteral("abc\nxyz"));
    EXPECT_TRUE(sheet.allPreviewNaN());
    EXPECT_FALSE(sheet.isApplyEnabled());
}

TEST(FillColumnSheetModelTest, FormulasReadTheOtherColumnsRowByRow)
{
    const model::DataFile file = flowFile();
    FillColumnSheetModel sheet(file.columns.at(2), file);
    EXPECT_EQ(sheet.availableColumns(), (QStringList {QStringLiteral("velocity"), QStringLiteral("Offset")}));
    sheet.setMode(FillMode::formula);
    sheet.setFormula(QStringLiteral("log10(VELOCITY) + offset"));
    EXPECT_FALSE(sheet.formulaError());
    // Offset holds two values: the rows past its end read NaN.
    EXPECT_TRUE(sameValues(sheet.previewValues(), {2, 4, nan, nan}));
    ASSERT_TRUE(sheet.formulaStatus());
    EXPECT_EQ(sheet.formulaStatus()->text,
        QStringLiteral("2 of 4 values are NaN \u2014 those rows will show \u2014 after filling."));
    EXPECT_TRUE(sheet.isApplyEnabled());

    for (const QString &refused : {QStringLiteral("level * 2"), QStringLiteral("velocty"), QStringLiteral("foo(velocity)"),
             QStringLiteral("log(velocity - 1)")}) {
        sheet.setFormula(refused);
        EXPECT_EQ(sheet.formulaError(), QStringLiteral("Invalid expression. Check column names and syntax."))
            << refused.toStdString();
        EXPECT_TRUE(sheet.previewValues().isEmpty());
    }
    sheet.setFormula(QStringLiteral("velocity * 0"));
    sheet.setFormula(QString());
    EXPECT_EQ(sheet.previewValues().size(), 4);

    sheet.setFormula(QStringLiteral("log(velocity - velocity)"));
    ASSERT_TRUE(sheet.formulaError());
    sheet.setFormula(QStringLiteral("velocity"));
    sheet.appendColumnName(QStringLiteral("Offset"));
    EXPECT_EQ(sheet.formula(), QStringLiteral("velocity Offset"));
    EXPECT_TRUE(sheet.formulaError());

    // Switching modes empties the preview and keeps the texts.
    sheet.setMode(FillMode::paste);
    EXPECT_TRUE(sheet.previewValues().isEmpty());
    EXPECT_EQ(sheet.formula(), QStringLiteral("velocity Offset"));
}

class FillColumnSheetTest : public AppStateTest
{
protected:
    FillColumnSheetTest() { appState.loadedFiles.set({flowFile()}); }
    model::DataFile stored() const { return appState.loadedFiles().constFirst(); }
};

TEST_F(FillColumnSheetTest, OpensWithTheClipboardAndFillsOneUndoableStep)
{
    QGuiApplication::clipboard()->setText(QStringLiteral("5\n6\n7\n8\n9\n10\n11\n12\n13\n14"));
    FillColumnSheet sheet(appState, stored().columns.at(2), stored());
    sheet.show();
    EXPECT_EQ(sheet.pasteEditor()->toPlainText(), QGuiApplication::clipboard()->text());
    const QStringList preview = sheet.previewTexts();
    ASSERT_EQ(preview.size(), 10);
    EXPECT_EQ(preview.first(), QStringLiteral("PREVIEW (first 8 rows)"));
    EXPECT_EQ(preview.at(1), QStringLiteral("5"));
    EXPECT_EQ(preview.last(), QStringLiteral("+ 2 more"));
    ASSERT_TRUE(sheet.applyButton()->isEnabled());
    QTest::mouseClick(sheet.applyButton(), Qt::LeftButton);
    EXPECT_EQ(stored().columns.at(2).values(), (QList<double> {5, 6, 7, 8}));
    EXPECT_EQ(appState.undoManager().undoActionName(), QStringLiteral("Fill Column"));
    EXPECT_EQ(sheet.result(), QDialog::Accepted);
    appState.undoManager().undo();
    EXPECT_EQ(stored().columns.at(2).stats().validCount, 0);
}

TEST_F(FillColumnSheetTest, FormulaModeShowsItsMessagesAndChips)
{
    QGuiApplication::clipboard()->clear();
    FillColumnSheet sheet(appState, stored().columns.at(2), stored());
    sheet.show();
    sheet.setMode(FillMode::formula);
    ASSERT_EQ(sheet.columnChips().size(), 2);
    QTest::mouseClick(sheet.columnChips().first(), Qt::LeftButton);
    EXPECT_EQ(sheet.formulaField()->text(), QStringLiteral("velocity"));
    EXPECT_EQ(sheet.previewTexts().value(1), QStringLiteral("10"));
    QTest::keyClicks(sheet.formulaField(), QStringLiteral("/0"));
    EXPECT_EQ(sheet.messageText(), QStringLiteral("\u26A0 Invalid expression. Check column names and syntax."));
    sheet.formulaField()->clear();
    QTest::keyClicks(sheet.formulaField(), QStringLiteral("sqrt(1 - abs(velocity)) + log(velocity)"));
    EXPECT_EQ(sheet.messageText(),
        QStringLiteral("\u26A0 All values are NaN \u2014 the formula may reference wrong column names or produce "
                       "invalid results (e.g. log of zero/negative)."));
    EXPECT_FALSE(sheet.applyButton()->isEnabled());
    QTest::keyClick(&sheet, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(stored().columns.at(2).stats().validCount, 0);
}

class MergeColumnDialogTest : public AppStateTest
{
protected:
    MergeColumnDialogTest()
        : page(appState, {})
    {
        model::DataFile target = dataFile(QStringLiteral("target.csv"),
            {numericColumn(QStringLiteral("t"), QList<double>(100, 1.0))});
        QStringList texts;
        for (int i = 0; i < 80; ++i)
            texts.append(QStringLiteral("s") + QString::number(i % 3));
        model::DataFile source = dataFile(QStringLiteral("source.csv"),
            {numericColumn(QStringLiteral("long"), QList<double>(120, 2.0)), textColumn(QStringLiteral("kind"), texts),
                numericColumn(QStringLiteral("kind"), {7})});
        appState.loadedFiles.set({target, source});
    }
    model::DataFile file(int position) const { return appState.loadedFiles().at(position); }
    void choose(ui::MergeColumnDialog &dialog, int target, int source, const QString &column)
    {
        dialog.targetPicker()->setCurrentIndex(target);
        dialog.sourcePicker()->setCurrentIndex(source);
        dialog.columnPicker()->setCurrentIndex(dialog.columnPicker()->findText(column));
    }

    ui::DataImportPageController page;
};

TEST_F(MergeColumnDialogTest, CutsOrPadsToTheTargetAndWarnsBeforehand)
{
    ui::MergeColumnDialog dialog(page.loadedFilesBinding());
    EXPECT_FALSE(dialog.mergeButton()->isEnabled());
    EXPECT_FALSE(dialog.sourcePicker()->isEnabled());
    choose(dialog, 1, 1, QStringLiteral("long"));
    ASSERT_EQ(dialog.sourcePicker()->count(), 2);
    EXPECT_EQ(dialog.warningText(), QStringLiteral("Source has more rows. Will truncate."));
    EXPECT_EQ(dialog.newNameField()->placeholderText(), QStringLiteral("Leave empty to keep 'long'"));
    const qint64 version = appState.dataVersion();
    dialog.performMerge();
    ASSERT_EQ(file(0).mergedColumns.size(), 1);
    const model::DataColumn copy = file(0).mergedColumns.first();
    EXPECT_EQ(copy.name, QStringLiteral("long"));
    EXPECT_EQ(copy.values().size(), 100);
    EXPECT_EQ(copy.index, 1);
    ASSERT_TRUE(copy.importMergeOrigin);
    EXPECT_EQ(copy.importMergeOrigin->sourceFileNames,
        (QStringList {QStringLiteral("target.csv"), QStringLiteral("source.csv")}));
    // The files keep their ids, yet the write counts as a change of the workspace.
    EXPECT_GT(appState.dataVersion(), version);
    EXPECT_TRUE(appState.hasUnsavedProjectChanges());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(MergeColumnDialogTest, ATextColumnBringsItsTextsPaddedLikeItsValues)
{
    ui::MergeColumnDialog dialog(page.loadedFilesBinding());
    choose(dialog, 1, 1, QStringLiteral("kind"));
    // The warning reads the files' first columns (120 rows); the chosen column holds 80.
    EXPECT_EQ(dialog.warningText(), QStringLiteral("Source has more rows. Will truncate."));
    dialog.newNameField()->setText(QStringLiteral("category"));
    dialog.performMerge();
    const model::DataColumn copy = file(0).mergedColumns.first();
    EXPECT_EQ(copy.name, QStringLiteral("category"));
    EXPECT_EQ(copy.importMergeOrigin->columnName, QStringLiteral("kind"));
    ASSERT_TRUE(copy.stringValues);
    ASSERT_EQ(copy.stringValues->size(), 100);
    EXPECT_EQ(copy.stringValues->at(79), QStringLiteral("s1"));
    EXPECT_EQ(copy.stringValues->at(80), QString());
    EXPECT_EQ(copy.values().size(), 100);
}

TEST_F(MergeColumnDialogTest, AChoiceThatNamesNothingIsAnInvalidSelection)
{
    ui::MergeColumnDialog dialog(page.loadedFilesBinding());
    choose(dialog, 1, 1, QStringLiteral("long"));
    // The chosen name stays when the source changes to a file without such a column.
    dialog.targetPicker()->setCurrentIndex(2);
    dialog.sourcePicker()->setCurrentIndex(1);
    ASSERT_EQ(dialog.model().selectedColumn, QStringLiteral("long"));
    ASSERT_TRUE(dialog.mergeButton()->isEnabled());
    dialog.performMerge();
    EXPECT_EQ(dialog.errorText(), QStringLiteral("Invalid selection"));
    EXPECT_TRUE(file(0).mergedColumns.isEmpty());
    EXPECT_TRUE(file(1).mergedColumns.isEmpty());
    EXPECT_NE(dialog.result(), QDialog::Accepted);
}

TEST_F(MergeColumnDialogTest, AMergedColumnSurvivesSaveAndReopen)
{
    ui::MergeColumnDialog dialog(page.loadedFilesBinding());
    choose(dialog, 1, 1, QStringLiteral("long"));
    dialog.performMerge();
    const QUrl url = QUrl::fromLocalFile(harness.folder.filePath(QStringLiteral("merged.vorn")));
    ASSERT_TRUE(appState.saveProject(url, std::nullopt, std::nullopt));

    StateHarness reopened;
    state::AppState &again = reopened.make();
    ASSERT_FALSE(again.applyProjectData(url, state::ProjectLoadContext::userFile));
    ASSERT_EQ(again.loadedFiles().size(), 2);
    ASSERT_EQ(again.loadedFiles().constFirst().mergedColumns.size(), 1);
    EXPECT_EQ(again.loadedFiles().constFirst().mergedColumns.first().name, QStringLiteral("long"));
    EXPECT_EQ(again.loadedFiles().constFirst().mergedColumns.first().values().size(), 100);
}

class VariablePreviewTableTest : public AppStateTest
{
protected:
    model::Variable made(const char *name, const QList<double> &data)
    {
        model::Variable created = variable(name);
        created.setData(data);
        return created;
    }
};

TEST_F(VariablePreviewTableTest, ListsTheQueuedVariablesAndCopiesEveryRow)
{
    const model::Variable a = made("a", {3, nan, 0.25, 1e-5, 1e16});
    const model::Variable b = made("b", QList<double>(250, 1.0));
    appState.variables.set({a, b});
    appState.previewVariableIds.set({a.id, QUuid::createUuid(), b.id});
    ui::DataVariablePreviewTable table(appState, 100);
    EXPECT_EQ(table.countLabelText(), QStringLiteral("2 variables \u00B7 250 rows"));
    EXPECT_EQ(table.grid()->rowCount(), 100);
    EXPECT_EQ(table.grid()->item(0, 0)->text(), QStringLiteral("3"));
    EXPECT_EQ(table.grid()->item(1, 0)->text(), QStringLiteral("\u2014"));
    EXPECT_EQ(table.grid()->item(10, 0)->text(), QStringLiteral("\u2014"));
    EXPECT_EQ(table.moreRowsText(), QStringLiteral("\u2026 150 more rows not shown"));
    EXPECT_EQ(ui::DataVariablePreviewTable::countText(1, 1), QStringLiteral("1 variable \u00B7 1 rows"));

    const QStringList lines
        = ui::DataVariablePreviewTable::clipboardText({a, b}, 250).split(u'\n');
    ASSERT_EQ(lines.size(), 251);
    EXPECT_EQ(lines.at(0), QStringLiteral("a\tb"));
    EXPECT_EQ(lines.at(1), QStringLiteral("3.0\t1.0"));
    EXPECT_EQ(lines.at(2), QStringLiteral("\t1.0"));
    EXPECT_EQ(lines.at(4), QStringLiteral("1e-05\t1.0"));
    EXPECT_EQ(lines.at(5), QStringLiteral("1e+16\t1.0"));
    EXPECT_EQ(lines.at(6), QStringLiteral("\t1.0"));

    table.closeButton()->click();
    EXPECT_TRUE(appState.previewVariableIds().isEmpty());
    EXPECT_EQ(appState.variables().size(), 2);
}

} // namespace korvane::test::columntools
