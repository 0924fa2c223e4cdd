// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/core/AppState.h"

namespace korvane::state {

namespace {

using model::HeatMapPlotRef;

template <typename Card> QSet<QUuid> idsOf(const QList<Card> &cards)
{
    QSet<QUuid> ids;
    for (const Card &card : cards)
        ids.insert(card.id);
    return ids;
}

/// Whether a fit card is drawn over one of the workspace's heat maps, or fits the same
/// variables as one of them (z only for a surface fit).
bool belongsToWorkspace(const model::HeatMapFitCardCommon &fit, const QSet<QUuid> &memberIds,
    const QList<const model::HeatMapCard *> &members)
{
    if ((fit.sourceHeatMapCardId && memberIds.contains(*fit.sourceHeatMapCardId))
        || (fit.overlayHeatMapCardId && memberIds.contains(*fit.overlayHeatMapCardId)))
        return true;
    return std::any_of(members.cbegin(), members.cend(), [&](const model::HeatMapCard *card) {
        return card->xVariableId == fit.xVariableId && card->yVariableId == fit.yVariableId
            && (fit.fitDomain != model::HeatMapFitDomain::surface || card->zVariableId == fit.zVariableId);
    });
}

template <typename Fit>
void backfillFitIds(QList<QUuid> &listed, const QList<Fit> &fits, const QSet<QUuid> &memberIds,
    const QList<const model::HeatMapCard *> &members)
{
    const QSet<QUuid> existing = idsOf(fits);
    listed.removeIf([&](const QUuid &id) { return !existing.contains(id); });
    for (const Fit &fit : fits) {
        if (!listed.contains(fit.id) && belongsToWorkspace(fit, memberIds, members))
            listed.append(fit.id);
    }
}

} // namespace

void AppState::normalizeHeatMapPanelLayouts()
{
    const QList<model::HeatMapWorkspace> &workspaces = heatMapWorkspaces();
    const QSet<QUuid> ids = idsOf(workspaces);
    ByCard<model::FigurePanelLayout> layouts = heatMapPanelLayouts();
    layouts.removeIf([&](const auto &entry) { return !ids.contains(entry.key()); });
    ByCard<model::FigurePanelLayout> restoreLayouts = heatMapPanelRestoreLayouts();
    restoreLayouts.removeIf([&](const auto &entry) { return !ids.contains(entry.key()); });
    double highest = 0.0;
    for (qsizetype i = 0; i < workspaces.size(); ++i) {
        const double offset = 40.0 * double(i);
        auto layout = layouts.find(workspaces[i].id);
        if (layout == layouts.end())
            layout
                = layouts.insert(workspaces[i].id, {40.0 + offset, 80.0 + offset, 1200.0, 780.0, double(i + 1), false});
        highest = std::max(highest, layout->zIndex);
    }
    heatMapPanelLayouts.set(layouts);
    heatMapPanelRestoreLayouts.set(restoreLayouts);
    nextHeatMapZIndex = highest + 1.0;
}

void AppState::normalizeActiveHeatMapWorkspace()
{
    backfillHeatMapFitCardMembership();
    const QList<model::HeatMapWorkspace> &workspaces = heatMapWorkspaces();
    const auto active = std::find_if(workspaces.cbegin(), workspaces.cend(),
        [&](const model::HeatMapWorkspace &workspace) { return workspace.id == activeHeatMapWorkspaceId(); });
    if (active == workspaces.cend())
        return;
    const qsizetype index = active - workspaces.cbegin();
    const QSet<QUuid> heatMaps = idsOf(heatMapCards());
    const QSet<QUuid> fields = idsOf(animatedFieldCards());
    heatMapWorkspaces.edit([&](QList<model::HeatMapWorkspace> &list) {
        model::HeatMapWorkspace &workspace = list[index];
        workspace.plotRefs.removeIf([&](const HeatMapPlotRef &ref) {
            return !(ref.kind == HeatMapPlotRef::Kind::staticHeatMap ? heatMaps : fields).contains(ref.cardUUID);
        });
        if (workspace.activePlotRef && !workspace.plotRefs.contains(*workspace.activePlotRef)) {
            workspace.activePlotRef
                = workspace.plotRefs.isEmpty() ? std::nullopt : std::optional(workspace.plotRefs.first());
        }
    });
    syncHeatMapCardVisibility();
    normalizeHeatMapPanelLayouts();
}

void AppState::backfillHeatMapFitCardMembership()
{
    heatMapWorkspaces.edit([&](QList<model::HeatMapWorkspace> &workspaces) {
        for (model::HeatMapWorkspace &workspace : workspaces) {
            const QList<QUuid> memberIdList = workspace.cardIds();
            const QSet<QUuid> memberIds(memberIdList.cbegin(), memberIdList.cend());
            QList<const model::HeatMapCard *> members;
            for (const model::HeatMapCard &card : heatMapCards()) {
                if (memberIds.contains(card.id))
                    members.append(&card);
            }
            backfillFitIds(workspace.fitCardIds, heatMapFitCards(), memberIds, members);
            backfillFitIds(workspace.customFitCardIds, heatMapCustomFitCards(), memberIds, members);
        }
    });
}

void AppState::syncHeatMapCardVisibility()
{
    std::optional<HeatMapPlotRef> activePlot;
    for (const model::HeatMapWorkspace &workspace : heatMapWorkspaces()) {
        if (workspace.id == activeHeatMapWorkspaceId()) {
            activePlot = workspace.activePlotRef;
            break;
        }
    }
    const auto shows = [&](HeatMapPlotRef::Kind kind, const QUuid &id) {
        return activePlot == HeatMapPlotRef {kind, id};
    };
    heatMapCards.edit([&](QList<model::HeatMapCard> &cards) {
        for (model::HeatMapCard &card : cards)
            card.isVisible = shows(HeatMapPlotRef::Kind::staticHeatMap, card.id);
    });
    animatedFieldCards.edit([&](QList<model::AnimatedFieldCard> &cards) {
        for (model::AnimatedFieldCard &card : cards)
            card.isVisible = shows(HeatMapPlotRef::Kind::animatedField, card.id);
    });
}

} // namespace korvane::state
