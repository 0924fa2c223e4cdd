// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/coding/Json.h"

#include <benchmark/benchmark.h>

#include <QtCore/QRandomGenerator>

using namespace korvane::model;

namespace {

// A measured column: mixed magnitudes and signs, as real data has.
QList<double> column(qsizetype count)
{
    QRandomGenerator random(42);
    QList<double> values(count);
    for (double &value : values)
        value = (random.generateDouble() - 0.3) * std::pow(10.0, random.bounded(-6, 7));
    return values;
}

void BM_EncodeColumnToText(benchmark::State &state)
{
    const QList<double> values = column(state.range(0));
    qint64 bytes = 0;
    for (auto _ : state) {
        const QByteArray text = writeJson(toJson(values), JsonLayout::pretty);
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["MB"] = static_cast<double>(bytes) / 1e6;
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_DecodeColumnFromText(benchmark::State &state)
{
    const QByteArray text = writeJson(toJson(column(state.range(0))), JsonLayout::pretty);
    for (auto _ : state) {
        const auto values = fromJson<QList<double>>(parseJson(text));
        benchmark::DoNotOptimize(values.constData());
    }
    state.SetBytesProcessed(state.iterations() * text.size());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

BENCHMARK(BM_EncodeColumnToText)->Arg(10'000'000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_DecodeColumnFromText)->Arg(10'000'000)->Unit(benchmark::kMillisecond)->Iterations(3);
