// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/xy/FigurePlotView.h"

#include "model/figure/FigureState.h"
#include "render/xy/FigureMetalBufferCache.h"
#include "state/core/AppState.h"

namespace korvane::ui {

LiveXYSeriesPassCache::LiveXYSeriesPassCache()
    : fullRevision(render::FigureMetalBufferCache::nextMonotonicRevision())
{ }

LiveCDFSeriesPassCache::LiveCDFSeriesPassCache()
    : fullRevision(render::FigureMetalBufferCache::nextMonotonicRevision())
{ }

namespace {

// The reduction keys of the cards' own series, additional series and function overlays.
QList<LiveXYSeriesStyleKey> styleKeysOf(const QList<model::XYPlotCard> &cards)
{
    QList<LiveXYSeriesStyleKey> keys;
    for (const model::XYPlotCard &card : cards) {
        keys.append({card.id, card.seriesStyle, card.showLine, card.showSymbol, card.symbolSize});
        for (const model::DualAxisSeries &series : card.additionalSeries)
            keys.append({series.id, card.seriesStyle, series.showLine, series.showSymbol, series.symbolSize});
        for (const model::XYFunctionOverlay &overlay : card.functionOverlays)
            keys.append({overlay.id, model::XYPlotSeriesStyle::line, true, false, card.symbolSize});
    }
    return keys;
}

} // namespace

LiveXYSeriesFullKey FigurePlotView::liveXYSeriesFullKey() const
{
    LiveXYSeriesFullKey key;
    key.stateID = &appState;
    key.workspaceId = workspaceId;
    key.dataVersion = appState.dataVersion();
    key.variablesRevision = appState.variablesRevision();
    key.derivedFunctionsRevision = appState.derivedFunctionsRevision();
    key.visibleSelected = visibleSelectedCards();
    for (const model::XYPlotCard &card : appState.xyPlotCards()) {
        if (key.visibleSelected.contains({model::FigureCardKind::xy, card.id}))
            key.xyCards.append(card);
    }
    if (const std::optional<model::Figure> shown = figure())
        key.layerPresentation = shown->layerPresentation;
    key.seriesColors = currentSeriesColors();
    return key;
}

LiveCDFFullKey FigurePlotView::liveCDFFullKey() const
{
    LiveCDFFullKey key;
    key.stateID = &appState;
    key.workspaceId = workspaceId;
    key.analysisResultsRevision = appState.analysisResultsRevision();
    for (const model::FigureCardRef &ref : visibleSelectedCards()) {
        if (ref.kind == model::FigureCardKind::cdf)
            key.visibleSelectedCDFIDs.insert(ref.cardUUID);
    }
    for (const model::CDFCard &card : appState.cdfCards()) {
        if (key.visibleSelectedCDFIDs.contains(card.id))
            key.cdfCards.append(card);
    }
    if (const std::optional<model::Figure> shown = figure())
        key.layerPresentation = shown->layerPresentation;
    key.seriesColors = currentSeriesColors();
    return key;
}

void FigurePlotView::refreshLiveSeriesPassCache()
{
    LiveXYSeriesPassCache &cache = liveSeriesPassCache;
    if (!isExport && !ui().useActiveRendering && backgroundSnapshot) {
        // The background image is shown: the cache mirrors what it was drawn from.
        cache.fullKey.reset();
        cache.decimationKey.reset();
        cache.fullRevision = backgroundSnapshot->payload.revisions.xyRevision;
        cache.fullSeries = backgroundSnapshot->payload.xySeries;
        cache.series = cache.fullSeries;
        return;
    }

    LiveXYSeriesFullKey fullKey = liveXYSeriesFullKey();
    LiveXYDecimationKey decimationKey;
    // Nothing is reduced in an export, nor by a GPU renderer without an explicit budget.
    decimationKey.isExport = isExport || (hasLiveGpuDevice && !liveDisplayDecimationBudgetOverride);
    decimationKey.budget = decimationKey.isExport ? 0 : liveDisplayDecimationBudget();
    decimationKey.styleKeys = styleKeysOf(fullKey.xyCards);

    if (cache.fullKey == fullKey) {
        if (cache.decimationKey == decimationKey)
            return;
    } else {
        cache.fullKey = std::move(fullKey);
        cache.fullSeries = makeXYSeries(true);
    }
    cache.fullRevision = render::FigureMetalBufferCache::nextMonotonicRevision();
    if (decimationKey.isExport) {
        cache.series = cache.fullSeries;
    } else {
        cache.series.clear();
        cache.series.reserve(cache.fullSeries.size());
        for (const render::WorkspaceXYSeries &series : cache.fullSeries)
            cache.series.append(decimateForLiveDisplay(series, decimationKey.budget));
    }
    cache.decimationKey = std::move(decimationKey);
}

void FigurePlotView::refreshLiveCDFSeriesPassCache()
{
    LiveCDFSeriesPassCache &cache = liveCDFSeriesPassCache;
    LiveCDFFullKey key = liveCDFFullKey();
    if (cache.fullKey == key)
        return;
    cache.fullKey = std::move(key);
    cache.fullSeries = computeUncachedCDFPointSeries();
    cache.fullRevision = render::FigureMetalBufferCache::nextMonotonicRevision();
    cache.decimationKey.reset();
    cache.exportDecimationKey.reset();
}

} // namespace korvane::ui
