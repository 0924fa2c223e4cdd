// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/data/ColumnTransform.h"
#include "model/data/DataColumn.h"
#include "model/data/Variable.h"

#include <benchmark/benchmark.h>

#include <QtCore/QRandomGenerator>

#include <limits>

using namespace korvane::model;

namespace {

// A measured column with a few missing cells.
QList<double> column(qsizetype count)
{
    QRandomGenerator random(7);
    QList<double> values(count);
    for (double &value : values)
        value = random.bounded(100) == 0 ? std::numeric_limits<double>::quiet_NaN() : random.generateDouble() * 1e3;
    return values;
}

void BM_ColumnStats(benchmark::State &state)
{
    const QList<double> values = column(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(DataColumn::makeStats(values));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_VariableStats(benchmark::State &state)
{
    const QList<double> values = column(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(Variable::makeStats(values));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_FixedTransform(benchmark::State &state)
{
    const QList<double> values = column(state.range(0));
    const ColumnTransform transform {ColumnTransform::Kind::log10, {}};
    for (auto _ : state)
        benchmark::DoNotOptimize(transform.applyAll(values).constData());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_FormulaTransform(benchmark::State &state)
{
    const QList<double> values = column(state.range(0));
    const ColumnTransform transform = ColumnTransform::custom(QStringLiteral("sqrt(x^2 + 1) * 2 - log10(x + 1)"));
    for (auto _ : state)
        benchmark::DoNotOptimize(transform.applyAll(values).constData());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

BENCHMARK(BM_ColumnStats)->Arg(10'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VariableStats)->Arg(10'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FixedTransform)->Arg(10'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FormulaTransform)->Arg(10'000'000)->Unit(benchmark::kMillisecond);
