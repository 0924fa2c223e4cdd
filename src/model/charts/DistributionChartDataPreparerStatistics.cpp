// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/charts/DistributionChartDataPreparer.h"

#include <algorithm>
#include <cmath>

namespace korvane::model::DistributionChartDataPreparer {

namespace {

constexpr int densityGridSize = 128;
constexpr double squareRootOfTwoPi = 2.5066282746310002;

// exp(x) is exactly 0 in double precision for every x below about -745.13.
constexpr double vanishingExponent = -746.0;

// The kernel sum at one grid position over @p sorted values. Values more than
// sqrt(746 / -exponentFactor) away add exactly 0, so only the sorted run within that reach is
// summed, in the same order: the sum is the one over all values, bit for bit, and a heavy tail
// far from a position costs nothing there.
double gaussianKernelSum(const QList<double> &sorted, double position, double exponentFactor)
{
    const double reach = std::sqrt(vanishingExponent / exponentFactor);
    const auto first = std::lower_bound(sorted.cbegin(), sorted.cend(), position - reach);
    const auto last = std::upper_bound(first, sorted.cend(), position + reach);
    double sum = 0.0;
    for (auto value = first; value != last; ++value) {
        const double offset = *value - position;
        sum += std::exp(exponentFactor * offset * offset);
    }
    return sum;
}

} // namespace

double quantile(const QList<double> &sorted, double probability)
{
    if (sorted.size() == 1)
        return sorted.front();
    const double h = probability * double(sorted.size() - 1);
    const double lo = std::floor(h);
    const double hi = std::ceil(h);
    const double low = sorted.at(qsizetype(lo));
    return low + (h - lo) * (sorted.at(qsizetype(hi)) - low);
}

DistributionSummary summarize(const QList<double> &sorted)
{
    DistributionSummary summary;
    summary.q1 = quantile(sorted, 0.25);
    summary.median = quantile(sorted, 0.5);
    summary.q3 = quantile(sorted, 0.75);

    // Dividing by the largest magnitude first keeps the sum of huge values from overflowing.
    double scale = 0.0;
    for (double value : sorted)
        scale = std::max(scale, std::abs(value));
    if (scale > 0.0) {
        double scaledSum = 0.0;
        for (double value : sorted)
            scaledSum += value / scale;
        summary.mean = std::clamp(scaledSum / double(sorted.size()), -1.0, 1.0) * scale;
    }

    const double fence = 1.5 * (summary.q3 - summary.q1);
    const double lowFence = summary.q1 - fence;
    const double highFence = summary.q3 + fence;
    const auto lower = std::find_if(sorted.cbegin(), sorted.cend(), [&](double v) { return !(v < lowFence); });
    summary.lowerWhisker = lower != sorted.cend() ? *lower : sorted.front();
    const auto upper = std::find_if(sorted.crbegin(), sorted.crend(), [&](double v) { return !(v > highFence); });
    summary.upperWhisker = upper != sorted.crend() ? *upper : sorted.back();

    for (double value : sorted) {
        if (value < summary.lowerWhisker || value > summary.upperWhisker)
            summary.outliers.append(value);
    }
    return summary;
}

std::optional<double> resolveBandwidth(
    const DistributionPreparationBandwidth &rule, const QList<double> &sorted, const DistributionSummary &summary)
{
    if (sorted.size() < 2 || sorted.front() == sorted.back())
        return std::nullopt;
    if (rule.customValue) {
        const double custom = *rule.customValue;
        return std::isfinite(custom) && custom > 0.0 ? std::optional(custom) : std::nullopt;
    }

    // Silverman's rule of thumb: the smaller usable of the standard deviation and IQR / 1.34.
    const double n = double(sorted.size());
    double sum = 0.0;
    for (double value : sorted)
        sum += value;
    const double mean = sum / n;
    double squares = 0.0;
    for (double value : sorted)
        squares += (value - mean) * (value - mean);
    const double deviation = std::sqrt(squares / (n - 1.0));
    const double quartileSpread = (summary.q3 - summary.q1) / 1.34;

    std::optional<double> spread;
    for (double candidate : {deviation, quartileSpread}) {
        if (std::isfinite(candidate) && candidate > 0.0 && (!spread || candidate < *spread))
            spread = candidate;
    }
    if (!spread)
        return std::nullopt;
    const double bandwidth = (*spread * 0.9) * std::pow(n, -0.2);
    return std::isfinite(bandwidth) && bandwidth > 0.0 ? std::optional(bandwidth) : std::nullopt;
}

std::optional<QList<DistributionDensitySample>> densitySamples(const QList<double> &sorted, double bandwidth, bool trim,
    double maximumHalfWidth, const std::optional<DistributionPreparationCheckpointObserver> &observer,
    std::stop_token stop)
{
    const double pad = trim ? 0.0 : 3.0 * bandwidth;
    const double start = sorted.front() - pad;
    const double end = sorted.back() + pad;
    const double step = (end - start) / double(densityGridSize - 1);
    const double exponentFactor = -0.5 / (bandwidth * bandwidth);
    const double normalisation = bandwidth * double(sorted.size()) * squareRootOfTwoPi;
    // An extreme bandwidth puts the grid or the kernel out of the range of finite numbers; such
    // a density would carry infinities into the domain, the ticks and the paths.
    if (!std::isfinite(start) || !std::isfinite(end) || !std::isfinite(step))
        return QList<DistributionDensitySample> {};

    QList<DistributionDensitySample> samples;
    samples.reserve(densityGridSize);
    double largest = 0.0;
    for (int k = 0; k < densityGridSize; ++k) {
        if (k % 8 == 0 && stop.stop_requested())
            return std::nullopt;
        if (observer && observer->visit) {
            observer->visit(DistributionPreparationCheckpoint::density(k));
            if (stop.stop_requested())
                return std::nullopt;
        }
        const double position = start + step * double(k);
        const double density = gaussianKernelSum(sorted, position, exponentFactor) / normalisation;
        if (!std::isfinite(position) || !std::isfinite(density))
            return QList<DistributionDensitySample> {};
        largest = std::max(largest, density);
        samples.append({position, density, 0.0});
    }
    if (largest > 0.0) {
        for (DistributionDensitySample &sample : samples)
            sample.halfWidth = sample.density / largest * maximumHalfWidth;
    }
    return samples;
}

std::optional<DistributionValueDomain> domain(const QList<double> &values)
{
    // Numbers that are not finite take no part, so they never reach the axis.
    std::optional<double> lowest;
    std::optional<double> highest;
    for (const double value : values) {
        if (!std::isfinite(value))
            continue;
        lowest = std::min(lowest.value_or(value), value);
        highest = std::max(highest.value_or(value), value);
    }
    if (!lowest)
        return std::nullopt;
    const double lo = *lowest;
    const double hi = *highest;
    if (lo == hi) {
        const double margin = std::max(std::abs(lo) * 0.05, 1.0);
        return DistributionValueDomain {lo - margin, hi + margin};
    }
    return DistributionValueDomain {lo, hi};
}

QList<qint64> evenStrideOrdinals(qint64 total, qint64 limit)
{
    QList<qint64> ordinals;
    if (total <= 0 || limit <= 0)
        return ordinals;
    const qint64 count = std::min(total, limit);
    ordinals.reserve(count);
    for (qint64 i = 0; i < count; ++i)
        ordinals.append(limit >= total ? i : qint64(double(total) * double(i) / double(limit)));
    return ordinals;
}

quint64 splitMix64(quint64 value)
{
    value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9ULL;
    value = (value ^ (value >> 27)) * 0x94D049BB133111EBULL;
    return value ^ (value >> 31);
}

quint64 fnv1a64(const QString &text)
{
    quint64 hash = 14695981039346656037ULL;
    for (const char byte : text.toUtf8()) {
        hash ^= quint64(quint8(byte));
        hash *= 1099511628211ULL;
    }
    return hash;
}

} // namespace korvane::model::DistributionChartDataPreparer
