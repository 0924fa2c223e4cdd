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

template <typename Fit> std::optional<HeatMapCard> makeOwnedDisplayCard(const Fit &fit)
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
    const std::optional<HeatMapCard> made = makeOwnedDisplayCard(fit);
    if (!made)
        return std::nullopt;
    state.heatMapCards.edit([&](QList<HeatMapCard> &cards) { cards.append(*made); });
    relinkAnalysis(state, fit.id, made->id);
    addCardToWorkspacesOwningAnalysis(state, fit.id, made->id);
    return made->id;
}

} // namespace

std::optional<QUuid> AppState::ensureDisplayCard(const QUuid &analysisId)
{
    const model::HeatMapFitCard *fit = model::firstWithId(heatMapFitCards(), analysisId);
    const model::HeatMapCustomFitCard *customFit = model::firstWithId(heatMapCustomFitCards(), analysisId);
    const QList<HeatMapCard> &cards = heatMapCards();
    const auto owned = std::find_if(cards.cbegin(), cards.cend(),
        [&](const HeatMapCard &card) { return card.ownedByAnalysisCardId == analysisId; });
    if (owned != cards.cend()) {
        const QUuid displayId = owned->id;
        const qsizetype index = owned - cards.cbegin();
        if (fit)
            syncOwnedDisplayCard(*this, index, model::HeatMapFitCard(*fit));
        else if (customFit)
            syncOwnedDisplayCard(*this, index, model::HeatMapCustomFitCard(*customFit));
        relinkAnalysis(*this, analysisId, displayId);
        return displayId;
    }
    if (fit)
        return ensureDisplayCardFor(*this, model::HeatMapFitCard(*fit));
    if (customFit)
        return ensureDisplayCardFor(*this, model::HeatMapCustomFitCard(*customFit));
    return std::nullopt;
}

} // namespace korvane::state
