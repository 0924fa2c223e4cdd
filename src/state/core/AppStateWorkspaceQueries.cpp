// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/core/AppState.h"

#include <QtCore/QDir>

namespace korvane::state {

QString AppState::workspaceDisplayName() const
{
    const QString untitled = QStringLiteral("Untitled Workspace");
    if (!currentProjectURL())
        return untitled;
    const QString path = currentProjectURL()->toLocalFile().trimmed();
    if (path.isEmpty())
        return untitled;
    const QString home = QDir::homePath();
    if (path == home)
        return QStringLiteral("~");
    if (path.startsWith(home + u'/'))
        return u'~' + path.mid(home.size());
    return path;
}

std::optional<QUuid> AppState::heatMapWorkspaceIdContainingCard(const QUuid &cardId) const
{
    for (const model::HeatMapWorkspace &workspace : heatMapWorkspaces()) {
        if (workspace.cardIds().contains(cardId))
            return workspace.id;
    }
    return std::nullopt;
}

std::optional<QUuid> AppState::heatMapWorkspaceIdContainingAnimatedFieldCard(const QUuid &cardId) const
{
    const model::HeatMapPlotRef ref {model::HeatMapPlotRef::Kind::animatedField, cardId};
    for (const model::HeatMapWorkspace &workspace : heatMapWorkspaces()) {
        if (workspace.plotRefs.contains(ref))
            return workspace.id;
    }
    return std::nullopt;
}

} // namespace korvane::state
