// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/imports/ImportTestSupport.h"

namespace korvane::test {
namespace {

using state::MergedFileColumnVariableError;
using state::MergedFileColumnVariableResult;
using ResultKind = state::MergedFileColumnVariableResult::Kind;

// Three runs with a Voltage column (one of them a text run) and a merged file over two of them.
class MergedFileColumnVariableTest : public AppStateTest
{
protected:
    void SetUp() override
    {
        appState.loadedFiles.set({run1, run2, notes, merged});
        appState.variables.set({variable("taken")});
    }

    struct Call
    {
        QString name;
        QString scope;
        std::optional<qint64> number;
        std::optional<QString> column;
        QStringList ids;
        std::optional<QString> contains;
    };

    MergedFileColumnVariableResult run(const Call &call)
    {
        return appState.createMergedVariableFromFileColumn(
            call.name, call.scope, call.number, call.column, call.ids, call.contains);
    }

    const model::DataFile run1 = dataFile(QStringLiteral("Run1.csv"),
        {numericColumn(QStringLiteral("Voltage "), {1, 2}), numericColumn(QStringLiteral("Current"), {0.1, 0.2})});
    const model::DataFile run2 = dataFile(QStringLiteral("Résumé run2.csv"),
        {numericColumn(QStringLiteral("voltage"), {3, nan}), numericColumn(QStringLiteral("Current"), {0.3, 0.4})});
    const model::DataFile notes
        = dataFile(QStringLiteral("notes.txt"), {textColumn(QStringLiteral("Voltage"), {"hi"})});
    const model::DataFile merged
        = dataFile(QStringLiteral("Merged.csv"), {numericColumn(QStringLiteral("Voltage"), {9})}, {run1.id, run2.id});
};

TEST_F(MergedFileColumnVariableTest, RefusesUnclearRequestsWithTheAssistantsTexts)
{
    const QString prefix = QStringLiteral("create_merged_variable_from_file_column: ");
    // Calls of the name "joined" in the scope "all_imported" for the column "Voltage", but for
    // what the case changes.
    const QString name = QStringLiteral("joined");
    const QString all = QStringLiteral("all_imported");
    const QString voltage = QStringLiteral("Voltage");
    const auto none = std::nullopt;
    const struct
    {
        const char *what;
        Call call;
        const char *message;
    } cases[] = {
        {"blank name, bad scope", {QStringLiteral(" \n"), QStringLiteral("all"), none, voltage, {}, none},
            "provide a descriptive variable name."},
        {"both selectors", {name, all, 1, voltage, {}, none},
            "provide only one column selector, not both column_number and column_name."},
        {"no selector", {name, all, none, QStringLiteral("  "), {}, none},
            "provide exactly one of column_number or column_name."},
        {"column zero", {name, all, 0, none, {}, none},
            "column_number 0 is invalid. Use a 1-based positive column number."},
        {"unknown scope", {name, QStringLiteral(" Every "), none, voltage, {}, none},
            "invalid file_scope ' Every '. Use all_imported, selected_files, or matching_names."},
        {"no readable ids", {name, QStringLiteral("selected_files"), none, voltage, {"nope"}, none},
            "selected_files scope requires non-empty file_ids."},
        {"no name filter", {name, QStringLiteral("matching_names"), none, voltage, {}, QStringLiteral(" ")},
            "matching_names scope requires non-empty file_name_contains."},
        {"nothing matches", {name, QStringLiteral("MATCHING_NAMES"), none, voltage, {}, QStringLiteral("zzz")},
            "no loaded files matched file_scope 'matching_names'."},
        {"a file lacks the column", {name, all, 2, none, {}, none},
            "file 'notes.txt' does not contain column_number 2."},
        {"a file lacks the named column", {name, all, none, QStringLiteral("Current"), {}, none},
            "file 'notes.txt' does not contain column_name 'Current'."},
        {"numbers and texts", {name, all, none, QStringLiteral(" voltage"), {}, none},
            "selected columns mix numeric and text data; create separate variables instead."},
    };
    for (const auto &test : cases) {
        try {
            run(test.call);
            ADD_FAILURE() << test.what;
        } catch (const MergedFileColumnVariableError &error) {
            EXPECT_EQ(error.errorDescription(), prefix + QString::fromUtf8(test.message)) << test.what;
        }
    }
    EXPECT_EQ(appState.variables().size(), 1);
    EXPECT_TRUE(appState.categoricalVariables().isEmpty());
    EXPECT_TRUE(appState.pythonExecutionTraceEntries().isEmpty());
}

TEST_F(MergedFileColumnVariableTest, JoinsTheColumnOfEachChosenFileInLoadedOrder)
{
    const Call byName {QStringLiteral(" taken "), QStringLiteral(" All_Imported\n"), std::nullopt,
        QStringLiteral(" current"), {}, std::nullopt};
    appState.loadedFiles.set({run1, run2, merged});
    const MergedFileColumnVariableResult numeric = run(byName);
    EXPECT_EQ(numeric, (MergedFileColumnVariableResult {ResultKind::numeric, "taken-v2", 4, 2, "current"}))
        << "the merged file is no imported file";
    const model::Variable &made = appState.variables().last();
    EXPECT_EQ(made.data(), QList<double>({0.1, 0.2, 0.3, 0.4}));
    EXPECT_EQ(made.source, "AI Assistant: merged current from 2 files");
    EXPECT_EQ(made.role, model::Variable::Role::imported);
    EXPECT_EQ(made.importMergeOrigin,
        (model::ImportedMergeOrigin {"current", {"Run1.csv", "Résumé run2.csv"}, {run1.id, run2.id}}));
    EXPECT_EQ(made.parentFileId, std::nullopt);
    EXPECT_EQ(made.originalIndices, std::nullopt);

    const Call byNumber {
        QStringLiteral("v"), QStringLiteral("matching_names"), 1, std::nullopt, {}, QStringLiteral("RESUME")};
    EXPECT_EQ(run(byNumber), (MergedFileColumnVariableResult {ResultKind::numeric, "v", 2, 1, "voltage"}))
        << "names match without case and accents; the label is the first file's column name";

    const Call chosen {QStringLiteral("w"), QStringLiteral("selected_files"), std::nullopt, QStringLiteral("voltage"),
        {run2.id.toString(), QUuid::createUuid().toString(), run1.id.toString(QUuid::WithoutBraces), "x"},
        std::nullopt};
    EXPECT_EQ(run(chosen).valueCount, 4);
    EXPECT_EQ(appState.variables().last().importMergeOrigin->sourceFileIds, QList<QUuid>({run1.id, run2.id}));
    EXPECT_EQ(appState.pythonExecutionTraceEntries().size(), 3);
}

TEST_F(MergedFileColumnVariableTest, TextColumnsMakeACategoricalVariable)
{
    appState.loadedFiles.set({notes, notes});
    const Call call {QStringLiteral("joined"), QStringLiteral("all_imported"), std::nullopt, QStringLiteral("Voltage"),
        {}, std::nullopt};
    EXPECT_EQ(run(call), (MergedFileColumnVariableResult {ResultKind::categorical, "joined", 2, 2, "Voltage"}));
    EXPECT_EQ(appState.categoricalVariables().first().values, QStringList({"hi", "hi"}));
    EXPECT_FALSE(appState.collapsedVariablesPanelSections().contains(model::VariablesPanelSectionID::textCategories));

    const model::DataFile hollow
        = dataFile(QStringLiteral("hollow.csv"), {numericColumn(QStringLiteral("Voltage"), {})});
    appState.loadedFiles.set({hollow, hollow});
    try {
        run(call);
        ADD_FAILURE() << "empty columns were merged";
    } catch (const MergedFileColumnVariableError &error) {
        EXPECT_EQ(error.errorDescription(),
            "create_merged_variable_from_file_column: selected columns contain no values to merge.");
    }
}

} // namespace
} // namespace korvane::test
