// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/cards/ESFitCard.h"
#include "model/cards/FSSCollapseCard.h"
#include "model/results/ESScalingResult.h"
#include "model/results/PlotPoint.h"

#include <QtCore/QList>

namespace korvane::model {

/// One error bar in the plot's coordinates: centre y, half length, its ends and the cap width.
struct ScalingErrorBarSample
{
    double x = 0.0;
    double y = 0.0;
    double halfError = 0.0;
    double yLow = 0.0;
    double yHigh = 0.0;
    double capWidth = 0.0;

    friend bool operator==(const ScalingErrorBarSample &, const ScalingErrorBarSample &) = default;
};

/// The master curve and error bars of scaling plots, shared by every plot, export and axis range
/// so they always agree. Coordinates are decimal logarithms where the plots use them.
namespace ScalingErrorBarGeometry {

/// The master curve of a collapse in log10 units: the fitted model A x^(-tau) e^(-lambda x)
/// over the collapsed series (within the card's typed bounds), or the collapsed data points
/// when there is no usable model or the data already cover the range.
PlotPoints fssMasterCurvePoints(const FSSCollapseCard &card, const FSSCollapseResult &result, int pointCount);
/// The upper median of the gaps between neighbouring distinct finite values; 0.05 without any.
double typicalPositiveBinSpacing(const QList<double> &values);
/// The error bars of the binned points of an energy-size scaling plot (standard deviation or
/// standard error of each bin); none unless the card shows binned points with error bars.
QList<ScalingErrorBarSample> esScalingErrorBars(const ESFitCard &card, const ESScalingResult &result);
/// The Poisson error bars of log10 of each bin count of one collapsed series.
QList<ScalingErrorBarSample> fssCollapseErrorBars(const FSSCollapseCard &card, const FSSCollapsedSeries &series);

} // namespace ScalingErrorBarGeometry

} // namespace korvane::model
