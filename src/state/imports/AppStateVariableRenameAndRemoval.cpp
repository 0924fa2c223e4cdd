// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/core/AppState.h"
#include "state/imports/ListEdits_p.h"
#include "state/registry/CardFieldEdits_p.h"

namespace korvane::state {

// Nothing that refers to a removed variable is touched: every reader skips a missing one.
// Names are stored as given, empty or taken ones included.

void AppState::removeVariable(const model::Variable &variable)
{
    // An in-place write, so the revision advances even when no entry matched.
    removeCardsWithId(variables, variable.id);
}

void AppState::renameVariable(const QUuid &id, const QString &name)
{
    editFirstWithId(variables, id, [&](model::Variable &variable) { variable.name = name; });
}

void AppState::removeCategoricalVariable(const model::CategoricalVariable &variable)
{
    removeCardsWithId(categoricalVariables, variable.id);
}

void AppState::renameCategoricalVariable(const QUuid &id, const QString &name)
{
    editFirstWithId(categoricalVariables, id, [&](model::CategoricalVariable &variable) { variable.name = name; });
}

} // namespace korvane::state
