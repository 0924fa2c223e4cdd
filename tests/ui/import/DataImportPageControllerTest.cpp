// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/import/DataImportPageController.h"

#include "model/coding/Json.h"
#include "state/imports/DataImportFileTreeBuilder.h"
#include "state/imports/ImportTestSupport.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtTest/QSignalSpy>

namespace korvane::test {
namespace {

using state::AppStateTab;
using state::DataImportSelectionModifiers;
using ui::DataImportArrivalAnnouncement;
using ui::DataImportPageController;
using ui::DataImportSheetBody;

class DataImportPageControllerTest : public AppStateTest
{
protected:
    DataImportPageControllerTest()
        : page(appState, {})
        , announcements(&page, &DataImportPageController::announcementPosted)
    {
        page.pageShown();
    }

    model::DataFile loaded(const QString &name) const
    {
        for (const model::DataFile &file : appState.loadedFiles()) {
            if (file.name == name)
                return file;
        }
        ADD_FAILURE() << "no file " << name.toStdString();
        return {};
    }
    QSet<QUuid> selection() const { return appState.importSheet().selectedFileIDs; }
    QStringList announced() const
    {
        QStringList messages;
        for (const QList<QVariant> &signal : announcements)
            messages.append(signal.first().toString());
        return messages;
    }
    qsizetype traceSections(const QString &key) const
    {
        const auto &entries = appState.pythonExecutionTraceEntries();
        return std::count_if(entries.cbegin(), entries.cend(),
            [&](const state::PythonExecutionTraceEntry &entry) { return entry.replacementKey == key; });
    }

    DataImportPageController page;
    QSignalSpy announcements;
};

TEST_F(DataImportPageControllerTest, TheMainRoadFromTwoFilesToTheirVariables)
{
    // Two files into an empty workspace: both selected, and not new.
    ASSERT_TRUE(finishes(
        appState.importDataFiles({importFixture(QStringLiteral("a.csv")), importFixture(QStringLiteral("b.csv"))})));
    EXPECT_EQ(announced(), QStringList({QStringLiteral("2 files added and selected.")}));
    const model::DataFile a = loaded(QStringLiteral("a"));
    const model::DataFile b = loaded(QStringLiteral("b"));
    EXPECT_EQ(selection(), QSet<QUuid>({a.id, b.id}));
    EXPECT_EQ(page.sheetBody(), DataImportSheetBody::multiSelectionSummary);
    EXPECT_EQ(DataImportPageController::createTitle(page.targets(), page.plannedVariableCount()),
        QStringLiteral("Create Variables from 2 Files"));
    EXPECT_EQ(page.parserDisabledReason(), QStringLiteral("Parsing options apply to one previewed file at a time."));
    EXPECT_EQ(page.mergeDisabledReason(), std::nullopt);

    // One selected: previewed, current, its settings in the controls, clean.
    page.click(a.id, {});
    EXPECT_EQ(selection(), QSet<QUuid>({a.id}));
    EXPECT_EQ(appState.currentFile()->id, a.id);
    EXPECT_EQ(page.sheetBody(), DataImportSheetBody::preview);
    EXPECT_EQ(page.parserDisabledReason(), std::nullopt);
    EXPECT_EQ(page.parserControls(), state::DataImportParserSnapshot());
    EXPECT_FALSE(page.isPreviewDirty());

    // A changed delimiter makes it dirty; merging is refused until Update Preview.
    page.setDelimiter(QStringLiteral(","));
    EXPECT_TRUE(page.isPreviewDirty());
    page.selectAllFiles(page.tabs().orderedTabIDs());
    EXPECT_EQ(page.mergeDisabledReason(), QStringLiteral("Use Update Preview for a before merging files."));
    page.mergeSelectedFiles();
    EXPECT_EQ(appState.errorMessage(), QStringLiteral("Use Update Preview for a before merging files."));
    EXPECT_EQ(appState.loadedFiles().size(), 2);

    // Update Preview parses it again in place: same id, one trace section, clean again.
    page.click(a.id, {});
    EXPECT_EQ(page.parserControls().delimiter, QStringLiteral(",")) << "the edited settings come back";
    EXPECT_TRUE(page.isPreviewDirty());
    const qsizetype place = appState.loadedFiles().indexOf(a);
    ASSERT_TRUE(finishes(page.reloadCurrentFile()));
    EXPECT_EQ(appState.loadedFiles().indexOf(a), place);
    EXPECT_EQ(traceSections(QStringLiteral("preview:") + model::uuidText(a.id)), 1);
    EXPECT_FALSE(page.isPreviewDirty());
    ASSERT_TRUE(finishes(page.reloadCurrentFile()));
    EXPECT_EQ(traceSections(QStringLiteral("preview:") + model::uuidText(a.id)), 1);

    // Merging: the merged file alone is selected, current and clean.
    page.selectAllFiles(page.tabs().orderedTabIDs());
    EXPECT_EQ(page.mergeDisabledReason(), std::nullopt);
    page.mergeSelectedFiles();
    ASSERT_EQ(appState.loadedFiles().size(), 3);
    const model::DataFile merged = appState.loadedFiles().last();
    // Named after the first of them in loaded order (the files were added as their parses ended).
    const QString mergedName = QStringLiteral("Merged_") + appState.loadedFiles().first().name;
    EXPECT_EQ(merged.name, mergedName);
    EXPECT_EQ(selection(), QSet<QUuid>({merged.id}));
    EXPECT_EQ(appState.currentFile()->id, merged.id);
    EXPECT_FALSE(page.isPreviewDirty());
    EXPECT_EQ(page.parserDisabledReason(),
        QStringLiteral("Merged files use the currently parsed previews from their source files."));
    EXPECT_EQ(page.tabs().orderedTabIDs(), QList<QUuid>({merged.id})) << "its inputs stand beneath it";

    // Create Variables: the count title, then every column has one.
    const qint64 planned = page.plannedVariableCount();
    ASSERT_GT(planned, 0);
    EXPECT_EQ(DataImportPageController::createTitle(page.targets(), planned),
        QStringLiteral("Create ") + QString::number(planned) + QStringLiteral(" Variables"));
    page.quickImportAllColumns();
    EXPECT_EQ(appState.variables().size() + appState.categoricalVariables().size(), planned);
    EXPECT_EQ(DataImportPageController::createTitle(page.targets(), page.plannedVariableCount()),
        QStringLiteral("Create 0 Variables"));
    EXPECT_EQ(DataImportPageController::createDisabledReason(page.targets(), page.plannedVariableCount()),
        QStringLiteral("Every column of ") + mergedName + QStringLiteral(" already has a variable."));
    EXPECT_FALSE(page.createEnabled());

    // A later file arrives as new.
    ASSERT_TRUE(finishes(appState.importDataFiles({importFixture(QStringLiteral("labels.csv"))})));
    EXPECT_EQ(announced().last(), QStringLiteral("1 new file added and selected."));
    const model::DataFile labels = loaded(QStringLiteral("labels"));
    EXPECT_EQ(selection(), QSet<QUuid>({labels.id}));
    EXPECT_EQ(page.arrivalBarContent(), ui::DataImportArrivalBarContent(DataImportArrivalAnnouncement {1, 1, true}));
    EXPECT_EQ(page.tabs().newTabs.first().id, labels.id);
}

TEST_F(DataImportPageControllerTest, TheControlsFollowThePreviewedFileAndLeaveMergedFilesAlone)
{
    ASSERT_TRUE(finishes(
        appState.importDataFiles({importFixture(QStringLiteral("a.csv")), importFixture(QStringLiteral("b.csv"))})));
    const model::DataFile a = loaded(QStringLiteral("a"));
    const model::DataFile b = loaded(QStringLiteral("b"));
    page.click(a.id, {});
    page.setHasHeader(QStringLiteral("no"));
    page.setSkipRows(2);
    page.click(b.id, {});
    EXPECT_EQ(page.parserControls(), state::DataImportParserSnapshot()) << "a file seen for the first time";
    EXPECT_FALSE(page.isPreviewDirty());
    page.setDelimiter(QStringLiteral(";"));
    page.setDelimiter(QStringLiteral("auto"));
    EXPECT_FALSE(page.isPreviewDirty()) << "changed and changed back";
    page.click(a.id, {});
    EXPECT_EQ(page.parserControls().hasHeader, QStringLiteral("no"));
    EXPECT_EQ(page.parserControls().skipRows, 2);
    EXPECT_TRUE(page.isPreviewDirty());

    // A merged file is previewed, but the controls keep their values and store nothing for it.
    page.setHasHeader(QStringLiteral("auto"));
    page.setSkipRows(0);
    page.selectAllFiles(page.tabs().orderedTabIDs());
    page.mergeSelectedFiles();
    const model::DataFile merged = appState.loadedFiles().last();
    page.setDelimiter(QStringLiteral("\t"));
    EXPECT_EQ(page.parserPreviewState().editedSnapshots.value(merged.id), state::DataImportParserSnapshot());
    EXPECT_FALSE(page.isPreviewDirty());
    EXPECT_TRUE(page.canAddColumn()) << "a merged file still takes an added column";

    // Closing a file forgets its settings.
    page.closeFile(merged);
    EXPECT_FALSE(page.parserPreviewState().editedSnapshots.contains(merged.id));
}

TEST_F(DataImportPageControllerTest, APastedTableCannotBeParsedAgainAndStaysDirty)
{
    QGuiApplication::clipboard()->setText(QStringLiteral("p\tq\n1\t2\n3\t4\n"));
    page.pasteFromClipboard();
    ASSERT_EQ(appState.loadedFiles().size(), 1);
    const model::DataFile pasted = appState.loadedFiles().first();
    EXPECT_EQ(pasted.name, QStringLiteral("Clipboard"));
    EXPECT_EQ(selection(), QSet<QUuid>({pasted.id}));
    page.setDelimiter(QStringLiteral(","));
    ASSERT_TRUE(finishes(page.reloadCurrentFile()));
    ASSERT_TRUE(appState.errorMessage());
    EXPECT_TRUE(appState.errorMessage()->startsWith(QStringLiteral("Failed to reload file: ")));
    EXPECT_TRUE(page.isPreviewDirty()) << "the snapshots stay as they were";
    EXPECT_EQ(appState.loadedFiles().first().columns.size(), pasted.columns.size());

    QGuiApplication::clipboard()->clear();
    appState.errorMessage.set(std::nullopt);
    page.pasteFromClipboard();
    EXPECT_EQ(appState.errorMessage(), QStringLiteral("Clipboard is empty or does not contain text."));
}

TEST_F(DataImportPageControllerTest, TheArrivalBarAnnouncesNewFilesUntilTheyAreUsedOrDismissed)
{
    ASSERT_TRUE(finishes(appState.importDataFiles({importFixture(QStringLiteral("a.csv"))})));
    EXPECT_EQ(page.arrivalBarContent(), std::nullopt) << "the first files of an empty page are not new";
    // Files imported from an analysis page return there once their variables exist.
    ASSERT_TRUE(finishes(appState.importChosenFiles(
        {importFixture(QStringLiteral("b.csv")), importFixture(QStringLiteral("labels.csv"))}, AppStateTab::xyPlot)));
    EXPECT_EQ(appState.selectedTab(), AppStateTab::dataImport);
    EXPECT_EQ(announced().last(), QStringLiteral("2 new files added and selected."));
    EXPECT_EQ(page.arrivalBarContent(), ui::DataImportArrivalBarContent(DataImportArrivalAnnouncement {2, 2, true}));
    page.click(loaded(QStringLiteral("a")).id, {});
    EXPECT_EQ(page.arrivalBarContent(), ui::DataImportArrivalBarContent(DataImportArrivalAnnouncement {2, 2, false}));
    page.selectLatest();
    EXPECT_EQ(selection(), QSet<QUuid>({loaded(QStringLiteral("b")).id, loaded(QStringLiteral("labels")).id}));

    page.quickImportAllColumns();
    const auto notice = page.arrivalBarContent();
    ASSERT_TRUE(notice && std::holds_alternative<state::DataImportCompletionNotice>(*notice));
    const auto completion = std::get<state::DataImportCompletionNotice>(*notice);
    EXPECT_EQ(completion.variablesAdded, appState.variables().size() + appState.categoricalVariables().size());
    EXPECT_EQ(completion.destination.title, QStringLiteral("Analyze & Plot"));
    page.returnTo(completion.destination);
    EXPECT_EQ(appState.selectedTab(), AppStateTab::xyPlot);
    page.pageHidden();
    EXPECT_EQ(appState.importSheet().completionNotice, std::nullopt) << "leaving the page drops the notice";

    // Dismissing: the files are ordinary files again.
    ASSERT_TRUE(finishes(appState.importDataFiles({importFixture(QStringLiteral("other/a.csv"))})));
    EXPECT_TRUE(page.arrivalBarContent());
    page.dismissArrival();
    EXPECT_EQ(page.arrivalBarContent(), std::nullopt);
    EXPECT_TRUE(page.tabs().newTabs.isEmpty());
}

TEST_F(DataImportPageControllerTest, TheTextsOfTheParseBarAndTheTitleLine)
{
    EXPECT_EQ(page.importWorkspaceSubtitle(), QStringLiteral("0 files \u2022 0 variables"));
    EXPECT_EQ(page.parserDisabledReason(),
        QStringLiteral("Select one file to adjust delimiter, header, and row skipping options."));
    EXPECT_EQ(page.mergeDisabledReason(), QStringLiteral("Select at least 2 files to merge"));
    EXPECT_EQ(page.createHelp(), QStringLiteral("Select one or more loaded files to create variables."));
    page.mergeSelectedFiles();
    EXPECT_EQ(appState.errorMessage(), QStringLiteral("Select at least 2 root files to merge"));
    page.quickImportAllColumns();
    EXPECT_EQ(appState.errorMessage(), QStringLiteral("Select one or more loaded files to create variables."));

    const model::DataFile one = dataFile(QStringLiteral("one.csv"), {numericColumn(QStringLiteral("x"), {1})});
    const model::DataFile two = dataFile(QStringLiteral("two.csv"), {numericColumn(QStringLiteral("x"), {1})});
    const struct
    {
        QList<model::DataFile> targets;
        qint64 planned;
        const char *title;
        const char *reason;
    } cases[] = {
        {{}, 0, "Create Variables", "Select one or more loaded files to create variables."},
        {{one}, 1, "Create 1 Variable", nullptr},
        {{one}, 0, "Create 0 Variables", "Every column of one.csv already has a variable."},
        {{one}, 3, "Create 3 Variables", nullptr},
        {{one, two}, 2, "Create Variables from 2 Files", nullptr},
        {{one, two}, 0, "Create Variables from 2 Files", "Every column of the selected files already has a variable."},
    };
    for (const auto &test : cases) {
        EXPECT_EQ(DataImportPageController::createTitle(test.targets, test.planned), QString::fromUtf8(test.title));
        EXPECT_EQ(DataImportPageController::createDisabledReason(test.targets, test.planned),
            test.reason ? std::optional(QString::fromUtf8(test.reason)) : std::nullopt)
            << test.title;
    }

    appState.loadedFiles.set({one});
    page.click(one.id, {});
    appState.variables.set({variable("v")});
    appState.categoricalVariables.set({model::CategoricalVariable()});
    EXPECT_EQ(page.importWorkspaceSubtitle(), QStringLiteral("1 file \u2022 1 variable"))
        << "text variables do not count";
    EXPECT_EQ(page.createHelp(), QStringLiteral("Create variables from the selected file."));
    appState.loadedFiles.set({one, two});
    page.selectAllFiles(page.tabs().orderedTabIDs());
    EXPECT_EQ(page.createHelp(), QStringLiteral("Create variables from selected files."));
    EXPECT_TRUE(page.canAddColumnFromFile());
}

TEST_F(DataImportPageControllerTest, SelectingAllAndUndoingAMergeFollowTheCurrentFile)
{
    const model::DataFile a = dataFile(QStringLiteral("a"), {numericColumn(QStringLiteral("x"), {1})});
    const model::DataFile b = dataFile(QStringLiteral("b"), {numericColumn(QStringLiteral("x"), {2})});
    appState.loadedFiles.set({a, b});
    appState.currentFile.set(std::nullopt);
    page.selectAllFiles(page.tabs().orderedTabIDs());
    EXPECT_EQ(appState.currentFile()->id, a.id) << "the first root becomes current";
    page.mergeSelectedFiles();
    const model::DataFile merged = appState.loadedFiles().last();
    page.undoMerge(merged);
    EXPECT_EQ(appState.loadedFiles().size(), 2);
    ASSERT_TRUE(appState.currentFile());
    EXPECT_EQ(selection(), QSet<QUuid>({appState.currentFile()->id}));

    // The strip's toggles and selections.
    page.toggle(b.id);
    EXPECT_EQ(appState.importSheet().selectionAnchorID, b.id);
    page.selectNone();
    EXPECT_TRUE(selection().isEmpty());
    EXPECT_EQ(appState.importSheet().selectionAnchorID, std::nullopt);
    EXPECT_EQ(page.move(1, false), a.id);
    page.click(b.id, DataImportSelectionModifiers(state::DataImportSelectionModifier::shift));
    EXPECT_EQ(selection(), QSet<QUuid>({a.id, b.id}));
}

} // namespace
} // namespace korvane::test
