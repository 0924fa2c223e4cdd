// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
// The fitted heat-map surfaces sampled on the largest grid an export asks for (400 x 400 cell
// centres): the grid, and a single rotated Gaussian and a six-Gaussian mixture evaluated there.
#include "state/core/AppState.h"

#include <benchmark/benchmark.h>

using korvane::state::AppState;
using namespace korvane::model;

namespace {

Variable spanning(double min, double max)
{
    Variable variable;
    variable.setData({min, max});
    return variable;
}

korvane::state::SurfaceGridAxes largestGrid()
{
    return AppState::surfaceGridAxes(spanning(-3.0, 5.0), spanning(-2.0, 2.0), 400, 400, 256);
}

HeatMapGaussianMixture2DFitResult::Component component(double x0, double theta)
{
    HeatMapGaussianMixture2DFitResult::Component made;
    made.amplitude = 2.0;
    made.x0 = x0;
    made.y0 = 0.5;
    made.sigmaX = 1.2;
    made.sigmaY = 0.4;
    made.theta = theta;
    return made;
}

void BM_SurfaceGridAxes(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(largestGrid());
    state.SetItemsProcessed(state.iterations() * 160'000);
}
BENCHMARK(BM_SurfaceGridAxes)->Unit(benchmark::kMillisecond);

void BM_EvaluateGaussian2D(benchmark::State &state)
{
    const auto grid = largestGrid();
    HeatMapGaussian2DFitResult fit;
    fit.amplitude = 2.0;
    fit.x0 = 1.0;
    fit.y0 = 0.5;
    fit.sigmaX = 1.2;
    fit.sigmaY = 0.4;
    fit.theta = 0.6;
    fit.offset = 0.1;
    for (auto _ : state)
        benchmark::DoNotOptimize(AppState::evaluateGaussian2D(fit, grid.x, grid.y));
    state.SetItemsProcessed(state.iterations() * grid.x.size());
}
BENCHMARK(BM_EvaluateGaussian2D)->Unit(benchmark::kMillisecond);

void BM_EvaluateGaussianMixture2D(benchmark::State &state)
{
    const auto grid = largestGrid();
    HeatMapGaussianMixture2DFitResult fit;
    fit.offset = 0.1;
    for (int k = 0; k < 6; ++k)
        fit.components.append(component(-2.0 + k, 0.3 * k));
    for (auto _ : state)
        benchmark::DoNotOptimize(AppState::evaluateGaussianMixture2D(fit, grid.x, grid.y));
    state.SetItemsProcessed(state.iterations() * grid.x.size());
}
BENCHMARK(BM_EvaluateGaussianMixture2D)->Unit(benchmark::kMillisecond);

} // namespace
