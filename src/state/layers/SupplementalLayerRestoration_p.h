// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

// What it takes to put a supplemental card (a 3D layer card or a chart card) back into the
// figures that held it and, after a deletion, into its card list: the undo record of removing
// such a layer and of deleting a chart card from the project. Private to the layer operations.

#include "model/charts/ChartsCardRef.h"
#include "model/charts/DistributionChartCard.h"
#include "model/charts/PieDonutChartCard.h"
#include "model/correlation/CorrelationMatrixCard.h"
#include "model/figure/FigureLayerID.h"
#include "model/workspace/AnalysisFigureCardEntry.h"
#include "state/layers/RerunUndoStep_p.h"

#include "state/layers/FigureLayerVisibilityState.h"

#include <variant>

namespace korvane::state {

struct SupplementalLayerRestoration
{
    /// One figure that held the card.
    struct Owner
    {
        QUuid figureID;
        /// The place of the card's first supplemental entry.
        qsizetype entryIndex = 0;
        model::AnalysisFigureCardEntry entry;
        std::optional<QList<model::AnalysisCardRef>> order;
        FigureLayerVisibilityState visibility;
        /// The stored visibility keys the change altered; none until completed.
        std::optional<FigureLayerVisibilityChangeSet> changes;
        /// The figure's focused layer when it was a layer of the card.
        std::optional<model::FigureLayerID> focus;
    };
    /// A deleted card and its place in its card list.
    template <typename Card> struct Pooled
    {
        qsizetype index = 0;
        Card card;
    };
    using PoolCard = std::variant<Pooled<model::PieDonutChartCard>, Pooled<model::DistributionChartCard>,
        Pooled<model::CorrelationMatrixCard>>;

    model::AnalysisCardRef ref;
    QList<Owner> owners;
    std::optional<PoolCard> poolCard;
    std::optional<model::ChartsCardRef> chartsSelection;
};

/// Taken before the change: the figures of @p figureIDs (none: all) that hold the card, and
/// with @p includingPool the card itself. None when the pool is wanted but the card is no
/// chart card of a list, and when no figure holds it and the pool is not wanted.
std::optional<SupplementalLayerRestoration> supplementalLayerRestoration(const AppState &state,
    const model::AnalysisCardRef &ref, const std::optional<QList<QUuid>> &figureIDs, bool includingPool);
/// After the change: records per figure which stored visibility keys it altered.
void completeSupplementalLayerRestoration(
    const AppState &state, std::optional<SupplementalLayerRestoration> &restoration);
/// Registers the step that puts the card back and then offers @p redo, and names it.
void registerSupplementalLayerUndo(const std::optional<SupplementalLayerRestoration> &restoration,
    const QString &actionName, UndoManager &undoManager, RerunUndoStep::Operation redo);
/// Puts the card back; false, changing nothing, when the record no longer applies.
bool restoreSupplementalLayer(AppState &state, const SupplementalLayerRestoration &restoration);

} // namespace korvane::state
