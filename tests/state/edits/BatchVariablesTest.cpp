// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/core/AppStateTestSupport.h"
#include "state/imports/ImportTestSupport.h"

#include "common/ModelTestSupport.h"

using namespace korvane;
using namespace korvane::test;
using model::BatchFilterConfig;
using Role = model::Variable::Role;

namespace {

class BatchVariablesTest : public AppStateTest
{
protected:
    /// The numeric variable named @p name; fails the test when there is none.
    model::Variable made(const char *name) const
    {
        for (const model::Variable &variable : appState.variables()) {
            if (variable.name == QString::fromUtf8(name))
                return variable;
        }
        ADD_FAILURE() << "no variable " << name;
        return {};
    }
    QStringList madeNames() const
    {
        QStringList names;
        for (const model::Variable &variable : appState.variables())
            names.append(variable.name);
        for (const model::CategoricalVariable &variable : appState.categoricalVariables())
            names.append(variable.name);
        return names;
    }
    static BatchFilterConfig splitOn(const char *metric, const char *alpha)
    {
        BatchFilterConfig config;
        config.splitEnabled = true;
        config.splitRefCol = QString::fromUtf8(metric);
        config.splitAlphaCol = QString::fromUtf8(alpha);
        return config;
    }
};

QList<qint64> indices(std::initializer_list<qint64> rows)
{
    return QList<qint64>(rows);
}

} // namespace

TEST_F(BatchVariablesTest, NothingToDoLeavesTheAutosaveBatchAlone)
{
    const model::DataFile file = dataFile("s.csv", {numericColumn("X", {1})});
    appState.projectAutosavePendingAfterBatch = true;
    appState.createVariablesUnified({}, {QStringLiteral("X")}, {});
    appState.createVariablesUnified({file}, {}, {});
    EXPECT_TRUE(appState.projectAutosavePendingAfterBatch);
    EXPECT_TRUE(appState.variables().isEmpty());
    // A batch that runs closes its autosave batch again.
    appState.createVariablesUnified({file}, {QStringLiteral("X")}, {});
    EXPECT_FALSE(appState.projectAutosavePendingAfterBatch);
    EXPECT_EQ(appState.projectAutosaveBatchDepth, 0);
}

TEST_F(BatchVariablesTest, OneFileGivesTheRequestedNameTheRowsTakenAndItsFile)
{
    const model::DataFile file = dataFile("s.csv", {numericColumn("Time", {1, 2, 3, 4})});
    appState.loadedFiles.set({file});
    BatchFilterConfig filters;
    filters.minVal = 2;
    filters.maxVal = 3;
    appState.createVariablesUnified({file}, {QStringLiteral(" time")}, filters);

    const model::Variable time = made(" time");
    EXPECT_EQ(time.data(), (QList<double> {2, 3}));
    EXPECT_EQ(time.originalIndices, indices({1, 2}));
    EXPECT_EQ(time.parentColumnName, QStringLiteral(" time"));
    EXPECT_EQ(time.parentFileId, file.id);
    EXPECT_EQ(time.source, QStringLiteral("s.csv"));
    EXPECT_EQ(time.role, Role::imported);
    ASSERT_EQ(appState.pythonExecutionTraceEntries().size(), 1);
}

TEST_F(BatchVariablesTest, ASplitFileGivesWholeBeforeAndAfterVariables)
{
    const model::DataFile file = dataFile("s.csv",
        {numericColumn("X", {1, 2, 3, 4}), numericColumn("M", {1, 5, 5, 2}), numericColumn("A", {10, 20, 30, 40})});
    appState.createVariablesUnified({file}, {QStringLiteral("X")}, splitOn("M", "A"));

    EXPECT_EQ(madeNames(), (QStringList {"X", "X_before", "X_after"}));
    EXPECT_EQ(made("X").source, QStringLiteral("s.csv"));
    EXPECT_EQ(made("X_before").source, QStringLiteral("Split < Crit"));
    EXPECT_EQ(made("X_before").data(), QList<double> {1});
    EXPECT_EQ(made("X_before").originalIndices, indices({0}));
    EXPECT_EQ(made("X_after").source, QStringLiteral("Split >= Crit"));
    EXPECT_EQ(made("X_after").data(), (QList<double> {2, 3, 4}));
    EXPECT_EQ(made("X_after").originalIndices, indices({1, 2, 3}));
    ASSERT_TRUE(appState.lastSplitInfo());
    EXPECT_EQ(appState.lastSplitInfo()->maxMetric, 5);
    EXPECT_EQ(appState.lastSplitInfo()->criticalValue, 20);
    EXPECT_EQ(appState.lastSplitInfo()->sourceFileName, QStringLiteral("s.csv"));
    EXPECT_EQ(appState.lastSplitInfo()->metricColumnName, QStringLiteral("M"));
    EXPECT_EQ(appState.lastSplitInfo()->alphaColumnName, QStringLiteral("A"));
}

TEST_F(BatchVariablesTest, SeveralFilesAreMergedAndOnlyTheSplitOnesGiveBeforeAndAfter)
{
    const model::DataFile first = dataFile("one.csv", {numericColumn("X", {1, 2}), numericColumn("A", {1, 2})});
    const model::DataFile second = dataFile(
        "two.csv", {numericColumn("x ", {3, 4, 5}), numericColumn("M", {0, 9, 1}), numericColumn("A", {7, 8, 9})});
    appState.createVariablesUnified({first, second}, {QStringLiteral("X")}, splitOn("M", "A"));

    EXPECT_EQ(madeNames(), (QStringList {"X (Merged)", "X (Before)", "X (After)"}));
    const model::Variable merged = made("X (Merged)");
    EXPECT_EQ(merged.data(), (QList<double> {1, 2, 3, 4, 5}));
    EXPECT_EQ(merged.source, QStringLiteral("Batch (2 files)"));
    EXPECT_EQ(merged.role, Role::imported);
    EXPECT_FALSE(merged.parentFileId);
    EXPECT_FALSE(merged.parentColumnName);
    EXPECT_FALSE(merged.originalIndices);
    EXPECT_EQ(made("X (Before)").data(), QList<double> {3});
    EXPECT_EQ(made("X (Before)").source, QStringLiteral("Batch Split (Before)"));
    EXPECT_EQ(made("X (After)").data(), (QList<double> {4, 5}));
    EXPECT_EQ(made("X (After)").source, QStringLiteral("Batch Split (After)"));
}

TEST_F(BatchVariablesTest, TextColumnsGiveTextVariablesOverTheNumberedRows)
{
    model::DataColumn label = textColumn("Label", {"a", "b"});
    label.setValues({test::nan, test::nan, test::nan});
    const model::DataFile file = dataFile("s.csv", {numericColumn("X", {1, 2, 3, 4}), label});
    appState.createVariablesUnified({file}, {QStringLiteral("X"), QStringLiteral("label")}, {});

    ASSERT_EQ(appState.categoricalVariables().size(), 1);
    const model::CategoricalVariable text = appState.categoricalVariables()[0];
    EXPECT_EQ(text.name, QStringLiteral("label"));
    // Past its texts but within its numbers: an empty text; past its numbers: not taken.
    EXPECT_EQ(text.values, (QStringList {"a", "b", ""}));
    EXPECT_EQ(text.originalIndices, indices({0, 1, 2}));
    EXPECT_EQ(text.source, QStringLiteral("s.csv"));
    EXPECT_EQ(appState.pythonExecutionTraceEntries().size(), 2);
    EXPECT_FALSE(appState.collapsedVariablesPanelSections().contains(model::VariablesPanelSectionID::textCategories));
}

TEST_F(BatchVariablesTest, WhatMakesNoVariable)
{
    const model::DataFile file = dataFile("s.csv", {numericColumn("X", {-1, -2}), numericColumn("Y", {1, 2})});
    BatchFilterConfig positive;
    positive.positiveOnly = true;
    appState.createVariablesUnified({file}, {QStringLiteral("X"), QStringLiteral("Y")}, positive);
    appState.createVariablesUnified({file}, {QStringLiteral("Missing"), QStringLiteral("Y")}, {});
    EXPECT_TRUE(madeNames().isEmpty());
    EXPECT_TRUE(appState.pythonExecutionTraceEntries().isEmpty());
}

TEST_F(BatchVariablesTest, TheFileNameFlagAndARepeatedNameChangeNoVariable)
{
    const model::DataFile file = dataFile("s.csv", {numericColumn("X", {1, 2})});
    BatchFilterConfig withFileName;
    withFileName.appendFilename = true;
    appState.createVariablesUnified({file}, {QStringLiteral("X"), QStringLiteral("X")}, withFileName);
    appState.createVariablesUnified({file}, {QStringLiteral("X")}, {});
    EXPECT_EQ(madeNames(), (QStringList {"X", "X-v2"}));
    EXPECT_EQ(made("X").data(), made("X-v2").data());
    EXPECT_EQ(made("X").originalIndices, made("X-v2").originalIndices);
}

TEST_F(BatchVariablesTest, WithinEachGroupTheVariablesFollowTheColumnList)
{
    const model::DataFile file = dataFile("s.csv",
        {numericColumn("b", {1, 2, 3}), textColumn("t", {"x", "y", "z"}), numericColumn("a", {4, 5, 6}),
            numericColumn("M", {1, 9, 2}), numericColumn("A", {10, 20, 30})});
    appState.createVariablesUnified(
        {file}, {QStringLiteral("b"), QStringLiteral("t"), QStringLiteral("a")}, splitOn("M", "A"));
    // Numbers, texts, numbers before, numbers after, texts before, texts after.
    EXPECT_EQ(madeNames(), (QStringList {"b", "a", "b_before", "a_before", "b_after", "a_after", "t", "t_before",
                               "t_after"}));
}
