// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
// The compiled distances of an exhaustive xmin sweep: every distinct value of a sample with a
// planted power-law tail is a candidate, each with its maximum-likelihood exponent.
#include "python/TailSweepKernel.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <future>
#include <random>
#include <thread>

using namespace korvane::python;

namespace {

/// A uniform body below 1 and a Pareto tail (density exponent 2.5) above it, all distinct.
struct PlantedSweep
{
    std::vector<double> logValues;
    std::vector<double> countsBelow;
    std::vector<std::int64_t> candidates;
    std::vector<double> exponents;

    explicit PlantedSweep(std::size_t count)
    {
        std::mt19937_64 generator(2009);
        std::uniform_real_distribution<double> uniform(0.0, 1.0);
        std::vector<double> sample(count);
        for (std::size_t index = 0; index < count; ++index)
            sample[index]
                = index % 3 == 0 ? 0.05 + 0.95 * uniform(generator) : std::pow(1.0 - uniform(generator), -1.0 / 1.5);
        std::sort(sample.begin(), sample.end());
        for (std::size_t index = 0; index < count; ++index) {
            logValues.push_back(std::log(sample[index]));
            countsBelow.push_back(double(index));
        }
        // alpha - 1 = n_tail / sum of ln(x / xmin), from suffix sums of ln x
        long double suffix = 0.0L;
        for (std::size_t index = count; index-- > 0;) {
            suffix += logValues[index];
            const auto tail = static_cast<long double>(count - index);
            candidates.push_back(std::int64_t(index));
            exponents.push_back(double(tail / (suffix - tail * logValues[index])));
        }
        candidates.erase(candidates.begin()); // the largest value leaves nothing to fit
        exponents.erase(exponents.begin());
        std::reverse(candidates.begin(), candidates.end());
        std::reverse(exponents.begin(), exponents.end());
    }
};

void BM_ExhaustiveSweepDistances(benchmark::State &state)
{
    const PlantedSweep sweep(std::size_t(state.range(0)));
    const TailSweepInput input {
        sweep.logValues, sweep.countsBelow, double(sweep.logValues.size()), sweep.candidates, sweep.exponents, {}};
    for (auto _ : state) {
        const auto distances = powerLawKsDistances(input, [](std::size_t) { return true; });
        benchmark::DoNotOptimize(distances->data());
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(sweep.candidates.size()));
}
BENCHMARK(BM_ExhaustiveSweepDistances)->Arg(20000)->Arg(200000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// How long a running sweep of a million distinct values takes to stop once the flag is raised
// (manual time: from raising the flag to the kernel's return).
void BM_StopLatency(benchmark::State &state)
{
    const PlantedSweep sweep(1000000);
    const TailSweepInput input {
        sweep.logValues, sweep.countsBelow, double(sweep.logValues.size()), sweep.candidates, sweep.exponents, {}};
    for (auto _ : state) {
        std::atomic<bool> stop {false};
        auto running = std::async(
            std::launch::async, [&] { return powerLawKsDistances(input, [&](std::size_t) { return !stop.load(); }); });
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        const auto raised = std::chrono::steady_clock::now();
        stop.store(true);
        const bool stopped = !running.get().has_value();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - raised).count());
        if (!stopped)
            state.SkipWithError("the sweep ended before the stop");
    }
}
BENCHMARK(BM_StopLatency)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
