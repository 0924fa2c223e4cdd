// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/imports/DataImportVariableCreationModel.h"

#include "state/imports/ImportTestSupport.h"


using namespace korvane;
using namespace korvane::test;
using Model = state::DataImportVariableCreationModel;
using Property = Model::Property;

namespace {

// The properties a model reports, in order.
struct ChangeRecorder
{
    explicit ChangeRecorder(Model &model)
    {
        QObject::connect(&model, &Model::propertyChanged, &context, [this](Property property) { seen.append(property); });
    }
    QObject context;
    QList<Property> seen;
};

model::DataFile withMerged(model::DataFile file, const model::DataColumn &merged)
{
    file.mergedColumns.append(merged);
    return file;
}

} // namespace

TEST(DataImportVariableCreationModel, StartsEmptyAndTellsOnlyOfChanges)
{
    Model model;
    EXPECT_FALSE(model.selectedColumnId());
    EXPECT_TRUE(model.selectedAdditionalColumns().isEmpty());
    EXPECT_TRUE(model.selectedVariablesForAlign().isEmpty());
    for (const bool on : {model.showColumnChecklist(), model.positiveOnly(), model.enableRefFilter(), model.useSplit(),
             model.useAssistantForSplit(), model.alignEnableRefFilter(), model.alignPositiveOnly()})
        EXPECT_FALSE(on);
    for (const QString &text : {model.filterMin(), model.filterMax(), model.refFilterCol(), model.refFilterMin(),
             model.refFilterMax(), model.integratedSplitRefCol(), model.integratedSplitAlphaCol(),
             model.alignRefFilterCol(), model.alignRefFilterMin(), model.alignRefFilterMax(), model.alignFilterMin(),
             model.alignFilterMax()})
        EXPECT_TRUE(text.isEmpty());

    ChangeRecorder changes(model);
    model.setFilterMin(QStringLiteral("2"));
    model.setFilterMin(QStringLiteral("2"));
    model.setSelectedAdditionalColumns({QStringLiteral("a"), QStringLiteral("b")});
    model.setSelectedAdditionalColumns({QStringLiteral("b"), QStringLiteral("a")});
    model.setUseSplit(false);
    EXPECT_EQ(changes.seen, (QList<Property> {Property::filterMin, Property::selectedAdditionalColumns}));
}

TEST(DataImportVariableCreationModel, TheCurrentFileMovesOnlyTheExtractionsIntervalColumn)
{
    const model::DataFile file = withMerged(
        dataFile("a.csv", {numericColumn("t", {1}), numericColumn("x", {2})}), numericColumn("m", {3}));
    Model model;
    model.setRefFilterCol(QStringLiteral("x"));
    model.setAlignRefFilterCol(QStringLiteral("x"));

    model.currentFileDidChange(std::nullopt);
    model.currentFileDidChange(dataFile("empty.csv"));
    EXPECT_EQ(model.refFilterCol(), QStringLiteral("x"));

    model.currentFileDidChange(file);
    EXPECT_EQ(model.refFilterCol(), QStringLiteral("t")) << "the first column, also over a name the file has";
    EXPECT_EQ(model.alignRefFilterCol(), QStringLiteral("x"));

    ChangeRecorder changes(model);
    model.currentFileDidChange(file);
    EXPECT_TRUE(changes.seen.isEmpty());
}

TEST(DataImportVariableCreationModel, TheSelectionKeepsAPrimaryColumnOnlyWhileThePreviewedFileHasIt)
{
    const model::DataColumn merged = numericColumn("m", {3});
    const model::DataFile file = withMerged(dataFile("a.csv", {numericColumn("t", {1})}), merged);
    const model::DataFile other = dataFile("b.csv", {numericColumn("u", {1})});
    struct Case
    {
        const char *name;
        std::optional<QUuid> selected;
        std::optional<model::DataFile> preview;
        std::optional<QUuid> expected;
    };
    const Case cases[] = {
        {"no preview clears", file.columns[0].id, std::nullopt, std::nullopt},
        {"a column of the file stays", file.columns[0].id, file, file.columns[0].id},
        {"a merged column stays", merged.id, file, merged.id},
        {"another file's column goes", other.columns[0].id, file, std::nullopt},
        {"nothing selected stays so", std::nullopt, file, std::nullopt},
    };
    for (const Case &row : cases) {
        SCOPED_TRACE(row.name);
        Model model;
        model.setSelectedColumnId(row.selected);
        model.selectionDidChange(row.preview);
        EXPECT_EQ(model.selectedColumnId(), row.expected);
    }
}

TEST(DataImportVariableCreationModel, BoundsReadOnlyAsWholeCLocaleNumbers)
{
    // Also run under the German locale, where the C library would read "1,5".
    struct Case
    {
        const char *text;
        std::optional<double> bound;
    };
    const Case cases[] = {
        {"2", 2.0},
        {"-2.5", -2.5},
        {"1e-3", 0.001},
        {"0x10", 16.0},
        {"", std::nullopt},
        {" 1", std::nullopt},
        {"1 ", std::nullopt},
        {"1,5", std::nullopt},
        {"1.5x", std::nullopt},
        {"abc", std::nullopt},
    };
    for (const Case &row : cases) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(Model::boundValue(QString::fromUtf8(row.text)), row.bound);
    }
    EXPECT_EQ(Model::boundValue(QStringLiteral("inf")), std::numeric_limits<double>::infinity());
}

TEST(DataImportVariableCreationModel, TheTwoFormsGiveTheirFilterSettings)
{
    Model model;
    model.setPositiveOnly(true);
    model.setFilterMin(QStringLiteral("1"));
    model.setFilterMax(QStringLiteral("1,5"));
    model.setEnableRefFilter(true);
    model.setRefFilterCol(QStringLiteral("time"));
    model.setRefFilterMax(QStringLiteral("9"));
    model.setUseSplit(true);
    model.setIntegratedSplitRefCol(QStringLiteral("metric"));
    model.setUseAssistantForSplit(true);
    model.setAlignFilterMin(QStringLiteral(" 3"));
    model.setAlignFilterMax(QStringLiteral("4"));
    model.setAlignEnableRefFilter(true);
    model.setAlignRefFilterMin(QStringLiteral("0"));

    model::BatchFilterConfig extraction;
    extraction.positiveOnly = true;
    extraction.minVal = 1;
    extraction.enableForeignFilter = true;
    extraction.foreignColName = QStringLiteral("time");
    extraction.foreignMax = 9;
    extraction.splitEnabled = true;
    extraction.splitRefCol = QStringLiteral("metric");
    extraction.useAssistantForSplit = true;
    EXPECT_EQ(model.extractionFilterConfig(), extraction);

    model::BatchFilterConfig align;
    align.maxVal = 4;
    align.enableForeignFilter = true;
    align.foreignMin = 0;
    align.appendFilename = true;
    EXPECT_EQ(model.alignFilterConfig(), align) << "no column chosen, no split, the extraction's fields unused";
}

TEST(DataImportVariableCreationModel, TheExtractionReadsThePrimaryColumnThenTheOthersInCodeOrder)
{
    Model model;
    model.setSelectedAdditionalColumns({QStringLiteral("b"), QStringLiteral("B"), QStringLiteral(" a "),
        QStringLiteral("C")});
    EXPECT_EQ(model.extractionColumnNames(QStringLiteral("A")),
        QStringList({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("b")}));
}

TEST(DataImportVariableCreationModel, WhatTheExtractionPageShowsFollowsTheFormAndTheFile)
{
    model::DataFile file = dataFile("a.csv", {numericColumn("A", {1}), numericColumn(" a ", {2}), numericColumn("B", {3})});
    Model model;
    EXPECT_TRUE(model.createDisabled(file)) << "no primary column";
    EXPECT_EQ(model.checklistNames(file), QStringList({"A", " a ", "B"}));
    model.setSelectedColumnId(file.columns[0].id);
    EXPECT_EQ(model.checklistNames(file), QStringList({"B"}));
    EXPECT_FALSE(model.createDisabled(file));
    EXPECT_TRUE(model.createDisabled(std::nullopt));
    model.setUseSplit(true);
    model.setIntegratedSplitRefCol(QStringLiteral("B"));
    EXPECT_TRUE(model.createDisabled(file)) << "the split lacks its alpha column";
    model.setIntegratedSplitAlphaCol(QStringLiteral("A"));
    EXPECT_FALSE(model.createDisabled(file));
    EXPECT_TRUE(model.createDisabled(dataFile("b.csv", {numericColumn("A", {1})}))) << "the column went";

    // The loaded copy wins over the handed-over file; a file no longer loaded is shown as handed.
    model::DataFile edited = file;
    edited.name = QStringLiteral("edited.csv");
    EXPECT_EQ(Model::activePreviewFile(file, {edited})->name, QStringLiteral("edited.csv"));
    EXPECT_EQ(Model::activePreviewFile(file, {})->name, QStringLiteral("a.csv"));
    EXPECT_FALSE(Model::activePreviewFile(std::nullopt, {edited}));
}

TEST(DataImportVariableCreationModel, TheAlignFormOffersTheColumnsOfTheFileEveryPickComesFrom)
{
    const model::DataFile first = dataFile("a.csv", {numericColumn("x", {1})});
    const model::DataFile second = dataFile("b.csv", {numericColumn("y", {1})});
    const auto from = [](const char *name, const std::optional<QUuid> &file) {
        model::Variable made;
        made.name = QString::fromUtf8(name);
        made.parentFileId = file;
        return made;
    };
    const QList<model::Variable> variables {from("x", second.id), from("y", second.id), from("z", first.id),
        from("loose", std::nullopt)};
    struct Case
    {
        const char *name;
        QList<int> picks;
        std::optional<QUuid> file;
    };
    const Case cases[] = {
        {"no pick: the first loaded file", {}, first.id},
        {"one file", {0, 1}, second.id},
        {"two files", {0, 2}, std::nullopt},
        {"a pick without a file", {0, 3}, std::nullopt},
    };
    for (const Case &row : cases) {
        SCOPED_TRACE(row.name);
        Model model;
        QSet<QUuid> picks {QUuid::createUuid()}; // an id naming no variable is ignored
        for (const int index : row.picks)
            picks.insert(variables[index].id);
        model.setSelectedVariablesForAlign(picks);
        const std::optional<model::DataFile> parent = model.parentFileOfSelection(variables, {first, second});
        EXPECT_EQ(parent ? std::optional(parent->id) : std::nullopt, row.file);
    }
}
