// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/import/DataPreviewTable.h"

#include "state/imports/ImportTestSupport.h"
#include "state/undo/UndoManager.h"
#include "ui/import/ColumnTransformPopover.h"
#include "ui/import/DataImportView.h"
#include "ui/import/DataPreviewProfileHeader.h"
#include "ui/import/FillColumnSheet.h"
#include "ui/import/MergeColumnDialog.h"
#include "ui/shell/ContentView.h"
#include "ui/shell/MainWindow.h"
#include "ui/shell/PhaseContentHost.h"
#include "ui/theme/KorvaneAppearance.h"
#include "ui/theme/KorvaneColor.h"

#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtGui/QAction>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableView>

namespace korvane::test::previewtable {

using ui::DataPreviewTable;
using ui::DataPreviewTableController;

/// Turns the event loop until @p done holds, for at most ten seconds.
bool settles(const std::function<bool()> &done)
{
    for (int turn = 0; turn < 1000 && !done(); ++turn)
        QTest::qWait(10);
    return done();
}

QList<double> counting(qsizetype count, double from = 1)
{
    QList<double> values;
    for (qsizetype i = 0; i < count; ++i)
        values.append(from + double(i));
    return values;
}

model::DataFile wideFile(qsizetype columns)
{
    QList<model::DataColumn> list;
    for (qsizetype i = 0; i < columns; ++i)
        list.append(numericColumn(QStringLiteral("c") + QString::number(i), {1, 2}));
    return dataFile(QStringLiteral("wide.csv"), list);
}

class DataPreviewTableTest : public AppStateTest
{
protected:
    /// The loaded file "sensors.csv" and a pane over it.
    DataPreviewTable &show(model::DataFile file)
    {
        appState.loadedFiles.set({file});
        m_table = std::make_unique<DataPreviewTable>(appState, 100, file, cache);
        m_table->resize(900, 500);
        return *m_table;
    }
    model::DataFile stored() const { return appState.loadedFiles().constFirst(); }

    state::DataImportColumnProfileCache cache;
    std::unique_ptr<DataPreviewTable> m_table;
};

TEST_F(DataPreviewTableTest, ShowsAtMostFortyColumnsWithANoteAboutTheRest)
{
    DataPreviewTable &table = show(wideFile(41));
    EXPECT_EQ(table.grid()->model()->columnCount(), 40);
    EXPECT_EQ(table.columnNoteText(),
        QStringLiteral("Preview showing first 40 columns; 1 more columns remain available for variables, matrix "
                       "builder, and plotting."));
    DataPreviewTable &exact = show(wideFile(40));
    EXPECT_EQ(exact.grid()->model()->columnCount(), 40);
    EXPECT_EQ(exact.columnNoteText(), QString());
}

TEST_F(DataPreviewTableTest, RowsFollowTheFirstParsedColumnAndCellsShowTheirValues)
{
    model::DataFile file = dataFile(QStringLiteral("sensors.csv"),
        {numericColumn(QStringLiteral("a"), {1234567, 0.5, nan, std::numeric_limits<double>::infinity(), 1, 2, 3}),
            numericColumn(QStringLiteral("b"), counting(12)),
            textColumn(QStringLiteral("t"), {QStringLiteral("x"), QString(), QStringLiteral("\u2014")})});
    file.mergedColumns.append(numericColumn(QStringLiteral("added"), counting(3)));
    DataPreviewTable &table = show(file);
    const QAbstractItemModel &grid = *table.grid()->model();
    ASSERT_EQ(grid.rowCount(), 7);
    ASSERT_EQ(grid.columnCount(), 4);
    EXPECT_EQ(grid.headerData(3, Qt::Horizontal).toString(), QStringLiteral("added"));
    EXPECT_EQ(grid.headerData(6, Qt::Vertical).toInt(), 7);
    const auto cell = [&](int row, int column) { return grid.index(row, column).data().toString(); };
    const auto colour = [&](int row, int column) {
        return grid.index(row, column).data(Qt::ForegroundRole).value<QColor>();
    };
    EXPECT_EQ(cell(0, 0), QStringLiteral("1.23457e+06"));
    EXPECT_EQ(cell(1, 0), QStringLiteral("0.5"));
    EXPECT_EQ(cell(2, 0), QStringLiteral("\u2014"));
    EXPECT_EQ(cell(3, 0), QStringLiteral("inf"));
    EXPECT_EQ(cell(1, 2), QStringLiteral("\u2014"));
    EXPECT_EQ(cell(5, 3), QStringLiteral("\u2014"));
    const QColor muted = ui::KorvaneColor::textMuted().resolved({});
    EXPECT_EQ(colour(2, 0), muted);
    EXPECT_EQ(colour(2, 2), muted);
    EXPECT_EQ(colour(1, 2), muted);
    EXPECT_NE(colour(0, 0), muted);

    // A file that has gone shows the placeholder.
    appState.loadedFiles.set({});
    ASSERT_TRUE(settles([&] { return table.showsEmptyState(); }));
}

TEST_F(DataPreviewTableTest, HeaderSummariesAndNumbersAsTheHeaderWritesThem)
{
    using Summary = DataPreviewTableController::Summary;
    using Profile = state::DataImportColumnProfile;
    const model::DataColumn numbers = numericColumn(QStringLiteral("n"), {1, 2, nan, 4});
    const model::DataColumn empty = numericColumn(QStringLiteral("e"), {nan, nan});
    const model::DataColumn texts = textColumn(QStringLiteral("t"), {QStringLiteral("a")});
    Profile numeric = Profile::numericProfile(numbers.values(), 20);
    Profile text;
    text.kind = Profile::Kind::text;
    text.uniqueCount = 4;
    text.nonEmptyCount = 250;
    struct Case
    {
        const char *name;
        std::optional<Profile> profile;
        model::DataColumn column;
        Summary summary;
    };
    const QList<Case> cases {
        {"empty column", std::nullopt, empty, {QStringLiteral("Empty \u2014 click to fill"), Summary::Style::warning, false}},
        {"numbers before their profile", std::nullopt, numbers, {QStringLiteral("3/4 valid"), Summary::Style::muted, true}},
        {"texts before their profile", std::nullopt, texts, {QStringLiteral(" "), Summary::Style::muted, true}},
        {"numbers", numeric, numbers,
            {QStringLiteral("1.00 \u2013 4.00 \u00B7 3/4 valid"), Summary::Style::secondary, true}},
        {"texts", text, texts, {QStringLiteral("4 unique \u00B7 250 values"), Summary::Style::secondary, true}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DataPreviewTableController::summary(
                      c.profile, c.column, DataPreviewTableController::isEmptyColumn(c.column)),
            c.summary);
    }
    const QList<std::pair<double, QString>> numbersAsText {{1234567, QStringLiteral("1230000")},
        {0.000123456, QStringLiteral("0.000123")}, {1.5, QStringLiteral("1.50")}, {-2, QStringLiteral("-2.00")},
        {0, QStringLiteral("0.00")}, {99.96, QStringLiteral("100")}, {12.345, QStringLiteral("12.3")}};
    for (const auto &[value, text] : numbersAsText)
        EXPECT_EQ(DataPreviewTableController::formatted(value), text) << value;
    EXPECT_EQ(DataPreviewTableController::validText(numericColumn(QStringLiteral("v"), counting(100))),
        QStringLiteral("100 valid"));
    EXPECT_EQ(DataPreviewTableController::tooltip(true),
        QStringLiteral("Click to fill \u00B7 Double-click to rename \u00B7 Right-click for more"));
    EXPECT_EQ(DataPreviewTableController::tooltip(false),
        QStringLiteral("Click to transform \u00B7 Double-click to rename \u00B7 Right-click for more"));
}

TEST_F(DataPreviewTableTest, HeaderClicksOpenTheToolsAndRenamingClosesThem)
{
    const model::DataColumn values = numericColumn(QStringLiteral("values"), {1, 2});
    const model::DataColumn empty = numericColumn(QStringLiteral("empty"), {nan, nan});
    DataPreviewTable &table = show(dataFile(QStringLiteral("sensors.csv"), {values, empty}));
    DataPreviewTableController &pane = table.controller();
    ui::DataPreviewProfileHeader &header = *table.profileHeader();

    header.clickSection(0);
    EXPECT_EQ(pane.popoverColumnId(), values.id);
    ASSERT_NE(table.transformPopover(), nullptr);
    header.doubleClickSection(0);
    EXPECT_EQ(pane.popoverColumnId(), std::nullopt);
    EXPECT_EQ(pane.editingColumnId(), values.id);
    EXPECT_EQ(pane.editingName(), QStringLiteral("values"));
    pane.cancelRename();

    header.clickSection(1);
    ASSERT_TRUE(pane.fillSheetColumn());
    EXPECT_EQ(pane.fillSheetColumn()->id, empty.id);
    ASSERT_NE(table.fillSheet(), nullptr);
    table.fillSheet()->reject();
    EXPECT_FALSE(pane.fillSheetColumn());

    // The hover passes straight from one header to the next.
    pane.hoverEntered(values.id);
    pane.hoverEntered(empty.id);
    pane.hoverLeft(values.id);
    EXPECT_EQ(pane.hoveredColumnId(), empty.id);
    pane.hoverLeft(empty.id);
    EXPECT_EQ(pane.hoveredColumnId(), std::nullopt);

    EXPECT_EQ(header.cellToolTip(1), DataPreviewTableController::tooltip(true));
}

TEST_F(DataPreviewTableTest, ColumnActionsOfferTheFourToolsInOrder)
{
    const model::DataColumn text = textColumn(QStringLiteral("t"), {QStringLiteral("a")});
    DataPreviewTable &table = show(dataFile(QStringLiteral("sensors.csv"), {text}));
    std::unique_ptr<QMenu> menu(table.columnActions(text, stored(), nullptr));
    QStringList titles;
    for (const QAction *action : menu->actions()) {
        titles.append(action->isSeparator() ? QStringLiteral("---") : action->text());
        EXPECT_TRUE(action->isEnabled());
    }
    EXPECT_EQ(titles,
        (QStringList {QStringLiteral("Transform\u2026"), QStringLiteral("Rename"), QStringLiteral("Fill Column\u2026"),
            QStringLiteral("---"), QStringLiteral("Delete Column")}));
    menu->actions().at(0)->trigger();
    EXPECT_EQ(table.controller().popoverColumnId(), text.id);
    menu->actions().at(2)->trigger();
    ASSERT_TRUE(table.controller().fillSheetColumn());
    table.fillSheet()->reject();
}

TEST_F(DataPreviewTableTest, RenameFieldTrimsAppliesAndIgnoresBlankNames)
{
    const model::DataColumn column = numericColumn(QStringLiteral("old"), {1, 2});
    DataPreviewTable &table = show(dataFile(QStringLiteral("sensors.csv"), {column}));
    table.show();
    ui::DataPreviewProfileHeader &header = *table.profileHeader();
    header.doubleClickSection(0);
    QLineEdit *field = header.renameField();
    ASSERT_TRUE(field->isVisible());
    field->clear();
    QTest::keyClicks(field, QStringLiteral("  new name  "));
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(stored().columns.first().name, QStringLiteral("new name"));
    EXPECT_FALSE(table.controller().editingColumnId());
    EXPECT_EQ(appState.undoManager().undoActionName(), QStringLiteral("Rename Column"));

    header.doubleClickSection(0);
    field->clear();
    QTest::keyClicks(field, QStringLiteral("   "));
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(stored().columns.first().name, QStringLiteral("new name"));

    header.doubleClickSection(0);
    QTest::keyClicks(field, QStringLiteral("x"));
    QTest::keyClick(field, Qt::Key_Escape);
    EXPECT_FALSE(table.controller().editingColumnId());
    EXPECT_EQ(stored().columns.first().name, QStringLiteral("new name"));
}

TEST_F(DataPreviewTableTest, TransformPopoverChecksTheFormulaAtOne)
{
    const model::DataColumn column = numericColumn(QStringLiteral("x"), {0, -1, nan, 4});
    show(dataFile(QStringLiteral("sensors.csv"), {column}));
    int dismissed = 0;
    ui::ColumnTransformPopover popover(appState, column, stored(), [&] { ++dismissed; });
    EXPECT_EQ(popover.quickButton(QStringLiteral("log\u2082")), nullptr);
    EXPECT_FALSE(popover.applyButton()->isEnabled());
    for (const QString &refused : {QStringLiteral("1/(x-1)"), QStringLiteral("log(x-1)"), QStringLiteral("y*2")}) {
        popover.setCustomFormula(refused);
        popover.applyCustomFormula();
        EXPECT_EQ(popover.formulaError(),
            QStringLiteral("Invalid formula \u2014 check syntax. Use x for the variable."))
            << refused.toStdString();
    }
    // The message stays while the text is edited.
    popover.setCustomFormula(QStringLiteral("  X^2 "));
    EXPECT_TRUE(popover.formulaError());
    popover.applyCustomFormula();
    EXPECT_FALSE(popover.formulaError());
    EXPECT_EQ(dismissed, 1);
    EXPECT_EQ(appState.undoManager().undoActionName(), QStringLiteral("Apply Formula 'X^2'"));
    EXPECT_EQ(stored().columns.first().values().at(3), 16);

    ui::ColumnTransformPopover quick(appState, column, stored(), [&] { ++dismissed; });
    quick.quickButton(QStringLiteral("ln(x)"))->click();
    const QList<double> logged = stored().columns.first().values();
    EXPECT_EQ(logged.at(0), std::log(0.0));
    EXPECT_TRUE(std::isnan(logged.at(2)));
    EXPECT_EQ(appState.undoManager().undoActionName(), QStringLiteral("Natural Log"));
    EXPECT_EQ(dismissed, 2);
}

class DataPreviewUndoTest : public AppStateTest
{
protected:
    DataPreviewUndoTest()
    {
        model::DataFile file = dataFile(QStringLiteral("sensors.csv"),
            {numericColumn(QStringLiteral("time"), {1, 2, 3}), numericColumn(QStringLiteral("level"), {4, 9, 16})});
        appState.loadedFiles.set({file});
        appState.currentFile.set(file);
        page = std::make_unique<ui::DataImportView>(appState, ui::DataImportPageServices {});
        page->resize(1200, 700);
        page->show();
        page->refreshNow();
    }
    DataPreviewTable &pane() const { return *qobject_cast<DataPreviewTable *>(page->sheetBody()); }
    model::DataColumn column(int position) const { return appState.loadedFiles().constFirst().columns.value(position); }
    void undoFromThePage()
    {
        QAction *undo = page->findChild<QAction *>(QStringLiteral("data-import-undo"));
        ASSERT_NE(undo, nullptr);
        EXPECT_EQ(undo->shortcut(), QKeySequence(QKeySequence::Undo));
        undo->trigger();
        QCoreApplication::processEvents();
    }

    std::unique_ptr<ui::DataImportView> page;
};

TEST_F(DataPreviewUndoTest, RenameFillDeleteAndTransformUndoFromThePage)
{
    ASSERT_NE(qobject_cast<DataPreviewTable *>(page->sheetBody()), nullptr);
    ui::DataPreviewProfileHeader &header = *pane().profileHeader();

    header.doubleClickSection(1);
    header.renameField()->setText(QStringLiteral("depth"));
    pane().controller().setEditingName(QStringLiteral("depth"));
    QTest::keyClick(header.renameField(), Qt::Key_Return);
    ASSERT_EQ(column(1).name, QStringLiteral("depth"));
    undoFromThePage();
    EXPECT_EQ(column(1).name, QStringLiteral("level"));

    ui::ColumnTransformPopover transform(appState, column(1), appState.loadedFiles().constFirst(), {});
    transform.applyQuickTransform(ui::ColumnTransformPopover::quickTransforms().at(4)); // √x
    ASSERT_EQ(column(1).values(), (QList<double> {2, 3, 4}));
    undoFromThePage();
    EXPECT_EQ(column(1).values(), (QList<double> {4, 9, 16}));

    ui::FillColumnSheet fill(appState, column(1), appState.loadedFiles().constFirst());
    fill.pasteEditor()->setPlainText(QStringLiteral("7\n8"));
    fill.applyFill();
    ASSERT_EQ(column(1).values().size(), 3);
    EXPECT_TRUE(std::isnan(column(1).values().at(2)));
    EXPECT_EQ(appState.undoManager().undoActionName(), QStringLiteral("Fill Column"));
    undoFromThePage();
    EXPECT_EQ(column(1).values(), (QList<double> {4, 9, 16}));

    std::unique_ptr<QMenu> menu(pane().columnActions(column(0), appState.loadedFiles().constFirst(), nullptr));
    menu->actions().last()->trigger();
    ASSERT_EQ(appState.loadedFiles().constFirst().columns.size(), 1);
    ASSERT_TRUE(settles([&] { return pane().grid()->model()->columnCount() == 1; }));
    undoFromThePage();
    EXPECT_EQ(column(0).name, QStringLiteral("time"));
    EXPECT_TRUE(settles([&] { return pane().grid()->model()->columnCount() == 2; }));
}

TEST(DataPreviewMergeColumn, AddColumnFromFileOpensTheMergeDialogOverTheLoadedFiles)
{
    StateHarness harness;
    state::AppState &state = harness.make();
    QTemporaryDir defaults;
    QSettings settings(defaults.filePath(QStringLiteral("user.ini")), QSettings::IniFormat);
    ui::KorvaneAppearanceSetting appearance(settings);
    ui::MainWindowServices services;
    services.appearance = &appearance;
    services.userDefaults = &settings;
    ui::MainWindow window(state, state, services);
    window.contentView().phaseContentHost().setReduceMotion(true);
    window.show();
    state.loadedFiles.set({dataFile(QStringLiteral("a.csv"), {numericColumn(QStringLiteral("x"), {1, 2})}),
        dataFile(QStringLiteral("b.csv"), {numericColumn(QStringLiteral("y"), {3})})});
    state.selectedTab.set(state::AppStateTab::dataImport);
    ui::DataImportView *page = nullptr;
    ASSERT_TRUE(settles([&] {
        page = qobject_cast<ui::DataImportView *>(window.contentView().phaseContentHost().pageWidget());
        return page != nullptr;
    }));
    ASSERT_TRUE(page->controller().canAddColumnFromFile());
    page->controller().addColumnFromFile();
    auto *dialog = window.findChild<ui::MergeColumnDialog *>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->targetPicker()->count(), 3);
    dialog->targetPicker()->setCurrentIndex(1);
    dialog->sourcePicker()->setCurrentIndex(1);
    dialog->columnPicker()->setCurrentIndex(1);
    dialog->performMerge();
    ASSERT_EQ(state.loadedFiles().constFirst().mergedColumns.size(), 1);
    EXPECT_TRUE(std::isnan(state.loadedFiles().constFirst().mergedColumns.first().values().at(1)));
}

} // namespace korvane::test::previewtable
