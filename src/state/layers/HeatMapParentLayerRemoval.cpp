// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/core/AppState.h"

#include "state/layers/FigureLayerRemoval_p.h"
#include "state/layers/RerunUndoStep_p.h"
#include "state/registry/FigureStoreEdit_p.h"

namespace korvane::state {

namespace {

using model::AnalysisCardKind;
using model::AnalysisCardRef;
using model::FigureLayerID;
using model::HeatMapPlotRef;

const QString removeHeatMap = QStringLiteral("Remove Heat Map");

/// A fit whose display card the removal listed in the workspace.
struct InsertedDisplayCard
{
    QUuid analysisID;
    QUuid cardID;
};

/// What the removal of a heat map took out of its workspace and figure.
struct HeatMapRemovalRecord
{
    QUuid cardID;
    FigureLayerID target;
    QList<InsertedDisplayCard> inserted;
    qsizetype plotIndex = 0;
    std::optional<HeatMapPlotRef> previousActive;
    QList<model::FigureOutputPresentation> outputs;
    QList<model::FigureParentPresentation> parents;
    std::optional<QList<AnalysisCardRef>> parentOrder;
    std::optional<FigureLayerID> focus;

    HeatMapPlotRef plot() const { return {HeatMapPlotRef::Kind::staticHeatMap, cardID}; }
};

/// The workspace's fits (plain ones first) computed on or drawn over the heat map.
QList<QUuid> linkedAnalyses(const AppState &state, const model::HeatMapWorkspace &workspace, const QUuid &cardID)
{
    QList<QUuid> linked;
    const auto collect = [&](const QList<QUuid> &ids, const auto &fits) {
        for (const QUuid &id : ids) {
            const auto *fit = model::firstWithId(fits, id);
            if (fit && (fit->sourceHeatMapCardId == cardID || fit->overlayHeatMapCardId == cardID))
                linked.append(id);
        }
    };
    collect(workspace.fitCardIds, state.heatMapFitCards());
    collect(workspace.customFitCardIds, state.heatMapCustomFitCards());
    return linked;
}

class HeatMapParentLayerRestore final : public RecordedUndoStep<HeatMapRemovalRecord>
{
public:
    using RecordedUndoStep::RecordedUndoStep;

    std::unique_ptr<UndoStep> apply(AppState &state) override
    {
        const HeatMapRemovalRecord &r = m_record;
        const std::optional<qsizetype> index = model::indexWithId(state.heatMapWorkspaces(), r.target.figureID);
        if (!model::firstWithId(state.heatMapCards(), r.cardID) || !index
            || state.heatMapWorkspaces()[*index].plotRefs.contains(r.plot()))
            return nullptr;

        for (const InsertedDisplayCard &display : r.inserted) {
            state.heatMapWorkspaces.edit([&](QList<model::HeatMapWorkspace> &workspaces) {
                workspaces[*index].plotRefs.removeAll({HeatMapPlotRef::Kind::staticHeatMap, display.cardID});
            });
            state.deleteOwnedDisplayCardIfUnreferenced(display.analysisID);
        }
        state.heatMapWorkspaces.edit([&](QList<model::HeatMapWorkspace> &workspaces) {
            model::HeatMapWorkspace &workspace = workspaces[*index];
            workspace.plotRefs.insert(std::min(r.plotIndex, workspace.plotRefs.size()), r.plot());
            // The undo leaves a plot active even when none was before.
            if (r.previousActive && workspace.plotRefs.contains(*r.previousActive))
                workspace.activePlotRef = r.previousActive;
            else
                workspace.activePlotRef
                    = workspace.plotRefs.isEmpty() ? std::nullopt : std::optional(workspace.plotRefs.first());
        });
        // The recorded order comes back whole, not merged into the current one.
        editFigure(state.figure(), r.target.figureID, [&](model::Figure &figure) {
            model::FigureLayerPresentation &presentation = figure.layerPresentation;
            presentation.remove(r.target.card);
            presentation.outputs += r.outputs;
            presentation.parents += r.parents;
            presentation.parentOrder = r.parentOrder;
        });
        if (r.focus)
            state.focusFigureLayer(*r.focus);
        return removingAgain(r.target, m_undoManager.data());
    }
};

} // namespace

void removeHeatMapParentLayer(
    AppState &state, const QUuid &cardID, const FigureLayerID &target, UndoManager *undoManager)
{
    const std::optional<qsizetype> index = model::indexWithId(state.heatMapWorkspaces(), target.figureID);
    const std::optional<model::Figure> figure = state.figure().figure(target.figureID);
    if (!index || !figure)
        return;
    const model::HeatMapWorkspace workspace = state.heatMapWorkspaces()[*index];
    HeatMapRemovalRecord record;
    record.cardID = cardID;
    record.target = target;
    const qsizetype plotIndex = workspace.plotRefs.indexOf(record.plot());
    if (plotIndex < 0)
        return;
    record.plotIndex = plotIndex;
    record.previousActive = workspace.activePlotRef;
    for (const model::FigureOutputPresentation &output : figure->layerPresentation.outputs) {
        if (output.card == target.card)
            record.outputs.append(output);
    }
    for (const model::FigureParentPresentation &parent : figure->layerPresentation.parents) {
        if (parent.card == target.card)
            record.parents.append(parent);
    }
    record.parentOrder = figure->layerPresentation.parentOrder;
    std::optional<FigureLayerID> focused = figure->focusedLayer;
    if (!focused && state.figure().figureFocusedLayers().contains(target.figureID))
        focused = state.figure().figureFocusedLayers().value(target.figureID);
    if (focused && focused->card == target.card)
        record.focus = focused;
    const QList<QUuid> linked = linkedAnalyses(state, workspace, cardID);

    state.heatMapWorkspaces.edit(
        [&](QList<model::HeatMapWorkspace> &workspaces) { workspaces[*index].plotRefs.removeAt(plotIndex); });
    QHash<QUuid, QUuid> displayCards;
    for (const QUuid &analysisID : linked) {
        const std::optional<AppState::WorkspaceDisplayCard> shown
            = state.resolveWorkspaceDisplayCard(analysisID, target.figureID);
        if (!shown)
            continue;
        displayCards.insert(analysisID, shown->cardID);
        if (shown->insertedReference)
            record.inserted.append({analysisID, shown->cardID});
    }

    if (record.previousActive == record.plot()) {
        // A focused fit of the heat map keeps showing through its display card, else the
        // first linked fit that has one, else the first remaining plot.
        std::optional<QUuid> active;
        if (focused
            && (focused->card.kind == AnalysisCardKind::heatMapFit
                || focused->card.kind == AnalysisCardKind::heatMapCustomFit)
            && displayCards.contains(focused->card.cardUUID))
            active = displayCards.value(focused->card.cardUUID);
        for (qsizetype i = 0; !active && i < linked.size(); ++i) {
            if (displayCards.contains(linked[i]))
                active = displayCards.value(linked[i]);
        }
        state.heatMapWorkspaces.edit([&](QList<model::HeatMapWorkspace> &workspaces) {
            model::HeatMapWorkspace &changed = workspaces[*index];
            if (active)
                changed.activePlotRef = HeatMapPlotRef {HeatMapPlotRef::Kind::staticHeatMap, *active};
            else
                changed.activePlotRef
                    = changed.plotRefs.isEmpty() ? std::nullopt : std::optional(changed.plotRefs.first());
        });
    }

    editFigure(state.figure(), target.figureID,
        [&](model::Figure &changed) { changed.layerPresentation.remove(target.card); });
    if (record.focus)
        state.clearFigureLayerFocus(target.figureID);
    if (!undoManager)
        return;
    undoManager->registerStep(std::make_unique<HeatMapParentLayerRestore>(std::move(record), *undoManager));
    undoManager->setActionName(removeHeatMap);
}

} // namespace korvane::state
