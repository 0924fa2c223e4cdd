// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

// The values the layer operations use to take a figure's stored visibility, compare two such
// snapshots and put selected keys back (the undo of showing and hiding layers). Never saved.

#include "model/figure/FigureCardRef.h"
#include "model/figure/FigureOutputKey.h"
#include "model/workspace/AnalysisCardRef.h"

#include <QtCore/QHash>
#include <QtCore/QSet>

namespace korvane::state {

/// One output of one card.
struct FigureOutputVisibilityKey
{
    model::AnalysisCardRef card;
    model::FigureOutputKey output;

    friend bool operator==(const FigureOutputVisibilityKey &, const FigureOutputVisibilityKey &) = default;
};

/// The card, then the output.
size_t qHash(const FigureOutputVisibilityKey &key, size_t seed = 0) noexcept;

/// Everything a figure stores about its layers' visibility. A key without a value means that
/// nothing is stored for it, which is not the same as a stored false.
struct FigureLayerVisibilityState
{
    /// The flags of the primary card entries.
    QHash<model::FigureCardRef, bool> cardEntries;
    /// The flags of the supplemental card entries.
    QHash<model::AnalysisCardRef, bool> supplementalCardEntries;
    /// The parent entries of the layer presentation.
    QHash<model::AnalysisCardRef, bool> parents;
    /// The output entries of the layer presentation.
    QHash<FigureOutputVisibilityKey, bool> outputs;

    friend bool operator==(const FigureLayerVisibilityState &, const FigureLayerVisibilityState &) = default;
};

/// The keys in which two snapshots differ, one set per map.
struct FigureLayerVisibilityChangeSet
{
    FigureLayerVisibilityChangeSet() = default;
    /// The keys changed from @p before to @p after.
    FigureLayerVisibilityChangeSet(const FigureLayerVisibilityState &before, const FigureLayerVisibilityState &after);

    /// The keys of either map whose value differs; a key present on one side only counts.
    template <typename Key> static QSet<Key> changedKeys(const QHash<Key, bool> &before, const QHash<Key, bool> &after)
    {
        QSet<Key> changed;
        for (auto entry = before.cbegin(); entry != before.cend(); ++entry) {
            const auto other = after.constFind(entry.key());
            if (other == after.cend() || *other != *entry)
                changed.insert(entry.key());
        }
        for (auto entry = after.cbegin(); entry != after.cend(); ++entry) {
            if (!before.contains(entry.key()))
                changed.insert(entry.key());
        }
        return changed;
    }

    bool isEmpty() const;

    QSet<model::FigureCardRef> cardEntries;
    QSet<model::AnalysisCardRef> supplementalCardEntries;
    QSet<model::AnalysisCardRef> parents;
    QSet<FigureOutputVisibilityKey> outputs;

    friend bool operator==(const FigureLayerVisibilityChangeSet &, const FigureLayerVisibilityChangeSet &) = default;
};

} // namespace korvane::state
