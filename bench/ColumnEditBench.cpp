// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/data/ColumnTransform.h"
#include "state/imports/DataImportFileTreeBuilder.h"
#include "state/imports/DataImportSheetTabs.h"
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

    // Variables made from the whole signal column, as "Create Variables" makes them.
    void addSignalVariables(qsizetype count)
    {
        const model::DataColumn &signal = state().loadedFiles().constFirst().columns.at(1);
        QList<model::Variable> made;
        for (qsizetype i = 0; i < count; ++i) {
            model::Variable variable;
            variable.name = QStringLiteral("signal_") + QString::number(i + 1);
            variable.parentFileId = fileId;
            variable.parentColumnName = signal.name;
            variable.setData(signal.values());
            made.append(variable);
        }
        state().variables.set(made);
    }

    bench::Workspace workspace;
    QUuid fileId;
    QUuid columnId;
};

// Times @p edit of the signal column with its undo step and trace entry; the edit is undone and
// the trace emptied outside the timing, so each round starts alike.
void timeEdit(benchmark::State &bench, const std::function<void(EditedTable &, state::UndoManager &)> &edit,
    qsizetype variables = 0)
{
    EditedTable table(bench.range(0));
    table.addSignalVariables(variables);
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

// The same with one or two variables made from the column: each is transformed too, and the
// trace entry writes each one's new values into its code as the fallback literal.
void BM_TransformColumnWithVariables(benchmark::State &bench)
{
    timeEdit(
        bench,
        [](EditedTable &table, state::UndoManager &undo) {
            table.state().transformColumn(
                table.fileId, table.columnId, {model::ColumnTransform::Kind::log10, {}}, &undo);
        },
        bench.range(1));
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

// A chain of merges in which each merge takes the two latest merged files (the first takes two
// imported files, the second the first merge and a third file). The files hold ten rows: the
// tree does not look at rows.
struct MergeChain
{
    explicit MergeChain(qsizetype merges)
    {
        const auto file = [](const QString &name, QList<QUuid> inputs) {
            model::DataFile made;
            made.name = name;
            model::DataColumn column;
            column.name = QStringLiteral("x");
            column.setValues(QList<double>(10, 1.0));
            made.columns.append(column);
            made.headers.append(column.name);
            made.combinedInputFileIDs = std::move(inputs);
            return made;
        };
        for (const char *name : {"a.csv", "b.csv", "c.csv"})
            files.append(file(QString::fromUtf8(name), {}));
        files.append(file(QStringLiteral("Merged_a.csv"), {files[0].id, files[1].id}));
        files.append(file(QStringLiteral("Merged_Merged_a.csv"), {files[3].id, files[2].id}));
        while (files.size() - 3 < merges) {
            files.append(file(QStringLiteral("Merged_") + files.last().name,
                {files.at(files.size() - 1).id, files.at(files.size() - 2).id}));
        }
    }
    QList<model::DataFile> files;
};

// The import page's tree snapshot and its tabs, as the page makes them after every change.
void BM_MergesOfMergesSnapshot(benchmark::State &bench)
{
    const MergeChain chain(bench.range(0));
    state::DataImportSheetState sheet;
    for (const model::DataFile &file : chain.files.first(3))
        sheet.arrivedFileIDs.insert(file.id);
    for (auto _ : bench) {
        const state::DataImportFileTreeSnapshot tree = state::DataImportFileTreeBuilder::snapshot(chain.files);
        benchmark::DoNotOptimize(state::DataImportSheetTabs::make(tree, sheet).newTabs.size());
    }
}

// Undoing the latest merge: the file goes and the current file falls back to an input at the
// top. The chain is put back outside the timing.
void BM_MergesOfMergesUndo(benchmark::State &run)
{
    const MergeChain chain(run.range(0));
    bench::Workspace workspace;
    state::AppState &appState = workspace.appState;
    for (auto _ : run) {
        run.PauseTiming();
        appState.loadedFiles.set(chain.files);
        appState.currentFile.set(chain.files.last());
        run.ResumeTiming();
        appState.undoCombinedFile(chain.files.last());
    }
}

BENCHMARK(BM_TransformColumn)->Arg(10'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TransformColumnWithVariables)
    ->Args({10'000'000, 1})
    ->Args({10'000'000, 2})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_MergesOfMergesSnapshot)->Arg(24)->Arg(32)->Arg(40)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MergesOfMergesUndo)->Arg(40)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TransformColumnFormula)->Arg(10'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FillColumn)->Arg(10'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FillColumnTraceEntry)->Arg(10'000'000)->Unit(benchmark::kMillisecond);

} // namespace
