// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/core/AppState.h"

#include "state/layers/RerunUndoStep_p.h"
#include "state/registry/FigureStoreEdit_p.h"

namespace korvane::state {

namespace {

using model::AnalysisCardKind;
using model::AnalysisCardRef;
using model::FigureLayerID;
using model::FigureOutputKey;
using model::HeatMapPlotRef;

const QString deleteOverlay = QStringLiteral("Delete Overlay");

/// Whether the workspace shows the heat map as one of its static plots.
bool showsHeatMap(const AppState &state, const QUuid &workspaceID, const QUuid &cardID)
{
    const std::optional<model::HeatMapWorkspace> workspace = state.heatMapWorkspace(workspaceID);
    return workspace && workspace->plotRefs.contains({HeatMapPlotRef::Kind::staticHeatMap, cardID});
}

/// What removing an overlay took out of its heat map and of the figures that show it.
struct OverlayRemovalRecord
{
    QUuid parentCardID;
    QUuid workspaceID;
    model::HeatMapOverlaySeries overlay;
    qsizetype index = 0;
    /// Per figure that showed the heat map, in figure order: its presentation entry of the overlay.
    QList<std::pair<QUuid, std::optional<model::FigureOutputPresentation>>> entries;
    /// The figures whose focused layer was the overlay.
    QHash<QUuid, FigureLayerID> focus;
    HeatMapOverlayRemovalFocus focusAfterRemoval;
};

void removeOverlayAgain(const OverlayRemovalRecord &r, AppState &state, UndoManager *undoManager)
{
    state.removeHeatMapOverlay(r.overlay.id, r.parentCardID, r.workspaceID, undoManager, r.focusAfterRemoval);
}

class HeatMapOverlayRestore final : public RecordedUndoStep<OverlayRemovalRecord>
{
public:
    using RecordedUndoStep::RecordedUndoStep;

    std::unique_ptr<UndoStep> apply(AppState &state) override
    {
        const OverlayRemovalRecord &r = m_record;
        const std::optional<qsizetype> card = model::indexWithId(state.heatMapCards(), r.parentCardID);
        if (!card)
            return nullptr;
        const QList<model::HeatMapOverlaySeries> &overlays = state.heatMapCards()[*card].overlaySeries;
        if (std::any_of(overlays.cbegin(), overlays.cend(),
                [&](const model::HeatMapOverlaySeries &overlay) { return overlay.id == r.overlay.id; }))
            return nullptr;
        state.heatMapCards.edit([&](QList<model::HeatMapCard> &cards) {
            QList<model::HeatMapOverlaySeries> &list = cards[*card].overlaySeries;
            list.insert(std::min(r.index, list.size()), r.overlay);
        });
        // The entry goes to the end of the figure's output entries.
        for (const auto &[figureID, entry] : r.entries) {
            if (entry)
                editFigure(state.figure(), figureID,
                    [&](model::Figure &figure) { figure.layerPresentation.outputs.append(*entry); });
            if (r.focus.contains(figureID))
                state.focusFigureLayer(r.focus.value(figureID));
        }
        return std::make_unique<RerunUndoStep>(
            [record = r](AppState &again, UndoManager *manager) { removeOverlayAgain(record, again, manager); },
            m_undoManager.data());
    }
};

} // namespace

std::optional<QUuid> AppState::addHeatMapOverlay(
    const QUuid &parentCardID, const QUuid &workspaceID, UndoManager *undoManager)
{
    const std::optional<qsizetype> card = model::indexWithId(heatMapCards(), parentCardID);
    if (!showsHeatMap(*this, workspaceID, parentCardID) || !card)
        return std::nullopt;
    const std::optional<model::Figure> figure = m_figure->figure(workspaceID);
    std::optional<FigureLayerID> focusBefore = figure ? figure->focusedLayer : std::nullopt;
    if (!focusBefore && m_figure->figureFocusedLayers().contains(workspaceID))
        focusBefore = m_figure->figureFocusedLayers().value(workspaceID);

    // A new series has the record's defaults: "Overlay", red circles, no line, visible.
    const model::HeatMapOverlaySeries overlay;
    heatMapCards.edit([&](QList<model::HeatMapCard> &cards) { cards[*card].overlaySeries.append(overlay); });
    const AnalysisCardRef parent {AnalysisCardKind::heatMap, parentCardID};
    const FigureOutputKey output {FigureOutputKey::Kind::heatMapOverlay, overlay.id};
    editFigure(*m_figure, workspaceID,
        [&](model::Figure &changed) { changed.layerPresentation.setVisibility(true, parent, output); });
    focusFigureLayer({workspaceID, parent, output});

    if (undoManager) {
        registerRerun(
            *undoManager,
            [overlayID = overlay.id, parentCardID, workspaceID, focusBefore](AppState &state, UndoManager *manager) {
                state.removeHeatMapOverlay(
                    overlayID, parentCardID, workspaceID, manager, HeatMapOverlayRemovalFocus::restoring(focusBefore));
            },
            QStringLiteral("Add Overlay"));
    }
    return overlay.id;
}

void AppState::removeHeatMapOverlay(const QUuid &overlayID, const QUuid &parentCardID, const QUuid &workspaceID,
    UndoManager *undoManager, const HeatMapOverlayRemovalFocus &focusAfterRemoval)
{
    const std::optional<qsizetype> card = model::indexWithId(heatMapCards(), parentCardID);
    if (!showsHeatMap(*this, workspaceID, parentCardID) || !card)
        return;
    const QList<model::HeatMapOverlaySeries> &overlays = heatMapCards()[*card].overlaySeries;
    const auto found = std::find_if(overlays.cbegin(), overlays.cend(),
        [&](const model::HeatMapOverlaySeries &overlay) { return overlay.id == overlayID; });
    if (found == overlays.cend())
        return;

    const AnalysisCardRef parent {AnalysisCardKind::heatMap, parentCardID};
    const FigureOutputKey output {FigureOutputKey::Kind::heatMapOverlay, overlayID};
    const auto isOverlay = [&](const std::optional<FigureLayerID> &layer) {
        return layer && layer->card == parent && layer->output == output;
    };
    OverlayRemovalRecord record {
        parentCardID, workspaceID, *found, found - overlays.cbegin(), {}, {}, focusAfterRemoval};
    // Every figure whose heat-map workspace shows the heat map, as it was before.
    QList<model::Figure> affected;
    for (const model::Figure &figure : m_figure->figures()) {
        if (showsHeatMap(*this, figure.id, parentCardID))
            affected.append(figure);
    }
    for (const model::Figure &figure : affected) {
        const QList<model::FigureOutputPresentation> &outputs = figure.layerPresentation.outputs;
        const auto entry = std::find_if(outputs.cbegin(), outputs.cend(),
            [&](const model::FigureOutputPresentation &o) { return o.card == parent && o.output == output; });
        record.entries.append({figure.id, entry != outputs.cend() ? std::optional(*entry) : std::nullopt});
        if (isOverlay(figure.focusedLayer))
            record.focus.insert(figure.id, *figure.focusedLayer);
    }

    heatMapCards.edit([&](QList<model::HeatMapCard> &cards) { cards[*card].overlaySeries.removeAt(record.index); });
    for (const model::Figure &figure : affected) {
        const bool focused = isOverlay(figure.focusedLayer);
        editFigure(*m_figure, figure.id, [&](model::Figure &changed) {
            changed.layerPresentation.outputs.removeIf(
                [&](const model::FigureOutputPresentation &o) { return o.card == parent && o.output == output; });
            if (!focused)
                return;
            if (focusAfterRemoval.kind == HeatMapOverlayRemovalFocus::Kind::restore && figure.id == workspaceID)
                changed.focusedLayer = focusAfterRemoval.layer;
            else
                changed.focusedLayer = FigureLayerID {figure.id, parent, FigureOutputKey::Kind::primary};
        });
        if (!focused)
            continue;
        const std::optional<model::Figure> now = m_figure->figure(figure.id);
        if (now && now->focusedLayer)
            focusFigureLayer(*now->focusedLayer);
        else
            clearFigureLayerFocus(figure.id);
    }

    if (!undoManager)
        return;
    undoManager->registerStep(std::make_unique<HeatMapOverlayRestore>(std::move(record), *undoManager));
    undoManager->setActionName(deleteOverlay);
}

} // namespace korvane::state
