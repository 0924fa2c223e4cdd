// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/workspace/AnalysisWorkspaceHeaderActionStore.h"

namespace korvane::ui {

QString rawValue(AnalysisWorkspaceHeaderActionKind kind)
{
    return model::storedText(kind);
}

AnalysisWorkspaceHeaderExportAction AnalysisWorkspaceHeaderExportAction::loading()
{
    return {
        AnalysisWorkspaceHeaderActionAvailability::disabled(QStringLiteral("Export action loading for this figure.")),
        QStringLiteral("Export"), QStringLiteral("Export"), [] {}};
}

const AnalysisWorkspaceHeaderActionAvailability &AnalysisWorkspaceHeaderActionConfiguration::availability(
    AnalysisWorkspaceHeaderActionKind kind) const
{
    return kind == AnalysisWorkspaceHeaderActionKind::addPlot ? addPlotAvailability : runAnalysisAvailability;
}

AnalysisWorkspaceHeaderActionConfiguration AnalysisWorkspaceHeaderActionConfiguration::loading()
{
    const auto loadingAction
        = AnalysisWorkspaceHeaderActionAvailability::disabled(QStringLiteral("Action loading for this figure."));
    return {loadingAction, loadingAction, AnalysisWorkspaceHeaderExportAction::loading(), {}};
}

AnalysisWorkspaceHeaderActionStore::AnalysisWorkspaceHeaderActionStore(QObject *parent)
    : QObject(parent)
{ }

AnalysisWorkspaceHeaderActionStore::~AnalysisWorkspaceHeaderActionStore() = default;

void AnalysisWorkspaceHeaderActionStore::registerConfiguration(
    const AnalysisWorkspaceHeaderActionConfiguration &configuration, const QUuid &workspaceId)
{
    m_configurations.insert(workspaceId, configuration);
    Q_EMIT configurationsChanged();
    const auto open = m_activePanels.constFind(workspaceId);
    if (open == m_activePanels.cend())
        return;
    // A panel whose action just became unavailable cannot stay open.
    if (configuration.availability(open->kind).isDisabled()) {
        m_activePanels.remove(workspaceId);
        Q_EMIT activePanelsChanged();
    }
}

void AnalysisWorkspaceHeaderActionStore::unregister(const QUuid &workspaceId)
{
    m_configurations.remove(workspaceId);
    Q_EMIT configurationsChanged();
    m_activePanels.remove(workspaceId);
    Q_EMIT activePanelsChanged();
}

void AnalysisWorkspaceHeaderActionStore::unregisterMissingWorkspaces(const QSet<QUuid> &workspaceIds)
{
    m_configurations.removeIf([&](const auto &entry) { return !workspaceIds.contains(entry.key()); });
    Q_EMIT configurationsChanged();
    QHash<QUuid, AnalysisWorkspaceActionPresentation> kept = m_activePanels;
    kept.removeIf([&](const auto &entry) { return !workspaceIds.contains(entry.key()); });
    if (kept == m_activePanels)
        return;
    m_activePanels = kept;
    Q_EMIT activePanelsChanged();
}

AnalysisWorkspaceHeaderActionConfiguration AnalysisWorkspaceHeaderActionStore::configuration(
    const QUuid &workspaceId) const
{
    const auto found = m_configurations.constFind(workspaceId);
    return found == m_configurations.cend() ? AnalysisWorkspaceHeaderActionConfiguration::loading() : *found;
}

std::optional<AnalysisWorkspaceHeaderActionKind> AnalysisWorkspaceHeaderActionStore::activePanel(
    const QUuid &workspaceId, const std::optional<QUuid> &anchorID) const
{
    const auto open = m_activePanels.constFind(workspaceId);
    if (open == m_activePanels.cend() || open->anchorID != anchorID)
        return std::nullopt;
    return open->kind;
}

std::optional<AnalysisWorkspaceActionPresentation> AnalysisWorkspaceHeaderActionStore::activePresentation(
    const QUuid &workspaceId) const
{
    const auto open = m_activePanels.constFind(workspaceId);
    return open == m_activePanels.cend() ? std::nullopt : std::optional(*open);
}

void AnalysisWorkspaceHeaderActionStore::setActivePanel(const std::optional<AnalysisWorkspaceHeaderActionKind> &kind,
    const QUuid &workspaceId, const std::optional<QUuid> &anchorID, const std::optional<model::FigureLayerID> &source)
{
    if (!kind) {
        m_activePanels.remove(workspaceId);
        Q_EMIT activePanelsChanged();
        return;
    }
    if (configuration(workspaceId).availability(*kind).isDisabled())
        return;
    const AnalysisWorkspaceActionPresentation requested {*kind, anchorID, source};
    const auto open = m_activePanels.constFind(workspaceId);
    // The same request a second time closes the panel; any difference switches it.
    if (open != m_activePanels.cend() && *open == requested)
        m_activePanels.remove(workspaceId);
    else
        m_activePanels.insert(workspaceId, requested);
    Q_EMIT activePanelsChanged();
}

} // namespace korvane::ui
