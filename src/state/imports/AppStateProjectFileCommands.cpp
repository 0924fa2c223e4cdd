// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/core/AppState.h"

#include "model/plot3d/Plot3DFitCard.h"
#include "model/plot3d/Plot3DLineCard.h"
#include "model/plot3d/Plot3DScatterCard.h"
#include "state/persistence/ProjectAlertProvider.h"
#include "state/persistence/ProjectFilePanelProvider.h"

#include <algorithm>

namespace korvane::state {

namespace {

template <typename Card> std::optional<QUuid> sceneOf(const QList<Card> &cards, const QUuid &id)
{
    const auto found = std::find_if(cards.cbegin(), cards.cend(), [&](const Card &card) { return card.id == id; });
    return found != cards.cend() ? found->sourcePlot3DCardId : std::nullopt;
}

} // namespace

void AppState::triggerProjectImport()
{
    if (!confirmSaveOrDiscardUnsavedChanges(ProjectUnsavedChangeReason::openingAnotherWorkspace))
        return;
    const std::optional<QUrl> chosen = projectFilePanels ? projectFilePanels->presentOpenPanel() : std::nullopt;
    if (chosen)
        loadProject(*chosen, false);
}

void AppState::triggerProjectExport()
{
    if (projectAlerts && !projectAlerts->endEditingInKeyWindow())
        return;
    if (const std::optional<QUrl> chosen = presentProjectSavePanel())
        saveProjectOffMain(*chosen, std::nullopt, std::nullopt, [](std::optional<bool>) {});
}

void AppState::saveProjectFromMenu()
{
    if (projectAlerts && !projectAlerts->endEditingInKeyWindow())
        return;
    if (!currentProjectURL()) {
        triggerProjectExport();
        return;
    }
    saveProjectOffMain(*currentProjectURL(), std::nullopt, std::nullopt, [](std::optional<bool>) {});
}

std::optional<QUrl> AppState::presentProjectSavePanel()
{
    if (!projectFilePanels)
        return std::nullopt;
    return projectFilePanels->presentSavePanel(QStringLiteral("Workspace.vorn"));
}

std::optional<QUuid> AppState::selectedPlot3DSelectionSourceId(
    const std::optional<model::Plot3DSelection> &selection) const
{
    if (!selection)
        return std::nullopt;
    using Kind = model::Plot3DSelection::Kind;
    switch (selection->kind) {
    case Kind::scene:
    case Kind::baseSurface:
        return selection->cardUUID;
    case Kind::scatter:
        return sceneOf(plot3DScatterCards(), selection->cardUUID);
    case Kind::line:
        return sceneOf(plot3DLineCards(), selection->cardUUID);
    case Kind::fit:
        return sceneOf(plot3DFitCards(), selection->cardUUID);
    case Kind::customFit:
        return sceneOf(plot3DCustomFitCards(), selection->cardUUID);
    }
    return std::nullopt;
}

} // namespace korvane::state
