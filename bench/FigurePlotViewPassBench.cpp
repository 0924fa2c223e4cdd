// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
// One pass of an XY figure of a single 10,000,000-point line: an unchanged pass (a pan or a
// hover), a pass after a resize on a canvas without a GPU (the series thinned again to the new
// budget) and a rebuild of the pointer hit index.
#include "model/figure/FigureState.h"
#include "ui/xy/FigurePlotView.h"

#include "StateWorkspace.h"

#include <benchmark/benchmark.h>

#include <cmath>

using namespace korvane;

namespace {

struct LineWorkspace
{
    bench::Workspace workspace;
    ui::FigureLayerInteraction interaction;
    std::unique_ptr<ui::FigurePlotView> view;

    explicit LineWorkspace(int rows)
    {
        state::AppState &appState = workspace.appState;
        const QUuid figure = appState.figure().activeFigureId();
        const model::Variable x = bench::filledVariable(QStringLiteral("time"), rows, [](int i) { return i * 0.001; });
        const model::Variable y = bench::filledVariable(
            QStringLiteral("signal"), rows, [](int i) { return std::sin(i * 1e-5) + 0.1 * std::sin(i * 1.7); });
        appState.variables.set({x, y});
        model::XYPlotCard card(x.id, y.id);
        card.isPlotted = true;
        card.downsample = false;
        appState.xyPlotCards.set({card});
        view = std::make_unique<ui::FigurePlotView>(appState);
        view->workspaceId = figure;
        view->layerInteraction = &interaction;
        view->lastChartSize = QSizeF(800, 500);
        appState.figure().addCardToFigure(figure, {model::FigureCardKind::xy, card.id});
        view->selectedCards.insert({model::FigureCardKind::xy, card.id});
        view->evaluate();
    }
};

constexpr int rows = 10'000'000;

void BM_UnchangedPass(benchmark::State &state)
{
    LineWorkspace workspace(rows);
    for (auto _ : state)
        workspace.view->evaluate();
}
BENCHMARK(BM_UnchangedPass)->Unit(benchmark::kMillisecond);

void BM_ResizePass(benchmark::State &state)
{
    LineWorkspace workspace(rows);
    double width = 800;
    for (auto _ : state) {
        width = width == 800 ? 801 : 800;
        workspace.view->lastChartSize = QSizeF(width, 500);
        workspace.view->evaluate();
    }
}
BENCHMARK(BM_ResizePass)->Unit(benchmark::kMillisecond);

void BM_HitIndexBuild(benchmark::State &state)
{
    LineWorkspace workspace(rows);
    // Drawn unthinned, as with a GPU renderer: the index reads all 10 million points.
    workspace.view->hasLiveGpuDevice = true;
    workspace.view->evaluate();
    double width = 700;
    for (auto _ : state) {
        width = width == 700 ? 701 : 700;
        benchmark::DoNotOptimize(workspace.view->dataHitIndex(QRectF(40, 10, width, 400)).segmentEntryCount());
    }
}
BENCHMARK(BM_HitIndexBuild)->Unit(benchmark::kMillisecond);

} // namespace
