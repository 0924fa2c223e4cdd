// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/heatmap/HeatMapAxisTicks.h"

#include "model/results/GuardedInteger.h"
#include "model/text/FigureNumeralFormat.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace korvane::model::HeatMapChart {

namespace {

// A tick count beyond what a plot can show would only stall the drawing.
constexpr qint64 largestIntervalCount = 10000;
// Tick indices past 2^53 no longer tell neighbouring doubles apart.
constexpr double largestExactInteger = 9007199254740992.0;

qint64 intervalCount(qint64 wanted)
{
    return std::clamp<qint64>(wanted, 2, largestIntervalCount);
}

/// @p u × 10^@p p × @p j as the nearest double to that decimal: dividing by an exact power of
/// ten rather than multiplying by an inexact one.
double decimal(int u, int p, qint64 j)
{
    if (j == 0)
        return 0.0;
    if (p < 0)
        return double(u) * double(j) / std::pow(10.0, double(-p));
    return double(u) * double(j) * std::pow(10.0, double(p));
}

QList<AxisTick> evenTicks(double lower, double upper, qint64 intervals)
{
    QList<AxisTick> ticks;
    for (qint64 i = 0; i <= intervals; ++i) {
        const double position = double(i) / double(intervals);
        ticks.append({position, lower + (upper - lower) * double(i) / double(intervals)});
    }
    return ticks;
}

QList<AxisTick> niceTicks(double lower, double upper, qint64 intervals, bool clampNonNegative)
{
    QList<AxisTick> ticks;
    for (const double value : spectrogramNiceTicks(lower, upper, intervals, clampNonNegative))
        ticks.append({std::clamp((value - lower) / (upper - lower), 0.0, 1.0), value});
    return ticks;
}

} // namespace

QList<double> spectrogramNiceTicks(double min, double max, qint64 targetIntervals, bool clampNonNegative)
{
    if (!std::isfinite(min) || !std::isfinite(max) || min >= max)
        return {};
    double lo = min;
    const double hi = max;
    if (clampNonNegative && lo < 0.0 && hi > 0.0)
        lo = 0.0;
    const qint64 k = intervalCount(targetIntervals);
    const double span = hi - lo;
    if (!(std::isfinite(span) && span > 0.0))
        return {};
    const double raw = span / double(k);
    if (!(std::isfinite(raw) && raw > 0.0))
        return {};
    const int e = int(guardedInteger(std::floor(std::log10(raw)), -400, 400, 0));

    std::optional<QList<double>> best;
    double bestStep = 0.0;
    for (int p = e - 1; p <= e + 1; ++p) {
        for (const int u : {1, 2, 5}) {
            const double s = p < 0 ? double(u) / std::pow(10.0, double(-p)) : double(u) * std::pow(10.0, double(p));
            if (!(std::isfinite(s) && s > 0.0))
                continue;
            const double a = s * 1e-9;
            const double firstIndex = std::ceil((lo - a) / s);
            const double lastIndex = std::floor((hi + a) / s);
            if (!(std::fabs(firstIndex) <= largestExactInteger && std::fabs(lastIndex) <= largestExactInteger))
                continue;
            const qint64 first = qint64(firstIndex);
            const qint64 last = qint64(lastIndex);
            if (last < first || last - first >= 200)
                continue;
            QList<double> candidate;
            for (qint64 j = first; j <= last; ++j) {
                double t = decimal(u, p, j);
                if (t < lo - a || t > hi + a)
                    continue;
                if (std::fabs(t) < a)
                    t = 0.0;
                candidate.append(t);
            }
            if (candidate.size() < 2)
                continue;
            const auto miss = [k](qsizetype count) { return std::llabs(qint64(count) - (k + 1)); };
            if (!best || miss(candidate.size()) < miss(best->size())
                || (miss(candidate.size()) == miss(best->size()) && std::fabs(s - raw) < std::fabs(bestStep - raw))) {
                best = candidate;
                bestStep = s;
            }
        }
    }
    if (best)
        return *best;
    QList<double> even;
    for (qint64 i = 0; i <= k; ++i)
        even.append(lo + span * double(i) / double(k));
    return even;
}

QString formatTickValue(double value, const QLocale &locale)
{
    if (value == 0.0)
        return QStringLiteral("0");
    const double magnitude = std::fabs(value);
    if (magnitude >= 1000.0 || magnitude < 0.01)
        return locale.toString(value, 'e', 1);
    return FigureNumeralFormat::trimmingFractionZeros(locale.toString(value, 'f', 2), locale);
}

AxisTicks axisTicks(const HeatMapCard &card, double xMin, double xMax, double yMin, double yMax)
{
    const auto usable = [](double span) { return std::isfinite(span) && span > 0.0; };
    if (!card.showTicks || !usable(xMax - xMin) || !usable(yMax - yMin))
        return {};
    const qint64 n = intervalCount(card.xTickCount);
    const qint64 m = intervalCount(card.yTickCount);
    if (card.purpose == HeatMapCardPurpose::spectrogram) {
        const bool clampFrequencies = !(card.useManualXYRange && card.manualYMin < 0.0);
        return {niceTicks(xMin, xMax, n, false), niceTicks(yMin, yMax, m, clampFrequencies)};
    }
    return {evenTicks(xMin, xMax, n), evenTicks(yMin, yMax, m)};
}

} // namespace korvane::model::HeatMapChart
