// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/heatmap/HeatMapCard.h"
#include "model/heatmap/HeatMapCustomFitCard.h"
#include "model/heatmap/HeatMapFitCard.h"
#include "model/results/HeatMapColorbarDescriptor.h"
#include "model/results/HeatMapCustomFitResult.h"
#include "model/results/HeatMapData.h"
#include "model/results/HeatMapGaussian2DFitResult.h"
#include "model/workspace/AnalysisCardRef.h"

#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QUuid>

#include <optional>

namespace korvane::model {

/// Which colour bars a heat map shows, with which title, colour scheme, range and placement.
namespace HeatMapColorbarPolicy {

/// The colour bars of a heat map, back to front: none, the heat map's own bar alone, or the
/// pinned fit bars followed by at most one further (front-most) fit bar. The result maps are
/// keyed by fit card id; @p customSurfaceRanges holds the value range of each evaluated custom
/// surface; @p fitParentOrder is the heat map's stored layer order (front first).
QList<HeatMapColorbarDescriptor> descriptors(const HeatMapCard &card, const HeatMapData &gridData,
    const QList<HeatMapFitCard> &fitCards, const QList<HeatMapCustomFitCard> &customFitCards,
    const QMap<QUuid, HeatMapGaussian2DFitResult> &gaussianFitResults,
    const QMap<QUuid, HeatMapGaussianMixture2DFitResult> &gaussianMixtureFitResults,
    const QMap<QUuid, HeatMapCustomFitResult> &customFitResults,
    const QMap<QUuid, HeatMapColorbarRange> &customSurfaceRanges, bool showColorbars,
    const std::optional<QList<AnalysisCardRef>> &fitParentOrder);

/// The value range of a Gaussian mixture surface sampled on max(@p resolution, 8) points per
/// axis over the grid bounds; none for an empty mixture, a degenerate range or a flat surface.
std::optional<HeatMapColorbarRange> gaussianMixtureSurfaceRange(const HeatMapGaussianMixture2DFitResult &result,
    double xMin, double xMax, double yMin, double yMax, int resolution);

/// The same for a single Gaussian surface.
std::optional<HeatMapColorbarRange> gaussianSurfaceRange(const HeatMapGaussian2DFitResult &result, double xMin,
    double xMax, double yMin, double yMax, int resolution);

} // namespace HeatMapColorbarPolicy

} // namespace korvane::model
