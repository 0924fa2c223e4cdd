// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/figure/FigureOutputKey.h"
#include "model/workspace/AnalysisCardRef.h"
#include "state/layers/FigureLayerVisibilityState.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QUuid>

#include <optional>

namespace korvane::state {

class AppState;

/// Whether the layers of one figure are shown, answered from copies of what the figure stored
/// when the lookup was made: the flag of each member's entry, then a stored parent entry, then
/// a stored output entry or the catalogue's default for the output. Only a card's list of
/// outputs is read from the state at question time. Build a fresh lookup after a change.
struct FigureLayerVisibilityLookup
{
    /// The lookup of the figure with @p figureID; none when there is no such figure.
    static std::optional<FigureLayerVisibilityLookup> of(const QUuid &figureID, const AppState &appState);

    /// Whether the card (no output) or one of its outputs is shown, the parent included.
    bool isVisible(const model::AnalysisCardRef &card, const std::optional<model::FigureOutputKey> &output) const;
    /// The visibility stored for the card or for that output alone, without the parent's.
    bool preferredVisibility(
        const model::AnalysisCardRef &card, const std::optional<model::FigureOutputKey> &output) const;

    QUuid figureID;
    /// The member cards in the catalogue's order.
    QList<model::AnalysisCardRef> members;
    /// The flag of each member's first entry.
    QHash<model::AnalysisCardRef, bool> memberVisibility;
    /// The first stored parent entry of each card.
    QHash<model::AnalysisCardRef, bool> parents;
    /// The first stored output entry of each card and output.
    QHash<FigureOutputVisibilityKey, bool> outputs;
    /// The state the lookup was made from; it outlives every lookup.
    const AppState *appState = nullptr;

private:
    /// The catalogue's default of the card's output, none when the card does not list it.
    std::optional<bool> legacyVisibility(
        const model::AnalysisCardRef &card, const model::FigureOutputKey &output) const;
};

} // namespace korvane::state
