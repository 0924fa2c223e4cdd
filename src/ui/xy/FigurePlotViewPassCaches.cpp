// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/xy/FigurePlotView.h"

#include "model/cards/XYLiveDisplayDecimator.h"
#include "model/figure/FigureState.h"
#include "render/xy/FigureMetalBufferCache.h"
#include "state/core/AppState.h"

#include <cmath>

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

// ---- CDF points for display --------------------------------------------------------------------

namespace {

// Whether @p series are the cache's own full series, the only ones that may use or fill it.
bool matchesCDFCache(const QList<render::WorkspacePointSeries> &series, const LiveCDFSeriesPassCache &cache)
{
    if (series.size() != cache.fullSeries.size())
        return false;
    for (qsizetype i = 0; i < series.size(); ++i) {
        const render::WorkspacePointSeries &a = series.at(i);
        const render::WorkspacePointSeries &b = cache.fullSeries.at(i);
        if (a.id != b.id || a.data.size() != b.data.size() || a.symbolSize != b.symbolSize
            || a.symbolType != b.symbolType)
            return false;
    }
    return true;
}

// Each series with its points thinned by @p thin; a series that loses nothing is passed on as is.
template <typename Thin>
QList<render::WorkspacePointSeries> thinnedCDFSeries(const QList<render::WorkspacePointSeries> &series, Thin thin)
{
    QList<render::WorkspacePointSeries> result;
    result.reserve(series.size());
    for (const render::WorkspacePointSeries &one : series) {
        const model::PlotPoints points = thin(one);
        if (points.size() == one.data.size()) {
            result.append(one);
            continue;
        }
        render::WorkspacePointSeries copy;
        copy.id = one.id;
        copy.color = one.color;
        copy.opacity = one.opacity;
        copy.symbolType = one.symbolType;
        copy.symbolSize = one.symbolSize;
        copy.data = points;
        result.append(copy);
    }
    return result;
}

qint64 roundedMilli(double value)
{
    const double milli = value * 1000.0;
    return std::isfinite(milli) ? static_cast<qint64>(std::llround(milli)) : 0;
}

} // namespace

qint64 FigurePlotView::roundedLiveChartPixels(double length) const
{
    if (!std::isfinite(length))
        return 0;
    const double pixels = length * backingScale();
    return std::isfinite(pixels) ? static_cast<qint64>(std::llround(pixels)) : 0;
}

LiveCDFDecimationKey FigurePlotView::currentLiveCDFDecimationKey() const
{
    const QSizeF size = liveDisplayChartSizeOverride.value_or(lastChartSize);
    return {liveCDFSeriesPassCache.fullRevision, liveDisplayDecimationBudget(), roundedLiveChartPixels(size.width()),
        roundedLiveChartPixels(size.height()), roundedMilli(liveFitScale)};
}

QList<render::WorkspacePointSeries> FigurePlotView::displayCDFPointSeriesForLiveRendering(
    const QList<render::WorkspacePointSeries> &series)
{
    if (isExport)
        return series;
    const LiveCDFDecimationKey key = currentLiveCDFDecimationKey();
    const QSizeF size = liveDisplayChartSizeOverride.value_or(lastChartSize);
    const auto thin = [&](const render::WorkspacePointSeries &one) {
        return model::XYLiveDisplayDecimator::ccdfLiveDisplay(
            one.data, static_cast<int>(key.budget), size, liveFitScale);
    };
    LiveCDFSeriesPassCache &cache = liveCDFSeriesPassCache;
    if (!matchesCDFCache(series, cache))
        return series.isEmpty() ? series : thinnedCDFSeries(series, thin);
    if (cache.decimationKey == key)
        return cache.liveSeries;
    cache.liveSeries = thinnedCDFSeries(series, thin);
    cache.decimationKey = key;
    return cache.liveSeries;
}

QList<render::WorkspacePointSeries> FigurePlotView::displayCDFPointSeriesForExportRendering(
    const QList<render::WorkspacePointSeries> &series)
{
    if (!exportCDFDecimationEnabled)
        return series;
    const QSizeF base(800, 600);
    const std::optional<model::ExportConfig> config = activeExportConfig();
    const QSizeF plotSize = config ? config->plotSizePoints(base) : base;
    ExportCDFDecimationKey key;
    key.fullRevision = liveCDFSeriesPassCache.fullRevision;
    key.exportCDFDecimationEnabled = true;
    key.plotWidthMilliPoints = roundedMilli(plotSize.width());
    key.plotHeightMilliPoints = roundedMilli(plotSize.height());
    key.xDomain = xDomain();
    key.yDomain = yDomain();
    key.canUseLogX = canUseLogX();
    key.canUseLogY = canUseLogY();
    const auto thin = [&](const render::WorkspacePointSeries &one) {
        return model::XYLiveDisplayDecimator::ccdfExportDisplay(one.data, plotSize, key.xDomain, key.yDomain,
            key.canUseLogX, key.canUseLogY, one.symbolSize, 0.25, 512, 6000);
    };
    LiveCDFSeriesPassCache &cache = liveCDFSeriesPassCache;
    if (!matchesCDFCache(series, cache))
        return series.isEmpty() ? series : thinnedCDFSeries(series, thin);
    if (cache.exportDecimationKey == key)
        return cache.exportSeries;
    cache.exportSeries = thinnedCDFSeries(series, thin);
    cache.exportDecimationKey = key;
    return cache.exportSeries;
}

} // namespace korvane::ui
