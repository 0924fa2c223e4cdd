// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include <benchmark/benchmark.h>

#include <QtCore/QList>

#include <numeric>

// Baseline for the machine: summing a column-sized list of doubles.
static void BM_SumOfColumn(benchmark::State &state)
{
    QList<double> values(state.range(0));
    std::iota(values.begin(), values.end(), 0.0);
    for (auto _ : state)
        benchmark::DoNotOptimize(std::accumulate(values.cbegin(), values.cend(), 0.0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SumOfColumn)->Arg(1 << 20);
