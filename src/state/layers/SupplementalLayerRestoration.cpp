// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/layers/SupplementalLayerRestoration_p.h"

#include "state/core/AppState.h"
#include "state/registry/FigureStoreEdit_p.h"

namespace korvane::state {

namespace {

using model::AnalysisCardKind;
using model::AnalysisCardRef;
using model::AnalysisFigureCardEntry;
using Restoration = SupplementalLayerRestoration;

template <typename Card> std::optional<Restoration::PoolCard> pooled(const QList<Card> &cards, const QUuid &id)
{
    for (qsizetype i = 0; i < cards.size(); ++i) {
        if (cards[i].id == id)
            return Restoration::Pooled<Card> {i, cards[i]};
    }
    return std::nullopt;
}

std::optional<Restoration::PoolCard> poolCardOf(const AppState &state, const AnalysisCardRef &ref)
{
    switch (ref.kind) {
    case AnalysisCardKind::pieDonutChart:
        return pooled(state.pieDonutChartCards(), ref.cardUUID);
    case AnalysisCardKind::distributionChart:
        return pooled(state.distributionChartCards(), ref.cardUUID);
    case AnalysisCardKind::correlationMatrix:
        return pooled(state.correlationMatrixCards(), ref.cardUUID);
    default:
        return std::nullopt;
    }
}

/// Inserts the card at its old place; false when its list holds a card with its id again.
template <typename Field, typename Card> bool reinsert(Field &cards, const Restoration::Pooled<Card> &pooledCard)
{
    if (model::firstWithId(cards(), pooledCard.card.id))
        return false;
    cards.edit([&](QList<Card> &list) { list.insert(std::min(pooledCard.index, list.size()), pooledCard.card); });
    return true;
}

bool reinsertPoolCard(AppState &state, const Restoration::PoolCard &poolCard)
{
    if (const auto *pie = std::get_if<Restoration::Pooled<model::PieDonutChartCard>>(&poolCard))
        return reinsert(state.pieDonutChartCards, *pie);
    if (const auto *distribution = std::get_if<Restoration::Pooled<model::DistributionChartCard>>(&poolCard))
        return reinsert(state.distributionChartCards, *distribution);
    return reinsert(
        state.correlationMatrixCards, std::get<Restoration::Pooled<model::CorrelationMatrixCard>>(poolCard));
}

/// Puts the card back first, then offers the redo.
class SupplementalLayerRestore final : public UndoStep
{
public:
    SupplementalLayerRestore(Restoration restoration, RerunUndoStep::Operation redo, UndoManager &undoManager)
        : m_restoration(std::move(restoration))
        , m_redo(std::move(redo))
        , m_undoManager(&undoManager)
    { }

    std::unique_ptr<UndoStep> apply(AppState &state) override
    {
        if (!restoreSupplementalLayer(state, m_restoration))
            return nullptr;
        return std::make_unique<RerunUndoStep>(m_redo, m_undoManager.data());
    }

private:
    Restoration m_restoration;
    RerunUndoStep::Operation m_redo;
    QPointer<UndoManager> m_undoManager;
};

} // namespace

std::optional<Restoration> supplementalLayerRestoration(
    const AppState &state, const AnalysisCardRef &ref, const std::optional<QList<QUuid>> &figureIDs, bool includingPool)
{
    Restoration restoration;
    restoration.ref = ref;
    const model::FigureState &store = state.figure();
    for (const model::Figure &figure : store.figures()) {
        if (figureIDs && !figureIDs->contains(figure.id))
            continue;
        const QList<AnalysisFigureCardEntry> entries
            = figure.supplementalCardEntries.value_or(QList<AnalysisFigureCardEntry>());
        const auto entry = std::find_if(entries.cbegin(), entries.cend(),
            [&](const AnalysisFigureCardEntry &candidate) { return candidate.ref == ref; });
        if (entry == entries.cend())
            continue;
        const std::optional<FigureLayerVisibilityState> visibility = state.figureLayerVisibilityState(figure.id);
        if (!visibility)
            continue;
        std::optional<model::FigureLayerID> focus = figure.focusedLayer;
        if (!focus && store.figureFocusedLayers().contains(figure.id))
            focus = store.figureFocusedLayers().value(figure.id);
        if (focus && focus->card != ref)
            focus.reset();
        restoration.owners.append({figure.id, entry - entries.cbegin(), *entry, figure.layerPresentation.parentOrder,
            *visibility, std::nullopt, focus});
    }
    if (includingPool) {
        restoration.poolCard = poolCardOf(state, ref);
        if (!restoration.poolCard)
            return std::nullopt;
    } else if (restoration.owners.isEmpty()) {
        return std::nullopt;
    }
    restoration.chartsSelection = state.selectedChartsCardRef();
    return restoration;
}

void completeSupplementalLayerRestoration(const AppState &state, std::optional<Restoration> &restoration)
{
    if (!restoration)
        return;
    for (Restoration::Owner &owner : restoration->owners) {
        if (const std::optional<FigureLayerVisibilityState> now = state.figureLayerVisibilityState(owner.figureID))
            owner.changes = FigureLayerVisibilityChangeSet(owner.visibility, *now);
    }
}

void registerSupplementalLayerUndo(const std::optional<Restoration> &restoration, const QString &actionName,
    UndoManager &undoManager, RerunUndoStep::Operation redo)
{
    if (!restoration)
        return;
    undoManager.registerStep(std::make_unique<SupplementalLayerRestore>(*restoration, std::move(redo), undoManager));
    undoManager.setActionName(actionName);
}

bool restoreSupplementalLayer(AppState &state, const Restoration &restoration)
{
    const AnalysisCardRef &ref = restoration.ref;
    if (restoration.poolCard) {
        if (!reinsertPoolCard(state, *restoration.poolCard))
            return false;
    } else if (!state.containsCard(ref)) {
        return false;
    }

    for (const Restoration::Owner &owner : restoration.owners) {
        const bool found = editFigure(state.figure(), owner.figureID, [&](model::Figure &figure) {
            QList<AnalysisFigureCardEntry> entries
                = figure.supplementalCardEntries.value_or(QList<AnalysisFigureCardEntry>());
            if (std::none_of(entries.cbegin(), entries.cend(),
                    [&](const AnalysisFigureCardEntry &entry) { return entry.ref == ref; }))
                entries.insert(std::min(owner.entryIndex, entries.size()), owner.entry);
            figure.supplementalCardEntries = entries;
            figure.layerPresentation.parentOrder
                = AppState::restoringPlot3DGroupOrder(figure.layerPresentation.parentOrder, owner.order, {ref});
        });
        if (!found)
            continue;
        if (owner.changes)
            state.restoreFigureLayerVisibilityState(
                owner.visibility, *owner.changes, owner.figureID, QString(), nullptr);
        if (owner.focus)
            state.focusFigureLayer(*owner.focus);
    }
    if (restoration.poolCard && restoration.chartsSelection)
        state.selectedChartsCardRef.set(restoration.chartsSelection);
    return true;
}

} // namespace korvane::state
