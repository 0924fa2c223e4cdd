// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/core/AppStateTestSupport.h"
#include "state/imports/ImportTestSupport.h"

using namespace korvane;
using namespace korvane::test;
using model::BatchFilterConfig;
using Role = model::Variable::Role;

namespace {

class VariableAlignmentTest : public AppStateTest
{
protected:
    VariableAlignmentTest() { appState.loadedFiles.set({file}); }

    model::Variable fromColumn(
        const char *column, std::optional<QList<qint64>> rows, const model::DataFile &source) const
    {
        model::Variable made = variable(column, Role::imported);
        made.parentFileId = source.id;
        made.parentColumnName = QString::fromUtf8(column);
        made.originalIndices = std::move(rows);
        made.setData({0});
        return made;
    }
    static model::Variable loose(const char *name, const QList<double> &data)
    {
        model::Variable made = variable(name);
        made.setData(data);
        return made;
    }
    QSet<QUuid> ids() const
    {
        QSet<QUuid> all;
        for (const model::Variable &each : appState.variables())
            all.insert(each.id);
        return all;
    }
    const model::Variable &last(qsizetype fromEnd) const
    {
        return appState.variables().at(appState.variables().size() - 1 - fromEnd);
    }

    model::DataFile file = dataFile("s.csv",
        {numericColumn("X", {1, -1, 3, 4, test::nan}), numericColumn("Y", {10, 20, 30, 40, 50}),
            numericColumn("T", {0, 0, test::nan, 9, 0})});
};

} // namespace

TEST_F(VariableAlignmentTest, RowsOfOneFileAreReadAgainWhereEveryVariableHasThem)
{
    appState.variables.set({fromColumn("X", QList<qint64> {0, 1, 2, 3}, file), fromColumn("Y", std::nullopt, file)});
    BatchFilterConfig filters;
    filters.positiveOnly = true;
    filters.enableForeignFilter = true;
    filters.foreignColName = QStringLiteral("T");
    filters.foreignMax = 5;
    appState.intersectVariables(ids(), filters);

    // Row 1 fails the positive filter, row 3 the interval; row 2's NaN interval value passes.
    ASSERT_EQ(appState.variables().size(), 4);
    const model::Variable x = last(1);
    const model::Variable y = last(0);
    EXPECT_EQ(x.name, QStringLiteral("X_aligned"));
    EXPECT_EQ(x.data(), (QList<double> {1, 3}));
    EXPECT_EQ(y.data(), (QList<double> {10, 30}));
    EXPECT_EQ(y.originalIndices, (QList<qint64> {0, 2}));
    EXPECT_EQ(y.parentColumnName, QStringLiteral("Y"));
    EXPECT_EQ(y.parentFileId, file.id);
    EXPECT_EQ(y.source, QStringLiteral("Aligned (2 cols)"));
    EXPECT_EQ(y.role, Role::imported);
    EXPECT_FALSE(y.provenance);
    EXPECT_EQ(appState.pythonExecutionTraceEntries().size(), 2);
    EXPECT_FALSE(appState.errorMessage());

    // Filters that keep no common row still give the variables, empty.
    filters.minVal = 100;
    appState.intersectVariables({x.id, y.id}, filters);
    // Named after the column again, made unique.
    EXPECT_EQ(last(0).name, QStringLiteral("Y_aligned-v2"));
    EXPECT_TRUE(last(0).data().isEmpty());
    EXPECT_FALSE(appState.errorMessage());
}

TEST_F(VariableAlignmentTest, VariablesWithoutAFileAreAlignedByPosition)
{
    appState.variables.set({loose("a", {1, test::nan, -1, 4}), loose("b", {1, 2, 3, 4}), loose("a_aligned", {})});
    BatchFilterConfig filters;
    filters.positiveOnly = true;
    filters.maxVal = 3.5;
    QSet<QUuid> chosen = ids();
    chosen.remove(appState.variables()[2].id);
    appState.intersectVariables(chosen, filters);

    ASSERT_EQ(appState.variables().size(), 5);
    EXPECT_EQ(last(1).name, QStringLiteral("a_aligned-v2"));
    EXPECT_EQ(last(1).data().size(), 2);
    EXPECT_TRUE(std::isnan(last(1).data()[1]));
    EXPECT_EQ(last(0).data(), (QList<double> {1, 2}));
    EXPECT_EQ(last(0).source, QStringLiteral("Aligned (2 batch vars)"));
    EXPECT_EQ(last(0).role, Role::user);
    EXPECT_FALSE(last(0).parentFileId);
    EXPECT_FALSE(last(0).originalIndices);
}

TEST_F(VariableAlignmentTest, FailuresSetTheirMessageAndCreateNothing)
{
    const model::DataFile other = dataFile("other.csv", {numericColumn("X", {1})});
    struct Case
    {
        const char *name;
        QList<model::Variable> variables;
        std::optional<QString> message;
        BatchFilterConfig filters = {};
    };
    BatchFilterConfig impossible;
    impossible.minVal = 10;
    const Case cases[] = {
        {"one variable", {fromColumn("X", std::nullopt, file)}, std::nullopt},
        {"two source files", {fromColumn("X", std::nullopt, file), fromColumn("X", std::nullopt, other)},
            QStringLiteral("Alignment requires variables from the same source file.")},
        {"a source file that is not loaded",
            {fromColumn("X", std::nullopt, other), fromColumn("X", std::nullopt, other)},
            QStringLiteral("Source file not found.")},
        {"a column the file lacks", {fromColumn("X", std::nullopt, file), fromColumn("x", std::nullopt, file)},
            QStringLiteral("Could not map all variables back to columns.")},
        {"no common row", {fromColumn("X", QList<qint64> {0, 1}, file), fromColumn("Y", QList<qint64> {2}, file)},
            QStringLiteral("No common indices found between selected variables.")},
        {"lengths that differ", {loose("a", {1, 2}), loose("b", {1})},
            QStringLiteral("Batch variables have mismatched lengths. Cannot align.")},
        {"no position passes", {loose("a", {1, 2}), loose("b", {1, 2})},
            QStringLiteral("No valid data points after applying filters."), impossible},
    };
    for (const Case &row : cases) {
        SCOPED_TRACE(row.name);
        appState.errorMessage.set(std::nullopt);
        appState.variables.set(row.variables);
        appState.intersectVariables(ids(), row.filters);
        EXPECT_EQ(appState.errorMessage(), row.message);
        EXPECT_EQ(appState.variables().size(), row.variables.size());
    }
    EXPECT_TRUE(appState.pythonExecutionTraceEntries().isEmpty());
}

TEST_F(VariableAlignmentTest, ARowPastAShorterReparsedColumnDoesNotSurvive)
{
    // The file was parsed again with fewer rows than the variables remember.
    model::DataFile shorter = dataFile("s.csv", {numericColumn("X", {1, 2}), numericColumn("Y", {10, 20, 30})});
    shorter.id = file.id;
    appState.loadedFiles.set({shorter});
    model::Variable x = fromColumn("X", QList<qint64> {0, 1, 2}, file);
    x.name = QStringLiteral("renamed");
    appState.variables.set({x, fromColumn("Y", QList<qint64> {0, 1, 2}, file)});
    appState.intersectVariables(ids(), {});

    ASSERT_EQ(appState.variables().size(), 4);
    EXPECT_EQ(last(1).name, QStringLiteral("X_aligned")) << "named after the column";
    EXPECT_EQ(last(1).data(), (QList<double> {1, 2}));
    EXPECT_EQ(last(0).data(), (QList<double> {10, 20}));
    EXPECT_EQ(last(0).originalIndices, (QList<qint64> {0, 1}));
}
