// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/core/AppState.h"

#include "model/figure/FigureLayerCatalog.h"
#include "state/layers/LayerCardKinds_p.h"
#include "state/registry/FigureStoreEdit_p.h"
#include "state/undo/UndoManager.h"
#include "state/undo/UndoStep.h"

#include <limits>

namespace korvane::state {

namespace {

using model::AnalysisCardKind;
using model::AnalysisCardRef;
using ParentOrder = std::optional<QList<AnalysisCardRef>>;

/// Puts a figure's stored layer order back (none: the catalogue's order) and returns the step
/// that puts back the order it replaced; it keeps alternating even once the figure is gone.
class FigureLayerOrderRestore final : public UndoStep
{
public:
    FigureLayerOrderRestore(QUuid figureID, ParentOrder order)
        : m_figureID(figureID)
        , m_order(std::move(order))
    { }

    std::unique_ptr<UndoStep> apply(AppState &state) override
    {
        const std::optional<model::Figure> figure = state.figure().figure(m_figureID);
        ParentOrder replaced = figure ? figure->layerPresentation.parentOrder : std::nullopt;
        editFigure(state.figure(), m_figureID,
            [&](model::Figure &changed) { changed.layerPresentation.parentOrder = m_order; });
        return std::make_unique<FigureLayerOrderRestore>(m_figureID, std::move(replaced));
    }

private:
    QUuid m_figureID;
    ParentOrder m_order;
};

/// A 3D figure's order: each scene followed by its own layers, the scenes ordered by the first
/// place any of their cards holds in @p merged and the layers by their own places.
QList<AnalysisCardRef> groupedByScene(
    const QList<AnalysisCardRef> &merged, const QList<AnalysisCardRef> &members, const model::FigureCatalogInput &input)
{
    QHash<AnalysisCardRef, qsizetype> places;
    for (qsizetype i = 0; i < merged.size(); ++i)
        places.insert(merged[i], i);
    const auto placeOf
        = [&](const AnalysisCardRef &card) { return places.value(card, std::numeric_limits<qsizetype>::max()); };

    struct Group
    {
        AnalysisCardRef scene;
        QList<AnalysisCardRef> layers;
        qsizetype first;
    };
    QList<Group> groups;
    for (const AnalysisCardRef &member : members) {
        if (member.kind != AnalysisCardKind::plot3D
            || std::any_of(groups.cbegin(), groups.cend(), [&](const Group &g) { return g.scene == member; }))
            continue;
        Group group {member, {}, placeOf(member)};
        for (const AnalysisCardRef &layer : members) {
            if (input.sourcePlot3DCardID(layer) == member.cardUUID && !group.layers.contains(layer)) {
                group.layers.append(layer);
                group.first = std::min(group.first, placeOf(layer));
            }
        }
        std::stable_sort(group.layers.begin(), group.layers.end(),
            [&](const AnalysisCardRef &a, const AnalysisCardRef &b) { return placeOf(a) < placeOf(b); });
        groups.append(group);
    }
    std::stable_sort(groups.begin(), groups.end(), [](const Group &a, const Group &b) { return a.first < b.first; });

    QList<AnalysisCardRef> order;
    for (const Group &group : groups)
        order += QList<AnalysisCardRef> {group.scene} + group.layers;
    return order;
}

} // namespace

void AppState::reorderFigureLayers(const QUuid &figureID, const QList<AnalysisCardRef> &order, UndoManager *undoManager)
{
    const std::optional<model::Figure> figure = m_figure->figure(figureID);
    const ParentOrder previous = figure ? figure->layerPresentation.parentOrder : std::nullopt;
    const model::FigureCatalogInput input = catalogInput();
    QList<AnalysisCardRef> members;
    for (const model::AnalysisFigureCardEntry &member : model::FigureLayerCatalog::members(figureID, input))
        members.append(member.ref);

    // The request first, then the members it leaves out; members only, each once.
    const QSet<AnalysisCardRef> isMember(members.cbegin(), members.cend());
    QList<AnalysisCardRef> merged;
    for (const AnalysisCardRef &card : order + members) {
        if (isMember.contains(card) && !merged.contains(card))
            merged.append(card);
    }
    const QList<AnalysisCardRef> next = analysisWorkspaceMode(figureID) == model::AnalysisWorkspaceMode::plot3D
        ? groupedByScene(merged, members, input)
        : merged;
    if (previous == next)
        return;
    // A figure that is gone stores nothing, and nothing is offered to undo.
    if (!editFigure(*m_figure, figureID, [&](model::Figure &changed) { changed.layerPresentation.parentOrder = next; }))
        return;
    registerFigureLayerOrderUndo(figureID, previous, undoManager);
}

void AppState::registerFigureLayerOrderUndo(
    const QUuid &figureID, const ParentOrder &restoring, UndoManager *undoManager)
{
    if (!undoManager)
        return;
    undoManager->registerStep(std::make_unique<FigureLayerOrderRestore>(figureID, restoring));
    undoManager->setActionName(QStringLiteral("Reorder Layers"));
}

void AppState::attachFigureLayer(const AnalysisCardRef &card, const QUuid &figureID)
{
    if (!containsCard(card))
        return;
    if (const std::optional<model::FigureCardRef> primary = card.xyWorkspaceRef()) {
        addCardToFigure(figureID, *primary);
    } else if (isSupplementalKind(card.kind)) {
        editFigure(*m_figure, figureID, [&](model::Figure &figure) {
            if (!figure.supplementalCardEntries)
                figure.supplementalCardEntries.emplace();
            QList<model::AnalysisFigureCardEntry> &entries = *figure.supplementalCardEntries;
            if (std::any_of(entries.cbegin(), entries.cend(),
                    [&](const model::AnalysisFigureCardEntry &entry) { return entry.ref == card; }))
                return;
            entries.append(model::AnalysisFigureCardEntry(card, true));
            if (figure.layerPresentation.parentOrder)
                figure.layerPresentation.parentOrder->prepend(card);
        });
    }
    normalizeFigureLayers(figureID);
}

ParentOrder AppState::restoringPlot3DGroupOrder(
    const ParentOrder &current, const ParentOrder &original, const QSet<AnalysisCardRef> &refs)
{
    if (!original)
        return current;
    QList<AnalysisCardRef> result = current.value_or(QList<AnalysisCardRef>());
    result.removeIf([&](const AnalysisCardRef &card) { return refs.contains(card); });
    // Each card of the group goes next to its nearest neighbour of the recorded order that is
    // still there: before the following one, else after the preceding one.
    for (const AnalysisCardRef &card : *original) {
        if (!refs.contains(card))
            continue;
        const qsizetype recorded = original->indexOf(card);
        std::optional<qsizetype> place;
        for (qsizetype next = recorded + 1; next < original->size() && !place; ++next) {
            if (const qsizetype found = result.indexOf((*original)[next]); found >= 0)
                place = found;
        }
        for (qsizetype previous = recorded - 1; previous >= 0 && !place; --previous) {
            if (const qsizetype found = result.indexOf((*original)[previous]); found >= 0)
                place = found + 1;
        }
        result.insert(place.value_or(std::min(recorded, result.size())), card);
    }
    return result;
}

} // namespace korvane::state
