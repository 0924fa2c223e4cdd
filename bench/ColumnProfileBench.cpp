// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/data/SeriesStatistics.h"
#include "state/imports/DataImportColumnProfile.h"

#include <benchmark/benchmark.h>

#include <QtCore/QRandomGenerator>

#include <limits>

using korvane::state::DataImportColumnProfile;

namespace {

// A measured column with a few missing cells, as the preview's header profiles it.
QList<double> measured(qsizetype count)
{
    QRandomGenerator random(11);
    QList<double> values(count);
    for (double &value : values)
        value = random.bounded(100) == 0 ? std::numeric_limits<double>::quiet_NaN() : random.generateDouble() * 1e3;
    return values;
}

// A text column of 50 categories.
QStringList categories(qsizetype count)
{
    QRandomGenerator random(13);
    QStringList texts;
    texts.reserve(count);
    for (qsizetype i = 0; i < count; ++i)
        texts.append(QStringLiteral("site-") + QString::number(random.bounded(50)));
    return texts;
}

void BM_NumericProfile(benchmark::State &state)
{
    const QList<double> values = measured(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(DataImportColumnProfile::numericProfile(values, 20));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_TextProfile(benchmark::State &state)
{
    const QStringList texts = categories(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(DataImportColumnProfile::textProfile(texts));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The content hash the profile key reads, computed with the statistics of every edited column.
void BM_ColumnContentHash(benchmark::State &state)
{
    const QList<double> values = measured(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(korvane::model::columnContentHash(values));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

BENCHMARK(BM_NumericProfile)->Arg(10'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TextProfile)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ColumnContentHash)->Arg(10'000'000)->Unit(benchmark::kMillisecond);
