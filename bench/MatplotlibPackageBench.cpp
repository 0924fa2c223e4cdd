// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
// A matplotlib package of an XY figure: building its script and arrays, and the whole write
// (staging, the engine's archive and check, promotion) into a temporary folder.
#include "export/package/MatplotlibFigureExportPackageWriter.h"
#include "export/package/MatplotlibFigureScriptBuilder.h"
#include "python/PythonEngine.h"

#include <benchmark/benchmark.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QEventLoop>
#include <QtCore/QTemporaryDir>

#include <cmath>
#include <optional>

using namespace korvane;
using exporting::MatplotlibFigureExportPackageWriter;

namespace {

python::PythonEngine &engine()
{
    static int argc = 1;
    static char name[] = "MatplotlibPackageBench";
    static char *argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
    static python::PythonEngine *made = [] {
        auto *engine = new python::PythonEngine;
        engine->start();
        while (!engine->isStartupFinished())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return engine;
    }();
    return *made;
}

/// Four line series of @p points points each (sines of different frequencies).
exporting::MatplotlibFigureExportSnapshot figure(qsizetype points)
{
    exporting::MatplotlibStaticXYSnapshot xy;
    xy.title = QStringLiteral("Bench");
    for (int s = 0; s < 4; ++s) {
        exporting::MatplotlibSeriesSnapshot series;
        series.label = QStringLiteral("series %1").arg(s);
        series.colorHex = QStringLiteral("#1F77B4");
        series.lineWidth = 1.5;
        series.showsLine = true;
        series.lineStyle = QStringLiteral("-");
        series.markerStyle = QStringLiteral("o");
        series.x.resize(points);
        series.y.resize(points);
        for (qsizetype i = 0; i < points; ++i) {
            series.x[i] = double(i) * 0.001;
            series.y[i] = std::sin(series.x[i] * (s + 1));
        }
        xy.series.append(series);
    }
    return {QStringLiteral("bench"), xy};
}

void BM_BuildXYScriptAndArrays(benchmark::State &state)
{
    const auto snapshot = figure(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(exporting::MatplotlibFigureScriptBuilder::staticXY(
            std::get<exporting::MatplotlibStaticXYSnapshot>(snapshot.payload), QStringLiteral("bench_data.npz")));
        benchmark::DoNotOptimize(MatplotlibFigureExportPackageWriter::arrays(snapshot));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0) * 4);
}
BENCHMARK(BM_BuildXYScriptAndArrays)->Arg(1000)->Arg(1000000)->Unit(benchmark::kMicrosecond);

void BM_WriteXYPackage(benchmark::State &state)
{
    python::PythonEngine &python = engine();
    if (!python.isInitialized()) {
        state.SkipWithError("the engine did not start");
        return;
    }
    const auto snapshot = figure(state.range(0));
    QTemporaryDir folder;
    QObject context;
    for (auto _ : state) {
        std::optional<bool> succeeded;
        MatplotlibFigureExportPackageWriter::write(snapshot, QStringLiteral("bench"), folder.path(), &python, {},
            &context, [&](auto outcome) { succeeded = outcome.isSuccess(); });
        while (!succeeded)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        if (!*succeeded) {
            state.SkipWithError("the write failed");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0) * 4);
}
BENCHMARK(BM_WriteXYPackage)->Arg(1000)->Arg(1000000)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
