// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/import/DataFileOpenPanel.h"
#include "ui/import/DataImportAddDataMenu.h"
#include "ui/import/DataImportArrivalBar.h"
#include "ui/import/DataImportClipboardMonitor.h"
#include "ui/import/DataImportFileTab.h"
#include "ui/import/DataImportFileTabStrip.h"
#include "ui/import/DataImportMultiSelectionSummary.h"
#include "ui/import/DataImportParseBar.h"
#include "ui/import/DataImportSheetStatusBar.h"
#include "ui/import/DataImportTabTitleSlot.h"

#include "state/imports/DataImportFileTreeBuilder.h"
#include "state/imports/ImportTestSupport.h"
#include "ui/controls/KorvaneInspectorNumberControls.h"

#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtGui/QAccessible>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QToolButton>

namespace korvane::test {
namespace {

using state::DataImportSheetTab;
using state::DataImportSheetTabs;
using ui::DataImportFileTabStrip;

QList<double> rows(int count)
{
    return QList<double>(count, 1.0);
}

TEST(DataImportSheetStatusBar, SaysWhatThePreviewHolds)
{
    using ui::DataImportSheetStatusBar;
    const model::DataFile wide = dataFile(QStringLiteral("w"),
        {numericColumn(QStringLiteral("a"), rows(250)), numericColumn(QStringLiteral("b"), rows(250)),
            numericColumn(QStringLiteral("c"), rows(250)), numericColumn(QStringLiteral("d"), rows(250))});
    model::DataFile single = dataFile(QStringLiteral("s"), {numericColumn(QStringLiteral("a"), rows(1))});
    const model::DataFile hundred = dataFile(QStringLiteral("h"), {numericColumn(QStringLiteral("a"), rows(100))});
    model::DataFile merged = dataFile(QStringLiteral("m"), {numericColumn(QStringLiteral("a"), rows(3))});
    merged.mergedColumns = {numericColumn(QStringLiteral("b"), rows(3))};
    const struct
    {
        std::optional<model::DataFile> file;
        qint64 selected;
        const char *expected;
    } cases[] = {
        {wide, 3, "3 files selected"},
        {std::nullopt, 2, "2 files selected"},
        {std::nullopt, 1, ""},
        {wide, 1, "First 100 of 250 rows \u00B7 4 columns"},
        {hundred, 1, "100 rows \u00B7 1 column"},
        {single, 1, "1 row \u00B7 1 column"},
        {dataFile(QStringLiteral("e")), 1, "0 rows \u00B7 0 columns"},
        {merged, 1, "3 rows \u00B7 2 columns"},
    };
    for (const auto &test : cases)
        EXPECT_EQ(DataImportSheetStatusBar::text(test.file, test.selected, 100), QString::fromUtf8(test.expected));
    DataImportSheetStatusBar bar;
    bar.setContent(std::nullopt, 0, 100);
    EXPECT_EQ(bar.height(), 24) << "an empty bar keeps its height";
}

TEST(DataImportMultiSelectionSummary, ComparesTheColumnCountsOfTheSelectedFiles)
{
    using ui::DataImportMultiSelectionSummary;
    EXPECT_EQ(DataImportMultiSelectionSummary::statusMessage({3, 4}, true),
        QStringLiteral(
            "Column counts differ; Create Variables will create variables only for columns present in each file."));
    EXPECT_EQ(DataImportMultiSelectionSummary::statusMessage({}, false),
        QStringLiteral("Select one or more root files to create variables."));
    EXPECT_EQ(DataImportMultiSelectionSummary::statusMessage({3}, false),
        QStringLiteral("All selected files have 3 columns."));
    EXPECT_EQ(DataImportMultiSelectionSummary::statusMessage({1}, false),
        QStringLiteral("All selected files have 1 columns."));
    model::DataFile file = dataFile(QStringLiteral("f"),
        {numericColumn(QStringLiteral("a"), rows(1200)), numericColumn(QStringLiteral("b"), rows(1200))});
    file.mergedColumns = {numericColumn(QStringLiteral("c"), rows(1200))};
    EXPECT_EQ(DataImportMultiSelectionSummary::metadataText(file), QStringLiteral("1200 rows x 3 columns"));
    EXPECT_EQ(DataImportMultiSelectionSummary::metadataText(dataFile(QStringLiteral("e"))),
        QStringLiteral("0 rows x 0 columns"));

    const model::DataFile other = dataFile(QStringLiteral("g"), {numericColumn(QStringLiteral("a"), rows(2))});
    DataImportMultiSelectionSummary summary({file, other}, {other.id});
    auto *header = summary.findChild<QWidget *>(QStringLiteral("data-import-summary-header"));
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(summary.findChildren<QWidget *>(QStringLiteral("data-import-summary-file-name")).size(), 2);
}

TEST(DataImportFileTabStrip, TabsShareTheWidthBetweenTheirLimits)
{
    const struct
    {
        double area;
        qsizetype earlier;
        qsizetype added;
        double width;
    } cases[] = {
        {1000, 1, 0, 220},
        {800, 20, 0, 104},
        {600, 2, 2, 138.5},
        {600, 0, 0, 220},
        {430, 2, 0, 215},
    };
    for (const auto &test : cases)
        EXPECT_DOUBLE_EQ(DataImportFileTabStrip::tabWidth(test.area, test.earlier, test.added), test.width);
}

TEST(DataImportFileTabStrip, SourcesSummariesAndLabelsCountOnlyLoadedFiles)
{
    const model::DataFile a = dataFile(QStringLiteral("a.csv"));
    const model::DataFile b = dataFile(QStringLiteral("b.csv"));
    model::DataFile merged = dataFile(QStringLiteral("m.csv"), {}, {a.id, b.id, QUuid::createUuid()});
    EXPECT_EQ(DataImportFileTabStrip::sourceSummary(merged, {a, b, merged}), QStringLiteral("Merged from 2 files"));
    EXPECT_EQ(DataImportFileTabStrip::sourceSummary(merged, {b, merged}), QStringLiteral("Derived from b.csv"));
    EXPECT_EQ(DataImportFileTabStrip::sourceSummary(merged, {merged}), std::nullopt);
    EXPECT_EQ(DataImportFileTabStrip::sourceSummary(a, {a}), std::nullopt);

    DataImportSheetTab tab {
        merged.id, merged, true, 2, {QStringLiteral("m.csv"), {}, QStringLiteral("m.csv"), {}}, 120, 4};
    EXPECT_EQ(DataImportFileTabStrip::accessibilityLabel(tab, QStringLiteral("Merged from 2 files")),
        QStringLiteral("m.csv, 120 rows, 4 columns, new, merged from 2 files"));
    tab.isNew = false;
    EXPECT_EQ(
        DataImportFileTabStrip::accessibilityLabel(tab, std::nullopt), QStringLiteral("m.csv, 120 rows, 4 columns"));

    EXPECT_EQ(DataImportFileTabStrip::fileListTitle(0), QStringLiteral("0 files"));
    EXPECT_EQ(DataImportFileTabStrip::fileListTitle(1), QStringLiteral("1 file"));
    EXPECT_EQ(DataImportFileTabStrip::fileListTitle(2), QStringLiteral("2 files"));
    EXPECT_EQ(DataImportFileTabStrip::sourcesTitle(1), QStringLiteral("1 source"));
    EXPECT_EQ(DataImportFileTabStrip::sourcesTitle(3), QStringLiteral("3 sources"));

    merged.assistantFileId = b.id;
    const QList<ui::DataImportAssistantOption> choices {{a.id, a.name}, {b.id, b.name}};
    EXPECT_EQ(DataImportFileTabStrip::assistantName(merged, choices), QStringLiteral("b.csv"));
    EXPECT_EQ(DataImportFileTabStrip::assistantName(merged, {{a.id, a.name}}), std::nullopt) << "no longer loaded";
    EXPECT_EQ(DataImportFileTabStrip::assistantName(a, choices), std::nullopt);
}

class TabStripTest : public ::testing::Test
{
protected:
    TabStripTest()
        : strip(clipboard, actions())
    {
        strip.resize(700, 36);
        strip.show();
    }

    ui::DataImportFileTabStripActions actions()
    {
        ui::DataImportFileTabStripActions made;
        made.onClick = [this](const QUuid &id, state::DataImportSelectionModifiers modifiers) {
            clicks.append({id, modifiers});
        };
        made.onMove = [this](qint64 step, bool extending) {
            moves.append({step, extending});
            return std::optional<QUuid>();
        };
        made.onClose = [this](const model::DataFile &file) { closed.append(file.id); };
        made.onSetAssistantFile
            = [this](const QUuid &, const std::optional<QUuid> &assistant) { assistants.append(assistant); };
        return made;
    }

    void show(const QList<model::DataFile> &files, const QSet<QUuid> &selected, const QSet<QUuid> &arrived,
        bool advanced = false)
    {
        state::DataImportSheetState sheet;
        sheet.arrivedFileIDs = arrived;
        ui::DataImportFileTabStripInputs inputs;
        inputs.tabs = DataImportSheetTabs::make(state::DataImportFileTreeBuilder::snapshot(files), sheet);
        inputs.selectedFileIDs = selected;
        for (const model::DataFile &file : files)
            inputs.assistantChoices.append({file.id, file.name});
        inputs.loadedFiles = files;
        inputs.isAdvancedMode = advanced;
        strip.setInputs(inputs);
        QCoreApplication::processEvents();
    }

    ui::DataImportClipboardMonitor clipboard;
    DataImportFileTabStrip strip;
    QList<std::pair<QUuid, state::DataImportSelectionModifiers>> clicks;
    QList<std::pair<qint64, bool>> moves;
    QList<QUuid> closed;
    QList<std::optional<QUuid>> assistants;
};

TEST_F(TabStripTest, TabsReportClicksArrowKeysAndClosing)
{
    const model::DataFile a = dataFile(QStringLiteral("a.csv"), {numericColumn(QStringLiteral("x"), rows(120))});
    const model::DataFile b = dataFile(QStringLiteral("b.csv"));
    show({a, b}, {a.id}, {b.id});
    ASSERT_EQ(strip.tabWidgets().size(), 2);
    EXPECT_NE(strip.findChild<QWidget *>(QStringLiteral("data-import-new-segment-marker")), nullptr);
    ui::DataImportFileTab *first = strip.tabWidget(a.id);
    EXPECT_TRUE(first->isSelected());
    EXPECT_TRUE(first->isCloseControlShown());
    EXPECT_FALSE(strip.tabWidget(b.id)->isCloseControlShown());
    EXPECT_EQ(first->accessibleName(), QStringLiteral("a.csv, 120 rows, 1 columns"));
    EXPECT_TRUE(strip.tabWidget(b.id)->accessibleName().endsWith(QStringLiteral(", new")));
    // At (viewport − 46) / 2 each tab is wide enough for its size text.
    ASSERT_GE(first->width(), 150);
    EXPECT_EQ(first->sizeText(), QStringLiteral("120\u00D71"));

    QTest::mouseClick(strip.tabWidget(b.id), Qt::LeftButton, Qt::ControlModifier | Qt::ShiftModifier, QPoint(20, 14));
    ASSERT_EQ(clicks.size(), 1);
    EXPECT_EQ(clicks.first().first, b.id);
    EXPECT_EQ(clicks.first().second.toInt(), 3);
    QTest::mouseClick(first, Qt::LeftButton, Qt::NoModifier, QPoint(20, 14));
    EXPECT_EQ(clicks.last().second.toInt(), 0);

    strip.tabArea()->setFocus();
    QTest::keyClick(strip.tabArea(), Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(strip.tabArea(), Qt::Key_Left);
    EXPECT_EQ(moves, (QList<std::pair<qint64, bool>> {{1, true}, {-1, false}}));

    first->closeControl()->click();
    EXPECT_EQ(closed, QList<QUuid>({a.id}));
    EXPECT_EQ(strip.fileListButton()->property("text").toString(), QStringLiteral("2 files \u25BE"));
}

TEST_F(TabStripTest, AScreenReaderSelectsAndClosesATabAsOneButton)
{
    const model::DataFile a = dataFile(QStringLiteral("a.csv"));
    const model::DataFile b = dataFile(QStringLiteral("b.csv"));
    show({a, b}, {a.id}, {});
    QAccessibleInterface *tab = QAccessible::queryAccessibleInterface(strip.tabWidget(b.id));
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->role(), QAccessible::Button);
    EXPECT_EQ(tab->childCount(), 0) << "the close control and the title are not announced apart";
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(strip.tabWidget(a.id))->state().selected);
    QAccessibleActionInterface *actions = tab->actionInterface();
    ASSERT_NE(actions, nullptr);
    EXPECT_EQ(actions->actionNames(),
        QStringList({QAccessibleActionInterface::pressAction(), QStringLiteral("Close File")}));

    actions->doAction(QAccessibleActionInterface::pressAction());
    ASSERT_EQ(clicks.size(), 1);
    EXPECT_EQ(clicks.first().first, b.id);
    EXPECT_EQ(clicks.first().second.toInt(), 0);
    actions->doAction(QStringLiteral("Close File"));
    EXPECT_EQ(closed, QList<QUuid>({b.id}));
}

TEST_F(TabStripTest, NarrowTabsLeaveOutTheirSizeAndTheMenuOffersTheAssistantFileInAdvancedMode)
{
    QList<model::DataFile> files;
    for (int i = 0; i < 6; ++i)
        files.append(
            dataFile(QStringLiteral("run_0%1_temp.csv").arg(i), {numericColumn(QStringLiteral("x"), rows(2))}));
    show(files, {files.first().id}, {});
    ASSERT_EQ(strip.tabWidgets().size(), 6);
    EXPECT_LT(strip.tabWidgets().first()->width(), 150);
    EXPECT_EQ(strip.tabWidgets().first()->sizeText(), std::nullopt);
    EXPECT_EQ(strip.tabWidgets().first()->titleSlot()->name().distinguishing, QStringLiteral("00"));

    const model::DataFile a = files.at(0);
    QMenu basic;
    strip.fillTabContextMenu(basic, strip.tabWidgets().first()->tab());
    ASSERT_EQ(basic.actions().size(), 1);
    EXPECT_EQ(basic.actions().first()->text(), QStringLiteral("Close File"));

    model::DataFile merged = dataFile(QStringLiteral("m.csv"), {}, {files.at(1).id, files.at(2).id});
    merged.assistantFileId = a.id;
    show({a, files.at(1), files.at(2), merged}, {merged.id}, {}, true);
    ui::DataImportFileTab *mergedTab = strip.tabWidget(merged.id);
    ASSERT_NE(mergedTab, nullptr);
    EXPECT_TRUE(mergedTab->showsAssistantMark());
    ASSERT_NE(mergedTab->sourcesControl(), nullptr);
    EXPECT_EQ(mergedTab->sourcesControl()->text(), QStringLiteral("2 sources"));
    QMenu advanced;
    strip.fillTabContextMenu(advanced, mergedTab->tab());
    QStringList items;
    for (const QAction *item : advanced.actions())
        items.append(item->isSeparator() ? QStringLiteral("-") : item->text());
    EXPECT_EQ(items, QStringList({"Close File", "Show Sources", "Undo Merge", "-", "Assistant File for Splitting"}));
    QMenu *assistant = advanced.actions().last()->menu();
    QStringList choices;
    for (const QAction *item : assistant->actions())
        choices.append(item->isSeparator()
                ? QStringLiteral("-")
                : item->text() + (item->isChecked() ? QStringLiteral(" \u2713") : QString()));
    EXPECT_EQ(choices, QStringList({"None", "-", "run_00_temp.csv \u2713", "run_01_temp.csv", "run_02_temp.csv"}))
        << "every loaded file but its own";
    assistant->actions().first()->trigger();
    EXPECT_EQ(assistants, QList<std::optional<QUuid>>({std::nullopt}));

    strip.showSources(merged.id, mergedTab->sourcesControl());
    ASSERT_NE(strip.sourcesList(), nullptr);
    EXPECT_EQ(strip.sourcesPopoverTabID(), merged.id);
    strip.sourcesList()->close();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(strip.sourcesPopoverTabID(), std::nullopt);
}

TEST_F(TabStripTest, TheFileListListsNewFilesFirstAndStaysOpenWhileTicking)
{
    const model::DataFile a = dataFile(QStringLiteral("earlier.csv"));
    const model::DataFile b = dataFile(QStringLiteral("fresh.csv"));
    const model::DataFile c = dataFile(QStringLiteral("newer.csv"));
    show({a, b, c}, {a.id}, {b.id, c.id});
    strip.showFileList();
    ASSERT_NE(strip.fileList(), nullptr);
    QCoreApplication::processEvents();
    QStringList texts;
    for (const QPushButton *button : strip.fileList()->findChildren<QPushButton *>())
        texts.append(button->text());
    EXPECT_TRUE(texts.contains(QStringLiteral("Select All New (2)"))) << texts.join(u'|').toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("Select None")));
    const QList<QToolButton *> checks
        = strip.fileList()->findChildren<QToolButton *>(QStringLiteral("data-import-file-list-check"));
    ASSERT_EQ(checks.size(), 3);
    EXPECT_EQ(checks.at(0)->accessibleName(), QStringLiteral("Select fresh.csv")) << "new files first";
    EXPECT_EQ(checks.at(2)->accessibleName(), QStringLiteral("Deselect earlier.csv"));
    QPointer<QWidget> list = strip.fileList();
    show({a, b, c}, {a.id, b.id}, {b.id, c.id});
    EXPECT_EQ(strip.fileList(), list.data()) << "the list stays open and shows the new selection";
}

TEST(DataImportArrivalBar, AnnouncesArrivalsAndTheWayBack)
{
    namespace Text = ui::DataImportArrivalBarText;
    EXPECT_EQ(Text::arrivalTitle(1), QStringLiteral("1 new file"));
    EXPECT_EQ(Text::arrivalTitle(3), QStringLiteral("3 new files"));
    EXPECT_EQ(Text::selectLatestTitle(2), QStringLiteral("Select New Files (2)"));
    EXPECT_EQ(Text::selectAllNewTitle(5), QStringLiteral("Select All New (5)"));
    EXPECT_EQ(Text::completionTitle(1), QStringLiteral("1 variable added"));
    EXPECT_EQ(Text::completionTitle(4), QStringLiteral("4 variables added"));
    const state::DataImportReturnDestination compose {
        state::AppStateTab::compose, QStringLiteral("Compose & Export"), 3};
    EXPECT_EQ(Text::returnTitle(compose), QStringLiteral("Back to Compose & Export"));
    EXPECT_EQ(Text::returnShortcutHint(compose), QStringLiteral("Ctrl+3"));

    ui::DataImportArrivalBar bar;
    EXPECT_TRUE(bar.isHidden()) << "no bar takes no height";
    const auto buttonTitles = [&] {
        QStringList titles;
        for (const QPushButton *button : bar.findChildren<QPushButton *>())
            titles.append(button->text());
        return titles;
    };
    bar.setContent(ui::DataImportArrivalAnnouncement {2, 3, false});
    EXPECT_FALSE(bar.isHidden());
    EXPECT_EQ(buttonTitles(), QStringList({"Select New Files (2)", "Select All New (3)", "Dismiss"}));
    QSignalSpy dismissed(&bar, &ui::DataImportArrivalBar::dismissArrivalRequested);
    bar.findChildren<QPushButton *>().last()->click();
    EXPECT_EQ(dismissed.size(), 1);

    ui::DataImportArrivalBar same;
    same.setContent(ui::DataImportArrivalAnnouncement {2, 2, true});
    QStringList titles;
    for (const QPushButton *button : same.findChildren<QPushButton *>())
        titles.append(button->text());
    EXPECT_EQ(titles, QStringList({"Dismiss"})) << "the selection is the arrival and nothing else is new";

    ui::DataImportArrivalBar notice;
    notice.setContent(state::DataImportCompletionNotice {4, compose});
    std::optional<state::DataImportReturnDestination> returned;
    QObject::connect(&notice, &ui::DataImportArrivalBar::returnRequested,
        [&](const state::DataImportReturnDestination &destination) { returned = destination; });
    const QList<QPushButton *> buttons = notice.findChildren<QPushButton *>();
    ASSERT_EQ(buttons.size(), 1);
    EXPECT_EQ(buttons.first()->text(), QStringLiteral("Back to Compose & Export"));
    buttons.first()->click();
    EXPECT_EQ(returned, compose);
    notice.setContent(std::nullopt);
    EXPECT_TRUE(notice.isHidden());
}

TEST(DataImportParseBar, ShowsTheSettingsAndWhyControlsAreOff)
{
    QStringList written;
    qint64 skipped = -1;
    ui::DataImportParseBarActions actions;
    actions.setHasHeader = [&](const QString &value) { written.append(value); };
    actions.setSkipRows = [&](qint64 value) { skipped = value; };
    ui::DataImportParseBar bar(actions);

    EXPECT_EQ(ui::DataImportParseBar::headerOption(QStringLiteral("Yes")), QStringLiteral("auto"));
    EXPECT_EQ(ui::DataImportParseBar::headerOption(QString()), QStringLiteral("auto"));
    EXPECT_EQ(ui::DataImportParseBar::headerOption(QStringLiteral("no")), QStringLiteral("no"));
    QStringList titles;
    for (const auto &[title, value] : ui::DataImportParseBar::delimiterChoices())
        titles.append(title + QLatin1Char('=') + value);
    EXPECT_EQ(titles, QStringList({"Auto=auto", "Comma=,", "Tab=\t", "Space= ", "Semicolon=;"}));

    ui::DataImportParseBarInputs inputs;
    inputs.parserDisabledReason = QStringLiteral("Parsing options apply to one previewed file at a time.");
    inputs.mergeDisabledReason = QStringLiteral("Select at least 2 files to merge");
    inputs.createTitle = QStringLiteral("Create Variables");
    inputs.createDisabledReason = QStringLiteral("Select one or more loaded files to create variables.");
    inputs.isPreviewDirty = true;
    bar.setInputs(inputs);
    EXPECT_FALSE(bar.delimiterPicker()->isEnabled());
    EXPECT_FALSE(bar.skipRowsField()->isEnabled());
    EXPECT_FALSE(bar.headerSelector()->isEnabled());
    EXPECT_FALSE(bar.updatePreviewButton()->isEnabled());
    EXPECT_FALSE(bar.isUpdatePreviewPending()) << "no pending look while the controls are off";
    EXPECT_EQ(bar.parserHelp(), inputs.parserDisabledReason);
    EXPECT_EQ(bar.mergeHelp(), inputs.mergeDisabledReason);
    EXPECT_FALSE(bar.mergeControl()->isEnabled());
    EXPECT_FALSE(bar.addColumnButton()->isEnabled());
    EXPECT_FALSE(bar.createButton()->isEnabled());
    EXPECT_EQ(bar.createHelpDetail(), inputs.createDisabledReason);
    EXPECT_EQ(bar.mergeControl()->objectName(), QStringLiteral("data-import-merge"));
    EXPECT_NE(qobject_cast<QPushButton *>(bar.mergeControl()), nullptr) << "basic mode: a plain button";

    inputs.parserDisabledReason.reset();
    inputs.mergeDisabledReason.reset();
    inputs.isAdvancedMode = true;
    inputs.skipRows = 3;
    inputs.hasHeader = QStringLiteral("Yes");
    bar.setInputs(inputs);
    EXPECT_TRUE(bar.isUpdatePreviewPending());
    EXPECT_EQ(bar.updatePreviewButton()->objectName(), QStringLiteral("data-import-update-preview"));
    EXPECT_EQ(bar.parserHelp(), std::nullopt);
    EXPECT_NE(qobject_cast<QToolButton *>(bar.mergeControl()), nullptr) << "advanced mode: a menu";
    EXPECT_EQ(bar.skipRowsField()->text(), QStringLiteral("3"));

    inputs.skipRows = 0;
    bar.setInputs(inputs);
    Q_EMIT bar.skipRowsStepper()->stepRequested(-1);
    EXPECT_EQ(skipped, -1) << "the stepper stops at 0";
    Q_EMIT bar.skipRowsStepper()->stepRequested(1);
    EXPECT_EQ(skipped, 1);
    bar.skipRowsField()->setText(QStringLiteral("7"));
    Q_EMIT bar.skipRowsField()->editingFinished();
    EXPECT_EQ(skipped, 7);
}

TEST(DataImportClipboardMonitor, FollowsTheClipboardsText)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->setText(QStringLiteral(" \n\t \n"));
    ui::DataImportClipboardMonitor monitor;
    QSignalSpy changes(&monitor, &ui::DataImportClipboardMonitor::hasTextChanged);
    EXPECT_EQ(monitor.changeCount(), -1);
    monitor.start();
    monitor.start();
    EXPECT_TRUE(monitor.isPolling());
    EXPECT_FALSE(monitor.hasText()) << "blanks and line breaks only";
    clipboard->setText(QStringLiteral("x"));
    monitor.refresh();
    EXPECT_TRUE(monitor.hasText());
    clipboard->setText(QStringLiteral("x"));
    const qint64 seen = monitor.changeCount();
    monitor.refresh();
    EXPECT_GT(monitor.changeCount(), seen) << "the same text copied again is read again";
    EXPECT_EQ(changes.size(), 1) << "but tells nobody";
    clipboard->clear();
    monitor.refresh();
    EXPECT_FALSE(monitor.hasText());
    EXPECT_EQ(changes.size(), 2);
    monitor.stop();
    EXPECT_FALSE(monitor.isPolling());
}

TEST(DataImportAddDataMenu, PasteFollowsTheClipboard)
{
    QGuiApplication::clipboard()->clear();
    ui::DataImportClipboardMonitor monitor;
    monitor.start();
    ui::DataImportAddDataMenu menu(monitor, {[] {}, [] {}, {}});
    EXPECT_EQ(menu.objectName(), QStringLiteral("data-import-add-data"));
    const auto items = [&] {
        QStringList titles;
        for (const QAction *item : menu.itemsMenu()->actions())
            titles.append(item->isSeparator()
                    ? QStringLiteral("-")
                    : item->text() + (item->isEnabled() ? QString() : QStringLiteral(" (off)")));
        return titles;
    };
    EXPECT_EQ(items(),
        QStringList({"From this Mac\u2026 (Ctrl+Shift+O)", "Paste Table (off)",
            "Clipboard is empty. Copy table data to enable paste import. (off)", "From a Server\u2026 (off)", "-",
            "Or drop files anywhere in the window. (off)"}));
    QGuiApplication::clipboard()->setText(QStringLiteral("a,b\n1,2"));
    monitor.refresh();
    EXPECT_EQ(items().at(1), QStringLiteral("Paste Table"));
    EXPECT_EQ(items().size(), 5);
    QGuiApplication::clipboard()->clear();
}

TEST(DataImportTabTitleSlot, FitsTheNameToItsWidth)
{
    EXPECT_EQ(ui::DataImportTabTitleSlot::measureTitle(QString()), 0.0);
    const double width = ui::DataImportTabTitleSlot::measureTitle(QStringLiteral("run_01"));
    EXPECT_EQ(width, std::ceil(width));
    ui::DataImportTabTitleSlot slot({QStringLiteral("run_01_temp.csv"), QStringLiteral("run_"), QStringLiteral("01"),
        QStringLiteral("_temp.\u2026")});
    slot.resize(0, 16);
    EXPECT_EQ(slot.fittedName().distinguishing, QStringLiteral("01"));
    EXPECT_TRUE(slot.fittedName().leadingContext.isEmpty()) << "with no room, only the distinguishing part";
    slot.resize(400, 16);
    EXPECT_EQ(slot.fittedName().trailingContext, QStringLiteral("_temp.\u2026"));
}

TEST(DataFileOpenPanel, StartsWhereTheLastImportWasElseAtHome)
{
    QTemporaryDir folder;
    QSettings defaults(folder.filePath(QStringLiteral("defaults.ini")), QSettings::IniFormat);
    ui::DataFileOpenPanel panel(&defaults);
    EXPECT_EQ(panel.startFolder(), QDir::homePath());
    panel.remember({QUrl::fromLocalFile(folder.filePath(QStringLiteral("Sensor Log.csv")))});
    EXPECT_EQ(defaults.value(QStringLiteral("Korvane.dataImportLastFolder.v1")).toString(), folder.path());
    EXPECT_EQ(panel.startFolder(), folder.path());
    defaults.setValue(QStringLiteral("Korvane.dataImportLastFolder.v1"), folder.filePath(QStringLiteral("gone")));
    EXPECT_EQ(panel.startFolder(), QDir::homePath()) << "a folder that no longer exists";
    EXPECT_EQ(ui::DataFileOpenPanel(nullptr).startFolder(), QDir::homePath());
}

} // namespace
} // namespace korvane::test
