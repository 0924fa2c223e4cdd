// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/cards/XYLiveDisplayDecimator.h"

#include <benchmark/benchmark.h>

#include <QtCore/QRandomGenerator>

#include <algorithm>
#include <cmath>

using namespace korvane::model;

namespace {

constexpr qsizetype tenMillion = 10'000'000;

// A measured signal: ascending time with jitter, a slow wave and noise.
PlotPoints signal(qsizetype count)
{
    QRandomGenerator random(42);
    PlotPoints points(count);
    double t = 0.0;
    for (qsizetype i = 0; i < count; ++i) {
        t += 0.5 + random.generateDouble();
        points[i] = {t, std::sin(t * 1e-4) + (random.generateDouble() - 0.5) * 0.2};
    }
    return points;
}

// The CCDF of heavy-tailed sizes: ascending x, descending y from 1.
PlotPoints ccdf(qsizetype count)
{
    QRandomGenerator random(7);
    QList<double> sizes(count);
    for (double &size : sizes)
        size = std::pow(1.0 - random.generateDouble(), -1.0 / 1.5);
    std::sort(sizes.begin(), sizes.end());
    PlotPoints points(count);
    for (qsizetype i = 0; i < count; ++i)
        points[i] = {sizes[i], 1.0 - double(i) / double(count)};
    return points;
}

void BM_EnvelopeByX(benchmark::State &state)
{
    const PlotPoints points = signal(tenMillion);
    for (auto _ : state)
        benchmark::DoNotOptimize(XYLiveDisplayDecimator::envelope(points, int(state.range(0))).constData());
    state.SetItemsProcessed(state.iterations() * tenMillion);
}

void BM_EnvelopeByIndex(benchmark::State &state)
{
    PlotPoints points = signal(tenMillion);
    // One x out of order, at the very end, makes the x pass give up as late as possible.
    std::swap(points[tenMillion - 3].x, points[tenMillion - 2].x);
    for (auto _ : state)
        benchmark::DoNotOptimize(XYLiveDisplayDecimator::envelope(points, int(state.range(0))).constData());
    state.SetItemsProcessed(state.iterations() * tenMillion);
}

void BM_Stride(benchmark::State &state)
{
    const PlotPoints points = signal(tenMillion);
    for (auto _ : state)
        benchmark::DoNotOptimize(XYLiveDisplayDecimator::stride(points, int(state.range(0))).constData());
    state.SetItemsProcessed(state.iterations() * tenMillion);
}

void BM_CCDFLive(benchmark::State &state)
{
    const PlotPoints points = ccdf(tenMillion);
    for (auto _ : state)
        benchmark::DoNotOptimize(
            XYLiveDisplayDecimator::ccdfLiveDisplay(points, int(state.range(0)), {900, 600}, 2).constData());
    state.SetItemsProcessed(state.iterations() * tenMillion);
}

void BM_CCDFExport(benchmark::State &state)
{
    const PlotPoints points = ccdf(tenMillion);
    for (auto _ : state)
        benchmark::DoNotOptimize(
            XYLiveDisplayDecimator::ccdfExportDisplay(points, {900, 600}, {}, {}, true, true, 20, 0.25, 512, 6000)
                .constData());
    state.SetItemsProcessed(state.iterations() * tenMillion);
}

// The yardstick: one pass summing the y values, bound by memory like the functions above.
void BM_ReadingEveryPoint(benchmark::State &state)
{
    const PlotPoints points = signal(tenMillion);
    for (auto _ : state) {
        double sum = 0.0;
        for (const PlotPoint &p : points)
            sum += p.y;
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * tenMillion);
}

} // namespace

BENCHMARK(BM_ReadingEveryPoint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EnvelopeByX)->Arg(2000)->Arg(4096)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EnvelopeByIndex)->Arg(2000)->Arg(4096)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Stride)->Arg(4096)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CCDFLive)->Arg(4096)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CCDFExport)->Unit(benchmark::kMillisecond);
