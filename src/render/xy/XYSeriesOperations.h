// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

// The numeric work behind the series of an XY plot card: running averages and the curves of
// data operations, ensemble summaries, error bars, the thinning of derived curves and the
// sampling of derived functions. Pure functions of their arguments.

#include "model/cards/XYDataOperation.h"
#include "model/cards/XYFunctionOverlay.h"
#include "model/cards/XYPlotCard.h"
#include "model/data/DerivedFunction.h"
#include "model/results/PlotPoint.h"
#include "render/xy/WorkspaceXYSeries.h"

#include <QtCore/QList>
#include <QtCore/QUuid>

#include <functional>
#include <optional>

namespace korvane::render::XYSeriesOperations {

/// The values of a variable by id, or none when there is no such variable.
using VariableLookup = std::function<const QList<double> *(const QUuid &)>;
/// Whether the output of one data operation of the card is shown in the figure.
using OperationVisibility = std::function<bool(const QUuid &operationID)>;

/// Point k is the mean of points k ... k + window - 1 (x and y apart); the points unchanged
/// for a window below 2 or fewer points than the window.
model::PlotPoints movingAverage(const model::PlotPoints &points, int window);

/// The curve of a running average, smoothing, linear or polynomial trend over @p source (finite
/// points sorted by x); empty for error bars and ensemble summaries.
model::PlotPoints operationSeriesData(const model::XYDataOperation &operation, const model::PlotPoints &source);

/// The mean of the per-source bin means and its one-deviation band over @p binCount (2 ... 500)
/// equal bins; none with fewer than two non-empty sources or fewer than two filled bins.
std::optional<EnsembleSummaryData> ensembleSummary(const QList<model::PlotPoints> &sources, int binCount);

/// Whether @p operation puts its error bars on the series @p seriesID of the card @p cardID.
bool feedsErrorBars(const model::XYDataOperation &operation, const QUuid &seriesID, const QUuid &cardID);

/// The error bars of an enabled error-bar operation over @p rawData.
QList<WorkspaceXYErrorBarPoint> errorBars(
    const model::XYDataOperation &operation, const model::PlotPoints &rawData, const VariableLookup &variableData);

/// The card's own error bars (the switch on the card), none for bars and ribbons.
QList<WorkspaceXYErrorBarPoint> legacyErrorBars(
    const model::XYPlotCard &card, const model::PlotPoints &rawData, const VariableLookup &variableData);

/// The error bars of the card's series @p sourceID: the first error-bar operation aimed at it
/// decides alone (nothing while its layer is hidden); without one, the card's own bars on its
/// primary series.
QList<WorkspaceXYErrorBarPoint> errorBars(const model::XYPlotCard &card, const QUuid &sourceID,
    const model::PlotPoints &rawData, bool allowsErrorBars, const VariableLookup &variableData,
    const OperationVisibility &operationVisible);

/// @p maxPoints points at evenly spaced indices (rounded, halves away from zero), first and last
/// included; the points unchanged when they are no more than @p maxPoints or it is 1 or less.
model::PlotPoints downsamplePreservingOrder(const model::PlotPoints &points, int maxPoints);

/// Every step-th band point, step = count / maxPoints (at least 1).
QList<XYBandPoint> strideBand(const QList<XYBandPoint> &band, int maxPoints);

/// The function's value at x for an XY series: the laws evaluated, a custom formula
/// interpolated in its stored spaces and read back in linear units; none where undefined.
std::optional<double> functionValue(const model::DerivedFunction &function, double x);

/// The function's stored samples in linear units, finite pairs only, in stored order; empty
/// when the two sample lists differ in length.
model::PlotPoints linearSampledData(const model::DerivedFunction &function);

/// The samples of a function drawn as an XY series: at every x of @p xValues when given, else
/// its stored samples, else @p maxPoints (20 ... 2000) points across its domain.
model::PlotPoints functionData(
    const model::DerivedFunction &function, const QList<double> *xValues, int maxPoints);

/// The x range an overlay draws the function over, in linear units; either end may be open.
std::pair<std::optional<double>, std::optional<double>> functionOverlayDomain(
    const model::XYFunctionOverlay &overlay, const model::DerivedFunction &function);

/// @p points inside the overlay's domain, sorted by x.
model::PlotPoints filterFunctionData(
    const model::PlotPoints &points, const model::XYFunctionOverlay &overlay, const model::DerivedFunction &function);

/// The curve of a function overlay: the function's stored samples inside the domain, else the
/// function evaluated at `sampleCount` (20 ... 2000) points across it.
model::PlotPoints functionOverlayData(const model::XYFunctionOverlay &overlay, const model::DerivedFunction &function);

} // namespace korvane::render::XYSeriesOperations
