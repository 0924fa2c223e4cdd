// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/data/ColumnTransform.h"
#include "state/trace/PythonExecutionTraceEntryFactory.h"
#include "state/undo/UndoManager.h"

#include "StateWorkspace.h"

#include <benchmark/benchmark.h>

#include <QtCore/QRandomGenerator>

#include <functional>
#include <limits>

using namespace korvane;

namespace {

QList<double> measuredValues(qsizetype count, quint32 seed)
{
    QRandomGenerator random(seed);
    QList<double> values(count);
    for (double &value : values)
        value = random.bounded(100) == 0 ? std::numeric_limits<double>::quiet_NaN() : random.generateDouble() * 1e3;
    return values;
}

// One loaded table of two columns with the given rows, shown in the data view.
struct EditedTable
{
    explicit EditedTable(qsizetype rows)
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
        state().loadedFiles.set({file});
        state().currentFile.set(file);
    }
    state::AppState &state() { return workspace.appState; }

    bench::Workspace workspace;
    QUuid fileId;
    QUuid columnId;
};

// Times @p edit of the signal column with its undo step and trace entry; the edit is undone and
// the trace emptied outside the timing, so each round starts alike.
void timeEdit(benchmark::State &bench, const std::function<void(EditedTable &, state::UndoManager &)> &edit)
{
    EditedTable table(bench.range(0));
    state::UndoManager &undo = table.state().undoManager();
    for (auto _ : bench) {
        edit(table, undo);
        bench.PauseTiming();
        undo.undo();
        table.state().pythonExecutionTraceEntries.set({});
        bench.ResumeTiming();
    }
    bench.SetItemsProcessed(bench.iterations() * bench.range(0));
}

void BM_TransformColumn(benchmark::State &bench)
{
    timeEdit(bench, [](EditedTable &table, state::UndoManager &undo) {
        table.state().transformColumn(table.fileId, table.columnId, {model::ColumnTransform::Kind::log10, {}}, &undo);
    });
}

// A formula read by the formula evaluator.
void BM_TransformColumnFormula(benchmark::State &bench)
{
    const model::ColumnTransform transform = model::ColumnTransform::custom(QStringLiteral("sqrt(x^2 + 1) / 2"));
    timeEdit(bench, [&](EditedTable &table, state::UndoManager &undo) {
        table.state().transformColumn(table.fileId, table.columnId, transform, &undo);
    });
}

// A fill with as many values as rows; its trace entry writes the supplied values into the code.
void BM_FillColumn(benchmark::State &bench)
{
    const QList<double> values = measuredValues(bench.range(0), 99);
    timeEdit(bench, [&](EditedTable &table, state::UndoManager &undo) {
        table.state().fillColumn(table.fileId, table.columnId, values, &undo);
    });
}

// The fill's trace entry alone.
void BM_FillColumnTraceEntry(benchmark::State &bench)
{
    EditedTable table(bench.range(0));
    const QList<double> values = measuredValues(bench.range(0), 99);
    const model::DataFile &file = table.state().loadedFiles().constFirst();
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
