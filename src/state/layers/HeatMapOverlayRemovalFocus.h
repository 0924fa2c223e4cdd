// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/figure/FigureLayerID.h"

#include <optional>

namespace korvane::state {

/// Where the focus goes in a figure whose focused layer was a heat-map overlay being removed.
struct HeatMapOverlayRemovalFocus
{
    enum class Kind {
        /// The workspace's own figure focuses `layer` (nothing when none); other figures the
        /// heat map's primary layer.
        restore,
        /// Every such figure focuses the heat map's primary layer.
        parent,
    };

    static HeatMapOverlayRemovalFocus restoring(const std::optional<model::FigureLayerID> &layer)
    {
        return {Kind::restore, layer};
    }
    static HeatMapOverlayRemovalFocus toParent() { return {Kind::parent, std::nullopt}; }

    Kind kind = Kind::parent;
    /// The layer of `restore`; none for `parent`.
    std::optional<model::FigureLayerID> layer;
};

} // namespace korvane::state
