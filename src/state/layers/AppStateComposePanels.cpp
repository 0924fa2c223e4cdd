// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/core/AppState.h"

#include "model/figure/FigureState.h"

namespace korvane::state {

bool AppState::removeComposePanel(const QUuid &boardId, const QUuid &panelId)
{
    const std::optional<qsizetype> board = model::indexWithId(composeBoards(), boardId);
    if (!board)
        return false;
    const std::optional<qsizetype> panel = model::indexWithId(composeBoards()[*board].panels, panelId);
    if (!panel || composeBoards()[*board].panels[*panel].isLocked)
        return false;
    composeBoards.edit([&](QList<model::ComposeBoard> &boards) { boards[*board].panels.removeAt(*panel); });
    if (selectedComposePanelId() == panelId && selectedComposeBoardId() == boardId)
        selectedComposePanelId.set(std::nullopt);
    return true;
}

} // namespace korvane::state
