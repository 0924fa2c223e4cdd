// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/core/AppState.h"

#include "model/figure/FigureState.h"

#include "model/figure/FigureLayerCatalog.h"
#include "model/figure/FigureSeriesColorOwner.h"
#include "state/layers/FigureLayerVisibilityLookup.h"

namespace korvane::state {

namespace {

using model::AnalysisCardKind;
using model::AnalysisCardRef;
using model::FigureOutputKey;
using Lookup = FigureLayerVisibilityLookup;

/// The lookup of a figure shown as a heat-map workspace; none for a figure in another mode.
std::optional<Lookup> heatMapFigureLayers(const AppState &state, const std::optional<QUuid> &figureID)
{
    if (!figureID)
        return std::nullopt;
    const auto mode = state.analysisWorkspaceModes().constFind(*figureID);
    if (mode == state.analysisWorkspaceModes().cend() || *mode != model::AnalysisWorkspaceMode::heatMap)
        return std::nullopt;
    return Lookup::of(*figureID, state);
}

/// Every fit card, with the figure's visibility of its fit layer and its series colour; the
/// stored cards for a figure that is no heat-map figure.
template <typename Fit>
QList<Fit> resolvedFits(
    const AppState &state, const QList<Fit> &fits, AnalysisCardKind kind, const std::optional<QUuid> &figureID)
{
    const std::optional<Lookup> lookup = heatMapFigureLayers(state, figureID);
    if (!lookup)
        return fits;
    const model::FigureLayerCatalog::ResolvedSeriesColors colors
        = model::FigureLayerCatalog::resolvedSeriesColors(*figureID, state.catalogInput());
    QList<Fit> resolved;
    for (const Fit &fit : fits) {
        const AnalysisCardRef ref {kind, fit.id};
        Fit copy = fit;
        copy.isVisible = lookup->isVisible(ref, FigureOutputKey::Kind::fit);
        model::resolveSeriesColors(copy, model::resolvedColorVisitor(colors, *figureID, ref));
        resolved.append(copy);
    }
    return resolved;
}

} // namespace

std::optional<model::HeatMapCard> AppState::resolvedHeatMapCard(const QUuid &cardID, const QUuid &workspaceID) const
{
    const model::HeatMapCard *stored = model::firstWithId(heatMapCards(), cardID);
    const std::optional<model::HeatMapWorkspace> workspace = heatMapWorkspace(workspaceID);
    if (!stored || !workspace || !workspace->plotRefs.contains({model::HeatMapPlotRef::Kind::staticHeatMap, cardID}))
        return std::nullopt;
    const std::optional<Lookup> lookup = Lookup::of(workspaceID, *this);
    if (!lookup)
        return std::nullopt;

    model::HeatMapCard copy = *stored;
    const AnalysisCardRef ref {AnalysisCardKind::heatMap, cardID};
    // The display card of one of the workspace's fits is shown whether or not it is a member.
    const std::optional<QUuid> &owner = stored->ownedByAnalysisCardId;
    bool visible = true;
    if (!(owner && (workspace->fitCardIds.contains(*owner) || workspace->customFitCardIds.contains(*owner)))) {
        if (!lookup->memberVisibility.contains(ref))
            return std::nullopt;
        visible = lookup->isVisible(ref, std::nullopt);
        if (!visible)
            copy.showHeatmap = false;
    }
    for (model::HeatMapOverlaySeries &overlay : copy.overlaySeries)
        overlay.isVisible = visible
            && lookup->preferredVisibility(ref, FigureOutputKey {FigureOutputKey::Kind::heatMapOverlay, overlay.id});
    model::resolveSeriesColors(copy,
        model::resolvedColorVisitor(
            model::FigureLayerCatalog::resolvedSeriesColors(workspaceID, catalogInput()), workspaceID, ref));
    return copy;
}

QList<model::HeatMapFitCard> AppState::resolvedHeatMapFitCards(const std::optional<QUuid> &figureID) const
{
    return resolvedFits(*this, heatMapFitCards(), AnalysisCardKind::heatMapFit, figureID);
}

QList<model::HeatMapCustomFitCard> AppState::resolvedHeatMapCustomFitCards(const std::optional<QUuid> &figureID) const
{
    return resolvedFits(*this, heatMapCustomFitCards(), AnalysisCardKind::heatMapCustomFit, figureID);
}

std::optional<model::AnimatedFieldCard> AppState::resolvedAnimatedFieldCard(
    const QUuid &cardID, const QUuid &figureID) const
{
    const model::AnimatedFieldCard *card = model::firstWithId(animatedFieldCards(), cardID);
    if (!card)
        return std::nullopt;
    const AnalysisCardRef ref {AnalysisCardKind::animatedField, cardID};
    const std::optional<Lookup> lookup = heatMapFigureLayers(*this, figureID);
    const bool shown = lookup && lookup->memberVisibility.contains(ref)
        ? lookup->isVisible(ref, FigureOutputKey::Kind::primary)
        : card->isVisible;
    return shown ? std::optional(*card) : std::nullopt;
}

bool AppState::isAnimatedFieldHidden(const QUuid &cardID, const QUuid &figureID) const
{
    const AnalysisCardRef ref {AnalysisCardKind::animatedField, cardID};
    const std::optional<Lookup> lookup = heatMapFigureLayers(*this, figureID);
    return lookup && lookup->memberVisibility.contains(ref) && !lookup->isVisible(ref, FigureOutputKey::Kind::primary);
}

void AppState::setHeatMapFitLayerVisibility(const AnalysisCardRef &card, bool isVisible)
{
    const QList<model::HeatMapWorkspace> workspaces = heatMapWorkspaces();
    for (const model::HeatMapWorkspace &workspace : workspaces) {
        const std::optional<Lookup> lookup = heatMapFigureLayers(*this, workspace.id);
        if (lookup && lookup->memberVisibility.contains(card))
            setFigureLayerVisibility({workspace.id, card, FigureOutputKey::Kind::fit}, isVisible, nullptr);
    }
}

} // namespace korvane::state
