// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
// What one engine call costs beyond its Python work (queue, worker hand-off, interpreter lock,
// delivery to the engine's thread), what preparing an assistant request costs, and what the
// analyses cost with their arrays crossing into Python and back.
#include "python/AssistantPayload.h"
#include "python/PythonEngine.h"

#include <benchmark/benchmark.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QEventLoop>

#include <cmath>
#include <optional>
#include <random>

using namespace korvane::python;

namespace {

PythonEngine &engine()
{
    static int argc = 1;
    static char name[] = "PythonEngineBench";
    static char *argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
    static PythonEngine *made = [] {
        auto *engine = new PythonEngine;
        engine->start();
        while (!engine->isStartupFinished())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return engine;
    }();
    return *made;
}

void BM_EmptyCallRoundTrip(benchmark::State &state)
{
    PythonEngine &python = engine();
    if (!python.isInitialized()) {
        state.SkipWithError("the engine did not start");
        return;
    }
    for (auto _ : state) {
        std::optional<PythonOutcome<int>> outcome;
        python.runWithPythonLockAndLargeStack(
            QStringLiteral("bench"), QStringLiteral("PythonEngineBench.cpp"), __LINE__, std::chrono::seconds(60),
            &python, [](const PythonModules &) { return 1; }, [&](PythonOutcome<int> result) { outcome = result; });
        while (!outcome)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        benchmark::DoNotOptimize(outcome->isSuccess());
    }
}
BENCHMARK(BM_EmptyCallRoundTrip)->Unit(benchmark::kMicrosecond);

void BM_AssistantRequestPayload(benchmark::State &state)
{
    AssistantCodeRequest request;
    request.injectLoadedFileData = true;
    QList<double> values(state.range(0));
    for (qsizetype index = 0; index < values.size(); ++index)
        values[index] = double(index) * 0.001;
    korvane::model::DataColumn column;
    column.name = QStringLiteral("x");
    column.setValues(values);
    korvane::model::DataFile file;
    file.name = QStringLiteral("data.csv");
    file.columns = {column};
    request.loadedFiles = {file};
    for (auto _ : state)
        benchmark::DoNotOptimize(assistantRequestPayload(request));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AssistantRequestPayload)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

/// Starts one operation through @p start(done) and runs the event loop until it has delivered.
template <typename T, typename Start> bool awaitOperation(Start start)
{
    std::optional<PythonOutcome<T>> outcome;
    start([&](PythonOutcome<T> result) { outcome = std::move(result); });
    while (!outcome)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return outcome->isSuccess();
}

/// Evenly spaced quantiles of a Pareto sample with density exponent 2.5 above 1.
QList<double> paretoSample(qsizetype count)
{
    QList<double> sample(count);
    for (qsizetype index = 0; index < count; ++index)
        sample[index] = std::pow(1.0 - (double(index) + 0.5) / double(count), -1.0 / 1.5);
    return sample;
}

// A power-law CDF fit above a given xmin: the sample goes in as an array, and its distribution
// function (one value per distinct sample value) comes back as two lists.
void BM_ComputeCDF(benchmark::State &state)
{
    PythonEngine &python = engine();
    const QList<double> sample = paretoSample(state.range(0));
    for (auto _ : state) {
        const bool succeeded = awaitOperation<korvane::model::CDFFitResult>([&](auto done) {
            return python.computeCDF(QUuid(), QStringLiteral("x"), sample, 1.0, std::nullopt,
                korvane::model::CDFCard::FitMode::powerLaw, &python, done);
        });
        if (!succeeded) {
            state.SkipWithError("the fit failed");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ComputeCDF)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// The detailed xmin sweep as the application runs it: every distinct value of a sample with a
// uniform body and a power-law tail is a candidate, then the tail models are compared.
void BM_ComputeXminVsKS(benchmark::State &state)
{
    PythonEngine &python = engine();
    std::mt19937_64 generator(2009);
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    QList<double> sample(state.range(0));
    for (qsizetype index = 0; index < sample.size(); ++index)
        sample[index]
            = index % 3 == 0 ? 0.05 + 0.95 * uniform(generator) : std::pow(1.0 - uniform(generator), -1.0 / 1.5);
    for (auto _ : state) {
        const bool succeeded = awaitOperation<korvane::model::XminTestResult>([&](auto done) {
            return python.computeXminVsKS(QUuid(), QStringLiteral("x"), sample, QStringLiteral("power_law"),
                std::nullopt, std::nullopt, true, &python, done);
        });
        if (!succeeded) {
            state.SkipWithError("the sweep failed");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ComputeXminVsKS)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond)->UseRealTime();

// A formula at a million points: two lists of floats in, one back, and a trivial formula.
void BM_EvaluateCustomSurfacePoints(benchmark::State &state)
{
    PythonEngine &python = engine();
    const QList<double> x = paretoSample(state.range(0));
    for (auto _ : state) {
        const bool succeeded = awaitOperation<QList<double>>([&](auto done) {
            return python.evaluateCustomSurface2DPoints(
                QStringLiteral("a*x + y"), {QStringLiteral("a")}, {2.0}, x, x, &python, done);
        });
        if (!succeeded) {
            state.SkipWithError("the evaluation failed");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_EvaluateCustomSurfacePoints)->Arg(1000000)->Unit(benchmark::kMillisecond);

} // namespace
