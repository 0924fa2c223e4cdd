// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/core/AppState.h"

namespace korvane::state {

QString AppState::getUniqueVariableName(const QString &baseName, const std::optional<QUuid> &ignoring) const
{
    // Numeric and categorical variables share one pool of names.
    QSet<QString> taken;
    for (const model::Variable &variable : variables()) {
        if (variable.id != ignoring)
            taken.insert(variable.name);
    }
    for (const model::CategoricalVariable &variable : categoricalVariables())
        taken.insert(variable.name);
    if (!taken.contains(baseName))
        return baseName;
    for (qint64 n = 2;; ++n) {
        const QString candidate = baseName + QStringLiteral("-v") + QString::number(n);
        if (!taken.contains(candidate))
            return candidate;
    }
}

std::optional<model::Variable> AppState::getVariable(const QUuid &id) const
{
    for (const model::Variable &variable : variables()) {
        if (variable.id == id)
            return variable;
    }
    return std::nullopt;
}

} // namespace korvane::state
