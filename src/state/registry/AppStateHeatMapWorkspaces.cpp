// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/core/AppState.h"

#include "model/figure/FigureState.h"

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

/// The position of the first workspace with @p id, none when no workspace has it.
std::optional<qsizetype> workspaceIndex(const QList<model::HeatMapWorkspace> &workspaces, const QUuid &id)
{
    for (qsizetype i = 0; i < workspaces.size(); ++i) {
        if (workspaces[i].id == id)
            return i;
    }
    return std::nullopt;
}

/// "Heatmaps " and the workspace's place in the list once it is appended.
QString defaultWorkspaceName(const QList<model::HeatMapWorkspace> &workspaces)
{
    return QStringLiteral("Heatmaps ") + QString::number(workspaces.size() + 1);
}

/// Appends a workspace, makes it active and puts its panel above all others.
void appendWorkspace(AppState &state, const QUuid &id, const QString &name)
{
    model::HeatMapWorkspace workspace;
    workspace.id = id;
    workspace.name = name;
    state.heatMapWorkspaces.edit([&](QList<model::HeatMapWorkspace> &list) { list.append(workspace); });
    state.activeHeatMapWorkspaceId.set(id);
    state.heatMapPanelLayouts.edit([&](AppState::ByCard<model::FigurePanelLayout> &layouts) {
        layouts.insert(id, {60.0, 100.0, 1200.0, 780.0, state.nextHeatMapZIndex, false});
    });
    state.nextHeatMapZIndex += 1.0;
    state.normalizeActiveHeatMapWorkspace();
}

/// Lists the card in the workspace's fit list unless it is there already.
void registerFit(
    AppState &state, QList<QUuid> model::HeatMapWorkspace::*list, const QUuid &fitId, const QUuid &workspaceId)
{
    const std::optional<qsizetype> index = workspaceIndex(state.heatMapWorkspaces(), workspaceId);
    if (!index || (state.heatMapWorkspaces()[*index].*list).contains(fitId))
        return;
    state.heatMapWorkspaces.edit(
        [&](QList<model::HeatMapWorkspace> &workspaces) { (workspaces[*index].*list).append(fitId); });
}

/// Adds a card to its pool unless a card with its id is there, then shows it as the active
/// workspace's plot.
template <typename Field, typename Card>
void addToActiveWorkspace(AppState &state, Field &pool, const Card &card, HeatMapPlotRef::Kind kind)
{
    // A second add of one card keeps the first record: two records with one id would make
    // every lookup by id see only one of them.
    if (!model::firstWithId(pool(), card.id))
        pool.edit([&](auto &cards) { cards.append(card); });
    const std::optional<qsizetype> index = workspaceIndex(state.heatMapWorkspaces(), state.activeHeatMapWorkspaceId());
    if (!index)
        return;
    const HeatMapPlotRef plot {kind, card.id};
    state.heatMapWorkspaces.edit([&](QList<model::HeatMapWorkspace> &workspaces) {
        model::HeatMapWorkspace &workspace = workspaces[*index];
        if (!workspace.plotRefs.contains(plot))
            workspace.plotRefs.append(plot);
        workspace.activePlotRef = plot;
    });
    state.syncHeatMapCardVisibility();
}

} // namespace

std::optional<model::HeatMapWorkspace> AppState::heatMapWorkspace(const QUuid &id) const
{
    if (const model::HeatMapWorkspace *workspace = model::firstWithId(heatMapWorkspaces(), id))
        return *workspace;
    return std::nullopt;
}

void AppState::addHeatMapWorkspace(const std::optional<QString> &name)
{
    const QString trimmed = name.value_or(QString()).trimmed();
    appendWorkspace(
        *this, QUuid::createUuid(), trimmed.isEmpty() ? defaultWorkspaceName(heatMapWorkspaces()) : trimmed);
}

void AppState::ensureHeatMapWorkspace(const QUuid &figureId)
{
    if (model::firstWithId(heatMapWorkspaces(), figureId)) {
        setActiveHeatMapWorkspace(figureId);
        return;
    }
    const std::optional<model::Figure> figure = m_figure->figure(figureId);
    const QString figureName = figure ? figure->name.trimmed() : QString();
    appendWorkspace(*this, figureId, figureName.isEmpty() ? defaultWorkspaceName(heatMapWorkspaces()) : figureName);
}

void AppState::setActiveHeatMapWorkspace(const QUuid &id)
{
    if (!model::firstWithId(heatMapWorkspaces(), id))
        return;
    activeHeatMapWorkspaceId.set(id);
    normalizeActiveHeatMapWorkspace();
}

void AppState::bringHeatMapWorkspaceToFront(const QUuid &id)
{
    if (!heatMapPanelLayouts().contains(id))
        return;
    heatMapPanelLayouts.edit(
        [&](ByCard<model::FigurePanelLayout> &layouts) { layouts[id].zIndex = nextHeatMapZIndex; });
    nextHeatMapZIndex += 1.0;
}

void AppState::setActiveHeatMapCard(const std::optional<QUuid> &cardId)
{
    const std::optional<qsizetype> index = workspaceIndex(heatMapWorkspaces(), activeHeatMapWorkspaceId());
    if (!index)
        return;
    heatMapWorkspaces.edit([&](QList<model::HeatMapWorkspace> &workspaces) {
        workspaces[*index].activePlotRef
            = cardId ? std::optional(HeatMapPlotRef {HeatMapPlotRef::Kind::staticHeatMap, *cardId}) : std::nullopt;
    });
    syncHeatMapCardVisibility();
}

void AppState::setActiveHeatMapPlot(const std::optional<HeatMapPlotRef> &plot)
{
    const std::optional<qsizetype> index = workspaceIndex(heatMapWorkspaces(), activeHeatMapWorkspaceId());
    if (!index || (plot && !heatMapWorkspaces()[*index].plotRefs.contains(*plot)))
        return;
    heatMapWorkspaces.edit(
        [&](QList<model::HeatMapWorkspace> &workspaces) { workspaces[*index].activePlotRef = plot; });
    syncHeatMapCardVisibility();
}

void AppState::addHeatMapCardToActiveWorkspace(const model::HeatMapCard &card)
{
    addToActiveWorkspace(*this, heatMapCards, card, HeatMapPlotRef::Kind::staticHeatMap);
}

void AppState::addAnimatedFieldCardToActiveWorkspace(const model::AnimatedFieldCard &card)
{
    addToActiveWorkspace(*this, animatedFieldCards, card, HeatMapPlotRef::Kind::animatedField);
}

void AppState::registerHeatMapFitCard(const QUuid &fitId, const QUuid &workspaceId)
{
    registerFit(*this, &model::HeatMapWorkspace::fitCardIds, fitId, workspaceId);
}

void AppState::registerHeatMapCustomFitCard(const QUuid &fitId, const QUuid &workspaceId)
{
    registerFit(*this, &model::HeatMapWorkspace::customFitCardIds, fitId, workspaceId);
}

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
    const std::optional<qsizetype> active = workspaceIndex(heatMapWorkspaces(), activeHeatMapWorkspaceId());
    if (!active)
        return;
    const QSet<QUuid> heatMaps = idsOf(heatMapCards());
    const QSet<QUuid> fields = idsOf(animatedFieldCards());
    heatMapWorkspaces.edit([&](QList<model::HeatMapWorkspace> &list) {
        model::HeatMapWorkspace &workspace = list[*active];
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
    if (const std::optional<qsizetype> active = workspaceIndex(heatMapWorkspaces(), activeHeatMapWorkspaceId()))
        activePlot = heatMapWorkspaces()[*active].activePlotRef;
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
