// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/edits/ColumnEditTestSupport.h"

#include <bit>
#include <cstdint>
#include <functional>

using namespace korvane;
using namespace korvane::test;

namespace {

struct UndoCycleCase
{
    const char *name;
    std::function<void(ColumnEditTest &)> edit;
    const char *undoTitle;
    /// What is offered after the first undo: 0 no redo, 1 a redo only, 2 a redo and its undo.
    int offeredAfterUndo;
};

class ColumnEditUndoTest : public ColumnEditTest, public ::testing::WithParamInterface<UndoCycleCase>
{
};

const UndoCycleCase undoCycleCases[] = {
    {"Rename",
        [](ColumnEditTest &test) {
            test.appState.renameColumn(test.a.id, test.columnId("X"), QStringLiteral("T"), &test.undo);
        },
        "Undo Rename Column", 2},
    {"Transform",
        [](ColumnEditTest &test) {
            test.appState.transformColumn(
                test.a.id, test.columnId("X"), {model::ColumnTransform::Kind::square, {}}, &test.undo);
        },
        "Undo Square", 0},
    {"Fill", [](ColumnEditTest &test) { test.appState.fillColumn(test.a.id, test.columnId("Y"), {1}, &test.undo); },
        "Undo Fill Column", 0},
    {"Add", [](ColumnEditTest &test) { test.appState.addColumn(test.a.id, &test.undo); }, "Undo Add Column", 1},
    {"RemoveParsed",
        [](ColumnEditTest &test) { test.appState.removeColumn(test.a.id, test.columnId("X"), &test.undo); },
        "Undo Delete Column", 0},
    {"RemoveAdded", [](ColumnEditTest &test) { test.appState.removeColumn(test.a.id, test.columnId("M"), &test.undo); },
        "Undo Delete Column", 0},
};

} // namespace

// Undone, every edit gives back the very columns and headers; where a redo is offered it gives
// back the edited table, and undoing that again the original.
TEST_P(ColumnEditUndoTest, GivesBackTheSameColumnsAndHeaders)
{
    const UndoCycleCase &row = GetParam();
    const QByteArray original = files();
    row.edit(*this);
    const QByteArray edited = files();
    ASSERT_NE(edited, original);
    EXPECT_EQ(undo.undoMenuItemTitle(), QString::fromUtf8(row.undoTitle));

    undo.undo();
    EXPECT_EQ(files(), original);
    EXPECT_EQ(compact(model::toJson(appState.currentFile())), compact(model::toJson(file())));
    ASSERT_EQ(undo.canRedo(), row.offeredAfterUndo > 0);
    if (row.offeredAfterUndo == 0)
        return;
    undo.redo();
    EXPECT_EQ(files(), edited);
    ASSERT_EQ(undo.canUndo(), row.offeredAfterUndo > 1);
    if (row.offeredAfterUndo == 1)
        return;
    undo.undo();
    EXPECT_EQ(files(), original);
    EXPECT_TRUE(undo.canRedo());
}

INSTANTIATE_TEST_SUITE_P(EveryEdit, ColumnEditUndoTest, ::testing::ValuesIn(undoCycleCases),
    [](const ::testing::TestParamInfo<UndoCycleCase> &info) { return std::string(info.param.name); });

namespace {

// Doubles that a detour through text or a normalising copy would change: NaNs with payloads
// and either sign, and negative zero.
QList<double> awkwardValues(qsizetype count)
{
    const QList<double> awkward {std::bit_cast<double>(std::uint64_t(0x7FF8'0000'0000'0123)),
        std::bit_cast<double>(std::uint64_t(0xFFF8'0000'0000'4567)), -0.0, 0.0,
        std::bit_cast<double>(std::uint64_t(0x7FF4'0000'0000'0001)), 1e-310};
    QList<double> values;
    for (qsizetype i = 0; i < count; ++i)
        values.append(awkward[i % awkward.size()]);
    return values;
}

QByteArray bytesOf(const QList<double> &values)
{
    return QByteArray(reinterpret_cast<const char *>(values.constData()), values.size() * qsizetype(sizeof(double)));
}

} // namespace

// Undone, every edit gives back the very bytes of every column and variable it touched.
TEST_P(ColumnEditUndoTest, GivesBackTheNumbersBitForBit)
{
    appState.loadedFiles.edit([](QList<model::DataFile> &files) {
        for (model::DataFile &file : files) {
            for (QList<model::DataColumn> *columns : {&file.columns, &file.mergedColumns}) {
                for (model::DataColumn &column : *columns)
                    column.setValues(awkwardValues(column.values().size()));
            }
        }
    });
    appState.currentFile.set(appState.loadedFiles().first());
    appState.variables.edit([](QList<model::Variable> &variables) {
        for (model::Variable &variable : variables)
            variable.setData(awkwardValues(variable.data().size()));
    });
    // By id: a rename's undo names variables after the column again, by design.
    const auto snapshot = [this] {
        QList<QByteArray> numbers;
        for (const model::DataFile &file : appState.loadedFiles()) {
            for (const model::DataColumn &column : file.columns + file.mergedColumns)
                numbers.append(column.id.toByteArray() + bytesOf(column.values()));
        }
        for (const model::DataColumn &column : appState.currentFile()->columns + appState.currentFile()->mergedColumns)
            numbers.append("shown " + column.id.toByteArray() + bytesOf(column.values()));
        for (const model::Variable &variable : appState.variables())
            numbers.append(variable.id.toByteArray() + bytesOf(variable.data()));
        return numbers;
    };
    const QList<QByteArray> original = snapshot();

    GetParam().edit(*this);
    undo.undo();
    EXPECT_EQ(snapshot(), original);
}
