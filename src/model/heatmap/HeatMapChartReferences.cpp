// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/heatmap/HeatMapChartReferences.h"

#include "model/coding/Json.h"

#include <QtCore/QSet>

#include <algorithm>

namespace korvane::model::HeatMapChart {

std::optional<QUuid> resolvedAnnotationWorkspaceId(const std::optional<QUuid> &given,
    const std::optional<QUuid> &workspaceContainingCard, const std::optional<QUuid> &activeWorkspace)
{
    if (given)
        return given;
    return workspaceContainingCard ? workspaceContainingCard : activeWorkspace;
}

QString annotationKey(const QUuid &workspaceId)
{
    return QStringLiteral("heatMap:") + uuidText(workspaceId);
}

QList<Variable> traceVariables(const HeatMapCard &card, const QList<Variable> &applicationVariables)
{
    QList<Variable> result;
    QSet<QUuid> seen;
    for (const QUuid &id : card.referencedVariableIDs()) {
        if (seen.contains(id))
            continue;
        seen.insert(id);
        const auto found = std::find_if(applicationVariables.cbegin(), applicationVariables.cend(),
            [&](const Variable &variable) { return variable.id == id; });
        if (found != applicationVariables.cend())
            result.append(*found);
    }
    return result;
}

} // namespace korvane::model::HeatMapChart
