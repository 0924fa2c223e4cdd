// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
// A derived surface function evaluated at the points of two variables of 160,000 values, as the
// heat map and the 3D export sample it: a rotated Gaussian, a mixture of six and a custom formula.
#include "model/plot3d/SurfaceFunctionSampleEvaluator.h"

#include <benchmark/benchmark.h>

#include <cmath>

using namespace korvane::model;

namespace {

constexpr int functionBenchPoints = 160'000;

Variable functionBenchVariable(double min, double max)
{
    QList<double> values(functionBenchPoints);
    for (int i = 0; i < functionBenchPoints; ++i)
        values[i] = min + (max - min) * std::fmod(i * 0.618033988749895, 1.0);
    Variable variable;
    variable.setData(std::move(values));
    return variable;
}

void addFunctionBenchParameter(DerivedFunction &function, const QString &name, double value)
{
    function.parameters.append({QUuid::createUuid(), name, value, std::nullopt});
}

void addFunctionBenchComponent(DerivedFunction &function, const QString &suffix, double x0, double theta)
{
    addFunctionBenchParameter(function, QStringLiteral("A") + suffix, 2.0);
    addFunctionBenchParameter(function, QStringLiteral("x0") + suffix, x0);
    addFunctionBenchParameter(function, QStringLiteral("y0") + suffix, 0.5);
    addFunctionBenchParameter(function, QStringLiteral("sigmaX") + suffix, 1.2);
    addFunctionBenchParameter(function, QStringLiteral("sigmaY") + suffix, 0.4);
    addFunctionBenchParameter(function, QStringLiteral("theta") + suffix, theta);
}

void runFunctionBench(benchmark::State &state, const DerivedFunction &function)
{
    const auto request = SurfaceFunctionSampleRequest::make(
        function, functionBenchVariable(-3.0, 5.0), functionBenchVariable(-2.0, 2.0));
    if (!request) {
        state.SkipWithError("no request");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(SurfaceFunctionSampleEvaluator::evaluate(*request));
    state.SetItemsProcessed(state.iterations() * functionBenchPoints);
}

void BM_SampleGaussianSurface(benchmark::State &state)
{
    DerivedFunction function;
    function.kind = DerivedFunction::Kind::gaussianSurface2D;
    addFunctionBenchComponent(function, QString(), 1.0, 0.6);
    addFunctionBenchParameter(function, QStringLiteral("offset"), 0.1);
    runFunctionBench(state, function);
}
BENCHMARK(BM_SampleGaussianSurface)->Unit(benchmark::kMillisecond);

void BM_SampleGaussianMixtureSurface(benchmark::State &state)
{
    DerivedFunction function;
    function.kind = DerivedFunction::Kind::gaussianMixtureSurface2D;
    addFunctionBenchParameter(function, QStringLiteral("components"), 6);
    addFunctionBenchParameter(function, QStringLiteral("offset"), 0.1);
    for (int k = 1; k <= 6; ++k)
        addFunctionBenchComponent(function, QString::number(k), -3.0 + k, 0.3 * k);
    runFunctionBench(state, function);
}
BENCHMARK(BM_SampleGaussianMixtureSurface)->Unit(benchmark::kMillisecond);

void BM_SampleCustomSurface(benchmark::State &state)
{
    DerivedFunction function;
    function.kind = DerivedFunction::Kind::customSurface2D;
    function.formula = QStringLiteral("A * exp(-(x**2 + y**2) / w) + b * x * y");
    addFunctionBenchParameter(function, QStringLiteral("A"), 2.0);
    addFunctionBenchParameter(function, QStringLiteral("w"), 3.0);
    addFunctionBenchParameter(function, QStringLiteral("b"), 0.25);
    runFunctionBench(state, function);
}
BENCHMARK(BM_SampleCustomSurface)->Unit(benchmark::kMillisecond);

} // namespace
