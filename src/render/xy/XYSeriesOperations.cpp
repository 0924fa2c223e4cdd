// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "render/xy/XYSeriesOperations.h"

#include "model/results/XYOperationSummaryCalculator.h"
#include "render/xy/XYPointTransforms.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace korvane::render::XYSeriesOperations {

namespace {

using Space = model::DerivedFunction::CoordinateSpace;

double toLinear(double value, Space space)
{
    return space == Space::log10 ? std::pow(10.0, value) : value;
}

bool finitePoint(const model::PlotPoint &point)
{
    return std::isfinite(point.x) && std::isfinite(point.y);
}

// The absolute error of each raw point: a constant repeated, or the first values of a variable.
std::optional<QList<double>> errorValues(model::XYPlotErrorBarMode mode, const std::optional<QUuid> &variableID,
    double constant, qsizetype count, const VariableLookup &variableData)
{
    QList<double> errors;
    if (mode == model::XYPlotErrorBarMode::constant) {
        errors.fill(std::abs(constant), count);
        return errors;
    }
    if (!variableID || !variableData)
        return std::nullopt;
    const QList<double> *values = variableData(*variableID);
    if (!values)
        return std::nullopt;
    const qsizetype n = std::min(count, values->size());
    errors.reserve(n);
    for (qsizetype i = 0; i < n; ++i)
        errors.append(std::abs(values->at(i)));
    return errors;
}

QList<WorkspaceXYErrorBarPoint> barsFrom(const model::PlotPoints &rawData, model::XYPlotErrorBarMode mode,
    const std::optional<QUuid> &variableID, double constant, double capWidth, const VariableLookup &variableData)
{
    const std::optional<QList<double>> errors
        = errorValues(mode, variableID, constant, rawData.size(), variableData);
    if (!errors)
        return {};
    const qsizetype n = std::min(errors->size(), rawData.size());
    const double cap = capWidth >= 0 ? capWidth : 0.0;
    QList<WorkspaceXYErrorBarPoint> bars;
    bars.reserve(n);
    for (qsizetype i = 0; i < n; ++i) {
        const model::PlotPoint &point = rawData.at(i);
        const double error = errors->at(i);
        if (std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(error))
            bars.append({point.x, point.y - error, point.y + error, cap});
    }
    return bars;
}

} // namespace

model::PlotPoints movingAverage(const model::PlotPoints &points, int window)
{
    if (window < 2 || points.size() < window)
        return points;
    model::PlotPoints averaged;
    averaged.reserve(points.size() - window + 1);
    double sumX = 0;
    double sumY = 0;
    for (qsizetype i = 0; i < window; ++i) {
        sumX += points.at(i).x;
        sumY += points.at(i).y;
    }
    averaged.append({sumX / window, sumY / window});
    for (qsizetype i = window; i < points.size(); ++i) {
        sumX += points.at(i).x - points.at(i - window).x;
        sumY += points.at(i).y - points.at(i - window).y;
        averaged.append({sumX / window, sumY / window});
    }
    return averaged;
}

model::PlotPoints operationSeriesData(const model::XYDataOperation &operation, const model::PlotPoints &source)
{
    using Kind = model::XYDataOperationKind;
    const int window = operation.window > 2 ? operation.window : 2;
    switch (operation.kind) {
    case Kind::runningAverage:
        return movingAverage(source, window);
    case Kind::smoothing:
        if (source.size() < window)
            return source;
        return movingAverage(movingAverage(source, window), operation.window > 3 ? operation.window / 2 : 2);
    case Kind::linearTrend: {
        const auto output
            = model::XYOperationSummaryCalculator::linearRegressionOutput(operation.id, operation, operation.label, source);
        return output ? output->points : model::PlotPoints {};
    }
    case Kind::polynomialTrend: {
        const auto output = model::XYOperationSummaryCalculator::polynomialRegressionOutput(operation.id, operation,
            operation.label, source, operation.polynomialDegree > 2 ? operation.polynomialDegree : 2);
        return output ? output->points : model::PlotPoints {};
    }
    case Kind::errorBars:
    case Kind::ensembleSummary:
        break;
    }
    return {};
}

std::optional<EnsembleSummaryData> ensembleSummary(const QList<model::PlotPoints> &sources, int binCount)
{
    QList<model::PlotPoints> cleaned;
    double smallest = INFINITY;
    double largest = -INFINITY;
    for (const model::PlotPoints &source : sources) {
        model::PlotPoints finite;
        if (std::all_of(source.cbegin(), source.cend(), finitePoint)) {
            finite = source;
        } else {
            finite.reserve(source.size());
            std::copy_if(source.cbegin(), source.cend(), std::back_inserter(finite), finitePoint);
        }
        if (finite.isEmpty())
            continue;
        finite = XYPointTransforms::sortedByX(finite);
        smallest = std::min(smallest, finite.first().x);
        largest = std::max(largest, finite.last().x);
        cleaned.append(finite);
    }
    if (cleaned.size() < 2)
        return std::nullopt;
    const int bins = std::clamp(binCount, 2, 500);
    const double width = (largest - smallest) / bins;
    if (!(smallest < largest) || !std::isfinite(width) || !(width > 0))
        return std::nullopt;

    EnsembleSummaryData summary;
    // Each source is sorted, so one cursor per source walks it once across all bins.
    QList<qsizetype> cursors(cleaned.size(), 0);
    QList<double> means;
    for (int bin = 0; bin < bins; ++bin) {
        const double lo = smallest + width * bin;
        const double hi = lo + width;
        const bool last = bin == bins - 1;
        means.clear();
        for (qsizetype s = 0; s < cleaned.size(); ++s) {
            const model::PlotPoints &points = cleaned.at(s);
            qsizetype &at = cursors[s];
            while (at < points.size() && points.at(at).x < lo)
                ++at;
            double sum = 0;
            qsizetype count = 0;
            while (at < points.size() && (last ? points.at(at).x <= largest : points.at(at).x < hi)) {
                sum += points.at(at).y;
                ++count;
                ++at;
            }
            if (count > 0)
                means.append(sum / static_cast<double>(count));
        }
        if (means.isEmpty())
            continue;
        double mean = 0;
        for (const double value : std::as_const(means))
            mean += value;
        mean /= static_cast<double>(means.size());
        double variance = 0;
        if (means.size() > 1) {
            for (const double value : std::as_const(means))
                variance += (value - mean) * (value - mean);
            variance /= static_cast<double>(means.size() - 1);
        }
        const double deviation = variance > 0 ? std::sqrt(variance) : 0.0;
        const double center = lo + width * 0.5;
        summary.meanPoints.append({center, mean});
        summary.band.append({center, mean - deviation, mean + deviation});
    }
    if (summary.meanPoints.size() <= 1 || summary.band.size() <= 1)
        return std::nullopt;
    return summary;
}

bool feedsErrorBars(const model::XYDataOperation &operation, const QUuid &seriesID, const QUuid &cardID)
{
    if (!operation.isEnabled || operation.kind != model::XYDataOperationKind::errorBars)
        return false;
    return operation.targetSeriesId ? *operation.targetSeriesId == seriesID : seriesID == cardID;
}

QList<WorkspaceXYErrorBarPoint> errorBars(
    const model::XYDataOperation &operation, const model::PlotPoints &rawData, const VariableLookup &variableData)
{
    if (!operation.isEnabled || operation.kind != model::XYDataOperationKind::errorBars || rawData.isEmpty())
        return {};
    return barsFrom(rawData, operation.errorBarMode, operation.yErrorVariableId, operation.errorBarConstant,
        operation.errorBarCapWidth, variableData);
}

QList<WorkspaceXYErrorBarPoint> legacyErrorBars(
    const model::XYPlotCard &card, const model::PlotPoints &rawData, const VariableLookup &variableData)
{
    if (!card.showErrorBars || rawData.isEmpty() || card.seriesStyle == model::XYPlotSeriesStyle::bars
        || card.seriesStyle == model::XYPlotSeriesStyle::ribbon)
        return {};
    return barsFrom(rawData, card.errorBarMode, card.yErrorVariableId, card.errorBarConstant, card.errorBarCapWidth,
        variableData);
}

QList<WorkspaceXYErrorBarPoint> errorBars(const model::XYPlotCard &card, const QUuid &sourceID,
    const model::PlotPoints &rawData, bool allowsErrorBars, const VariableLookup &variableData,
    const OperationVisibility &operationVisible)
{
    if (!allowsErrorBars)
        return {};
    for (const model::XYDataOperation &operation : card.dataOperations) {
        if (!feedsErrorBars(operation, sourceID, card.id))
            continue;
        if (operationVisible && !operationVisible(operation.id))
            return {};
        return errorBars(operation, rawData, variableData);
    }
    return sourceID == card.id ? legacyErrorBars(card, rawData, variableData) : QList<WorkspaceXYErrorBarPoint> {};
}

model::PlotPoints downsamplePreservingOrder(const model::PlotPoints &points, int maxPoints)
{
    if (maxPoints <= 1 || points.size() <= maxPoints)
        return points;
    const qsizetype last = points.size() - 1;
    const double step = static_cast<double>(last) / static_cast<double>(maxPoints - 1);
    model::PlotPoints kept;
    kept.reserve(maxPoints);
    for (int i = 0; i < maxPoints; ++i) {
        const auto index = static_cast<qsizetype>(std::round(step * i));
        kept.append(points.at(std::min(index, last)));
    }
    return kept;
}

QList<XYBandPoint> strideBand(const QList<XYBandPoint> &band, int maxPoints)
{
    const qsizetype step = std::max<qsizetype>(1, band.size() / std::max(1, maxPoints));
    return XYPointTransforms::strided(band, 0, band.size(), step);
}

std::optional<double> functionValue(const model::DerivedFunction &function, double x)
{
    using Kind = model::DerivedFunction::Kind;
    switch (function.kind) {
    case Kind::powerLaw:
    case Kind::truncatedPowerLaw:
    case Kind::scalingPowerLaw:
        return function.evaluated(x);
    case Kind::customFormula: {
        double argument = x;
        if (function.xSpace == Space::log10) {
            if (!(x > 0))
                return std::nullopt;
            argument = std::log10(x);
        }
        const std::optional<double> stored = function.interpolatedSample(argument);
        if (!stored)
            return std::nullopt;
        return toLinear(*stored, function.ySpace);
    }
    case Kind::gaussianSurface2D:
    case Kind::gaussianMixtureSurface2D:
    case Kind::customSurface2D:
        break;
    }
    return std::nullopt;
}

model::PlotPoints linearSampledData(const model::DerivedFunction &function)
{
    if (function.sampledX.size() != function.sampledY.size())
        return {};
    model::PlotPoints points;
    points.reserve(function.sampledX.size());
    for (qsizetype i = 0; i < function.sampledX.size(); ++i) {
        const model::PlotPoint point {
            toLinear(function.sampledX.at(i), function.xSpace), toLinear(function.sampledY.at(i), function.ySpace)};
        if (finitePoint(point))
            points.append(point);
    }
    return points;
}

model::PlotPoints functionData(const model::DerivedFunction &function, const QList<double> *xValues, int maxPoints)
{
    model::PlotPoints points;
    const auto sample = [&](double x) {
        if (!std::isfinite(x))
            return;
        const std::optional<double> y = functionValue(function, x);
        if (y && std::isfinite(*y))
            points.append({x, *y});
    };
    if (xValues) {
        points.reserve(xValues->size());
        for (const double x : *xValues)
            sample(x);
        return points;
    }
    const model::PlotPoints stored = XYPointTransforms::sortedByX(linearSampledData(function));
    if (stored.size() >= 2)
        return stored;
    if (!function.xMin || !function.xMax || !std::isfinite(*function.xMin) || !std::isfinite(*function.xMax)
        || *function.xMin == *function.xMax)
        return {};
    const double from = toLinear(*function.xMin, function.xSpace);
    const double to = toLinear(*function.xMax, function.xSpace);
    if (!std::isfinite(from) || !std::isfinite(to) || from == to)
        return {};
    const double a = std::min(from, to);
    const double b = std::max(from, to);
    const int count = std::clamp(maxPoints, 20, 2000);
    points.reserve(count);
    for (int i = 0; i < count; ++i)
        sample(a + (b - a) / (count - 1) * i);
    return points;
}

std::pair<std::optional<double>, std::optional<double>> functionOverlayDomain(
    const model::XYFunctionOverlay &overlay, const model::DerivedFunction &function)
{
    if (!overlay.useFunctionDomain)
        return {overlay.xMin, overlay.xMax};
    if (function.xMin && function.xMax)
        return {toLinear(*function.xMin, function.xSpace), toLinear(*function.xMax, function.xSpace)};
    std::optional<double> low;
    std::optional<double> high;
    for (const double stored : function.sampledX) {
        const double x = toLinear(stored, function.xSpace);
        if (!std::isfinite(x))
            continue;
        low = low ? std::min(*low, x) : x;
        high = high ? std::max(*high, x) : x;
    }
    return {low, high};
}

model::PlotPoints filterFunctionData(
    const model::PlotPoints &points, const model::XYFunctionOverlay &overlay, const model::DerivedFunction &function)
{
    const auto [lo, hi] = functionOverlayDomain(overlay, function);
    std::optional<double> lower = lo;
    std::optional<double> upper = hi;
    if (lo && hi) {
        lower = std::min(*lo, *hi);
        upper = std::max(*lo, *hi);
    }
    model::PlotPoints kept;
    kept.reserve(points.size());
    for (const model::PlotPoint &point : points) {
        if ((lower && point.x < *lower) || (upper && point.x > *upper))
            continue;
        kept.append(point);
    }
    return XYPointTransforms::sortedByX(kept);
}

model::PlotPoints functionOverlayData(const model::XYFunctionOverlay &overlay, const model::DerivedFunction &function)
{
    if (!function.sampledX.isEmpty() && function.sampledX.size() == function.sampledY.size()) {
        const model::PlotPoints stored = filterFunctionData(linearSampledData(function), overlay, function);
        if (stored.size() > 1)
            return stored;
    }
    const auto [lo, hi] = functionOverlayDomain(overlay, function);
    if (!lo || !hi || !std::isfinite(*lo) || !std::isfinite(*hi) || *lo == *hi)
        return {};
    const double a = std::min(*lo, *hi);
    const double b = std::max(*lo, *hi);
    const int count = std::clamp(overlay.sampleCount, 20, 2000);
    model::PlotPoints points;
    points.reserve(count);
    for (int i = 0; i < count; ++i) {
        const double x = a + (b - a) / (count - 1) * i;
        const std::optional<double> y = function.evaluated(x);
        if (y && std::isfinite(*y))
            points.append({x, *y});
    }
    return points;
}

} // namespace korvane::render::XYSeriesOperations
