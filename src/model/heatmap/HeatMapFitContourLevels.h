// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/heatmap/HeatMapFitCard.h"
#include "model/results/HeatMapGaussian2DFitResult.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <optional>

/// The contour levels of a fitted heat-map surface, shared by the live chart and the export.
namespace korvane::model::HeatMapFitContourLevels {

/// The most sigma levels a card may ask for; a larger stored maximum is read as this (the
/// levels beyond it lie within rounding of the baseline anyway).
inline constexpr qint64 maxSigmaLevels = 64;

/// The distinct finite numbers of @p text, ascending; line feeds, blanks and commas separate
/// them, pieces that do not read as a number are dropped.
QList<double> parseLevels(const QString &text);

/// A Gaussian fit's levels by @p mode from its single result, else its mixture result (both
/// absent gives none); distinct, finite and ascending.
QList<double> gaussianLevels(HeatMapFitContourMode mode, qint64 sigmaMax, const QString &levelsText,
    const std::optional<HeatMapGaussian2DFitResult> &single,
    const std::optional<HeatMapGaussianMixture2DFitResult> &mixture);

/// A custom fit's levels over its evaluated surface's finite range zMin...zMax.
QList<double> customLevels(
    HeatMapFitContourMode mode, qint64 sigmaMax, const QString &levelsText, double zMin, double zMax);

/// The contour grid size: @p requested held to 64...2048 for a Gaussian, 64...1024 for a custom
/// surface.
qint64 gaussianGridResolution(qint64 requested);
qint64 customGridResolution(qint64 requested);

} // namespace korvane::model::HeatMapFitContourLevels
