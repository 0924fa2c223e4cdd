// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/core/AppState.h"

#include "model/results/ScalingErrorBarGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace korvane::state {

namespace {

using model::ChartAppearanceSettings;
using Settings = ObservedField<ChartAppearanceSettings>;

/// Writes the four bounds one at a time, each a change of its own, as the charts expect.
void assignAxisRange(Settings &settings, double xMin, double xMax, double yMin, double yMax)
{
    settings.edit([&](ChartAppearanceSettings &s) { s.xMin = xMin; });
    settings.edit([&](ChartAppearanceSettings &s) { s.xMax = xMax; });
    settings.edit([&](ChartAppearanceSettings &s) { s.yMin = yMin; });
    settings.edit([&](ChartAppearanceSettings &s) { s.yMax = yMax; });
}

void appendFinite(QList<double> &into, const QList<double> &values)
{
    for (double value : values) {
        if (std::isfinite(value))
            into.append(value);
    }
}

void appendHeights(QList<double> &heights, const QList<double> &values)
{
    for (double value : values) {
        if (std::isfinite(value) && value > 1e-12)
            heights.append(value);
    }
}

/// The absolute errors of the card's y values: its first enabled error-bar operation for its own
/// series decides, else its own error bars when they are shown; none otherwise.
QList<double> xyErrorValues(const AppState &state, const model::XYPlotCard &card, qsizetype count)
{
    model::XYPlotErrorBarMode mode = card.errorBarMode;
    std::optional<QUuid> errorVariableId = card.yErrorVariableId;
    double constant = card.errorBarConstant;
    const auto operation = std::find_if(
        card.dataOperations.cbegin(), card.dataOperations.cend(), [&](const model::XYDataOperation &candidate) {
            return candidate.isEnabled && candidate.kind == model::XYDataOperationKind::errorBars
                && (!candidate.targetSeriesId || *candidate.targetSeriesId == card.id);
        });
    if (operation != card.dataOperations.cend()) {
        mode = operation->errorBarMode;
        errorVariableId = operation->yErrorVariableId;
        constant = operation->errorBarConstant;
    } else if (!card.showErrorBars) {
        return {};
    }
    if (mode == model::XYPlotErrorBarMode::constant)
        return QList<double>(count, std::abs(constant));
    const std::optional<model::Variable> errors = errorVariableId ? state.getVariable(*errorVariableId) : std::nullopt;
    if (!errors)
        return {};
    QList<double> values = errors->data().first(std::min(count, errors->data().size()));
    for (double &value : values)
        value = std::abs(value);
    return values;
}

void appendErrorExtents(
    QList<double> &ys, const AppState &state, const model::XYPlotCard &card, const QList<double> &y, qsizetype count)
{
    if (count <= 0)
        return;
    const QList<double> errors = xyErrorValues(state, card, count);
    const qsizetype shared = std::min({count, errors.size(), y.size()});
    for (qsizetype i = 0; i < shared; ++i) {
        if (std::isfinite(y[i]) && std::isfinite(errors[i])) {
            ys.append(y[i] - errors[i]);
            ys.append(y[i] + errors[i]);
        }
    }
}

std::pair<double, double> axisBounds(const QList<double> &values)
{
    const auto [lowest, highest] = std::minmax_element(values.cbegin(), values.cend());
    return {*lowest, *highest};
}

} // namespace

double AppState::histogramSmartYAxisMax(double value)
{
    if (!(value > 0.0))
        return 0.01;
    const double raw = value / 5.0;
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    const double r = raw / magnitude;
    const double nice = r <= 1.0 ? 1.0 : r <= 2.0 ? 2.0 : r <= 5.0 ? 5.0 : 10.0;
    const double step = nice * magnitude;
    return step + step * std::ceil(value / step);
}

void AppState::updateHistogramAxisRanges()
{
    QList<double> lows, highs, heights;
    QSet<QUuid> cardIds;
    for (const model::HistogramCard &card : histogramCards())
        cardIds.insert(card.id);
    for (const model::HistogramCustomFitCard &card : histogramCustomFitCards())
        cardIds.insert(card.id);
    const ByCard<model::HistogramBinnedData> binned = histogramBinnedData();
    for (auto entry = binned.cbegin(); entry != binned.cend(); ++entry) {
        if (!cardIds.contains(entry.key()))
            continue;
        if (entry->edges.size() >= 2) {
            lows.append(entry->edges.first());
            highs.append(entry->edges.last());
        } else {
            lows.append(entry->dataMin);
            highs.append(entry->dataMax);
        }
        appendHeights(heights, entry->allDensities);
    }
    auto addFit = [&](const QList<double> &fitX, const QList<double> &fitY) {
        QList<double> xs;
        appendFinite(xs, fitX);
        if (!xs.isEmpty()) {
            const auto [low, high] = axisBounds(xs);
            lows.append(low);
            highs.append(high);
        }
        appendHeights(heights, fitY);
    };
    for (const model::GaussianFitResult &result : histogramGaussianResults())
        addFit(result.fitX, result.fitY);
    for (const model::CustomFitResult &result : histogramCustomResults())
        addFit(result.fitX, result.fitY);
    if (lows.isEmpty())
        return;

    const double xLow = *std::min_element(lows.cbegin(), lows.cend());
    const double xHigh = *std::max_element(highs.cbegin(), highs.cend());
    const double span = xLow < xHigh ? xHigh - xLow : std::max(std::abs(xHigh), 0.01);
    double top = heights.isEmpty() ? 1.0 : *std::max_element(heights.cbegin(), heights.cend());
    // One tall spike does not flatten the rest: far above the 90th percentile, use 1.5 times it.
    if (heights.size() >= 5) {
        std::sort(heights.begin(), heights.end());
        const double q = heights[qsizetype(double(heights.size() - 1) * 0.9)];
        if (top > 3.0 * q)
            top = 1.5 * q;
    }
    assignAxisRange(
        histogramUI, xLow - 0.03 * span, xHigh + 0.03 * span, 0.0, top <= 0.0 ? 0.01 : histogramSmartYAxisMax(top));
}

void AppState::updateCDFAxisRanges()
{
    constexpr double infinity = std::numeric_limits<double>::infinity();
    double xLow = infinity, xHigh = -infinity, yLow = infinity;
    for (const model::CDFFitResult &result : cdfFitResults()) {
        for (double x : result.xValues) {
            if (x > 0.0) {
                xLow = std::min(xLow, std::log10(x));
                xHigh = std::max(xHigh, std::log10(x));
            }
        }
        for (double y : result.cdfValues) {
            if (y > 0.0)
                yLow = std::min(yLow, std::log10(y));
        }
    }
    // Whole decades; the y axis ends at a probability of 1.
    if (std::isfinite(xLow) && std::isfinite(xHigh)) {
        cdfUI.edit([&](ChartAppearanceSettings &s) { s.xMin = std::floor(xLow); });
        cdfUI.edit([&](ChartAppearanceSettings &s) { s.xMax = std::ceil(xHigh); });
    }
    if (std::isfinite(yLow)) {
        cdfUI.edit([&](ChartAppearanceSettings &s) { s.yMin = std::floor(yLow); });
        cdfUI.edit([&](ChartAppearanceSettings &s) { s.yMax = 0.0; });
    }
}

void AppState::updateXYAxisRanges()
{
    // Infinite values are skipped like NaN: one would make the axis bounds infinite.
    QList<double> xs, ys;
    auto lookUp = [this](const std::optional<QUuid> &id) { return id ? getVariable(*id) : std::nullopt; };
    for (const model::XYPlotCard &card : xyPlotCards()) {
        if (!card.showPlot || !card.hasRenderableData())
            continue;
        const std::optional<model::Variable> x = lookUp(card.xVariableId);
        const std::optional<model::Variable> lower = lookUp(card.yLowerVariableId);
        const std::optional<model::Variable> upper = lookUp(card.yUpperVariableId);
        if (card.seriesStyle == model::XYPlotSeriesStyle::ribbon
            && card.ribbonMode == model::XYPlotRibbonMode::betweenVariables && lower && upper) {
            if (x)
                appendFinite(xs, x->data());
            appendFinite(ys, lower->data());
            appendFinite(ys, upper->data());
            continue;
        }
        const std::optional<model::Variable> y = lookUp(card.yVariableId);
        if (!y)
            continue;
        const QList<double> yData = y->data();
        if (x) {
            appendFinite(xs, x->data());
            appendFinite(ys, yData);
            appendErrorExtents(ys, *this, card, yData, std::min(x->data().size(), yData.size()));
        } else {
            for (qsizetype index = 0; index < yData.size(); ++index)
                xs.append(double(index));
            appendFinite(ys, yData);
            appendErrorExtents(ys, *this, card, yData, yData.size());
        }
    }
    if (xs.isEmpty() || ys.isEmpty())
        return;
    const auto [xLow, xHigh] = axisBounds(xs);
    const auto [yLow, yHigh] = axisBounds(ys);
    const double xMargin = xLow < xHigh ? 0.1 * (xHigh - xLow) : 1.0;
    const double yMargin = yLow < yHigh ? 0.1 * (yHigh - yLow) : 1.0;
    assignAxisRange(xyPlotUI, xLow - xMargin, xHigh + xMargin, yLow - yMargin, yHigh + yMargin);
}

void AppState::updateESScalingAxisRanges()
{
    QList<double> xs, ys;
    const ByCard<model::ESScalingResult> results = esScalingResults();
    for (const model::ESFitCard &card : esScalingFitCards()) {
        const auto found = results.constFind(card.id);
        if (!card.showFit || found == results.cend())
            continue;
        const model::ESScalingResult &result = *found;
        if (card.showCloud) {
            for (const model::PlotPoint &point : result.rawPoints()) {
                if (point.x > 0.0 && point.y > 0.0) {
                    xs.append(std::log10(point.x));
                    ys.append(std::log10(point.y));
                }
            }
        }
        if (result.binnedData) {
            const model::BinnedData &binned = *result.binnedData;
            xs.append(binned.s);
            for (qsizetype index = 0; index < binned.eMean.size(); ++index)
                ys.append(binned.eMean[index] + card.yOffset);
            for (const model::ScalingErrorBarSample &bar :
                model::ScalingErrorBarGeometry::esScalingErrorBars(card, result)) {
                ys.append(bar.yLow);
                ys.append(bar.yHigh);
            }
        }
        // The fitted line without the card's offset.
        for (const model::PlotPoint &point : result.fitLine(100)) {
            xs.append(point.x);
            ys.append(point.y);
        }
    }
    QList<double> finiteXs, finiteYs;
    appendFinite(finiteXs, xs);
    appendFinite(finiteYs, ys);
    if (finiteXs.isEmpty() || finiteYs.isEmpty())
        return;
    const auto [xLow, xHigh] = axisBounds(finiteXs);
    const auto [yLow, yHigh] = axisBounds(finiteYs);
    const double xMargin = std::max(0.1 * (xHigh - xLow), 0.5);
    const double yMargin = std::max(0.1 * (yHigh - yLow), 0.5);
    assignAxisRange(esScalingUI, xLow - xMargin, xHigh + xMargin, yLow - yMargin, yHigh + yMargin);
}

} // namespace korvane::state
