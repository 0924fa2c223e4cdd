// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/trace/PythonExecutionTraceEntryFactory.h"

#include "state/imports/ImportTestSupport.h"

#include <limits>

namespace korvane::test {
namespace {

using model::Variable;
using model::VariablesPanelSectionID;
using Role = model::Variable::Role;

class VariableCreationTest : public AppStateTest
{
protected:
    QStringList variableNames() const
    {
        QStringList made;
        for (const Variable &variable : appState.variables())
            made.append(variable.name);
        return made;
    }
    QStringList categoricalNames() const
    {
        QStringList made;
        for (const model::CategoricalVariable &variable : appState.categoricalVariables())
            made.append(variable.name);
        return made;
    }
    void addCategorical(const char *name)
    {
        model::CategoricalVariable variable;
        variable.name = QString::fromUtf8(name);
        appState.categoricalVariables.edit([&](auto &list) { list.append(variable); });
    }
};

TEST_F(VariableCreationTest, NamesAreUniqueAcrossNumericAndCategoricalVariables)
{
    appState.variables.set({variable("x"), variable("x-v2"), variable("Y")});
    addCategorical("x-v3");
    const struct
    {
        const char *base;
        const char *expected;
    } cases[] = {{"x", "x-v4"}, {"y", "y"}, {"x-v3", "x-v3-v2"}, {" x", " x"}, {"new", "new"}};
    for (const auto &test : cases)
        EXPECT_EQ(appState.getUniqueVariableName(QString::fromUtf8(test.base)), QString::fromUtf8(test.expected));
}

TEST_F(VariableCreationTest, AColumnBecomesAVariableOfItsFileOrAManualOne)
{
    model::DataColumn column = numericColumn(QStringLiteral("Voltage"), {1.5, nan, 3});
    column.importMergeOrigin = model::ImportedMergeOrigin {QStringLiteral("Voltage"), {"r1", "r2"}, {}};
    const model::DataFile file = dataFile(QStringLiteral("run1.csv"), {column});
    appState.loadedFiles.set({file});

    appState.createVariable(QStringLiteral("Voltage"), column, file);
    appState.createVariable(QStringLiteral("Voltage"), column, std::nullopt);
    ASSERT_EQ(variableNames(), QStringList({"Voltage", "Voltage-v2"}));

    const Variable &imported = appState.variables().first();
    EXPECT_EQ(imported.source, "run1.csv");
    EXPECT_EQ(imported.role, Role::imported);
    EXPECT_EQ(imported.parentFileId, file.id);
    EXPECT_EQ(imported.parentColumnName, "Voltage");
    EXPECT_EQ(imported.originalIndices, QList<qint64>({0, 1, 2}));
    EXPECT_EQ(imported.importMergeOrigin, column.importMergeOrigin);
    EXPECT_EQ(imported.stats().validCount, 2);
    EXPECT_FALSE(imported.isStale);

    const Variable &manual = appState.variables().last();
    EXPECT_EQ(manual.source, "Manual");
    EXPECT_EQ(manual.role, Role::user);
    EXPECT_EQ(manual.parentFileId, std::nullopt);
    EXPECT_FALSE(appState.collapsedVariablesPanelSections().contains(VariablesPanelSectionID::importedData));
    EXPECT_FALSE(appState.collapsedVariablesPanelSections().contains(VariablesPanelSectionID::userData));
    ASSERT_EQ(appState.pythonExecutionTraceEntries().size(), 2);
    // Without a source file the entry still reads the column from the loaded file holding it.
    EXPECT_TRUE(appState.pythonExecutionTraceEntries().last().pythonCode.contains(
        state::PythonExecutionTraceEntryFactory::dataFrameKey(file)));
}

TEST_F(VariableCreationTest, AllColumnsOfTheChosenFilesBecomeVariablesOnce)
{
    constexpr double infinity = std::numeric_limits<double>::infinity();
    const model::DataFile first = dataFile(QStringLiteral("data.csv"),
        {numericColumn(QStringLiteral("A"), {1, 2}), numericColumn(QStringLiteral("empty"), {nan, nan}),
            numericColumn(QStringLiteral("inf"), {infinity, -infinity}),
            textColumn(QStringLiteral("label"), {"p", "q"})});
    model::DataFile second = dataFile(QStringLiteral("data.csv"), {numericColumn(QStringLiteral("A"), {3})});
    second.mergedColumns = {numericColumn(QStringLiteral("B"), {4})};
    appState.loadedFiles.set({first, second});
    appState.variables.set({variable("data.csv (1): label")});
    addCategorical("data.csv (2): A");

    appState.importAllColumns({first, second});
    EXPECT_EQ(variableNames(),
        QStringList(
            {"data.csv (1): label", "data.csv (1): A", "data.csv (1): inf", "data.csv (2): A-v2", "data.csv (2): B"}))
        << "all-NaN columns make none, infinities do; a numeric name only clashes with numeric ones";
    EXPECT_EQ(categoricalNames(), QStringList({"data.csv (2): A", "data.csv (1): label-v2"}));
    EXPECT_EQ(appState.variables().at(1).source, "data.csv") << "numeric variables show the plain file name";
    const model::CategoricalVariable &labels = appState.categoricalVariables().last();
    EXPECT_EQ(labels.source, "data.csv (1)");
    EXPECT_EQ(labels.values, QStringList({"p", "q"}));
    EXPECT_EQ(labels.parentFileId, first.id);
    EXPECT_EQ(labels.originalIndices, QList<qint64>({0, 1}));
    EXPECT_FALSE(appState.collapsedVariablesPanelSections().contains(VariablesPanelSectionID::textCategories));
    EXPECT_EQ(appState.pythonExecutionTraceEntries().size(), 5);
    EXPECT_EQ(appState.projectAutosaveBatchDepth, 0);

    // Again: only the names the uniqueness rule changed are missing, so only they come again.
    appState.importAllColumns({first, second});
    EXPECT_EQ(variableNames().mid(5), QStringList({"data.csv (2): A-v3"}));
    EXPECT_EQ(categoricalNames().mid(2), QStringList({"data.csv (1): label-v3"}));

    const model::DataFile plain = dataFile(QStringLiteral("t.csv"), {numericColumn(QStringLiteral("c"), {1})});
    appState.importAllColumns({plain});
    appState.importAllColumns({plain});
    EXPECT_EQ(variableNames().mid(6), QStringList({"t.csv: c"}));
}

TEST_F(VariableCreationTest, VariablesFromValuesTakeTheirRoleFromWhereTheyCameFrom)
{
    const QUuid parent = QUuid::createUuid();
    const model::ImportedMergeOrigin origin {QStringLiteral("x"), {"a", "b"}, {}};
    const struct
    {
        std::optional<Role> role;
        std::optional<QUuid> parentFileId;
        std::optional<model::ImportedMergeOrigin> origin;
        Role expected;
    } cases[] = {
        {std::nullopt, parent, std::nullopt, Role::imported},
        {std::nullopt, std::nullopt, std::nullopt, Role::user},
        {std::nullopt, std::nullopt, origin, Role::imported},
        {Role::derived, parent, origin, Role::derived},
    };
    for (const auto &test : cases) {
        appState.createVariable(QStringLiteral("v"), {1, 2}, QStringLiteral("source"), test.role, std::nullopt,
            test.origin, test.parentFileId, QStringLiteral("x"), QList<qint64>({4, 7}), std::nullopt);
        const Variable &made = appState.variables().last();
        EXPECT_EQ(made.role, test.expected);
        EXPECT_EQ(made.originalIndices, QList<qint64>({4, 7}));
        EXPECT_EQ(made.parentFileId, test.parentFileId);
    }
    EXPECT_EQ(variableNames(), QStringList({"v", "v-v2", "v-v3", "v-v4"}));
    EXPECT_FALSE(appState.collapsedVariablesPanelSections().contains(VariablesPanelSectionID::derivedData));
}

TEST_F(VariableCreationTest, ReplacingValuesKeepsEverythingElse)
{
    Variable original = variable("speed", Role::imported);
    original.setData({1, 2, 3});
    original.originalIndices = QList<qint64>({5, 6, 7});
    appState.variables.set({original});
    const qint64 version = appState.dataVersion();

    EXPECT_EQ(appState.replaceVariableData(QUuid::createUuid(), {1}), std::nullopt);
    EXPECT_EQ(appState.replaceVariableData(original.id, {}), std::nullopt);
    EXPECT_EQ(appState.dataVersion(), version);

    EXPECT_EQ(appState.replaceVariableData(original.id, {9, 8, 7, 6}), "speed");
    const Variable &replaced = appState.variables().first();
    EXPECT_EQ(replaced.data(), QList<double>({9, 8, 7, 6}));
    EXPECT_EQ(replaced.stats().max, 9);
    EXPECT_EQ(replaced.originalIndices, original.originalIndices) << "the row indices stay, now shorter";
    EXPECT_EQ(replaced.role, Role::imported);
    EXPECT_EQ(appState.dataVersion(), version + 1);
    EXPECT_TRUE(appState.pythonExecutionTraceEntries().isEmpty());
}

TEST_F(VariableCreationTest, AReparsedFileKeepsItsIdentityAndWhatWasAddedToIt)
{
    model::DataFile original = dataFile(QStringLiteral("old"), {numericColumn(QStringLiteral("x"), {1})});
    original.mergedColumns = {numericColumn(QStringLiteral("m"), {2})};
    original.assistantFileId = QUuid::createUuid();
    original.combinedInputFileIDs = {QUuid::createUuid()};
    original.sourceBookmarkData = QByteArray("old bookmark");
    model::DataFile parsed = dataFile(QStringLiteral("new"), {numericColumn(QStringLiteral("x"), {3})});

    model::DataFile reloaded = state::AppState::reloadedFilePreservingIdentity(original, parsed);
    EXPECT_EQ(reloaded.id, original.id);
    EXPECT_EQ(reloaded.name, "new");
    EXPECT_EQ(reloaded.columns.first().id, parsed.columns.first().id) << "column ids are not carried over";
    EXPECT_EQ(reloaded.mergedColumns, original.mergedColumns);
    EXPECT_EQ(reloaded.assistantFileId, original.assistantFileId);
    EXPECT_EQ(reloaded.combinedInputFileIDs, original.combinedInputFileIDs);
    EXPECT_EQ(reloaded.sourceBookmarkData, original.sourceBookmarkData);

    parsed.sourceBookmarkData = QByteArray("new bookmark");
    reloaded = state::AppState::reloadedFilePreservingIdentity(original, parsed);
    EXPECT_EQ(reloaded.sourceBookmarkData, parsed.sourceBookmarkData);
}

} // namespace
} // namespace korvane::test
