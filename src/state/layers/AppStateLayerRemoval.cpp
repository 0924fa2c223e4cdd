// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/core/AppState.h"

#include "state/layers/FigureLayerRemoval_p.h"
#include "state/layers/LayerCardKinds_p.h"
#include "state/layers/RerunUndoStep_p.h"
#include "state/layers/SupplementalLayerRestoration_p.h"
#include "state/registry/FigureStoreEdit_p.h"

namespace korvane::state {

namespace {

using model::AnalysisCardKind;
using model::AnalysisCardRef;
using model::FigureCardRef;
using model::FigureLayerID;
using ParentOrder = std::optional<QList<AnalysisCardRef>>;

const QString removeLayer = QStringLiteral("Remove Layer");

/// @p current with the card back beside its nearest surviving neighbours of the recorded
/// order, looked for around its recorded place (its entry's old index when the order did not
/// list it), else at that place.
QList<AnalysisCardRef> withCardReturned(
    QList<AnalysisCardRef> current, const ParentOrder &recorded, const AnalysisCardRef &card, qsizetype entryIndex)
{
    current.removeAll(card);
    const QList<AnalysisCardRef> saved = recorded.value_or(QList<AnalysisCardRef>());
    const qsizetype listed = saved.indexOf(card);
    const qsizetype place = listed >= 0 ? listed : entryIndex;
    for (qsizetype i = place + 1; i < saved.size(); ++i) {
        if (const qsizetype at = current.indexOf(saved[i]); at >= 0) {
            current.insert(at, card);
            return current;
        }
    }
    for (qsizetype i = std::min(place, saved.size()) - 1; i >= 0; --i) {
        if (const qsizetype at = current.indexOf(saved[i]); at >= 0) {
            current.insert(at + 1, card);
            return current;
        }
    }
    current.insert(std::min(place, current.size()), card);
    return current;
}

/// What removing a primary entry took out of its figure; applying it puts that back.
class PrimaryLayerRestore final : public UndoStep
{
public:
    PrimaryLayerRestore(FigureLayerID layer, FigureCardRef ref, const model::Figure &figure, qsizetype entryIndex,
        bool wasSelected, std::optional<FigureLayerID> focus, UndoManager &undoManager)
        : m_layer(std::move(layer))
        , m_ref(ref)
        , m_entry(figure.cardEntries[entryIndex])
        , m_entryIndex(entryIndex)
        , m_order(figure.layerPresentation.parentOrder)
        , m_wasSelected(wasSelected)
        , m_focus(std::move(focus))
        , m_undoManager(&undoManager)
    {
        for (const model::FigureOutputPresentation &output : figure.layerPresentation.outputs) {
            if (output.card == m_layer.card)
                m_outputs.append(output);
        }
        for (const model::FigureParentPresentation &parent : figure.layerPresentation.parents) {
            if (parent.card == m_layer.card)
                m_parents.append(parent);
        }
    }

    std::unique_ptr<UndoStep> apply(AppState &state) override
    {
        const QUuid &figureID = m_layer.figureID;
        const AnalysisCardRef &card = m_layer.card;
        model::FigureState &store = state.figure();
        const std::optional<model::Figure> figure = store.figure(figureID);
        if (!figure || !state.containsCard(card)
            || std::any_of(figure->cardEntries.cbegin(), figure->cardEntries.cend(),
                [&](const model::FigureCardEntry &entry) { return entry.ref == m_ref; }))
            return nullptr;

        const QSet<QUuid> previous = state.variableIDsReferencedByFigure(*figure);
        editFigure(store, figureID, [&](model::Figure &changed) {
            changed.cardEntries.insert(std::min(m_entryIndex, changed.cardEntries.size()), m_entry);
            model::FigureLayerPresentation &presentation = changed.layerPresentation;
            presentation.outputs.removeIf([&](const model::FigureOutputPresentation &o) { return o.card == card; });
            presentation.outputs += m_outputs;
            presentation.parents.removeIf([&](const model::FigureParentPresentation &p) { return p.card == card; });
            presentation.parents += m_parents;
            if (presentation.parentOrder)
                presentation.parentOrder = withCardReturned(*presentation.parentOrder, m_order, card, m_entryIndex);
        });
        state.reconcileVariablesPanelScope(figureID, previous);
        if (m_wasSelected)
            store.editFigureSelections(
                [&](model::FigureState::Selections &selections) { selections[figureID].insert(m_ref); });
        // A layer the user focused meanwhile keeps the focus.
        if (m_focus && m_focus->card == card && !store.figureFocusedLayers().contains(figureID))
            state.focusFigureLayer(*m_focus);
        return removingAgain(m_layer, m_undoManager.data());
    }

private:
    FigureLayerID m_layer;
    FigureCardRef m_ref;
    model::FigureCardEntry m_entry;
    qsizetype m_entryIndex;
    QList<model::FigureOutputPresentation> m_outputs;
    QList<model::FigureParentPresentation> m_parents;
    ParentOrder m_order;
    bool m_wasSelected;
    std::optional<FigureLayerID> m_focus;
    QPointer<UndoManager> m_undoManager;
};

void removePrimaryEntry(AppState &state, const FigureLayerID &layer, const FigureCardRef &ref, UndoManager *undoManager)
{
    model::FigureState &store = state.figure();
    const std::optional<model::Figure> figure = store.figure(layer.figureID);
    // The step records the figure before the removal.
    if (undoManager && figure) {
        const auto entry = std::find_if(figure->cardEntries.cbegin(), figure->cardEntries.cend(),
            [&](const model::FigureCardEntry &candidate) { return candidate.ref == ref; });
        if (entry != figure->cardEntries.cend()) {
            const bool wasSelected = store.figureSelections().value(layer.figureID).contains(ref);
            const auto focused = store.figureFocusedLayers().constFind(layer.figureID);
            const std::optional<FigureLayerID> focus
                = focused != store.figureFocusedLayers().cend() ? std::optional(*focused) : std::nullopt;
            undoManager->registerStep(std::make_unique<PrimaryLayerRestore>(
                layer, ref, *figure, entry - figure->cardEntries.cbegin(), wasSelected, focus, *undoManager));
            undoManager->setActionName(removeLayer);
        }
    }
    state.removeCardFromFigure(layer.figureID, ref);
}

void removeSupplementalEntry(AppState &state, const FigureLayerID &layer, UndoManager *undoManager)
{
    const AnalysisCardRef &card = layer.card;
    std::optional<SupplementalLayerRestoration> restoration
        = supplementalLayerRestoration(state, card, QList<QUuid> {layer.figureID}, false);
    editFigure(state.figure(), layer.figureID, [&](model::Figure &figure) {
        if (figure.supplementalCardEntries)
            figure.supplementalCardEntries->removeIf(
                [&](const model::AnalysisFigureCardEntry &entry) { return entry.ref == card; });
        figure.layerPresentation.remove(card);
    });
    if (!undoManager || !restoration)
        return;
    completeSupplementalLayerRestoration(state, restoration);
    registerSupplementalLayerUndo(restoration, removeLayer, *undoManager,
        [layer](AppState &target, UndoManager *manager) { target.removeFigureLayer(layer, manager); });
}

/// Takes the field out of the figure's workspace; nothing to undo. A workspace that showed it
/// shows its first remaining plot, so the visible card stays one the workspace lists.
void removeAnimatedFieldPlot(AppState &state, const FigureLayerID &layer)
{
    const QList<model::HeatMapWorkspace> &workspaces = state.heatMapWorkspaces();
    const auto workspace = std::find_if(workspaces.cbegin(), workspaces.cend(),
        [&](const model::HeatMapWorkspace &candidate) { return candidate.id == layer.figureID; });
    if (workspace == workspaces.cend())
        return;
    const qsizetype index = workspace - workspaces.cbegin();
    const model::HeatMapPlotRef plot {model::HeatMapPlotRef::Kind::animatedField, layer.card.cardUUID};
    const bool wasActive = workspace->activePlotRef == plot;
    state.heatMapWorkspaces.edit([&](QList<model::HeatMapWorkspace> &list) {
        model::HeatMapWorkspace &changed = list[index];
        changed.plotRefs.removeAll(plot);
        if (wasActive)
            changed.activePlotRef = changed.plotRefs.isEmpty() ? std::nullopt : std::optional(changed.plotRefs.first());
    });
    editFigure(
        state.figure(), layer.figureID, [&](model::Figure &figure) { figure.layerPresentation.remove(layer.card); });
    if (wasActive)
        state.syncHeatMapCardVisibility();
}

} // namespace

std::unique_ptr<UndoStep> removingAgain(const FigureLayerID &layer, UndoManager *undoManager)
{
    return std::make_unique<RerunUndoStep>(
        [layer](AppState &state, UndoManager *manager) { state.removeFigureLayer(layer, manager); }, undoManager);
}

void AppState::removeFigureLayer(const FigureLayerID &layer, UndoManager *undoManager)
{
    const QUuid &figureID = layer.figureID;
    const AnalysisCardRef &card = layer.card;
    if (layer.output) {
        // Of the outputs, only a heat map's overlays can be removed.
        if (layer.output->kind == model::FigureOutputKey::Kind::heatMapOverlay
            && card.kind == AnalysisCardKind::heatMap)
            removeHeatMapOverlay(
                layer.output->item, card.cardUUID, figureID, undoManager, HeatMapOverlayRemovalFocus::toParent());
        return;
    }

    switch (card.kind) {
    case AnalysisCardKind::heatMap:
        removeHeatMapParentLayer(*this, card.cardUUID, layer, undoManager);
        return;
    case AnalysisCardKind::heatMapFit:
        deleteHeatMapFitCard(card.cardUUID);
        return;
    case AnalysisCardKind::heatMapCustomFit:
        deleteHeatMapCustomFitCard(card.cardUUID);
        return;
    case AnalysisCardKind::plot3D:
        removePlot3DSceneLayer(*this, card.cardUUID, layer, undoManager);
        return;
    case AnalysisCardKind::animatedField:
        removeAnimatedFieldPlot(*this, layer);
        break;
    default:
        if (const std::optional<FigureCardRef> primary = card.xyWorkspaceRef())
            removePrimaryEntry(*this, layer, *primary, undoManager);
        else if (isSupplementalKind(card.kind))
            removeSupplementalEntry(*this, layer, undoManager);
        break;
    }

    const auto focused = m_figure->figureFocusedLayers().constFind(figureID);
    if (focused != m_figure->figureFocusedLayers().cend() && focused->card == card)
        clearFigureLayerFocus(figureID);
}

} // namespace korvane::state
