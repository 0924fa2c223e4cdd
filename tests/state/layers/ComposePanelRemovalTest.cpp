// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/core/AppStateTestSupport.h"

#include "common/ModelTestSupport.h"

using namespace korvane;
using namespace korvane::test;

namespace {

/// Two boards: the first holds panels one (locked), two and three, the second panel four.
class ComposePanelRemovalTest : public AppStateTest
{
protected:
    ComposePanelRemovalTest()
    {
        one.isLocked = true;
        two.zIndex = 5.0;
        three.zIndex = 2.0;
        first.panels = {one, two, three};
        second.panels = {four};
        appState.composeBoards.set({first, second});
    }

    QByteArray boards() const { return compact(model::toJson(appState.composeBoards())); }
    void select(const QUuid &board, const QUuid &panel)
    {
        appState.selectedComposeBoardId.set(board);
        appState.selectedComposePanelId.set(panel);
    }
    QList<QUuid> panelIds(qsizetype board) const
    {
        QList<QUuid> ids;
        for (const model::ComposePanel &panel : appState.composeBoards()[board].panels)
            ids.append(panel.id);
        return ids;
    }

    model::ComposePanel one;
    model::ComposePanel two;
    model::ComposePanel three;
    model::ComposePanel four;
    model::ComposeBoard first;
    model::ComposeBoard second;
};

TEST_F(ComposePanelRemovalTest, ALockedOrUnknownPanelStaysAndTheSelectionWithIt)
{
    struct Case
    {
        const char *name;
        QUuid board;
        QUuid panel;
    };
    const Case cases[] = {
        {"locked", first.id, one.id},
        {"no such board", QUuid::createUuid(), two.id},
        {"the panel of another board", first.id, four.id},
        {"no such panel", second.id, QUuid::createUuid()},
    };
    select(first.id, one.id);
    const QByteArray before = boards();
    for (const Case &row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_FALSE(appState.removeComposePanel(row.board, row.panel));
        EXPECT_EQ(boards(), before);
        EXPECT_EQ(appState.selectedComposeBoardId(), first.id);
        EXPECT_EQ(appState.selectedComposePanelId(), one.id);
    }
}

TEST_F(ComposePanelRemovalTest, ThePanelGoesAndOnlyTheSelectedBoardsSelectionLetsGoOfIt)
{
    struct Case
    {
        const char *name;
        std::optional<QUuid> selectedBoard;
        std::optional<QUuid> selectedPanel;
        std::optional<QUuid> panelAfter;
    };
    const Case cases[] = {
        {"the selected panel of the selected board", first.id, two.id, std::nullopt},
        {"selected while another board is selected", second.id, two.id, two.id},
        {"another panel selected", first.id, three.id, three.id},
        {"nothing selected", std::nullopt, std::nullopt, std::nullopt},
    };
    for (const Case &row : cases) {
        SCOPED_TRACE(row.name);
        appState.composeBoards.set({first, second});
        appState.selectedComposeBoardId.set(row.selectedBoard);
        appState.selectedComposePanelId.set(row.selectedPanel);

        EXPECT_TRUE(appState.removeComposePanel(first.id, two.id));

        EXPECT_EQ(panelIds(0), (QList<QUuid> {one.id, three.id}));
        EXPECT_EQ(appState.composeBoards()[0].panels[1].zIndex, 2.0);
        EXPECT_EQ(panelIds(1), QList<QUuid> {four.id});
        EXPECT_EQ(appState.selectedComposeBoardId(), row.selectedBoard);
        EXPECT_EQ(appState.selectedComposePanelId(), row.panelAfter);
    }
}

} // namespace
