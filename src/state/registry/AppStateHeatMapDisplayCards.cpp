// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/core/AppState.h"

namespace korvane::state {

namespace {

using model::HeatMapCard;
using model::HeatMapFitDomain;
using model::JointDensityValueMode;

JointDensityValueMode densityValueMode(const model::HeatMapFitCard &)
{
    return JointDensityValueMode::density;
}

JointDensityValueMode densityValueMode(const model::HeatMapCustomFitCard &fit)
{
    return fit.densityValueMode;
}

QString legendTitle(JointDensityValueMode mode)
{
    switch (mode) {
    case JointDensityValueMode::probability:
        return QStringLiteral("Probability");
    case JointDensityValueMode::count:
        return QStringLiteral("Count");
    case JointDensityValueMode::density:
        break;
    }
    return QStringLiteral("Density");
}

/// A display card can show the fit only with its x and y variables, and z for a surface.
bool canDisplay(const model::HeatMapFitCardCommon &fit)
{
    return fit.xVariableId && fit.yVariableId && (fit.fitDomain != HeatMapFitDomain::surface || fit.zVariableId);
}

/// The fields a display card takes from its fit card, on making it and on every later lookup.
template <typename Fit> void takeFitSettings(HeatMapCard &card, const Fit &fit)
{
    if (fit.fitDomain == HeatMapFitDomain::surface) {
        card.purpose = model::HeatMapCardPurpose::scalarField;
        card.zVariableId = fit.zVariableId;
    } else {
        card.purpose = model::HeatMapCardPurpose::jointDensity;
        card.zVariableId.reset();
        card.densityValueMode = densityValueMode(fit);
        card.legendTitle = legendTitle(card.densityValueMode);
        card.hasRun = true;
    }
    card.xVariableId = fit.xVariableId;
    card.yVariableId = fit.yVariableId;
    card.ownedByAnalysisCardId = fit.id;
    card.autoBinResolution = fit.analysisAutoBinResolution;
    card.binShape = fit.analysisBinShape.value_or(model::HeatMapBinShape::rectangular);
    card.binsX = fit.analysisBinsX.value_or(60);
    card.binsY = fit.analysisBinsY.value_or(60);
    card.hexDensity = fit.analysisHexDensity.value_or(60);
    card.aggregationMode = fit.analysisAggregationMode.value_or(model::HeatMapAggregationMode::mean);
}

template <typename Fit> std::optional<HeatMapCard> makeDisplayCard(const Fit &fit)
{
    if (!canDisplay(fit))
        return std::nullopt;
    const bool surface = fit.fitDomain == HeatMapFitDomain::surface;
    HeatMapCard card(fit.xVariableId, fit.yVariableId, surface ? fit.zVariableId : std::nullopt, std::nullopt,
        surface ? model::HeatMapCardPurpose::scalarField : model::HeatMapCardPurpose::jointDensity);
    takeFitSettings(card, fit);
    card.hasRun = true;
    card.runToken = QUuid::createUuid();
    return card;
}

template <typename Fit> void syncOwnedDisplayCard(AppState &state, qsizetype index, const Fit &fit)
{
    if (canDisplay(fit))
        state.heatMapCards.edit([&](QList<HeatMapCard> &cards) { takeFitSettings(cards[index], fit); });
}

/// Points the fit's source and overlay at the display card, in both fit lists.
void relinkAnalysis(AppState &state, const QUuid &analysisId, const QUuid &cardId)
{
    const auto relink = [&](auto &fits) {
        fits.edit([&](auto &list) {
            for (auto &fit : list) {
                if (fit.id == analysisId) {
                    fit.sourceHeatMapCardId = cardId;
                    fit.overlayHeatMapCardId = cardId;
                    break;
                }
            }
        });
    };
    relink(state.heatMapFitCards);
    relink(state.heatMapCustomFitCards);
}

/// Lists the card in every heat-map workspace that holds the fit.
void addCardToWorkspacesOwningAnalysis(AppState &state, const QUuid &analysisId, const QUuid &cardId)
{
    state.heatMapWorkspaces.edit([&](QList<model::HeatMapWorkspace> &workspaces) {
        for (model::HeatMapWorkspace &workspace : workspaces) {
            QList<QUuid> cardIds = workspace.cardIds();
            const bool holdsAnalysis
                = workspace.fitCardIds.contains(analysisId) || workspace.customFitCardIds.contains(analysisId);
            if (holdsAnalysis && !cardIds.contains(cardId)) {
                cardIds.append(cardId);
                workspace.setCardIds(cardIds);
            }
        }
    });
}

template <typename Fit> std::optional<QUuid> ensureDisplayCardFor(AppState &state, const Fit &fit)
{
    const std::optional<QUuid> shown = fit.overlayHeatMapCardId ? fit.overlayHeatMapCardId : fit.sourceHeatMapCardId;
    if (shown && model::firstWithId(state.heatMapCards(), *shown))
        return shown;
    const std::optional<HeatMapCard> made = AppState::makeOwnedDisplayCard(fit);
    if (!made)
        return std::nullopt;
    state.heatMapCards.edit([&](QList<HeatMapCard> &cards) { cards.append(*made); });
    relinkAnalysis(state, fit.id, made->id);
    addCardToWorkspacesOwningAnalysis(state, fit.id, made->id);
    return made->id;
}

/// The first heat-map card the analysis card owns, by position.
std::optional<qsizetype> ownedDisplayCardIndex(const QList<HeatMapCard> &cards, const QUuid &analysisId)
{
    for (qsizetype i = 0; i < cards.size(); ++i) {
        if (cards[i].ownedByAnalysisCardId == analysisId)
            return i;
    }
    return std::nullopt;
}

/// The ids of every heat-map card the analysis card owns.
QSet<QUuid> ownedDisplayCardIds(const QList<HeatMapCard> &cards, const QUuid &analysisId)
{
    QSet<QUuid> ids;
    for (const HeatMapCard &card : cards) {
        if (card.ownedByAnalysisCardId == analysisId)
            ids.insert(card.id);
    }
    return ids;
}

/// Brings the display card at @p index in step with the heat-map fit, else the custom fit, of
/// @p analysisId; nothing when neither exists.
void syncWithAnalysis(AppState &state, qsizetype index, const QUuid &analysisId)
{
    if (const model::HeatMapFitCard *fit = model::firstWithId(state.heatMapFitCards(), analysisId))
        syncOwnedDisplayCard(state, index, model::HeatMapFitCard(*fit));
    else if (const model::HeatMapCustomFitCard *custom = model::firstWithId(state.heatMapCustomFitCards(), analysisId))
        syncOwnedDisplayCard(state, index, model::HeatMapCustomFitCard(*custom));
}

/// The workspace's own heat map for the fit: a listed source or overlay card, else the fit's
/// display card (brought in step or made) listed at the end of the workspace's plots.
template <typename Fit>
std::optional<AppState::WorkspaceDisplayCard> resolveFor(AppState &state, const Fit &fit, qsizetype workspace)
{
    const auto listed = [&](const QUuid &cardId) {
        return state.heatMapWorkspaces()[workspace].plotRefs.contains(
            model::HeatMapPlotRef {model::HeatMapPlotRef::Kind::staticHeatMap, cardId});
    };
    for (const std::optional<QUuid> &candidate : {fit.overlayHeatMapCardId, fit.sourceHeatMapCardId}) {
        if (candidate && model::firstWithId(state.heatMapCards(), *candidate) && listed(*candidate))
            return AppState::WorkspaceDisplayCard {*candidate, false};
    }
    QUuid cardId;
    if (const std::optional<qsizetype> owned = ownedDisplayCardIndex(state.heatMapCards(), fit.id)) {
        cardId = state.heatMapCards()[*owned].id;
        syncOwnedDisplayCard(state, *owned, fit);
    } else {
        const std::optional<HeatMapCard> made = AppState::makeOwnedDisplayCard(fit);
        if (!made)
            return std::nullopt;
        cardId = made->id;
        state.heatMapCards.edit([&](QList<HeatMapCard> &cards) { cards.append(*made); });
    }
    if (listed(cardId))
        return AppState::WorkspaceDisplayCard {cardId, false};
    state.heatMapWorkspaces.edit([&](QList<model::HeatMapWorkspace> &workspaces) {
        workspaces[workspace].plotRefs.append({model::HeatMapPlotRef::Kind::staticHeatMap, cardId});
    });
    return AppState::WorkspaceDisplayCard {cardId, true};
}

} // namespace

std::optional<HeatMapCard> AppState::makeOwnedDisplayCard(const model::HeatMapFitCard &fit)
{
    return makeDisplayCard(fit);
}

std::optional<HeatMapCard> AppState::makeOwnedDisplayCard(const model::HeatMapCustomFitCard &fit)
{
    return makeDisplayCard(fit);
}

std::optional<QUuid> AppState::ensureDisplayCard(const QUuid &analysisId)
{
    if (const std::optional<qsizetype> owned = ownedDisplayCardIndex(heatMapCards(), analysisId)) {
        const QUuid displayId = heatMapCards()[*owned].id;
        syncWithAnalysis(*this, *owned, analysisId);
        relinkAnalysis(*this, analysisId, displayId);
        return displayId;
    }
    if (const model::HeatMapFitCard *fit = model::firstWithId(heatMapFitCards(), analysisId))
        return ensureDisplayCardFor(*this, model::HeatMapFitCard(*fit));
    if (const model::HeatMapCustomFitCard *custom = model::firstWithId(heatMapCustomFitCards(), analysisId))
        return ensureDisplayCardFor(*this, model::HeatMapCustomFitCard(*custom));
    return std::nullopt;
}

std::optional<AppState::WorkspaceDisplayCard> AppState::resolveWorkspaceDisplayCard(
    const QUuid &analysisId, const QUuid &workspaceId)
{
    const QList<model::HeatMapWorkspace> &workspaces = heatMapWorkspaces();
    const auto workspace = std::find_if(workspaces.cbegin(), workspaces.cend(),
        [&](const model::HeatMapWorkspace &candidate) { return candidate.id == workspaceId; });
    if (workspace == workspaces.cend())
        return std::nullopt;
    const qsizetype index = workspace - workspaces.cbegin();
    if (const model::HeatMapFitCard *fit = model::firstWithId(heatMapFitCards(), analysisId))
        return resolveFor(*this, model::HeatMapFitCard(*fit), index);
    if (const model::HeatMapCustomFitCard *custom = model::firstWithId(heatMapCustomFitCards(), analysisId))
        return resolveFor(*this, model::HeatMapCustomFitCard(*custom), index);
    return std::nullopt;
}

void AppState::ensureHeatMapWorkspaceCardForAnalysisWorkspace(const std::optional<QUuid> &figureId)
{
    if (figureId)
        ensureHeatMapWorkspace(*figureId);
    if (heatMapWorkspaces().isEmpty())
        addHeatMapWorkspace(QStringLiteral("Heatmaps 1"));
    const QList<model::HeatMapWorkspace> &workspaces = heatMapWorkspaces();
    const auto active = std::find_if(workspaces.cbegin(), workspaces.cend(),
        [&](const model::HeatMapWorkspace &candidate) { return candidate.id == activeHeatMapWorkspaceId(); });
    if (active == workspaces.cend())
        return;
    const qsizetype index = active - workspaces.cbegin();

    QList<QUuid> kept = active->cardIds();
    kept.removeIf([&](const QUuid &id) { return !model::firstWithId(heatMapCards(), id); });
    heatMapWorkspaces.edit([&](QList<model::HeatMapWorkspace> &list) {
        model::HeatMapWorkspace &workspace = list[index];
        workspace.setCardIds(kept);
        const std::optional<model::HeatMapPlotRef> &plot = workspace.activePlotRef;
        const bool activeStatic = plot && plot->kind == model::HeatMapPlotRef::Kind::staticHeatMap;
        if (activeStatic && kept.contains(plot->cardUUID))
            return;
        // A static heat map takes over from an animated field; with none left, a static active
        // plot goes and an animated one stays.
        if (!kept.isEmpty())
            workspace.activePlotRef = model::HeatMapPlotRef {model::HeatMapPlotRef::Kind::staticHeatMap, kept.first()};
        else if (activeStatic)
            workspace.activePlotRef.reset();
    });
    syncHeatMapCardVisibility();
}

void AppState::deleteOwnedDisplayCard(const QUuid &analysisId)
{
    const QSet<QUuid> owned = ownedDisplayCardIds(heatMapCards(), analysisId);
    if (owned.isEmpty())
        return;
    heatMapCards.edit([&](QList<HeatMapCard> &cards) {
        cards.removeIf([&](const HeatMapCard &card) { return owned.contains(card.id); });
    });
    heatMapWorkspaces.edit([&](QList<model::HeatMapWorkspace> &workspaces) {
        for (model::HeatMapWorkspace &workspace : workspaces) {
            QList<QUuid> remaining = workspace.cardIds();
            remaining.removeIf([&](const QUuid &id) { return owned.contains(id); });
            workspace.setCardIds(remaining);
            const std::optional<model::HeatMapPlotRef> &plot = workspace.activePlotRef;
            if (plot && plot->kind == model::HeatMapPlotRef::Kind::staticHeatMap && owned.contains(plot->cardUUID)) {
                workspace.activePlotRef = remaining.isEmpty()
                    ? std::nullopt
                    : std::optional(
                        model::HeatMapPlotRef {model::HeatMapPlotRef::Kind::staticHeatMap, remaining.first()});
            }
        }
    });
}

void AppState::deleteOwnedDisplayCardIfUnreferenced(const QUuid &analysisId)
{
    QSet<QUuid> unreferenced = ownedDisplayCardIds(heatMapCards(), analysisId);
    if (unreferenced.isEmpty())
        return;
    for (const model::HeatMapWorkspace &workspace : heatMapWorkspaces()) {
        for (const QUuid &id : workspace.cardIds())
            unreferenced.remove(id);
    }
    const auto dropLinks = [&](const auto &fits) {
        for (const auto &fit : fits) {
            if (fit.id != analysisId)
                continue;
            for (const std::optional<QUuid> &link : {fit.sourceHeatMapCardId, fit.overlayHeatMapCardId}) {
                if (link)
                    unreferenced.remove(*link);
            }
        }
    };
    dropLinks(heatMapFitCards());
    dropLinks(heatMapCustomFitCards());
    if (unreferenced.isEmpty())
        return;
    heatMapCards.edit([&](QList<HeatMapCard> &cards) {
        cards.removeIf([&](const HeatMapCard &card) { return unreferenced.contains(card.id); });
    });
}

} // namespace korvane::state
