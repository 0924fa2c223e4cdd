// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/data/ColumnTransform.h"
#include "model/figure/FigureState.h"
#include "state/account/AccountState.h"
#include "state/account/HostedAIBackend.h"
#include "state/analytics/AppAnalyticsTracking.h"
#include "state/assistant/AIState.h"
#include "state/core/AppState.h"
#include "state/trace/PythonExecutionTraceEntryFactory.h"
#include "state/undo/UndoManager.h"

#include <benchmark/benchmark.h>

#include <QtCore/QRandomGenerator>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>

#include <limits>

using namespace korvane;

namespace {

// Nobody signs in while the edits are timed.
class SilentBackend : public state::HostedAIBackend
{
public:
    void currentSession(Reply) override { }
    void signInAnonymously(Reply) override { }
    void setSessionFromIncomingURL(const QUrl &, Reply) override { }
};

QList<double> measuredValues(qsizetype count, quint32 seed)
{
    QRandomGenerator random(seed);
    QList<double> values(count);
    for (double &value : values)
        value = random.bounded(100) == 0 ? std::numeric_limits<double>::quiet_NaN() : random.generateDouble() * 1e3;
    return values;
}

// An application state holding one loaded table of two columns with the given rows, shown in
// the data view, and the application's undo history.
struct EditedWorkspace
{
    explicit EditedWorkspace(qsizetype rows)
    {
        model::DataFile file;
        file.name = QStringLiteral("large.csv");
        for (const char *name : {"time", "signal"}) {
            model::DataColumn column;
            column.index = int(file.columns.size());
            column.name = QString::fromUtf8(name);
            column.setValues(measuredValues(rows, quint32(file.columns.size()) + 1));
            file.columns.append(column);
            file.headers.append(column.name);
        }
        fileId = file.id;
        columnId = file.columns[1].id;
        state.loadedFiles.set({file});
        state.currentFile.set(file);
    }

    QTemporaryDir folder;
    QSettings presentation {folder.filePath(QStringLiteral("presentation.ini")), QSettings::IniFormat};
    QSettings recovery {folder.filePath(QStringLiteral("recovery.ini")), QSettings::IniFormat};
    SilentBackend backend;
    state::AccountState account {backend, QUrl(QStringLiteral("korvane://auth-callback"))};
    state::AIState ai;
    model::FigureState figures;
    state::NoopAppAnalytics analytics;
    state::AppState state {{.account = &account,
                               .ai = &ai,
                               .figure = &figures,
                               .analytics = &analytics,
                               .assistantPresentationDefaults = &presentation,
                               .projectRecoveryDefaults = &recovery},
        false};
    QUuid fileId;
    QUuid columnId;
};

// A fixed transform of the whole column with its undo step and trace entry. The trace and the
// history are emptied outside the timing, so each round starts alike.
void BM_TransformColumn(benchmark::State &bench)
{
    EditedWorkspace workspace(bench.range(0));
    const model::ColumnTransform transform {model::ColumnTransform::Kind::log10, {}};
    for (auto _ : bench) {
        workspace.state.transformColumn(
            workspace.fileId, workspace.columnId, transform, &workspace.state.undoManager());
        bench.PauseTiming();
        workspace.state.undoManager().undo();
        workspace.state.pythonExecutionTraceEntries.set({});
        bench.ResumeTiming();
    }
    bench.SetItemsProcessed(bench.iterations() * bench.range(0));
}

// The same with a formula read by the formula evaluator.
void BM_TransformColumnFormula(benchmark::State &bench)
{
    EditedWorkspace workspace(bench.range(0));
    const model::ColumnTransform transform = model::ColumnTransform::custom(QStringLiteral("sqrt(x^2 + 1) / 2"));
    for (auto _ : bench) {
        workspace.state.transformColumn(
            workspace.fileId, workspace.columnId, transform, &workspace.state.undoManager());
        bench.PauseTiming();
        workspace.state.undoManager().undo();
        workspace.state.pythonExecutionTraceEntries.set({});
        bench.ResumeTiming();
    }
    bench.SetItemsProcessed(bench.iterations() * bench.range(0));
}

// A fill with as many values as rows; its trace entry writes the supplied values into the code.
void BM_FillColumn(benchmark::State &bench)
{
    EditedWorkspace workspace(bench.range(0));
    const QList<double> values = measuredValues(bench.range(0), 99);
    for (auto _ : bench) {
        workspace.state.fillColumn(workspace.fileId, workspace.columnId, values, &workspace.state.undoManager());
        bench.PauseTiming();
        workspace.state.undoManager().undo();
        workspace.state.pythonExecutionTraceEntries.set({});
        bench.ResumeTiming();
    }
    bench.SetItemsProcessed(bench.iterations() * bench.range(0));
}

// The fill's trace entry alone: its code writes every supplied value as a Python literal.
void BM_FillColumnTraceEntry(benchmark::State &bench)
{
    EditedWorkspace workspace(bench.range(0));
    const QList<double> values = measuredValues(bench.range(0), 99);
    const model::DataFile &file = workspace.state.loadedFiles().constFirst();
    for (auto _ : bench) {
        benchmark::DoNotOptimize(state::PythonExecutionTraceEntryFactory::fillColumn(
            file, QStringLiteral("signal"), values, QStringLiteral("DataPreview fill column action"))
                                     .pythonCode.constData());
    }
    bench.SetItemsProcessed(bench.iterations() * bench.range(0));
}

BENCHMARK(BM_TransformColumn)->Arg(10'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TransformColumnFormula)->Arg(10'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FillColumn)->Arg(10'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FillColumnTraceEntry)->Arg(10'000'000)->Unit(benchmark::kMillisecond);

} // namespace
