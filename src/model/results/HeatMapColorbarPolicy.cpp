// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/results/HeatMapColorbarPolicy.h"

#include "model/results/HeatMapFitPaintOrder.h"
#include "model/results/HeatMapGaussianTerm.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

namespace korvane::model::HeatMapColorbarPolicy {

namespace {

using GaussianTerm = HeatMapGaussianTerm;

// The range of offset + the terms over n x n samples of the grid bounds, ends included; none
// for a degenerate range or a surface without two distinct finite values.
std::optional<HeatMapColorbarRange> sampledRange(
    const QList<GaussianTerm> &terms, double offset, double xMin, double xMax, double yMin, double yMax, int n)
{
    const double xSpan = xMax - xMin;
    const double ySpan = yMax - yMin;
    if (!std::isfinite(xSpan) || !std::isfinite(ySpan) || xSpan == 0.0 || ySpan == 0.0)
        return std::nullopt;
    double low = std::numeric_limits<double>::infinity();
    double high = -std::numeric_limits<double>::infinity();
    const double last = n - 1;
    for (int j = 0; j < n; ++j) {
        const double y = yMin + ySpan * j / last;
        for (int i = 0; i < n; ++i) {
            const double x = xMin + xSpan * i / last;
            double z = offset;
            for (const GaussianTerm &term : terms)
                z += term.at(x, y);
            if (std::isfinite(z)) {
                low = std::min(low, z);
                high = std::max(high, z);
            }
        }
    }
    if (std::isfinite(low) && std::isfinite(high) && low < high)
        return HeatMapColorbarRange {low, high};
    return std::nullopt;
}

bool isUsable(const std::optional<HeatMapColorbarRange> &range)
{
    return range && std::isfinite(range->min) && std::isfinite(range->max) && range->min < range->max;
}

// The heat map's legend title, when not blank, is the shared title of every fit bar.
QString fitTitle(const HeatMapCard &card, const QString &ownTitle, const QString &fallback)
{
    const QString shared = card.legendTitle.trimmed();
    if (!shared.isEmpty())
        return shared;
    const QString own = ownTitle.trimmed();
    return own.isEmpty() ? fallback : own;
}

QString defaultGaussianTitle(const HeatMapFitCard &fit)
{
    const bool mixture = fit.peakCount > 1;
    if (fit.fitDomain == HeatMapFitDomain::surface)
        return mixture ? QStringLiteral("Gaussian mixture") : QStringLiteral("Gaussian fit");
    return mixture ? QStringLiteral("Density mixture") : QStringLiteral("Density fit");
}

bool drawsSurface(const HeatMapFitCard &fit)
{
    return fit.isVisible && fit.showOverlay && fit.showSurface;
}

bool drawsSurface(const HeatMapCustomFitCard &fit)
{
    return fit.isVisible && fit.showCustomFit && fit.showSurface;
}

const HeatMapColorbarDescriptor *findBySource(
    const QList<HeatMapColorbarDescriptor> &bars, const HeatMapColorbarSource &source)
{
    const auto it = std::find_if(
        bars.cbegin(), bars.cend(), [&](const HeatMapColorbarDescriptor &bar) { return bar.source == source; });
    return it == bars.cend() ? nullptr : &*it;
}

} // namespace

std::optional<HeatMapColorbarRange> gaussianMixtureSurfaceRange(
    const HeatMapGaussianMixture2DFitResult &result, double xMin, double xMax, double yMin, double yMax, int resolution)
{
    if (result.components.isEmpty())
        return std::nullopt;
    QList<GaussianTerm> terms;
    terms.reserve(result.components.size());
    for (const HeatMapGaussianMixture2DFitResult::Component &component : result.components)
        terms.push_back(GaussianTerm(component));
    return sampledRange(terms, result.offset, xMin, xMax, yMin, yMax, std::max(resolution, 8));
}

std::optional<HeatMapColorbarRange> gaussianSurfaceRange(
    const HeatMapGaussian2DFitResult &result, double xMin, double xMax, double yMin, double yMax, int resolution)
{
    return sampledRange({GaussianTerm(result)}, result.offset, xMin, xMax, yMin, yMax, std::max(resolution, 8));
}

QList<HeatMapColorbarDescriptor> descriptors(const HeatMapCard &card, const HeatMapData &gridData,
    const QList<HeatMapFitCard> &fitCards, const QList<HeatMapCustomFitCard> &customFitCards,
    const QMap<QUuid, HeatMapGaussian2DFitResult> &gaussianFitResults,
    const QMap<QUuid, HeatMapGaussianMixture2DFitResult> &gaussianMixtureFitResults,
    const QMap<QUuid, HeatMapCustomFitResult> &customFitResults,
    const QMap<QUuid, HeatMapColorbarRange> &customSurfaceRanges, bool showColorbars,
    const std::optional<QList<AnalysisCardRef>> &fitParentOrder)
{
    if (!showColorbars)
        return {};
    if (!card.xVariableId && !(card.purpose == HeatMapCardPurpose::spectrogram && !gridData.cells.isEmpty()))
        return {};

    // Gaussian fit bars; a single-Gaussian result wins over a mixture result of the same card.
    QList<HeatMapColorbarDescriptor> gaussianBars;
    for (const HeatMapFitCard &fit : fitCards) {
        if (!drawsSurface(fit) || !fit.showColorbar)
            continue;
        std::optional<HeatMapColorbarRange> range;
        if (const auto single = gaussianFitResults.constFind(fit.id); single != gaussianFitResults.cend()) {
            range = sampledRange({GaussianTerm(*single)}, single->offset, gridData.xMin, gridData.xMax, gridData.yMin,
                gridData.yMax, 96);
        } else if (const auto mixture = gaussianMixtureFitResults.constFind(fit.id);
                   mixture != gaussianMixtureFitResults.cend()) {
            range
                = gaussianMixtureSurfaceRange(*mixture, gridData.xMin, gridData.xMax, gridData.yMin, gridData.yMax, 96);
        }
        if (!isUsable(range))
            continue;
        gaussianBars.push_back(
            {HeatMapColorbarSource::gaussianFit(fit.id), fitTitle(card, fit.colorbarTitle, defaultGaussianTitle(fit)),
                fit.surfaceColorScheme, *range, {fit.colorbarX, fit.colorbarY}, fit.pinColorbar});
    }

    QList<HeatMapColorbarDescriptor> customBars;
    for (const HeatMapCustomFitCard &fit : customFitCards) {
        if (!drawsSurface(fit) || !fit.showColorbar || !customFitResults.contains(fit.id))
            continue;
        const auto range = customSurfaceRanges.constFind(fit.id);
        if (range == customSurfaceRanges.cend() || !isUsable(*range))
            continue;
        const QString fallback = fit.fitDomain == HeatMapFitDomain::surface ? QStringLiteral("Custom surface fit")
                                                                            : QStringLiteral("Custom density fit");
        customBars.push_back({HeatMapColorbarSource::customFit(fit.id), fitTitle(card, fit.colorbarTitle, fallback),
            fit.surfaceColorScheme, *range, {fit.colorbarX, fit.colorbarY}, fit.pinColorbar});
    }

    // Whether any fit draws a surface, bar or not: then the heat map's own bar stays hidden.
    const bool hasFitSurface = std::any_of(fitCards.cbegin(), fitCards.cend(), [&](const HeatMapFitCard &fit) {
        return drawsSurface(fit) && (gaussianFitResults.contains(fit.id) || gaussianMixtureFitResults.contains(fit.id));
    }) || std::any_of(customFitCards.cbegin(), customFitCards.cend(), [&](const HeatMapCustomFitCard &fit) {
        return drawsSurface(fit) && customFitResults.contains(fit.id);
    });

    QList<AnalysisCardRef> overlays;
    for (const HeatMapFitCard &fit : fitCards)
        overlays.push_back({AnalysisCardKind::heatMapFit, fit.id});
    for (const HeatMapCustomFitCard &fit : customFitCards)
        overlays.push_back({AnalysisCardKind::heatMapCustomFit, fit.id});
    QList<HeatMapColorbarDescriptor> backToFront;
    for (const AnalysisCardRef &ref : HeatMapFitPaintOrder::backToFront(overlays, fitParentOrder)) {
        const HeatMapColorbarDescriptor *bar = nullptr;
        if (ref.kind == AnalysisCardKind::heatMapFit)
            bar = findBySource(gaussianBars, HeatMapColorbarSource::gaussianFit(ref.cardUUID));
        else if (ref.kind == AnalysisCardKind::heatMapCustomFit)
            bar = findBySource(customBars, HeatMapColorbarSource::customFit(ref.cardUUID));
        if (bar)
            backToFront.push_back(*bar);
    }

    QList<HeatMapColorbarDescriptor> output;
    std::copy_if(backToFront.cbegin(), backToFront.cend(), std::back_inserter(output),
        [](const HeatMapColorbarDescriptor &bar) { return bar.pinned; });
    if (!backToFront.isEmpty() && !findBySource(output, backToFront.last().source))
        output.push_back(backToFront.last());

    if (output.isEmpty() && !hasFitSurface && card.showLegend && card.showHeatmap) {
        const double low = (card.useManualColorScale ? card.manualVMin : gridData.zMin) * card.colorScaleMultiplier;
        const double high = (card.useManualColorScale ? card.manualVMax : gridData.zMax) * card.colorScaleMultiplier;
        if (std::isfinite(low) && std::isfinite(high) && low < high) {
            output.push_back({HeatMapColorbarSource::baseHeatMap(card.id), card.legendTitle, card.colorScheme,
                {low, high}, {card.colorbarX, card.colorbarY}, false});
        }
    }
    return output;
}

} // namespace korvane::model::HeatMapColorbarPolicy
