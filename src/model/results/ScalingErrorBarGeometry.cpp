// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/results/ScalingErrorBarGeometry.h"

#include "model/coding/NumberText.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace korvane::model::ScalingErrorBarGeometry {

namespace {

constexpr double ln10 = 2.302585092994046;
constexpr double log10e = 0.4342944819032518;

// The cap width: a fraction (NaN counts as 0.35, clamped into 0...1) of the typical spacing.
double capWidth(double fraction, const QList<double> &xs)
{
    if (!std::isfinite(fraction))
        fraction = 0.35;
    fraction = std::clamp(fraction, 0.0, 1.0);
    const double width = fraction * typicalPositiveBinSpacing(xs);
    return width >= 0.0 ? width : 0.0;
}

ScalingErrorBarSample sample(double x, double y, double halfError, double cap)
{
    return {x, y, halfError, y - halfError, y + halfError, cap};
}

// A typed bound of the master curve: trimmed, a decimal comma accepted, finite.
std::optional<double> typedBound(const QString &text)
{
    QString cleaned = text.trimmed();
    cleaned.replace(QLatin1Char(','), QLatin1Char('.'));
    const std::optional<double> value = parseNumber(cleaned);
    if (value && std::isfinite(*value))
        return value;
    return std::nullopt;
}

} // namespace

double typicalPositiveBinSpacing(const QList<double> &values)
{
    QList<double> sorted;
    sorted.reserve(values.size());
    std::copy_if(values.cbegin(), values.cend(), std::back_inserter(sorted), [](double v) { return std::isfinite(v); });
    if (sorted.size() < 2)
        return 0.05;
    std::sort(sorted.begin(), sorted.end());
    QList<double> gaps;
    for (qsizetype i = 1; i < sorted.size(); ++i) {
        const double gap = sorted[i] - sorted[i - 1];
        if (gap > 1e-12 && std::isfinite(gap))
            gaps.push_back(gap);
    }
    if (gaps.isEmpty())
        return 0.05;
    std::sort(gaps.begin(), gaps.end());
    return gaps[gaps.size() / 2];
}

QList<ScalingErrorBarSample> esScalingErrorBars(const ESFitCard &card, const ESScalingResult &result)
{
    QList<ScalingErrorBarSample> samples;
    if (!card.showErrorBars || !card.showBinnedPoints || !card.doBinning || !result.binnedData)
        return samples;
    const BinnedData &bins = *result.binnedData;
    const double cap = capWidth(card.errorBarCapFraction, bins.s);
    const qsizetype count = std::min({bins.s.size(), bins.eMean.size(), bins.eStd.size()});
    for (qsizetype i = 0; i < count; ++i) {
        const double x = bins.s[i];
        const double mean = bins.eMean[i];
        double error = bins.eStd[i];
        if (!std::isfinite(x) || !std::isfinite(mean) || !(error > 0.0) || !std::isfinite(error))
            continue;
        if (card.errorBarMode == ESErrorBarMode::standardError && bins.binCounts && i < bins.binCounts->size()) {
            const qint64 n = bins.binCounts->at(i);
            error = n < 2 ? 0.0 : error / std::sqrt(static_cast<double>(n));
        }
        if (!(error > 0.0) || !std::isfinite(error))
            continue;
        samples.push_back(sample(x, mean + card.yOffset, error, cap));
    }
    return samples;
}

QList<ScalingErrorBarSample> fssCollapseErrorBars(const FSSCollapseCard &card, const FSSCollapsedSeries &series)
{
    QList<ScalingErrorBarSample> samples;
    if (!card.showErrorBars || !series.binCounts || series.logX.size() != series.logY.size()
        || series.logX.size() != series.binCounts->size())
        return samples;
    const double cap = capWidth(card.errorBarCapFraction, series.logX);
    for (qsizetype i = 0; i < series.logX.size(); ++i) {
        const double x = series.logX[i];
        const double y = series.logY[i];
        const int n = series.binCounts->at(i);
        if (!std::isfinite(x) || !std::isfinite(y) || n <= 0)
            continue;
        // The standard error of log10 of a Poisson count.
        const double error = 1.0 / (std::sqrt(static_cast<double>(n)) * ln10);
        if (error > 0.0 && std::isfinite(error))
            samples.push_back(sample(x, y, error, cap));
    }
    return samples;
}

PlotPoints fssMasterCurvePoints(const FSSCollapseCard &card, const FSSCollapseResult &result, int pointCount)
{
    const std::optional<double> lower = typedBound(card.masterCurveXMin);
    const std::optional<double> upper = typedBound(card.masterCurveXMax);

    PlotPoints data;
    const qsizetype dataCount = std::min(result.masterLogX.size(), result.masterLogY.size());
    for (qsizetype i = 0; i < dataCount; ++i) {
        const double x = result.masterLogX[i];
        const double y = result.masterLogY[i];
        if (std::isfinite(x) && std::isfinite(y))
            data.push_back({x, y});
    }

    const bool usableModel = result.masterA && std::isfinite(*result.masterA) && *result.masterA > 0.0
        && result.masterLambda && std::isfinite(*result.masterLambda) && *result.masterLambda >= 0.0;
    if (!usableModel) {
        PlotPoints within;
        std::copy_if(data.cbegin(), data.cend(), std::back_inserter(within),
            [&](const PlotPoint &point) { return (!lower || point.x >= *lower) && (!upper || point.x <= *upper); });
        return within;
    }

    // The x range of the collapsed series, or of the data points without series values.
    std::optional<double> seriesXMin, seriesXMax, seriesYMin;
    for (const FSSCollapsedSeries &series : result.series) {
        for (const double x : series.logX) {
            if (std::isfinite(x)) {
                seriesXMin = std::min(seriesXMin.value_or(x), x);
                seriesXMax = std::max(seriesXMax.value_or(x), x);
            }
        }
        for (const double y : series.logY) {
            if (std::isfinite(y))
                seriesYMin = std::min(seriesYMin.value_or(y), y);
        }
    }
    std::optional<double> dataXMin, dataXMax;
    for (const PlotPoint &point : data) {
        dataXMin = std::min(dataXMin.value_or(point.x), point.x);
        dataXMax = std::max(dataXMax.value_or(point.x), point.x);
    }
    const std::optional<double> lo = seriesXMin ? seriesXMin : dataXMin;
    const std::optional<double> hi = seriesXMax ? seriesXMax : dataXMax;
    if ((!lower && !lo) || (!upper && !hi))
        return data;
    const double start = lower ? *lower : *lo;
    const double end = upper ? *upper : *hi;
    if (!lower && !upper && !data.isEmpty() && *dataXMin <= *lo + 1e-6 && *dataXMax >= *hi - 1e-6)
        return data;
    if (!std::isfinite(start) || !std::isfinite(end) || !(start < end))
        return data;

    const int samples = std::max(pointCount, 2);
    const double logA = std::log10(*result.masterA);
    PlotPoints curve;
    curve.reserve(samples);
    for (int j = 0; j < samples; ++j) {
        const double k = start + (end - start) * j / (samples - 1);
        const double l = logA - result.bestTau * k - *result.masterLambda * std::pow(10.0, k) * log10e;
        if (!std::isfinite(k) || !std::isfinite(l))
            continue;
        if (!upper && seriesYMin && l < *seriesYMin - 1.5)
            continue;
        curve.push_back({k, l});
    }
    return curve.size() >= 2 ? curve : data;
}

} // namespace korvane::model::ScalingErrorBarGeometry
