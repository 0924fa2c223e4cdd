// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
//
// Imports the parser benchmark's generated numeric CSV file of about 200 MB (8 columns), and a
// text-heavy file of about 205 MB, through the state's file import, next to the parse of the
// same file alone, in one process, so the state's share of the time can be read off. Each
// import goes into a fresh workspace and is timed from the call until its last step has run on
// the calling thread's event loop; the time the call itself holds the calling thread is
// counted apart ("callerMs"). Times are wall-clock times.
#include "io/FileParser.h"
#include "state/core/AppState.h"

#include "NumericTableFiles.h"
#include "StateWorkspace.h"

#include <benchmark/benchmark.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QEventLoop>
#include <QtCore/QFuture>
#include <QtCore/QFutureWatcher>
#include <QtCore/QSet>

#include <memory>

using namespace korvane;
using namespace korvane::bench;

namespace {

// The queued last steps of an import need an event loop on this thread.
void ensureApplication()
{
    static int argc = 1;
    static char name[] = "ImportBench";
    static char *argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
}

void waitFor(const QFuture<void> &future)
{
    QFutureWatcher<void> watcher;
    QEventLoop loop;
    QObject::connect(&watcher, &QFutureWatcherBase::finished, &loop, &QEventLoop::quit);
    watcher.setFuture(future);
    if (!future.isFinished())
        loop.exec();
}

// The memory the file's columns hold: 8 bytes a number, and for every text its string (24
// bytes) with the block it points at, as glibc's allocator serves it (a 16-byte header, two
// bytes a character and a terminator, 8 bytes of bookkeeping, rounded up to 16, 32 at least).
// Shared texts count once.
double columnsMegabytes(const model::DataFile &file)
{
    double bytes = 0;
    for (const model::DataColumn &column : file.columns) {
        bytes += double(column.values().size()) * sizeof(double);
        if (!column.stringValues)
            continue;
        QSet<const void *> blocks;
        for (const QString &text : *column.stringValues) {
            bytes += sizeof(QString);
            if (text.isNull() || blocks.contains(text.constData()))
                continue;
            blocks.insert(text.constData());
            bytes += double(std::max<qsizetype>(32, (16 + 2 * (text.size() + 1) + 8 + 15) / 16 * 16));
        }
    }
    return bytes / 1e6;
}

// The parse alone, as FileParserBench times it.
void parseAlone(benchmark::State &state, const QString &path)
{
    const QUrl url = QUrl::fromLocalFile(path);
    const io::FileParser parser;
    for (auto _ : state) {
        const io::ParsedTable table = parser.parse(url, state::AppState::defaultImportConfiguration());
        benchmark::DoNotOptimize(table.columns.constData());
    }
}

// Besides the time: what the import added to the resident size at its peak ("importMB"), the
// memory of the imported columns ("columnsMB") and the time the call held the calling thread
// ("callerMs"), the largest over the iterations.
void importThroughState(benchmark::State &state, const QString &path)
{
    ensureApplication();
    const QUrl url = QUrl::fromLocalFile(path);
    double added = 0;
    double columns = 0;
    double callerMilliseconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto workspace = std::make_unique<Workspace>();
        resetPeakMemory();
        const double before = residentMegabytes("VmRSS");
        state.ResumeTiming();

        QElapsedTimer caller;
        caller.start();
        const QFuture<void> import = workspace->appState.importFile(url);
        const double held = double(caller.nsecsElapsed()) / 1e6;
        waitFor(import);

        state.PauseTiming();
        if (workspace->appState.loadedFiles().size() != 1)
            state.SkipWithError("the import failed");
        else
            columns = columnsMegabytes(workspace->appState.loadedFiles().first());
        added = std::max(added, residentMegabytes("VmHWM") - before);
        callerMilliseconds = std::max(callerMilliseconds, held);
        workspace.reset();
        state.ResumeTiming();
    }
    state.counters["importMB"] = added;
    state.counters["columnsMB"] = columns;
    state.counters["callerMs"] = callerMilliseconds;
}

void BM_ParseAlone(benchmark::State &state)
{
    parseAlone(state, numericCsv(int(state.range(0))));
}

void BM_ParseMixedTextAlone(benchmark::State &state)
{
    parseAlone(state, mixedTextCsv(int(state.range(0))));
}

void BM_ImportThroughState(benchmark::State &state)
{
    importThroughState(state, numericCsv(int(state.range(0))));
}

// The text-heavy file: two quoted text columns and "NA" among the numbers.
void BM_ImportMixedText(benchmark::State &state)
{
    importThroughState(state, mixedTextCsv(int(state.range(0))));
}

} // namespace

BENCHMARK(BM_ParseAlone)->Arg(200)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_ImportThroughState)->Arg(200)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_ParseMixedTextAlone)->Arg(205)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_ImportMixedText)->Arg(205)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
