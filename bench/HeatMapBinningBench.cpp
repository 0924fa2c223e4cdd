// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/results/HeatMapBinning.h"
#include "model/results/HeatMapChart.h"
#include "render/heatmap/HeatMapChart.h"

#include <benchmark/benchmark.h>

#include <QtCore/QRandomGenerator>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <cmath>

using namespace korvane::model;

namespace {

// Scattered measurements: a Gaussian blob on a uniform background over a 4:3 range, with a
// value that varies smoothly in space.
HeatMapBinningInput scatter(qsizetype count)
{
    QRandomGenerator random(42);
    HeatMapBinningInput input {QList<double>(count), QList<double>(count), QList<double>(count), 0.0, 4.0, 0.0, 3.0};
    for (qsizetype i = 0; i < count; ++i) {
        double x = random.generateDouble() * 4.0;
        double y = random.generateDouble() * 3.0;
        if (i % 2 == 0) {
            const double radius = std::sqrt(-2.0 * std::log(1.0 - random.generateDouble())) * 0.4;
            const double angle = random.generateDouble() * 6.283185307179586;
            x = std::clamp(2.0 + radius * std::cos(angle), 0.0, 4.0);
            y = std::clamp(1.5 + radius * std::sin(angle), 0.0, 3.0);
        }
        input.xValues[i] = x;
        input.yValues[i] = y;
        input.zValues[i] = std::sin(3.0 * x) * std::cos(2.0 * y) + random.generateDouble() * 0.1;
    }
    return input;
}

// Uniform points over a range @p tallness times taller than wide.
HeatMapBinningInput tallScatter(qsizetype count, double tallness)
{
    QRandomGenerator random(7);
    HeatMapBinningInput input {
        QList<double>(count), QList<double>(count), QList<double>(count), 0.0, 1.0, 0.0, tallness};
    for (qsizetype i = 0; i < count; ++i) {
        input.xValues[i] = random.generateDouble();
        input.yValues[i] = random.generateDouble() * tallness;
        input.zValues[i] = random.generateDouble();
    }
    return input;
}

HeatMapAggregationMode modeOf(const benchmark::State &state)
{
    return static_cast<HeatMapAggregationMode>(state.range(1));
}

void BM_RectangularBinning(benchmark::State &state)
{
    const HeatMapBinningInput input = scatter(state.range(0));
    const HeatMapBinningResolution resolution = HeatMapBinningPolicy::automaticResolution(state.range(0), 4.0 / 3.0);
    for (auto _ : state) {
        const QList<HeatMapBinnedCell> cells
            = HeatMapBinning::rectangular(input, resolution.binsX, resolution.binsY, modeOf(state));
        benchmark::DoNotOptimize(cells.constData());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_HexagonalBinning(benchmark::State &state)
{
    const HeatMapBinningInput input = scatter(state.range(0));
    const HeatMapBinningResolution resolution = HeatMapBinningPolicy::automaticResolution(state.range(0), 4.0 / 3.0);
    for (auto _ : state) {
        const QList<HeatMapBinnedCell> cells = HeatMapBinning::hexagonal(input, resolution.hexDensity, modeOf(state));
        benchmark::DoNotOptimize(cells.constData());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// A tall range: far more hexagons than a square range of as many points has, most of them empty.
void BM_HexagonalBinningTall(benchmark::State &state)
{
    const double tallness = static_cast<double>(state.range(1));
    const HeatMapBinningInput input = tallScatter(state.range(0), tallness);
    const HeatMapBinningResolution resolution
        = HeatMapBinningPolicy::automaticResolution(state.range(0), 1.0 / tallness);
    for (auto _ : state) {
        const QList<HeatMapBinnedCell> cells
            = HeatMapBinning::hexagonal(input, resolution.hexDensity, HeatMapAggregationMode::mean);
        benchmark::DoNotOptimize(cells.constData());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

Variable variableOf(const QList<double> &values)
{
    Variable made;
    made.setData(values);
    return made;
}

// The whole grid a chart shows for a scalar field: automatic ranges, binning, colour range,
// overlay series and the colour image (range 1: hexagons smoothed into an image).
void BM_ScalarFieldGrid(benchmark::State &state)
{
    const HeatMapBinningInput input = scatter(state.range(0));
    const Variable x = variableOf(input.xValues), y = variableOf(input.yValues), z = variableOf(input.zValues);
    HeatMapCard card(x.id, y.id, z.id, std::nullopt, HeatMapCardPurpose::scalarField);
    if (state.range(1) != 0) {
        card.binShape = HeatMapBinShape::hexagonal;
        card.smoothingRadius = 1.0;
    }
    const QList<Variable> variables {x, y, z};
    for (auto _ : state) {
        const HeatMapData grid = HeatMapChart::generateGridData(card, variables);
        benchmark::DoNotOptimize(grid.renderedImage->pixels.constData());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Showing a prepared grid: its image stretched over a 460-point plot with smooth filtering.
void BM_ScalarFieldGridPaint(benchmark::State &state)
{
    // Labels need fonts, and fonts an application.
    static int argc = 1;
    static char name[] = "HeatMapBinningBench";
    static char *argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication application(argc, argv);
    const HeatMapBinningInput input = scatter(1'000'000);
    const Variable x = variableOf(input.xValues), y = variableOf(input.yValues), z = variableOf(input.zValues);
    const HeatMapCard card(x.id, y.id, z.id, std::nullopt, HeatMapCardPurpose::scalarField);
    korvane::render::HeatMapChart::Inputs inputs;
    inputs.card = korvane::render::HeatMapBinding<HeatMapCard>::constant(card);
    korvane::render::HeatMapChart::State seeded;
    seeded.gridData = HeatMapChart::generateGridData(card, {x, y, z});
    const korvane::render::HeatMapChart chart(inputs, seeded);
    QImage target(640, 640, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&target);
        chart.paint(painter, QSizeF(target.size()));
    }
}

// Point counts 1 and 10 million; modes mean (one pass), standard deviation (two passes) and
// median (a counting sort and a selection per cell).
void pointsAndModes(benchmark::internal::Benchmark *benchmark)
{
    for (const qint64 count : {1'000'000LL, 10'000'000LL}) {
        for (const HeatMapAggregationMode mode :
            {HeatMapAggregationMode::mean, HeatMapAggregationMode::standardDeviation, HeatMapAggregationMode::median})
            benchmark->Args({count, static_cast<qint64>(mode)});
    }
    benchmark->ArgNames({"points", "mode"})->Unit(benchmark::kMillisecond);
}

} // namespace

BENCHMARK(BM_RectangularBinning)->Apply(pointsAndModes);
BENCHMARK(BM_HexagonalBinning)->Apply(pointsAndModes);
BENCHMARK(BM_ScalarFieldGrid)
    ->Args({1'000'000, 0})
    ->Args({1'000'000, 1})
    ->ArgNames({"points", "hexagons"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScalarFieldGridPaint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HexagonalBinningTall)
    ->Args({1'000'000, 100})
    ->Args({10'000'000, 440})
    ->ArgNames({"points", "tallness"})
    ->Unit(benchmark::kMillisecond);
