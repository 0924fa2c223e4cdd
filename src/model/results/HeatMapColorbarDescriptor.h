// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/results/HeatMapColorbarPlacement.h"

#include <QtCore/QHash>
#include <QtCore/QHashFunctions>
#include <QtCore/QSizeF>
#include <QtCore/QString>
#include <QtCore/QUuid>

namespace korvane::model {

/// What a colour bar describes: the heat map's own value scale or the surface of one of its fits.
struct HeatMapColorbarSource
{
    enum class Kind { baseHeatMap, gaussianFit, customFit };

    Kind kind = Kind::baseHeatMap;
    /// The heat-map card's id, or the fit card's.
    QUuid id;

    static HeatMapColorbarSource baseHeatMap(const QUuid &heatMapCardId) { return {Kind::baseHeatMap, heatMapCardId}; }
    static HeatMapColorbarSource gaussianFit(const QUuid &fitCardId) { return {Kind::gaussianFit, fitCardId}; }
    static HeatMapColorbarSource customFit(const QUuid &fitCardId) { return {Kind::customFit, fitCardId}; }

    /// "base:", "gaussianFit:" or "customFit:" and the upper-case UUID: the key of the placement
    /// maps of compose panels and exports.
    QString composeStableKey() const;

    friend bool operator==(const HeatMapColorbarSource &, const HeatMapColorbarSource &) = default;
};

/// Hashes the case, then the UUID.
size_t qHash(const HeatMapColorbarSource &source, size_t seed = 0) noexcept;

/// The values at the two ends of a colour bar.
struct HeatMapColorbarRange
{
    double min = 0.0;
    double max = 0.0;

    friend bool operator==(const HeatMapColorbarRange &, const HeatMapColorbarRange &) = default;
};

size_t qHash(const HeatMapColorbarRange &range, size_t seed = 0) noexcept;

/// One colour bar to draw.
struct HeatMapColorbarDescriptor
{
    HeatMapColorbarSource source;
    QString title;
    /// A heat-map colour scheme name.
    QString colorSchemeName;
    HeatMapColorbarRange valueRange;
    HeatMapColorbarPlacement placement;
    /// The bar stays visible even when its layer is not the front-most fit.
    bool pinned = false;

    /// "base-", "gaussian-" or "custom-" and the upper-case UUID of the source.
    QString id() const;

    friend bool operator==(const HeatMapColorbarDescriptor &, const HeatMapColorbarDescriptor &) = default;
};

/// The colour bars being dragged in a heat-map chart: where each drag began and how far it
/// has moved so far.
struct HeatMapColorbarDragState
{
    QHash<HeatMapColorbarSource, HeatMapColorbarPlacement> startPlacements;
    QHash<HeatMapColorbarSource, QSizeF> previewTranslations;

    friend bool operator==(const HeatMapColorbarDragState &, const HeatMapColorbarDragState &) = default;
};

} // namespace korvane::model
