// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/heatmap/HeatMapColorScheme.h"
#include "model/heatmap/HeatMapCustomFitCard.h"
#include "model/heatmap/HeatMapFitCard.h"
#include "model/heatmap/HeatMapImage.h"
#include "model/results/HeatMapColorbarDescriptor.h"
#include "model/results/HeatMapData.h"
#include "model/results/HeatMapGaussian2DFitResult.h"

#include <QtCore/QList>

#include <optional>

/// The colour images of fitted heat-map surfaces, shared by the live chart and the export so
/// both show the same pixels. Pure and safe on any thread.
namespace korvane::model::HeatMapFitSurfaceImages {

/// A mixture surface on resolution × resolution pixels (8...2048), top row at yMax, colours and
/// alpha scaled by min(opacity, 1); none for a zero range, an opacity not above 0 or no
/// components.
std::optional<HeatMapImage> renderGaussianMixtureSurfaceImage(const HeatMapGaussianMixture2DFitResult &result,
    HeatMapColorScheme colorScheme, double zMin, double zMax, double opacity, double xMin, double xMax, double yMin,
    double yMax, int resolution);

/// nx × ny values drawn as they come, the first nx as the top row, coloured over their finite
/// range; values that are not finite are transparent. None for fewer than 2 × 2 values, a count
/// that does not match, a flat range or an opacity not above 0.
std::optional<HeatMapImage> renderSurfaceImageFromZGrid(
    const QList<double> &zFlat, int nx, int ny, HeatMapColorScheme colorScheme, double opacity);

/// The image of a Gaussian or mixture fit card over the grid's bounds (the single result wins),
/// always opaque; in `turbo` when the card's scheme is unknown.
std::optional<HeatMapImage> gaussianFitImage(const HeatMapFitCard &fit,
    const std::optional<HeatMapGaussian2DFitResult> &single,
    const std::optional<HeatMapGaussianMixture2DFitResult> &mixture, const HeatMapData &grid);

/// The image of a custom surface evaluated on n × n cell centres in rows from the smallest y up,
/// turned so that the largest y is on top; in `viridis` when the card's scheme is unknown.
std::optional<HeatMapImage> customFitImage(const HeatMapCustomFitCard &fit, const QList<double> &zFlat, int n);

/// The smallest and largest finite value, when there are two different ones.
std::optional<HeatMapColorbarRange> finiteRange(const QList<double> &values);

} // namespace korvane::model::HeatMapFitSurfaceImages
