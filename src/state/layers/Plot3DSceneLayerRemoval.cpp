// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/core/AppState.h"

#include "state/layers/FigureLayerRemoval_p.h"
#include "state/layers/RerunUndoStep_p.h"
#include "state/registry/FigureStoreEdit_p.h"

namespace korvane::state {

namespace {

using model::AnalysisCardRef;
using model::AnalysisFigureCardEntry;
using model::FigureLayerID;

/// What the removal of a 3D scene took out of its figure.
struct SceneRemovalRecord
{
    FigureLayerID target;
    QUuid sceneID;
    model::FigureCardEntry entry;
    qsizetype entryIndex = 0;
    /// The scene's layer cards' entries with their places in the supplemental list.
    QList<std::pair<qsizetype, AnalysisFigureCardEntry>> children;
    /// The scene and the layer cards the figure held.
    QSet<AnalysisCardRef> affected;
    QList<model::FigureOutputPresentation> outputs;
    QList<model::FigureParentPresentation> parents;
    std::optional<QList<AnalysisCardRef>> parentOrder;
    bool wasSelected = false;
    std::optional<FigureLayerID> focus;

    model::FigureCardRef sceneRef() const { return {model::FigureCardKind::plot3d, sceneID}; }
};

bool holdsEntry(const model::Figure &figure, const model::FigureCardRef &ref)
{
    return std::any_of(figure.cardEntries.cbegin(), figure.cardEntries.cend(),
        [&](const model::FigureCardEntry &entry) { return entry.ref == ref; });
}

class Plot3DSceneLayerRestore final : public RecordedUndoStep<SceneRemovalRecord>
{
public:
    using RecordedUndoStep::RecordedUndoStep;

    std::unique_ptr<UndoStep> apply(AppState &state) override
    {
        const SceneRemovalRecord &r = m_record;
        const QUuid &figureID = r.target.figureID;
        model::FigureState &store = state.figure();
        const std::optional<model::Figure> figure = store.figure(figureID);
        if (!figure || !model::firstWithId(state.plot3DCards(), r.sceneID) || holdsEntry(*figure, r.sceneRef()))
            return nullptr;

        const QSet<QUuid> previous = state.variableIDsReferencedByFigure(*figure);
        editFigure(store, figureID, [&](model::Figure &changed) {
            changed.cardEntries.insert(std::min(r.entryIndex, changed.cardEntries.size()), r.entry);
            if (!changed.supplementalCardEntries)
                changed.supplementalCardEntries.emplace();
            QList<AnalysisFigureCardEntry> &entries = *changed.supplementalCardEntries;
            // From the lowest place up, so every entry lands where it was when all come back.
            QList<std::pair<qsizetype, AnalysisFigureCardEntry>> children = r.children;
            std::stable_sort(
                children.begin(), children.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
            for (const auto &[offset, child] : children) {
                const bool present = std::any_of(entries.cbegin(), entries.cend(),
                    [&](const AnalysisFigureCardEntry &entry) { return entry.ref == child.ref; });
                if (state.containsCard(child.ref) && !present)
                    entries.insert(std::min(offset, entries.size()), child);
            }
            model::FigureLayerPresentation &presentation = changed.layerPresentation;
            presentation.outputs.removeIf(
                [&](const model::FigureOutputPresentation &o) { return r.affected.contains(o.card); });
            presentation.outputs += r.outputs;
            presentation.parents.removeIf(
                [&](const model::FigureParentPresentation &p) { return r.affected.contains(p.card); });
            presentation.parents += r.parents;
            presentation.parentOrder
                = AppState::restoringPlot3DGroupOrder(presentation.parentOrder, r.parentOrder, r.affected);
        });
        state.reconcileVariablesPanelScope(figureID, previous);
        if (r.wasSelected)
            store.editFigureSelections(
                [&](model::FigureState::Selections &selections) { selections[figureID].insert(r.sceneRef()); });
        // The recorded focus wins over one set meanwhile.
        if (r.focus)
            state.focusFigureLayer(*r.focus);
        return removingAgain(r.target, m_undoManager.data());
    }
};

} // namespace

void removePlot3DSceneLayer(
    AppState &state, const QUuid &sceneID, const FigureLayerID &target, UndoManager *undoManager)
{
    model::FigureState &store = state.figure();
    const QUuid &figureID = target.figureID;
    const std::optional<model::Figure> figure = store.figure(figureID);
    if (!figure)
        return;
    SceneRemovalRecord record;
    record.target = target;
    record.sceneID = sceneID;
    const auto entry = std::find_if(figure->cardEntries.cbegin(), figure->cardEntries.cend(),
        [&](const model::FigureCardEntry &candidate) { return candidate.ref == record.sceneRef(); });
    if (entry == figure->cardEntries.cend())
        return;
    record.entry = *entry;
    record.entryIndex = entry - figure->cardEntries.cbegin();

    const QList<AnalysisCardRef> childList = state.plot3DChildRefs(sceneID);
    const QSet<AnalysisCardRef> children(childList.cbegin(), childList.cend());
    const QList<AnalysisFigureCardEntry> entries
        = figure->supplementalCardEntries.value_or(QList<AnalysisFigureCardEntry>());
    record.affected.insert(target.card);
    for (qsizetype i = 0; i < entries.size(); ++i) {
        if (children.contains(entries[i].ref)) {
            record.children.append({i, entries[i]});
            record.affected.insert(entries[i].ref);
        }
    }
    for (const model::FigureOutputPresentation &output : figure->layerPresentation.outputs) {
        if (record.affected.contains(output.card))
            record.outputs.append(output);
    }
    for (const model::FigureParentPresentation &parent : figure->layerPresentation.parents) {
        if (record.affected.contains(parent.card))
            record.parents.append(parent);
    }
    record.parentOrder = figure->layerPresentation.parentOrder;
    // Only the store's focus counts here, not the figure's own field.
    const auto focused = store.figureFocusedLayers().constFind(figureID);
    if (focused != store.figureFocusedLayers().cend() && record.affected.contains(focused->card))
        record.focus = *focused;
    record.wasSelected = store.figureSelections().value(figureID).contains(record.sceneRef());
    const model::FigureCardRef sceneRef = record.sceneRef();
    const QSet<AnalysisCardRef> affected = record.affected;
    if (undoManager) {
        undoManager->registerStep(std::make_unique<Plot3DSceneLayerRestore>(std::move(record), *undoManager));
        undoManager->setActionName(QStringLiteral("Remove Layer"));
    }

    const QSet<QUuid> previous = state.variableIDsReferencedByFigure(*figure);
    editFigure(store, figureID, [&](model::Figure &changed) {
        changed.cardEntries.removeIf([&](const model::FigureCardEntry &e) { return e.ref == sceneRef; });
        if (changed.supplementalCardEntries)
            changed.supplementalCardEntries->removeIf(
                [&](const AnalysisFigureCardEntry &e) { return children.contains(e.ref); });
        for (const AnalysisCardRef &card : affected)
            changed.layerPresentation.remove(card);
    });
    if (store.figureSelections().contains(figureID))
        store.editFigureSelections(
            [&](model::FigureState::Selections &selections) { selections[figureID].remove(sceneRef); });
    const auto stillFocused = store.figureFocusedLayers().constFind(figureID);
    if (stillFocused != store.figureFocusedLayers().cend() && affected.contains(stillFocused->card))
        state.clearFigureLayerFocus(figureID);
    state.reconcileVariablesPanelScope(figureID, previous);
}

} // namespace korvane::state
