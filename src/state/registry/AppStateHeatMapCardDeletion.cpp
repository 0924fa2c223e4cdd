// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/core/AppState.h"

#include "state/registry/CardFieldEdits_p.h"
#include "state/registry/FigureStoreEdit_p.h"

namespace korvane::state {

namespace {

using model::AnalysisCardKind;
using model::AnalysisCardRef;
using model::HeatMapPlotRef;

/// Takes the card's layers out of one figure: its stored order and visibility, and the
/// figure's focus when that is a layer of the card.
void detachFromFigure(AppState &state, const QUuid &figureId, const AnalysisCardRef &ref)
{
    model::FigureState &store = state.figure();
    editFigure(store, figureId, [&](model::Figure &figure) {
        figure.layerPresentation.remove(ref);
        if (figure.focusedLayer && figure.focusedLayer->card == ref)
            figure.focusedLayer.reset();
    });
    const auto focused = store.figureFocusedLayers().constFind(figureId);
    if (focused != store.figureFocusedLayers().cend() && focused->card == ref)
        state.clearFigureLayerFocus(figureId);
}

/// Detaches the card from each figure whose heat-map workspace shows @p plot, over the figures
/// as they stood before.
void detachFromFiguresShowing(AppState &state, const HeatMapPlotRef &plot, const AnalysisCardRef &ref)
{
    const QList<model::Figure> snapshot = state.figure().figures();
    for (const model::Figure &figure : snapshot) {
        const std::optional<model::HeatMapWorkspace> workspace = state.heatMapWorkspace(figure.id);
        if (workspace && workspace->plotRefs.contains(plot))
            detachFromFigure(state, figure.id, ref);
    }
}

/// Drops @p plot from every workspace; a workspace that showed it shows its first remaining
/// plot, or none.
void removePlotFromWorkspaces(AppState &state, const HeatMapPlotRef &plot)
{
    state.heatMapWorkspaces.edit([&](QList<model::HeatMapWorkspace> &workspaces) {
        for (model::HeatMapWorkspace &workspace : workspaces) {
            workspace.plotRefs.removeAll(plot);
            if (workspace.activePlotRef == plot) {
                workspace.activePlotRef
                    = workspace.plotRefs.isEmpty() ? std::nullopt : std::optional(workspace.plotRefs.first());
            }
        }
    });
}

/// The fits of @p fits drawn on or computed from the heat map, each once, in list order.
template <typename Fit> QList<QUuid> fitsOf(const QList<Fit> &fits, const QUuid &heatMapId)
{
    QList<QUuid> ids;
    for (const Fit &fit : fits) {
        if (fit.sourceHeatMapCardId == heatMapId || fit.overlayHeatMapCardId == heatMapId)
            ids.append(fit.id);
    }
    return ids;
}

/// Clears the fits' references to the heat map; their results and status stay.
template <typename Field> void unlinkFits(Field &fits, const QUuid &heatMapId)
{
    fits.edit([&](auto &list) {
        for (auto &fit : list) {
            if (fit.sourceHeatMapCardId == heatMapId)
                fit.sourceHeatMapCardId.reset();
            if (fit.overlayHeatMapCardId == heatMapId)
                fit.overlayHeatMapCardId.reset();
        }
    });
}

/// Deletes a fit card of @p cards, listed in the workspaces' @p listed, with its layers and
/// display card; @p clearResults drops its results.
template <typename Field>
bool deleteFit(AppState &state, Field &cards, AnalysisCardKind kind, QList<QUuid> model::HeatMapWorkspace::*listed,
    const QUuid &id, const std::function<void()> &clearResults)
{
    if (!model::firstWithId(cards(), id))
        return false;
    // Every figure, whatever its workspace lists.
    const AnalysisCardRef ref {kind, id};
    const QList<model::Figure> snapshot = state.figure().figures();
    for (const model::Figure &figure : snapshot)
        detachFromFigure(state, figure.id, ref);
    state.heatMapWorkspaces.edit([&](QList<model::HeatMapWorkspace> &workspaces) {
        for (model::HeatMapWorkspace &workspace : workspaces)
            (workspace.*listed).removeAll(id);
    });
    removeCardsWithId(cards, id);
    clearResults();
    state.deleteOwnedDisplayCard(id);
    return true;
}

} // namespace

bool AppState::deleteHeatMapCard(const QUuid &id)
{
    // A wrong id reports failure and changes nothing, as the fit deletions do.
    if (!model::firstWithId(heatMapCards(), id))
        return false;
    const HeatMapPlotRef plot {HeatMapPlotRef::Kind::staticHeatMap, id};
    detachFromFiguresShowing(*this, plot, {AnalysisCardKind::heatMap, id});
    removeCardsWithId(heatMapCards, id);
    removeEntry(spectrogramResults, id);

    // Fits drawn on the heat map stay, each shown by a display card of its own.
    const QList<QUuid> fits = fitsOf(heatMapFitCards(), id);
    const QList<QUuid> customFits = fitsOf(heatMapCustomFitCards(), id);
    unlinkFits(heatMapFitCards, id);
    unlinkFits(heatMapCustomFitCards, id);
    for (const QUuid &fit : fits + customFits)
        ensureDisplayCard(fit);

    // Also drops what heat maps deleted earlier left behind.
    ByCard<QString> gridStatus = heatMapGridContourStatus();
    gridStatus.removeIf([&](const auto &entry) { return !model::firstWithId(heatMapCards(), entry.key()); });
    heatMapGridContourStatus.set(gridStatus);

    removePlotFromWorkspaces(*this, plot);
    normalizeActiveHeatMapWorkspace();
    return true;
}

bool AppState::deleteHeatMapFitCard(const QUuid &id)
{
    return deleteFit(
        *this, heatMapFitCards, AnalysisCardKind::heatMapFit, &model::HeatMapWorkspace::fitCardIds, id, [&] {
            removeEntry(heatMapGaussianFitResults, id);
            removeEntry(heatMapGaussianMixtureFitResults, id);
            removeEntry(heatMapContourStatus, id);
        });
}

bool AppState::deleteHeatMapCustomFitCard(const QUuid &id)
{
    return deleteFit(*this, heatMapCustomFitCards, AnalysisCardKind::heatMapCustomFit,
        &model::HeatMapWorkspace::customFitCardIds, id, [&] {
            removeEntry(heatMapCustomResults, id);
            removeEntry(heatMapContourStatus, id);
        });
}

bool AppState::deleteAnimatedFieldCard(const QUuid &id)
{
    if (!model::firstWithId(animatedFieldCards(), id))
        return false;
    const HeatMapPlotRef plot {HeatMapPlotRef::Kind::animatedField, id};
    detachFromFiguresShowing(*this, plot, {AnalysisCardKind::animatedField, id});
    removeCardsWithId(animatedFieldCards, id);
    animatedFieldRenderStates.remove(id);
    removePlotFromWorkspaces(*this, plot);
    normalizeActiveHeatMapWorkspace();
    return true;
}

} // namespace korvane::state
