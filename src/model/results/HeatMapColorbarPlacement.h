// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/coding/JsonFwd.h"

#include <QtCore/QHashFunctions>
#include <QtCore/QMap>
#include <QtCore/QString>

namespace korvane::model {

/// Where a colour bar's centre sits, as fractions of the plot area's width and height from its
/// top-left corner; below 0 or above 1 is outside the plot area.
struct HeatMapColorbarPlacement
{
    double x = 0.0;
    double y = 0.0;

    friend bool operator==(const HeatMapColorbarPlacement &, const HeatMapColorbarPlacement &) = default;
};

/// Hashes x, then y; -0.0 hashes like 0.0.
size_t qHash(const HeatMapColorbarPlacement &placement, size_t seed = 0) noexcept;

/// The centre of a heat map's overlay-series legend, in points of the plot's natural size.
struct HeatMapOverlayLegendPosition
{
    double x = 0.0;
    double y = 0.0;

    friend bool operator==(const HeatMapOverlayLegendPosition &, const HeatMapOverlayLegendPosition &) = default;
};

size_t qHash(const HeatMapOverlayLegendPosition &position, size_t seed = 0) noexcept;

/// A colour bar dragged within a compose panel, keyed by its source's composeStableKey.
struct ComposeHeatMapColorbarPlacement
{
    QString sourceKey;
    HeatMapColorbarPlacement placement;

    friend bool operator==(const ComposeHeatMapColorbarPlacement &, const ComposeHeatMapColorbarPlacement &) = default;
};

/// Hashes the key text, then x, then y.
size_t qHash(const ComposeHeatMapColorbarPlacement &placement, size_t seed = 0) noexcept;

/// The colour-bar placements of an export being edited, keyed by composeStableKey. One draft
/// is shared by the views that edit it (a reference, not a value), on the main thread only.
class HeatMapExportColorbarPlacementDraft
{
public:
    HeatMapExportColorbarPlacementDraft() = default;
    HeatMapExportColorbarPlacementDraft(const HeatMapExportColorbarPlacementDraft &) = delete;
    HeatMapExportColorbarPlacementDraft &operator=(const HeatMapExportColorbarPlacementDraft &) = delete;

    QMap<QString, HeatMapColorbarPlacement> placements;
};

/// {"x", "y"}, both required.
void encode(Json &out, const HeatMapColorbarPlacement &value);
void decode(const Json &in, HeatMapColorbarPlacement &value);
/// {"x", "y"}, both required.
void encode(Json &out, const HeatMapOverlayLegendPosition &value);
void decode(const Json &in, HeatMapOverlayLegendPosition &value);
/// {"sourceKey", "placement"}, both required.
void encode(Json &out, const ComposeHeatMapColorbarPlacement &value);
void decode(const Json &in, ComposeHeatMapColorbarPlacement &value);

} // namespace korvane::model
