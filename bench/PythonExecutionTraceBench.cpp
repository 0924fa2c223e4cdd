// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/data/BatchFilterConfig.h"
#include "model/data/DataFile.h"
#include "state/trace/PythonExecutionTraceEntryFactory.h"
#include "state/trace/PythonExecutionTraceScriptBuilder.h"

#include <benchmark/benchmark.h>

#include <QtCore/QRandomGenerator>

#include <limits>

using namespace korvane;

namespace {

// Measured values with a few missing cells.
QList<double> column(qsizetype count, quint32 seed)
{
    QRandomGenerator random(seed);
    QList<double> values(count);
    for (double &value : values)
        value = random.bounded(100) == 0 ? std::numeric_limits<double>::quiet_NaN() : random.generateDouble() * 1e3;
    return values;
}

// A variable's values written into a section's code, as every inline variable is.
void BM_NumericArrayLiteral(benchmark::State &state)
{
    const QList<double> values = column(state.range(0), 7);
    for (auto _ : state)
        benchmark::DoNotOptimize(state::PythonExecutionTraceEntryFactory::pythonNumericArray(values).constData());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The rows a batch variable keeps: positive, minimum and maximum, then another column's range.
void BM_FilteredIndices(benchmark::State &state)
{
    model::DataFile file;
    model::DataColumn primary;
    primary.name = QStringLiteral("Mass (kg)");
    primary.setValues(column(state.range(0), 7));
    model::DataColumn foreign;
    foreign.name = QStringLiteral("Time");
    foreign.setValues(column(state.range(0), 11));
    file.columns = {primary, foreign};
    model::BatchFilterConfig filters;
    filters.positiveOnly = true;
    filters.minVal = 100;
    filters.maxVal = 900;
    filters.enableForeignFilter = true;
    filters.foreignColName = QStringLiteral("time");
    filters.foreignMin = 250;
    for (auto _ : state)
        benchmark::DoNotOptimize(model::getFilteredIndices(QStringLiteral(" mass (KG)"), file, filters).constData());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The trace panel's preview of twenty sections that each carry 100,000 values: what expanding
// the panel costs, against writing the whole script.
QList<state::PythonExecutionTraceEntry> largeTrace()
{
    QList<state::PythonExecutionTraceEntry> entries;
    for (int i = 0; i < 20; ++i) {
        state::PythonExecutionTraceEntry entry;
        entry.title = QStringLiteral("Variable ") + QString::number(i);
        entry.pythonCode = QStringLiteral("variables[\"v\"] = ")
            + state::PythonExecutionTraceEntryFactory::pythonNumericArray(column(100'000, quint32(i)));
        entries.append(entry);
    }
    return entries;
}

void BM_PreviewScript(benchmark::State &state)
{
    const QList<state::PythonExecutionTraceEntry> entries = largeTrace();
    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (auto _ : state)
        benchmark::DoNotOptimize(
            state::PythonExecutionTraceScriptBuilder::buildPreviewScript(entries, now, 60'000).constData());
}

void BM_FullScript(benchmark::State &state)
{
    const QList<state::PythonExecutionTraceEntry> entries = largeTrace();
    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (auto _ : state)
        benchmark::DoNotOptimize(state::PythonExecutionTraceScriptBuilder::buildScript(entries, now).constData());
}

} // namespace

BENCHMARK(BM_PreviewScript)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FullScript)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NumericArrayLiteral)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FilteredIndices)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
