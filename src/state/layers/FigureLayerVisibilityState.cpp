// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/layers/FigureLayerVisibilityState.h"

namespace korvane::state {

size_t qHash(const FigureOutputVisibilityKey &key, size_t seed) noexcept
{
    return qHashMulti(seed, key.card, key.output);
}

FigureLayerVisibilityChangeSet::FigureLayerVisibilityChangeSet(
    const FigureLayerVisibilityState &before, const FigureLayerVisibilityState &after)
    : cardEntries(changedKeys(before.cardEntries, after.cardEntries))
    , supplementalCardEntries(changedKeys(before.supplementalCardEntries, after.supplementalCardEntries))
    , parents(changedKeys(before.parents, after.parents))
    , outputs(changedKeys(before.outputs, after.outputs))
{ }

bool FigureLayerVisibilityChangeSet::isEmpty() const
{
    return cardEntries.isEmpty() && supplementalCardEntries.isEmpty() && parents.isEmpty() && outputs.isEmpty();
}

} // namespace korvane::state
