// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/figure/FigureState.h"

namespace korvane::state {

/// Changes the first figure with @p id on a copy of the figure list and stores the list back
/// in one assignment; false, changing nothing, when no figure has the id.
template <typename Edit> bool editFigure(model::FigureState &store, const QUuid &id, Edit &&edit)
{
    const std::optional<qsizetype> index = store.figureIndex(id);
    if (!index)
        return false;
    QList<model::Figure> figures = store.figures();
    edit(figures[*index]);
    store.setFigures(figures);
    return true;
}

} // namespace korvane::state
