// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
// What one engine call costs beyond its Python work (queue, worker hand-off, interpreter lock,
// delivery to the engine's thread), and what preparing an assistant request costs.
#include "python/AssistantPayload.h"
#include "python/PythonEngine.h"

#include <benchmark/benchmark.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QEventLoop>

#include <optional>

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

} // namespace
