// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
// A pie of a categorical variable and a value variable of one million rows, 40 categories,
// prepared from scratch as every redraw and export does.
#include "model/charts/ChartsCategoricalDataResolver.h"

#include <benchmark/benchmark.h>

using namespace korvane::model;

namespace {

constexpr qsizetype pieBenchRows = 1'000'000;
constexpr int pieBenchCategories = 40;

void BM_PreparePieOfAMillionRows(benchmark::State &state)
{
    ChartsCategoricalSources sources;
    CategoricalVariable labels;
    QList<double> amounts(pieBenchRows);
    labels.values.reserve(pieBenchRows);
    for (qsizetype i = 0; i < pieBenchRows; ++i) {
        labels.values.append(QStringLiteral("category %1").arg((i * 7919) % pieBenchCategories));
        amounts[i] = double(i % 97) + 0.5;
    }
    Variable values;
    values.id = QUuid::createUuid();
    values.setData(std::move(amounts));
    sources.categoricalVariables.append(labels);
    sources.variables.append(values);

    PieDonutChartCard card;
    card.chartType = PieDonutChartType::pie;
    card.categorySource = PieCategorySource {PieCategorySource::Kind::categoricalVariable, labels.id};
    card.valueVariableId = values.id;
    card.sortMode = PieSortMode::descending;
    for (auto _ : state) {
        ChartsPreparedPieData pie = ChartsCategoricalDataResolver::preparePie(card, sources);
        benchmark::DoNotOptimize(pie);
    }
    state.SetItemsProcessed(state.iterations() * pieBenchRows);
}
BENCHMARK(BM_PreparePieOfAMillionRows)->Unit(benchmark::kMillisecond);

} // namespace
