// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/core/AppState.h"

namespace korvane::state {

void AppState::markDerivedOutputsStale(const QUuid &sourceId, const QString &reason)
{
    // Only refreshable outputs: those an export of the card can make again.
    auto namesSource = [&](const model::VariableProvenance &provenance) {
        return provenance.refreshable && provenance.sourceId == sourceId;
    };
    QList<model::Variable> updatedVariables = variables();
    bool variablesChanged = false;
    for (model::Variable &variable : updatedVariables) {
        if (variable.role == model::Variable::Role::derived && variable.provenance
            && namesSource(*variable.provenance)) {
            variable.isStale = true;
            variable.staleReason = reason;
            variablesChanged = true;
        }
    }
    if (variablesChanged)
        variables.set(updatedVariables);

    const QDateTime now = QDateTime::currentDateTimeUtc();
    QList<model::DerivedFunction> updatedFunctions = derivedFunctions();
    bool functionsChanged = false;
    for (model::DerivedFunction &function : updatedFunctions) {
        if (namesSource(function.provenance)) {
            function.isStale = true;
            function.staleReason = reason;
            function.updatedAt = now;
            functionsChanged = true;
        }
    }
    if (functionsChanged)
        derivedFunctions.set(updatedFunctions);
}

} // namespace korvane::state
