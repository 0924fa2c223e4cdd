// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/imports/DataImportWorkflow.h"
#include "state/imports/DataImportParserPreviewState.h"

#include "state/imports/ImportTestSupport.h"

namespace korvane::test {
namespace {

using state::DataImportParserPreviewState;
using state::DataImportParserSnapshot;
using state::DataImportFileTreeBuilder::snapshot;
namespace Workflow = state::DataImportWorkflow;

model::Variable numericVariable(const QString &name)
{
    model::Variable made;
    made.name = name;
    return made;
}

model::CategoricalVariable textVariable(const QString &name)
{
    model::CategoricalVariable made;
    made.name = name;
    return made;
}

TEST(DataImportWorkflow, TargetsAreTheSelectedRootsInLoadedOrder)
{
    const model::DataFile a = dataFile(QStringLiteral("A"));
    const model::DataFile b = dataFile(QStringLiteral("B"));
    const model::DataFile c = dataFile(QStringLiteral("C"));
    const model::DataFile merged = dataFile(QStringLiteral("M"), {}, {a.id, b.id});
    const QList<model::DataFile> loaded {a, b, c, merged};
    const auto tree = snapshot(loaded);
    EXPECT_EQ(names(Workflow::variableCreationTargets(loaded, {merged.id, c.id, a.id, QUuid::createUuid()}, tree)),
        QStringList({"C", "M"}))
        << "an input of a merge and an id no longer loaded have no effect";
    EXPECT_EQ(names(Workflow::selectedRootFilesForCombine(loaded, {merged.id, c.id}, tree)), QStringList({"C", "M"}));
    EXPECT_TRUE(Workflow::variableCreationTargets({}, {}, snapshot({})).isEmpty());
}

TEST(DataImportWorkflow, ThePlannedCountLeavesOutNamesThatExistAndEmptyColumns)
{
    const model::DataFile a = dataFile(QStringLiteral("a.csv"),
        {numericColumn(QStringLiteral("x"), {1, 2}), numericColumn(QStringLiteral("y"), {nan, nan}),
            textColumn(QStringLiteral("t"), {QStringLiteral("p"), QStringLiteral("q")})});
    const struct
    {
        const char *what;
        QList<model::Variable> variables;
        QList<model::CategoricalVariable> categoricals;
        qint64 expected;
    } cases[] = {
        {"an empty workspace", {}, {}, 2},
        {"the numeric variable exists", {numericVariable(QStringLiteral("a.csv: x"))}, {}, 1},
        {"only a text variable of that name", {}, {textVariable(QStringLiteral("a.csv: x"))}, 2},
        {"both exist", {numericVariable(QStringLiteral("a.csv: x"))}, {textVariable(QStringLiteral("a.csv: t"))}, 0},
    };
    for (const auto &test : cases)
        EXPECT_EQ(Workflow::plannedVariableCount({a}, test.variables, test.categoricals), test.expected) << test.what;

    // Files of one name are numbered in their order.
    const model::DataFile first = dataFile(QStringLiteral("a.csv"), {numericColumn(QStringLiteral("x"), {1})});
    const model::DataFile second = dataFile(QStringLiteral("a.csv"), {numericColumn(QStringLiteral("x"), {2})});
    EXPECT_EQ(Workflow::plannedVariableCount({first, second}, {}, {}), 2);
    EXPECT_EQ(
        Workflow::plannedVariableCount({first, second}, {numericVariable(QStringLiteral("a.csv (2): x"))}, {}), 1);
    // A second column of one name in one file is counted once.
    const model::DataFile twice = dataFile(
        QStringLiteral("b.csv"), {numericColumn(QStringLiteral("x"), {1}), numericColumn(QStringLiteral("x"), {2})});
    EXPECT_EQ(Workflow::plannedVariableCount({twice}, {}, {}), 1);
    EXPECT_EQ(Workflow::plannedVariableCount({}, {}, {}), 0);
}

TEST(DataImportParserPreviewState, DirtinessComparesTheEditedAndAppliedSettings)
{
    const model::DataFile a = dataFile(QStringLiteral("A"));
    const model::DataFile b = dataFile(QStringLiteral("B"));
    const model::DataFile c = dataFile(QStringLiteral("C"));
    DataImportParserPreviewState preview;
    EXPECT_FALSE(preview.isDirty(a.id));
    EXPECT_EQ(preview.snapshot(a.id), std::nullopt);
    EXPECT_EQ(preview.firstDirtyFile({a, b}), std::nullopt);

    // The defaults, typed from their description.
    const DataImportParserSnapshot defaults;
    EXPECT_EQ(defaults.delimiter, QStringLiteral("auto"));
    EXPECT_EQ(defaults.skipRows, 0);
    EXPECT_EQ(defaults.commentChar, QStringLiteral("#"));
    EXPECT_EQ(defaults.hasHeader, QStringLiteral("auto"));

    DataImportParserSnapshot semicolon;
    semicolon.delimiter = QStringLiteral(";");
    preview.editedSnapshots.insert(a.id, defaults);
    EXPECT_TRUE(preview.isDirty(a.id)) << "an edited snapshot without an applied one";
    preview.appliedSnapshots.insert(a.id, DataImportParserSnapshot());
    EXPECT_FALSE(preview.isDirty(a.id)) << "equal fields, stored separately";
    preview.editedSnapshots.insert(b.id, semicolon);
    preview.appliedSnapshots.insert(b.id, defaults);
    preview.editedSnapshots.insert(c.id, semicolon);
    EXPECT_TRUE(preview.isDirty(b.id));
    EXPECT_EQ(preview.snapshot(b.id), semicolon) << "the edited snapshot wins";
    EXPECT_EQ(preview.firstDirtyFile({a, c, b})->name, QStringLiteral("C")) << "the list's order, not the maps'";

    preview.prune({a.id, b.id});
    EXPECT_FALSE(preview.editedSnapshots.contains(c.id));
    EXPECT_EQ(preview.appliedSnapshots.value(b.id), defaults);
    preview.prune({});
    EXPECT_TRUE(preview.editedSnapshots.isEmpty());
    EXPECT_TRUE(preview.appliedSnapshots.isEmpty());
}

TEST(DataImportParserPreviewState, OnlyExactHeaderWordsForceTheHeaderRule)
{
    using HeaderMode = io::FileParser::HeaderMode;
    const struct
    {
        const char *text;
        HeaderMode mode;
    } cases[] = {{"yes", HeaderMode::yes}, {"no", HeaderMode::no}, {"auto", HeaderMode::auto_},
        {"Yes", HeaderMode::auto_}, {" yes", HeaderMode::auto_}, {"", HeaderMode::auto_}};
    for (const auto &test : cases)
        EXPECT_EQ(DataImportParserSnapshot::headerMode(QString::fromUtf8(test.text)), test.mode) << test.text;
    DataImportParserSnapshot settings;
    settings.delimiter = QStringLiteral("\t");
    settings.skipRows = 2;
    settings.hasHeader = QStringLiteral("no");
    EXPECT_EQ(settings.configuration(),
        (io::FileParser::Configuration {QStringLiteral("\t"), 2, QStringLiteral("#"), HeaderMode::no}));
}

} // namespace
} // namespace korvane::test
