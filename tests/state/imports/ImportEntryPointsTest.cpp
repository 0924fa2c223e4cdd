// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/undo/UndoManager.h"

#include "state/imports/ImportTestSupport.h"

namespace korvane::test {
namespace {

using state::AppStateTab;
using TraceKind = state::PythonExecutionTraceKind;

class ImportEntryPointsTest : public AppStateTest
{
protected:
    const QUrl a = importFixture(QStringLiteral("a.csv"));
    const QUrl b = importFixture(QStringLiteral("b.csv"));
};

TEST_F(ImportEntryPointsTest, ChosenFilesOpenTheImportPageAndOfferTheWayBack)
{
    appState.selectedTab.set(AppStateTab::analysisWorkspace);
    const QFuture<void> outcome = appState.importChosenFiles({a}, appState.selectedTab());
    EXPECT_EQ(appState.selectedTab(), AppStateTab::dataImport) << "before any file is read";
    ASSERT_TRUE(finishes(outcome));
    EXPECT_EQ(appState.importSheet().returnTab, AppStateTab::analysisWorkspace);
    EXPECT_EQ(names(appState.loadedFiles()), QStringList({"a"}));

    FieldRecorder recorder(appState);
    ASSERT_TRUE(finishes(appState.importChosenFiles({b}, AppStateTab::dataImport)));
    EXPECT_EQ(recorder.count(state::AppStateField::selectedTab), 0);
    EXPECT_EQ(appState.importSheet().returnTab, std::nullopt);
}

TEST_F(ImportEntryPointsTest, OneFileTakesTheSingleFilePathAndKeepsItsFailureToItself)
{
    const QFuture<void> outcome = appState.importDataFiles({importFixture(QStringLiteral("empty.csv"))});
    ASSERT_TRUE(finishes(outcome));
    EXPECT_FALSE(failed(outcome));
    EXPECT_EQ(appState.errorMessage(), "Failed to import file: No valid data found in file");

    ASSERT_TRUE(finishes(appState.importDataFiles({a, b})));
    EXPECT_EQ(appState.loadedFiles().size(), 2) << "two files, not merged";
    EXPECT_EQ(appState.errorMessage(), std::nullopt);
}

TEST_F(ImportEntryPointsTest, DroppedWorkspaceDocumentsOpenAloneAndNeverAmongOtherFiles)
{
    const QUrl workspace = QUrl::fromLocalFile(QStringLiteral("/projects/Study.VORN"));
    ASSERT_TRUE(finishes(appState.openDroppedFiles({a, workspace})));
    EXPECT_EQ(appState.errorMessage(), "Drop an Korvane workspace (.vorn) on its own to open it.");
    EXPECT_TRUE(appState.loadedFiles().isEmpty());
    EXPECT_FALSE(appState.hasAttemptedLastActiveProjectRestore);

    ASSERT_TRUE(finishes(appState.openDroppedFiles({workspace})));
    EXPECT_TRUE(appState.hasAttemptedLastActiveProjectRestore) << "opened as a workspace";
    EXPECT_TRUE(appState.loadedFiles().isEmpty());

    appState.selectedTab.set(AppStateTab::charts);
    ASSERT_TRUE(finishes(appState.openDroppedFiles({a, b})));
    EXPECT_EQ(appState.loadedFiles().size(), 2);
    EXPECT_EQ(appState.selectedTab(), AppStateTab::dataImport);
    EXPECT_EQ(appState.importSheet().returnTab, AppStateTab::charts);
}

// The road of one import: files through the entry point, a merge, variables from its columns,
// and the merge taken back, which keeps those variables.
TEST_F(ImportEntryPointsTest, ImportedFilesBecomeVariablesWithTheirTraceAndTheirMergeCanBeTakenBack)
{
    ASSERT_TRUE(finishes(appState.importDataFiles({a})));
    ASSERT_TRUE(finishes(appState.importDataFiles({b})));
    const QList<model::DataFile> inputs = appState.loadedFiles();
    const model::DataFile merged = *appState.mergeFiles(inputs);
    appState.importAllColumns({merged});

    QStringList variableNames;
    for (const model::Variable &variable : appState.variables())
        variableNames.append(variable.name);
    EXPECT_EQ(variableNames, QStringList({"Merged_a: x", "Merged_a: y", "Merged_a: z"}));
    EXPECT_EQ(appState.variables().at(1).data(), QList<double>({10, 20, 30, 4, 5}));
    QList<TraceKind> kinds;
    for (const state::PythonExecutionTraceEntry &entry : appState.pythonExecutionTraceEntries())
        kinds.append(entry.kind);
    EXPECT_EQ(kinds,
        QList({TraceKind::importFile, TraceKind::importFile, TraceKind::fileMerge, TraceKind::variableCreation,
            TraceKind::variableCreation, TraceKind::variableCreation}));

    appState.undoCombinedFile(merged);
    EXPECT_EQ(appState.loadedFiles(), inputs);
    EXPECT_EQ(appState.currentFile()->id, inputs.first().id);
    EXPECT_EQ(appState.errorMessage(), "Merged file removed. Variables already created from it were kept.");
    EXPECT_EQ(appState.variables().size(), 3);
    EXPECT_FALSE(appState.undoManager().canUndo()) << "merges and their undo stay out of the undo history";
}

} // namespace
} // namespace korvane::test
