// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
// Building the XY series of a figure: four cards over 200,000-row variables, each with an
// additional series, a running-average trend, a running average, a smoothing, a linear trend
// and an ensemble summary; with display thinning (the live cache) and without (the tracker).
#include "model/figure/FigureState.h"
#include "ui/xy/FigurePlotView.h"

#include "StateWorkspace.h"

#include <benchmark/benchmark.h>

#include <cmath>

using namespace korvane;

namespace {

struct XYWorkspace
{
    bench::Workspace workspace;
    std::unique_ptr<ui::FigurePlotView> view;

    explicit XYWorkspace(int rows)
    {
        state::AppState &appState = workspace.appState;
        const QUuid figure = appState.figure().activeFigureId();
        QList<model::Variable> variables;
        const auto addVariable = [&](const QString &name, auto value) {
            variables.append(bench::filledVariable(name, rows, value));
            return variables.last().id;
        };
        const QUuid time = addVariable(QStringLiteral("time"), [](int i) { return i * 0.01; });
        QList<model::XYPlotCard> cards;
        for (int c = 0; c < 4; ++c) {
            const QUuid y = addVariable(QStringLiteral("signal %1").arg(c),
                [c](int i) { return std::sin(i * 0.001 * (c + 1)) + 0.1 * std::sin(i * 1.7); });
            const QUuid z = addVariable(QStringLiteral("echo %1").arg(c), [c](int i) { return std::cos(i * 0.002 + c); });
            model::XYPlotCard card(time, y);
            card.isPlotted = true;
            card.showTrendOverlay = true;
            model::DualAxisSeries extra;
            extra.id = QUuid::createUuid();
            extra.xVariableId = time;
            extra.yVariableId = z;
            card.additionalSeries = {extra};
            model::XYDataOperation average(model::XYDataOperationKind::runningAverage, card.id);
            model::XYDataOperation smoothing(model::XYDataOperationKind::smoothing, extra.id);
            model::XYDataOperation trend(model::XYDataOperationKind::linearTrend, card.id);
            model::XYDataOperation ensemble(model::XYDataOperationKind::ensembleSummary);
            card.dataOperations = {average, smoothing, trend, ensemble};
            cards.append(card);
        }
        appState.variables.set(variables);
        appState.xyPlotCards.set(cards);
        view = std::make_unique<ui::FigurePlotView>(appState);
        view->workspaceId = figure;
        for (const model::XYPlotCard &card : std::as_const(cards)) {
            appState.figure().addCardToFigure(figure, {model::FigureCardKind::xy, card.id});
            view->selectedCards.insert({model::FigureCardKind::xy, card.id});
        }
    }
};

void BM_MakeXYSeries(benchmark::State &state)
{
    XYWorkspace workspace(static_cast<int>(state.range(0)));
    const bool thinned = state.range(1) != 0;
    qsizetype points = 0;
    for (auto _ : state) {
        const QList<render::WorkspaceXYSeries> series = workspace.view->makeXYSeries(thinned);
        points = 0;
        for (const render::WorkspaceXYSeries &one : series)
            points += one.data.size();
        benchmark::DoNotOptimize(points);
    }
    state.counters["drawnPoints"] = static_cast<double>(points);
    state.SetItemsProcessed(state.iterations() * state.range(0) * 8);
}
BENCHMARK(BM_MakeXYSeries)->Args({200'000, 1})->Args({200'000, 0})->Unit(benchmark::kMillisecond);

} // namespace
