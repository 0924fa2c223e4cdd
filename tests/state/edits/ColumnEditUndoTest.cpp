// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/edits/ColumnEditTestSupport.h"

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
