// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/imports/ImportTestSupport.h"

namespace korvane::test {
namespace {

using state::AppState;

::testing::AssertionResult sameValues(const QList<double> &actual, const QList<double> &expected)
{
    if (actual.size() != expected.size())
        return ::testing::AssertionFailure() << actual.size() << " values instead of " << expected.size();
    for (qsizetype index = 0; index < actual.size(); ++index) {
        if (!near(actual.at(index), expected.at(index), 0))
            return ::testing::AssertionFailure()
                << "value " << index << ": " << near(actual.at(index), expected.at(index), 0).message();
    }
    return ::testing::AssertionSuccess();
}

class FileMergeTest : public AppStateTest
{
protected:
    const model::DataFile a = dataFile(QStringLiteral("A"),
        {numericColumn(QStringLiteral("x"), {1, 2, 3}), numericColumn(QStringLiteral("y"), {10, 20, 30})});
    const model::DataFile b = dataFile(QStringLiteral("B"),
        {numericColumn(QStringLiteral("y"), {40, 50}), numericColumn(QStringLiteral("z"), {4, 5})});
};

TEST_F(FileMergeTest, MatchesColumnsByNameAndAppendsTheRows)
{
    const model::DataFile merged = *AppState::mergeDataFiles({a, b}, QStringLiteral("AB"));
    EXPECT_EQ(merged.headers, QStringList({"x", "y", "z"}));
    ASSERT_EQ(merged.columns.size(), 3);
    EXPECT_TRUE(sameValues(merged.columns.at(0).values(), {1, 2, 3, nan, nan}));
    EXPECT_TRUE(sameValues(merged.columns.at(1).values(), {10, 20, 30, 40, 50}));
    EXPECT_TRUE(sameValues(merged.columns.at(2).values(), {nan, nan, nan, 4, 5}));
    EXPECT_EQ(merged.columns.at(2).index, 2);
    EXPECT_EQ(merged.columns.at(1).stats().validCount, 5);
    EXPECT_EQ(merged.name, "AB");
    EXPECT_EQ(merged.url, a.url);
    EXPECT_EQ(merged.combinedInputFileIDs, QList<QUuid>({a.id, b.id}));
    EXPECT_NE(merged.id, a.id);
    EXPECT_TRUE(merged.mergedColumns.isEmpty());
    EXPECT_EQ(merged.columns.at(1).importMergeOrigin,
        (model::ImportedMergeOrigin {QStringLiteral("y"), {"A", "B"}, {a.id, b.id}}));
    EXPECT_EQ(merged.columns.at(0).importMergeOrigin, std::nullopt) << "one file only";

    EXPECT_EQ(AppState::mergeDataFiles({a}, QStringLiteral("ignored"))->name, "A");
    EXPECT_EQ(AppState::mergeDataFiles({}, QStringLiteral("none")), std::nullopt);
}

TEST_F(FileMergeTest, ColumnsDifferingInCaseStayApartButShareTheirOrigin)
{
    const model::DataFile upper = dataFile(QStringLiteral("U"), {numericColumn(QStringLiteral("Temp"), {1})});
    const model::DataFile lower = dataFile(QStringLiteral("L"), {numericColumn(QStringLiteral(" temp"), {2})});
    const model::DataFile twin = dataFile(QStringLiteral("U"), {numericColumn(QStringLiteral("Temp"), {3})});
    const model::DataFile merged = *AppState::mergeDataFiles({upper, lower}, QStringLiteral("M"));
    EXPECT_EQ(merged.headers, QStringList({"Temp", " temp"}));
    EXPECT_EQ(merged.columns.at(1).importMergeOrigin,
        (model::ImportedMergeOrigin {QStringLiteral(" temp"), {"U", "L"}, {upper.id, lower.id}}));
    EXPECT_EQ(
        AppState::mergeDataFiles({upper, twin}, QStringLiteral("M"))->columns.first().importMergeOrigin, std::nullopt)
        << "two files of one name give one name only";

    // A merge of a merge takes over the origin of its merged column: the files underneath.
    const model::DataFile third = dataFile(QStringLiteral("T"), {numericColumn(QStringLiteral("TEMP"), {4})});
    const model::DataFile outer = *AppState::mergeDataFiles({merged, third}, QStringLiteral("O"));
    EXPECT_EQ(outer.columns.first().importMergeOrigin->sourceFileNames, QStringList({"U", "L", "T"}));
}

TEST_F(FileMergeTest, TextInAnyInputMakesATextColumn)
{
    const model::DataFile numbers
        = dataFile(QStringLiteral("N"), {numericColumn(QStringLiteral("v"), {1.5, 1e20, nan, 0.1})});
    const model::DataFile words = dataFile(QStringLiteral("W"), {textColumn(QStringLiteral("v"), {"low", ""})});
    const model::DataFile other = dataFile(QStringLiteral("O"), {numericColumn(QStringLiteral("w"), {7})});
    const model::DataFile none = dataFile(QStringLiteral("E"));
    const model::DataFile merged = *AppState::mergeDataFiles({numbers, none, words, other}, QStringLiteral("M"));
    const model::DataColumn &text = merged.columns.first();
    ASSERT_TRUE(text.stringValues);
    EXPECT_EQ(*text.stringValues, QStringList({"1.5", "1e+20", "", "0.1", "low", "", ""}))
        << "numbers as %.15g, NaN empty; a file without columns adds no rows";
    EXPECT_EQ(text.stats().validCount, 0);
    EXPECT_EQ(text.values().size(), 7);
    EXPECT_FALSE(merged.columns.at(1).stringValues);
}

TEST_F(FileMergeTest, TheImportWindowsMergeAddsTheFileAndMakesItCurrent)
{
    appState.loadedFiles.set({a, b});
    EXPECT_EQ(appState.mergeFiles({a}), std::nullopt);
    EXPECT_EQ(appState.loadedFiles().size(), 2);

    const model::DataFile merged = *appState.mergeFiles({a, b});
    EXPECT_EQ(merged.name, "Merged_A");
    EXPECT_EQ(appState.loadedFiles().last().id, merged.id);
    EXPECT_EQ(appState.currentFile()->id, merged.id);
    EXPECT_EQ(appState.dataVersion(), 1);
    ASSERT_EQ(appState.pythonExecutionTraceEntries().size(), 1);
    EXPECT_EQ(appState.pythonExecutionTraceEntries().first().title, "Merge 2 files into Merged_A");
    EXPECT_TRUE(appState.hasUnsavedProjectChanges());
}

TEST_F(FileMergeTest, TheAssistantsMergeTakesLoadedFilesInLoadedOrder)
{
    const model::DataFile c = dataFile(QStringLiteral("C"));
    appState.loadedFiles.set({a, b});
    appState.mergeFilesByIds({b.id.toString(), c.id.toString()}, QStringLiteral("none"));
    appState.mergeFilesByIds(
        {b.id.toString(), QStringLiteral("not an id"), a.id.toString(), a.id.toString()}, QStringLiteral("both"));
    ASSERT_EQ(names(appState.loadedFiles()), QStringList({"A", "B", "both"}));
    EXPECT_EQ(appState.loadedFiles().last().combinedInputFileIDs, QList<QUuid>({a.id, b.id}));
    EXPECT_EQ(appState.currentFile()->name, "both");
    EXPECT_EQ(appState.dataVersion(), 1);
}

TEST_F(FileMergeTest, UndoingAMergeHandsTheCurrentFileBackToATopLevelInput)
{
    const model::DataFile c = dataFile(QStringLiteral("C"));
    const model::DataFile merged = dataFile(QStringLiteral("M"), {}, {a.id, b.id});
    const model::DataFile overA = dataFile(QStringLiteral("OA"), {}, {a.id});
    const model::DataFile overB = dataFile(QStringLiteral("OB"), {}, {b.id});
    const struct
    {
        const char *what;
        QList<model::DataFile> loaded;
        std::optional<model::DataFile> current;
        const char *expected;
    } cases[] = {
        {"the first input", {a, b, merged}, merged, "A"},
        {"the next input at the top", {a, b, overA, merged}, merged, "B"},
        {"the first loaded file", {overA, a, b, overB, merged}, merged, "OA"},
        {"no current file", {a, b, merged}, std::nullopt, "A"},
        {"another current file", {a, b, c, merged}, c, "C"},
    };
    for (const auto &test : cases) {
        appState.loadedFiles.set(test.loaded);
        appState.currentFile.set(test.current);
        appState.undoCombinedFile(merged);
        EXPECT_FALSE(appState.loadedFile(merged.id)) << test.what;
        EXPECT_EQ(appState.loadedFiles().size(), test.loaded.size() - 1) << test.what;
        EXPECT_EQ(appState.currentFile()->name, test.expected) << test.what;
    }
    EXPECT_EQ(appState.dataVersion(), 5);
    EXPECT_EQ(appState.errorMessage(), std::nullopt);
}

TEST_F(FileMergeTest, UndoIsRefusedWhileInputsAreMissingAndKeepsVariablesMadeFromTheFile)
{
    const model::DataFile merged = dataFile(QStringLiteral("M"), {}, {a.id, b.id, b.id});
    const struct
    {
        QList<model::DataFile> loaded;
        const char *message;
    } refusals[] = {
        {{a, merged}, "Cannot undo merged file because 2 source files are missing."},
        {{b, merged}, "Cannot undo merged file because 1 source file is missing."},
    };
    for (const auto &test : refusals) {
        appState.loadedFiles.set(test.loaded);
        appState.currentFile.set(merged);
        appState.undoCombinedFile(merged);
        EXPECT_EQ(appState.errorMessage(), QString::fromUtf8(test.message));
        EXPECT_EQ(appState.loadedFiles(), test.loaded);
        EXPECT_EQ(appState.currentFile()->id, merged.id);
    }
    EXPECT_EQ(appState.dataVersion(), 0);

    const model::DataFile plain = dataFile(QStringLiteral("plain"));
    appState.loadedFiles.set({a, b, merged, plain});
    appState.undoCombinedFile(plain);
    EXPECT_EQ(appState.loadedFiles().size(), 4) << "a file made from nothing is no merge";

    model::CategoricalVariable fromMerge;
    fromMerge.parentFileId = merged.id;
    appState.categoricalVariables.set({fromMerge});
    appState.undoCombinedFile(merged);
    EXPECT_EQ(names(appState.loadedFiles()), QStringList({"A", "B", "plain"}));
    EXPECT_EQ(appState.errorMessage(), "Merged file removed. Variables already created from it were kept.");
    EXPECT_EQ(appState.categoricalVariables().size(), 1);
    EXPECT_EQ(appState.dataVersion(), 1);
}

} // namespace
} // namespace korvane::test
