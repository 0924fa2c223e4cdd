// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/data/Variable.h"
#include "model/heatmap/HeatMapCard.h"
#include "model/results/HeatMapData.h"
#include "model/results/SpectrogramResult.h"

#include <QtCore/QList>

#include <optional>
#include <utility>

/// The heat-map chart's grid as the state needs it without drawing: a card's points binned
/// into cells with their values and ranges. Pure; callable on any thread.
namespace korvane::model::HeatMapChart {

/// The card's grid over @p variables: joint densities (count, probability or density) per
/// cell for a joint-density card, the z values aggregated with the card's mode otherwise
/// (@p preparedZValues in place of the z variable when given). Axis ranges are the manual
/// ones or the data's widened to round steps; thin bins hold NaN. A spectrogram card shows
/// @p spectrogramResult instead: time along x, frequency along y, one cell per grid value (or
/// the result resampled onto the manual ranges). A missing input, a scalar field without z
/// values, or a spectrogram card that has not run or whose result is missing or malformed
/// gives the empty grid.
/// @p sourceKey comes back unchanged in the grid. The grid carries its colour image (see
/// renderedImage), except for hexagons without smoothing, which are drawn one by one.
HeatMapData generateGridData(const HeatMapCard &card, const QList<Variable> &variables,
    const std::optional<QList<double>> &preparedZValues = std::nullopt,
    const std::optional<SpectrogramResult> &spectrogramResult = std::nullopt, const QString &sourceKey = {});

/// The cells painted in the card's colour scheme: one pixel per grid place (1 / step places
/// across, at least 2), row 0 the top of the plot, smoothed by the card's radius, empty and
/// masked places transparent. None when the heat map is hidden or there is nothing to paint.
std::optional<HeatMapImage> renderedImage(const HeatMapCard &card, const QList<HeatMapData::DataPoint> &cells,
    double xStep, double yStep, double zMin, double zMax);

/// The card's visible overlay series over @p variables, their points (pairs without a NaN) as
/// fractions of the ranges (0.5 across a zero span); series without points are left out.
QList<HeatMapData::OverlaySeriesData> buildOverlaySeries(
    const HeatMapCard &card, const QList<Variable> &variables, double xMin, double xMax, double yMin, double yMax);

/// (@p lower, @p upper) widened outward to a multiple of a round step (1, 2, 5 or 10 times a
/// power of ten, about a fifth of the span); unchanged when not finite or not increasing.
std::pair<double, double> niceAxisBounds(double lower, double upper);

} // namespace korvane::model::HeatMapChart
