// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
// Resolving the series colours of a heat-map figure whose overlays all clash (every one drawn in
// the same red), beyond the number of distinct colours there are to move them to.
#include "model/figure/FigureCatalogInput.h"
#include "model/figure/FigureLayerCatalog.h"

#include <benchmark/benchmark.h>

using namespace korvane::model;

namespace {

void BM_ResolveClashingOverlays(benchmark::State &state)
{
    const QUuid figureId = QUuid::createUuid();
    Figure figure;
    figure.id = figureId;
    figure.name = QStringLiteral("Figure");

    HeatMapCard card;
    card.id = QUuid::createUuid();
    for (qint64 i = 0; i < state.range(0); ++i) {
        HeatMapOverlaySeries overlay;
        overlay.id = QUuid::createUuid();
        card.overlaySeries.push_back(overlay);
    }
    HeatMapWorkspace workspace;
    workspace.id = figureId;
    workspace.plotRefs.push_back({HeatMapPlotRef::Kind::staticHeatMap, card.id});

    FigureCatalogInput input;
    input.figures = {figure};
    input.analysisWorkspaceModes.insert(figureId, AnalysisWorkspaceMode::heatMap);
    input.heatMapCards = {card};
    input.heatMapWorkspaces = {workspace};

    for (auto _ : state)
        benchmark::DoNotOptimize(FigureLayerCatalog::resolvedSeriesColors(figureId, input));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ResolveClashingOverlays)->Arg(1'200)->Arg(5'000)->Unit(benchmark::kMillisecond);

} // namespace
