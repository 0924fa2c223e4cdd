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

/// Copies of the scene's layer cards that are members of the figure, shown as the figure
/// shows them and coloured with its series colours; @p visibilityLayer names the layer whose
/// primary output decides whether a card is shown.
template <typename Card, typename VisibilityLayer>
QList<Card> resolvedLayerCards(const AppState &state, const QList<Card> &cards, AnalysisCardKind kind,
    const QUuid &sceneID, const QUuid &figureID, VisibilityLayer visibilityLayer)
{
    const std::optional<FigureLayerVisibilityLookup> lookup = FigureLayerVisibilityLookup::of(figureID, state);
    if (!lookup)
        return {};
    const model::FigureLayerCatalog::ResolvedSeriesColors colors
        = model::FigureLayerCatalog::resolvedSeriesColors(figureID, state.catalogInput());
    QList<Card> resolved;
    for (const Card &card : cards) {
        const AnalysisCardRef ref {kind, card.id};
        if (card.sourcePlot3DCardId != sceneID || !lookup->memberVisibility.contains(ref))
            continue;
        Card copy = card;
        copy.isVisible = lookup->isVisible(visibilityLayer(card, ref), FigureOutputKey::Kind::primary);
        // The colour is always the card's own layer's.
        model::resolveSeriesColors(copy, model::resolvedColorVisitor(colors, figureID, ref));
        resolved.append(copy);
    }
    return resolved;
}

} // namespace

std::optional<model::Plot3DCard> AppState::visiblePlot3DCard(
    const QUuid &figureID, const std::optional<QUuid> &preferredID) const
{
    const QList<model::Plot3DCard> candidates = plot3DCardsIn(figureID);
    if (candidates.isEmpty())
        return std::nullopt;
    const auto preferred = std::find_if(candidates.cbegin(), candidates.cend(),
        [&](const model::Plot3DCard &card) { return preferredID && card.id == *preferredID; });
    const model::Plot3DCard &chosen = preferred != candidates.cend() ? *preferred : candidates.first();
    // A hidden choice shows nothing; no other scene stands in for it.
    const std::optional<FigureLayerVisibilityLookup> lookup = FigureLayerVisibilityLookup::of(figureID, *this);
    if (!lookup || !lookup->isVisible({AnalysisCardKind::plot3D, chosen.id}, FigureOutputKey::Kind::primary))
        return std::nullopt;
    return chosen;
}

QList<model::Plot3DScatterCard> AppState::resolvedPlot3DScatterCards(const QUuid &sceneID, const QUuid &figureID) const
{
    // The particles of a particle scene are shown and hidden with the scene.
    const model::Plot3DCard *scene = model::firstWithId(plot3DCards(), sceneID);
    const bool particleScene = scene && scene->sceneContentKind == model::Plot3DSceneContentKind::animatedParticles;
    return resolvedLayerCards(*this, plot3DScatterCards(), AnalysisCardKind::plot3DScatter, sceneID, figureID,
        [&](const model::Plot3DScatterCard &card, const AnalysisCardRef &ref) {
            return card.isAnimatedParticleCard && particleScene ? AnalysisCardRef {AnalysisCardKind::plot3D, sceneID}
                                                                : ref;
        });
}

QList<model::Plot3DLineCard> AppState::resolvedPlot3DLineCards(const QUuid &sceneID, const QUuid &figureID) const
{
    return resolvedLayerCards(*this, plot3DLineCards(), AnalysisCardKind::plot3DLine, sceneID, figureID,
        [](const model::Plot3DLineCard &, const AnalysisCardRef &ref) { return ref; });
}

} // namespace korvane::state
