// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
// A violin-and-box chart of four wide series prepared on the calling thread: sorting, quartile
// summaries, a 128-sample Gaussian kernel density per series and the thinned, jittered points.
#include "model/charts/DistributionChartDataPreparer.h"

#include <benchmark/benchmark.h>

#include <cmath>

using namespace korvane::model;

namespace {

constexpr int distributionBenchSeries = 4;

// Deterministic, roughly normal values (the sum of three golden-ratio sequences), unsorted.
QList<double> distributionBenchValues(qsizetype count, double shift)
{
    QList<double> values(count);
    for (qsizetype i = 0; i < count; ++i) {
        const double a = std::fmod(double(i) * 0.618033988749895, 1.0);
        const double b = std::fmod(double(i) * 0.414213562373095, 1.0);
        const double c = std::fmod(double(i) * 0.732050807568877, 1.0);
        values[i] = shift + (a + b + c - 1.5) * 2.0;
    }
    return values;
}

DistributionChartInputSnapshot distributionBenchSnapshot(qsizetype valuesPerSeries)
{
    DistributionChartInputPayload::Wide wide;
    for (int s = 0; s < distributionBenchSeries; ++s)
        wide.series.append({QUuid::createUuid(), QStringLiteral("series %1").arg(s),
            distributionBenchValues(valuesPerSeries, double(s)), std::nullopt});
    DistributionChartInputSnapshot snapshot;
    snapshot.cardID = QUuid::createUuid();
    snapshot.payload.payload = wide;
    snapshot.jitterWidth = 0.5;
    snapshot.visibleLayers = {true, true, true, true, true, true};
    return snapshot;
}

void BM_PrepareViolinsAndBoxes(benchmark::State &state)
{
    const DistributionChartInputSnapshot snapshot = distributionBenchSnapshot(state.range(0));
    for (auto _ : state) {
        auto prepared = DistributionChartDataPreparer::prepareSynchronously(snapshot);
        benchmark::DoNotOptimize(prepared);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0) * distributionBenchSeries);
}
BENCHMARK(BM_PrepareViolinsAndBoxes)->Arg(10'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

// One series of Pareto values (tail exponent 1.5): the density spans the whole tail, where
// almost every grid position lies far from almost every value.
void BM_PrepareHeavyTailViolin(benchmark::State &state)
{
    const qsizetype count = state.range(0);
    QList<double> values(count);
    for (qsizetype i = 0; i < count; ++i)
        values[i] = std::pow(1.0 - std::fmod(double(i) * 0.618033988749895, 1.0), -1.0 / 1.5);
    DistributionChartInputSnapshot snapshot;
    snapshot.cardID = QUuid::createUuid();
    snapshot.payload.payload
        = DistributionChartInputPayload::Wide {{{QUuid::createUuid(), QStringLiteral("tail"), values, std::nullopt}}};
    snapshot.visibleLayers = {true, true, true, true, false, true};
    for (auto _ : state) {
        auto prepared = DistributionChartDataPreparer::prepareSynchronously(snapshot);
        benchmark::DoNotOptimize(prepared);
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_PrepareHeavyTailViolin)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

// A million long rows in twenty groups, prepared the way panels and exports prepare them: on the
// pool through the asynchronous entry point, the calling thread only waiting for the result.
void BM_PrepareMillionRowsInTwentyGroupsOffTheCallingThread(benchmark::State &state)
{
    const qsizetype count = 1'000'000;
    const QList<double> values = distributionBenchValues(count, 0.0);
    DistributionCategoryLabels groups;
    groups.reserve(count);
    QList<DistributionCategoryValue> names;
    for (int g = 0; g < 20; ++g)
        names.append(DistributionCategoryValue::text(QStringLiteral("group %1").arg(g)));
    for (qsizetype i = 0; i < count; ++i)
        groups.append(names.at(i % 20));
    DistributionChartInputSnapshot snapshot;
    snapshot.cardID = QUuid::createUuid();
    snapshot.payload.payload = DistributionChartInputPayload::Long {values, groups, std::nullopt};
    snapshot.jitterWidth = 0.75;
    snapshot.visibleLayers = {true, true, true, true, true, true};
    for (auto _ : state) {
        QFuture<PreparedDistributionChart> future = DistributionChartDataPreparer::prepare(snapshot);
        future.waitForFinished();
        benchmark::DoNotOptimize(future.result());
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_PrepareMillionRowsInTwentyGroupsOffTheCallingThread)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
