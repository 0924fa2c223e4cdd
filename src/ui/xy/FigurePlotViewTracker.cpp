// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/xy/FigurePlotView.h"

#include "model/coding/StoredEnum.h"
#include "model/figure/FigureState.h"
#include "render/style/PlatformColor.h"
#include "state/core/AppState.h"

#include <cmath>

namespace korvane::ui {

TrackerSeriesPassCache::TrackerSeriesPassCache()
    : cacheID(QUuid::createUuid())
{ }

AnalysisLayerVisibilityKey::AnalysisLayerVisibilityKey(
    const std::optional<model::FigureLayerPresentation> &presentation)
{
    if (!presentation)
        return;
    for (const model::FigureParentPresentation &parent : presentation->parents) {
        if (parent.card.kind != model::AnalysisCardKind::xy)
            parents.append(parent);
    }
    for (const model::FigureOutputPresentation &output : presentation->outputs) {
        if (output.card.kind != model::AnalysisCardKind::xy)
            outputs.append(output);
    }
}

namespace {

using TrackerLayerMap = QHash<model::FigureLayerID, FigureLayerIndexProvider>;
using TrackerPresentationMap = QHash<model::FigureLayerID, FigureLayerSamplePresentation>;

// Whether the tracker reads a series: everything but a line-like series that draws nothing.
bool isTrackedSeries(const render::WorkspaceXYSeries &series)
{
    using Style = model::XYPlotSeriesStyle;
    const bool lineLike = series.seriesStyle == Style::line || series.seriesStyle == Style::step
        || series.seriesStyle == Style::stem || series.seriesStyle == Style::lollipop;
    return !lineLike || series.showLine || series.showSymbol;
}

// The layer of a series: its first owning card of the state's list.
std::optional<model::FigureLayerID> trackerLayerOf(
    const render::WorkspaceXYSeries &series, const QList<model::XYPlotCard> &cards, const QUuid &figureID)
{
    for (const model::XYPlotCard &card : cards) {
        if (const std::optional<model::FigureOutputKey> output = FigurePlotView::xyOutputKey(series.id, card))
            return model::FigureLayerID {figureID, {model::AnalysisCardKind::xy, card.id}, *output};
    }
    return std::nullopt;
}

FigureLayerSamplePresentation presentationOf(const render::WorkspaceXYSeries &series,
    const std::optional<render::XYRightBounds> &rightBounds, double leftMin, double leftMax)
{
    const double low = render::leftAxisY(-series.yOffset, series, rightBounds, leftMin, leftMax);
    const double high = render::leftAxisY(1 - series.yOffset, series, rightBounds, leftMin, leftMax);
    return {series.color, series.axisSide == model::TimeSeriesPlotSettings::AxisSide::right, high - low, low};
}

FigureLayerIndexProvider xyProviderOf(const QUuid &token, const render::WorkspaceXYSeries &series,
    const std::optional<render::XYRightBounds> &rightBounds, double leftMin, double leftMax, bool logX, bool logY)
{
    return {token, [series, rightBounds, leftMin, leftMax, logX, logY] {
                // The samples are already held to what a log y axis shows.
                return FigureLayerSampleIndex(
                    FigurePlotView::buildXYSamples(series, rightBounds, leftMin, leftMax, logY), logX, false);
            }};
}

template <typename T>
QHash<model::FigureLayerID, T> overlaid(
    const QHash<model::FigureLayerID, T> &analysis, const QHash<model::FigureLayerID, T> &xy)
{
    QHash<model::FigureLayerID, T> merged = analysis;
    for (auto it = xy.cbegin(); it != xy.cend(); ++it)
        merged.insert(it.key(), it.value());
    return merged;
}

} // namespace

QList<FigureLayerValueSample> FigurePlotView::buildXYSamples(const render::WorkspaceXYSeries &series,
    const std::optional<render::XYRightBounds> &rightBounds, double leftMin, double leftMax, bool canUseLogY)
{
    const auto shown = [&](double value) {
        const double mapped = render::leftAxisY(value - series.yOffset, series, rightBounds, leftMin, leftMax);
        return std::isfinite(mapped) && (!canUseLogY || mapped > 0);
    };
    QList<FigureLayerValueSample> samples;
    if (series.data.isEmpty() && series.band) {
        for (const render::XYBandPoint &point : *series.band) {
            const double low = point.y0 + series.yOffset;
            const double high = point.y1 + series.yOffset;
            if (shown(low) && shown(high))
                samples.append({point.x, low, high});
        }
        return samples;
    }
    samples.reserve(series.data.size());
    for (const model::PlotPoint &point : series.data) {
        const double value = point.y + series.yOffset;
        if (shown(value))
            samples.append({point.x, value, std::nullopt});
    }
    return samples;
}

AnalysisTrackerInputs FigurePlotView::analysisTrackerInputs() const
{
    AnalysisTrackerInputs inputs;
    inputs.stateID = &appState;
    inputs.variablesRevision = appState.variablesRevision();
    inputs.dataVersion = appState.dataVersion();
    inputs.analysisResultsRevision = appState.analysisResultsRevision();
    inputs.analysisCardsRenderVersion = appState.analysisCardsRenderVersion();
    inputs.histogramBinnedDataVersion = appState.histogramBinnedDataVersion();
    inputs.usesCachedHistogramGeometry = !showLiveMarks();
    const QSet<model::FigureCardRef> visible = visibleSelectedCards();
    const auto shown = [&](model::FigureCardKind kind, const auto &cards) {
        std::remove_cvref_t<decltype(cards)> kept;
        for (const auto &card : cards) {
            if (visible.contains({kind, card.id}))
                kept.append(card);
        }
        return kept;
    };
    using Kind = model::FigureCardKind;
    inputs.cdf = shown(Kind::cdf, appState.cdfCards());
    inputs.pdf = shown(Kind::analysis, appState.analysisFitCards());
    inputs.es = shown(Kind::esScaling, appState.esScalingFitCards());
    inputs.psd = shown(Kind::psd, appState.psdCards());
    inputs.peakFit = shown(Kind::peakFit, appState.peakFitCards());
    inputs.xmin = shown(Kind::xminDiagnostic, appState.xminDiagnosticCards());
    inputs.auc = shown(Kind::auc, appState.aucCards());
    inputs.histogram = shown(Kind::histogram, appState.histogramCards());
    inputs.custom = shown(Kind::histogramCustomFit, appState.histogramCustomFitCards());
    inputs.fss = shown(Kind::fssCollapse, appState.fssCollapseCards());
    inputs.animated = shown(Kind::animatedLine, appState.animatedLineCards());
    const auto states
        = AnimatedLineLiveRenderResolver::resolve(isExport, animatedLinePlayers, animatedLineRenderStates);
    for (auto it = states.cbegin(); it != states.cend(); ++it) {
        if (visible.contains({Kind::animatedLine, it.key()}))
            inputs.frameIDs.insert(it.key(), it.value().current.frameId);
    }
    inputs.results = analysisTrackerResultInputs(visible);
    return inputs;
}

QList<AnalysisTrackerResultInput> FigurePlotView::analysisTrackerResultInputs(
    const QSet<model::FigureCardRef> &visible) const
{
    using Kind = model::FigureCardKind;
    QList<model::FigureCardRef> cards(visible.cbegin(), visible.cend());
    std::sort(cards.begin(), cards.end(),
        [](const model::FigureCardRef &a, const model::FigureCardRef &b) { return a.id() < b.id(); });
    QList<AnalysisTrackerResultInput> results;
    // A result enters the key only as counts, a few fitted numbers and a model name.
    const auto add = [&](const model::FigureCardRef &card, const QUuid &id, qsizetype primary, qsizetype secondary,
                         QList<std::optional<double>> parameters = {}, std::optional<QString> model = {}) {
        results.append({card, id, qint64(primary), qint64(secondary), parameters, model, std::nullopt});
    };
    for (const model::FigureCardRef &card : cards) {
        const QUuid &uuid = card.cardUUID;
        switch (card.kind) {
        case Kind::analysis:
            if (const auto fit = appState.analysisFitResults().constFind(uuid); fit != appState.analysisFitResults().cend())
                add(card, fit->id, fit->centers.size(), 0, {fit->A, fit->alpha, fit->xmin, fit->xmax});
            if (const auto fit = appState.analysisTruncatedResults().constFind(uuid);
                fit != appState.analysisTruncatedResults().cend())
                add(card, fit->id, fit->centers.size(), 0, {fit->A, fit->epsilon, fit->lambda, fit->xmin, fit->xmax});
            if (const auto fit = appState.binFitCustomResults().constFind(uuid); fit != appState.binFitCustomResults().cend())
                add(card, fit->id, fit->centers.size(), fit->fitX.size());
            break;
        case Kind::histogram:
        case Kind::histogramCustomFit:
            if (const auto bins = appState.histogramBinnedData().constFind(uuid); bins != appState.histogramBinnedData().cend())
                add(card, uuid, bins->allCenters.size(), bins->edges.size());
            if (const auto fit = appState.histogramGaussianResults().constFind(uuid);
                fit != appState.histogramGaussianResults().cend())
                add(card, fit->id, fit->fitX.size(), 0);
            if (const auto fit = appState.histogramCustomResults().constFind(uuid);
                fit != appState.histogramCustomResults().cend())
                add(card, fit->id, fit->fitX.size(), 0);
            break;
        case Kind::auc:
            if (const auto result = appState.aucResults().constFind(uuid); result != appState.aucResults().cend())
                add(card, result->id, result->lineX.size(), 0);
            break;
        case Kind::cdf:
            if (const auto fit = appState.cdfFitResults().constFind(uuid); fit != appState.cdfFitResults().cend())
                add(card, fit->id, fit->xValues.size(), fit->fitX ? fit->fitX->size() : 0,
                    {fit->alpha, fit->xmin, fit->xmax, fit->lambda, fit->normalizationFactor},
                    model::storedText(fit->fitMode));
            break;
        case Kind::xminDiagnostic:
            if (const auto result = appState.xminDiagnosticResults().constFind(uuid);
                result != appState.xminDiagnosticResults().cend())
                add(card, result->id, result->xmins.size(), 0);
            break;
        case Kind::fssCollapse:
            if (const auto result = appState.fssCollapseResults().constFind(uuid);
                result != appState.fssCollapseResults().cend()) {
                add(card, result->id, result->masterLogX.size(), 0);
                for (const model::FSSCollapsedSeries &series : result->series)
                    results.append({card, series.rowId, qint64(series.logX.size()), 0, {}, {}, series.colorData});
            }
            break;
        case Kind::esScaling:
            if (const auto result = appState.esScalingResults().constFind(uuid); result != appState.esScalingResults().cend())
                add(card, result->id, result->rawS ? result->rawS->size() : 0,
                    result->binnedData ? result->binnedData->s.size() : 0,
                    {result->A, result->gamma, result->sMin, result->sMax});
            break;
        case Kind::psd:
            if (const auto result = appState.psdResults().constFind(uuid); result != appState.psdResults().cend())
                add(card, result->id, result->frequencies.size(), result->fitFrequencies.size(),
                    {result->alpha, result->log10A, result->rSquared, result->fitFMin, result->fitFMax},
                    result->method);
            break;
        case Kind::peakFit:
            if (const auto result = appState.peakDeconvolutionResults().constFind(uuid);
                result != appState.peakDeconvolutionResults().cend())
                add(card, result->id, result->x.size(), result->curveX.size(),
                    {double(result->peaks.size()), result->baselineIntercept, result->baselineSlope,
                        result->rSquared, result->rmse},
                    model::storedText(result->baselineMode));
            break;
        default:
            break;
        }
    }
    return results;
}

QList<AnalysisTrackerSeries> FigurePlotView::makeAnalysisTrackerSeries()
{
    using Card = model::AnalysisCardKind;
    using Output = model::FigureOutputKey::Kind;
    // The tracker reads every CDF sample, whatever the live thinning draws.
    refreshLiveCDFSeriesPassCache();
    QList<AnalysisTrackerSeries> result;
    const auto layer = [&](Card kind, const QUuid &card, const model::FigureOutputKey &output) {
        return model::FigureLayerID {workspaceId, {kind, card}, output};
    };
    const auto points = [&](const QList<render::WorkspacePointSeries> &list, Card kind, Output output) {
        for (const render::WorkspacePointSeries &series : list) {
            if (!(series.opacity > 0) || !(series.symbolSize > 0))
                continue;
            AnalysisTrackerSeries entry;
            entry.id = layer(kind, series.ownerID.value_or(series.id), output);
            entry.color = series.color;
            entry.data = series.data;
            entry.symbol = series.symbolType;
            entry.symbolArea = series.symbolSize;
            result.append(entry);
        }
    };
    const auto lineEntry = [&](const render::WorkspaceLineSeries &series, const model::FigureLayerID &id) {
        AnalysisTrackerSeries entry;
        entry.id = id;
        entry.color = series.color;
        entry.data = series.data;
        entry.lineWidth = model::strokeStyle(series.lineStyle, std::max(series.lineWidth - 0.5, 0.5)).lineWidth;
        result.append(entry);
    };
    const auto drawsLine = [](const render::WorkspaceLineSeries &series) {
        return series.opacity > 0 && series.lineWidth > 0;
    };
    const auto lines = [&](const QList<render::WorkspaceLineSeries> &list, Card kind, Output output) {
        for (const render::WorkspaceLineSeries &series : list) {
            if (drawsLine(series))
                lineEntry(series, layer(kind, series.ownerID.value_or(series.id), output));
        }
    };

    points(liveCDFSeriesPassCache.fullSeries, Card::cdf, Output::data);
    lines(cdfLineSeries(), Card::cdf, Output::fit);
    points(analysisPointSeries(), Card::analysis, Output::data);
    lines(analysisLineSeries(), Card::analysis, Output::fit);
    points(esPointSeries(), Card::esScaling, Output::data);
    lines(esLineSeries(), Card::esScaling, Output::fit);
    lines(psdDataLineSeries(), Card::psd, Output::data);
    points(psdDataPointSeries(), Card::psd, Output::data);
    lines(psdFitLineSeries(), Card::psd, Output::fit);
    lines(peakDataLineSeries(), Card::peakFit, Output::data);
    points(peakDataPointSeries(), Card::peakFit, Output::data);
    lines(peakBaselineLineSeries(), Card::peakFit, Output::fit);
    lines(peakFitLineSeries(), Card::peakFit, Output::fit);
    lines(peakResidualLineSeries(), Card::peakFit, Output::fit);
    lines(peakComponentLineSeries(), Card::peakFit, Output::peakComponents);
    for (const render::WorkspaceDropPinSeries &series : peakMarkerDropPinSeries()) {
        if (!(series.opacity > 0) || !(series.symbolSize > 0))
            continue;
        AnalysisTrackerSeries entry;
        entry.id = layer(Card::peakFit, series.ownerID, Output::peakMarkers);
        entry.color = series.color;
        for (const render::WorkspaceDropPinPoint &pin : series.pins)
            entry.data.append({pin.x, pin.yEnd});
        entry.symbol = series.symbolType;
        entry.symbolArea = series.symbolSize;
        result.append(entry);
    }
    lines(xminLineSeries(), Card::xminDiagnostic, Output::primary);

    const QList<model::AUCCard> aucCards = allocatedCards(appState.aucCards());
    for (const render::WorkspaceLineSeries &series : aucCurveSeries()) {
        for (const model::AUCCard &card : aucCards) {
            if (render::derivedSeriesID(card.id, render::DerivedSeriesRole::aucCurve) != series.id)
                continue;
            if (drawsLine(series))
                lineEntry(series, layer(Card::auc, card.id, Output::primary));
            break;
        }
    }

    const auto &collapses = appState.fssCollapseResults();
    for (const render::WorkspaceLineSeries &series : fssCollapseSeries()) {
        for (const model::FSSCollapseCard &card : appState.fssCollapseCards()) {
            const auto found = collapses.constFind(card.id);
            if (found == collapses.cend())
                continue;
            for (const model::FSSCollapsedSeries &collapsed : found->series) {
                if (collapsed.id != series.id)
                    continue;
                AnalysisTrackerSeries entry;
                entry.id = layer(Card::fssCollapse, card.id, {Output::fssSeries, collapsed.rowId});
                entry.color = series.color;
                entry.data = series.data;
                entry.lineWidth = series.lineWidth;
                entry.symbol = model::PlotSymbolType::circle;
                entry.symbolArea = 15.75;
                result.append(entry);
                break;
            }
        }
    }
    const QList<model::FSSCollapseCard> fssCards = allocatedCards(appState.fssCollapseCards());
    for (const render::WorkspaceLineSeries &series : fssMasterSeries()) {
        for (const model::FSSCollapseCard &card : fssCards) {
            const auto found = collapses.constFind(card.id);
            if (found == collapses.cend() || found->id != series.id)
                continue;
            AnalysisTrackerSeries entry;
            entry.id = layer(Card::fssCollapse, card.id, Output::fssMaster);
            entry.color = series.color;
            entry.data = series.data;
            entry.lineWidth = series.lineWidth;
            if (card.masterCurveShowSymbols)
                entry.symbol = card.masterCurveSymbolType;
            entry.symbolArea = card.masterCurveSymbolSize;
            result.append(entry);
            break;
        }
    }

    const QMap<QUuid, model::HistogramBinnedData> binned = visibleHistogramBinnedData();
    const auto histogram = [&](const model::HistogramBinnedData &data, Card kind, const QUuid &card, Output output,
                               const model::CodableColor &color, model::HistogramVizStyle style, double width,
                               double symbolSize, bool custom) {
        appendHistogramTrackerSeries(
            result, data, layer(kind, card, output), render::toQColor(color), style, width, symbolSize, custom);
    };
    // The fitted curve where its density is drawn: non-negative values only (a NaN too is dropped).
    const auto fitSamples = [](const QList<double> &x, const QList<double> &y) {
        model::PlotPoints samples;
        for (qsizetype i = 0; i < std::min(x.size(), y.size()); ++i) {
            if (y.at(i) >= 0)
                samples.append({x.at(i), y.at(i)});
        }
        return samples;
    };
    const auto fitEntry = [&](Card kind, const QUuid &card, const model::CodableColor &color, double width,
                              const model::PlotPoints &samples) {
        AnalysisTrackerSeries entry;
        entry.id = layer(kind, card, Output::fit);
        entry.color = render::toQColor(color);
        entry.data = samples;
        entry.lineWidth = std::max(width, 1.0);
        result.append(entry);
    };
    for (const model::HistogramCard &card : histogramCardsForPlot()) {
        const auto data = binned.constFind(card.id);
        if (card.barOpacity > 0 && data != binned.cend())
            histogram(*data, Card::histogram, card.id, Output::data, card.barColorData, card.vizStyle, card.lineWidth,
                card.scatterSymbolSize, false);
    }
    const std::optional<model::Figure> shown = figure();
    for (const model::HistogramCard &card : allocatedCards(appState.histogramCards())) {
        const model::FigureCardRef ref {model::FigureCardKind::histogram, card.id};
        if (!selectedCards.contains(ref) || !appState.figure().isCardVisible(workspaceId, ref))
            continue;
        if (shown && !shown->layerPresentation.preferredVisibility({Card::histogram, card.id}, Output::fit))
            continue;
        if (card.fitType == model::HistogramFitType::custom) {
            const auto fit = appState.histogramCustomResults().constFind(card.id);
            if (card.showCustomFit && fit != appState.histogramCustomResults().cend())
                fitEntry(Card::histogram, card.id, card.customFitColorData, card.lineWidth,
                    fitSamples(fit->fitX, fit->fitY));
        } else {
            const auto fit = appState.histogramGaussianResults().constFind(card.id);
            if (card.showGaussianFit && fit != appState.histogramGaussianResults().cend())
                fitEntry(Card::histogram, card.id, card.gaussianFitColorData, card.lineWidth,
                    fitSamples(fit->fitX, fit->fitY));
        }
    }
    for (const model::HistogramCustomFitCard &card : histogramCustomFitCardsForPlot()) {
        const auto fit = appState.histogramCustomResults().constFind(card.id);
        if (card.showCustomFit && fit != appState.histogramCustomResults().cend()) {
            fitEntry(Card::histogramCustomFit, card.id, card.customFitColorData, card.lineWidth,
                fitSamples(fit->fitX, fit->fitY));
            continue;
        }
        const bool outlined
            = card.vizStyle == model::HistogramVizStyle::step || card.vizStyle == model::HistogramVizStyle::line;
        const auto data = binned.constFind(card.id);
        if (card.showHistogram && (card.barOpacity > 0 || outlined) && data != binned.cend())
            histogram(*data, Card::histogramCustomFit, card.id, Output::fit, card.customFitColorData, card.vizStyle,
                card.lineWidth, 22.5, true);
    }
    return result;
}

void FigurePlotView::appendHistogramTrackerSeries(QList<AnalysisTrackerSeries> &result,
    const model::HistogramBinnedData &data, const model::FigureLayerID &id, const QColor &color,
    model::HistogramVizStyle style, double lineWidth, double symbolSize, bool custom) const
{
    using Style = model::HistogramVizStyle;
    model::PlotPoints samples;
    for (qsizetype i = 0; i < std::min(data.allCenters.size(), data.allDensities.size()); ++i)
        samples.append({data.allCenters.at(i), data.allDensities.at(i)});
    if (samples.isEmpty())
        return;
    const double width = lineWidth < 1 ? 0.5 : std::max(lineWidth - 0.5, 0.5);
    const QList<double> &edges = data.edges;
    const bool validEdges = edges.size() >= 2 && edges.size() == samples.size() + 1;
    const bool live = showLiveMarks();
    const auto entry = [&] {
        AnalysisTrackerSeries made;
        made.id = id;
        made.color = color;
        made.data = samples;
        return made;
    };
    if (style == Style::bars) {
        if (!live) {
            AnalysisTrackerSeries bars = entry();
            bars.bars = true;
            result.append(bars);
        } else if (validEdges) {
            AnalysisTrackerSeries bars = entry();
            bars.binEdges = edges;
            bars.bars = true;
            result.append(bars);
        } else if (!custom) {
            // Without edges each bar gets a width from the spacing of the first two centres.
            double half = 0.005;
            if (samples.size() >= 2) {
                const double spacing = (samples.at(1).x - samples.at(0).x) * 0.9;
                half = spacing < 1e-6 ? 5e-7 : spacing * 0.5;
            }
            for (const model::PlotPoint &sample : samples) {
                AnalysisTrackerSeries bar = entry();
                bar.data = {sample};
                bar.bars = true;
                bar.binEdges = QList<double> {sample.x - half, sample.x + half};
                result.append(bar);
            }
        }
        return;
    }
    if (style == Style::step && !live) {
        AnalysisTrackerSeries step = entry();
        step.lineWidth = width;
        step.stepGeometry = true;
        result.append(step);
        return;
    }
    if (style == Style::step && validEdges) {
        if (custom) {
            for (const int offset : {0, 1}) {
                AnalysisTrackerSeries edge = entry();
                edge.lineWidth = width;
                model::PlotPoints outline;
                for (qsizetype i = 0; i < samples.size(); ++i)
                    outline.append({edges.at(i + offset), samples.at(i).y});
                edge.geometryData = outline;
                edge.stepGeometry = true;
                result.append(edge);
            }
        } else {
            AnalysisTrackerSeries staircase = entry();
            staircase.lineWidth = width;
            model::PlotPoints outline;
            for (qsizetype i = 0; i < samples.size(); ++i) {
                outline.append({edges.at(i), samples.at(i).y});
                outline.append({edges.at(i + 1), samples.at(i).y});
            }
            staircase.geometryData = outline;
            result.append(staircase);
        }
        return;
    }
    if (style == Style::step && custom)
        return;
    AnalysisTrackerSeries curve = entry();
    curve.lineWidth = style == Style::scatter ? 0 : width;
    if (style == Style::scatter)
        curve.symbol = model::PlotSymbolType::circle;
    curve.symbolArea = symbolSize;
    curve.smoothGeometry = style == Style::line && (custom || !live);
    result.append(curve);
}

bool FigurePlotView::updateXYTrackerRightAxisState(
    const std::optional<render::XYRightBounds> &rightBounds, double leftMin, double leftMax, bool logX, bool logY)
{
    TrackerSeriesPassCache &cache = trackerSeriesPassCache;
    TrackerPresentationMap presentations = cache.xyPresentations;
    TrackerLayerMap providers = cache.xyProviders;
    bool changed = false;
    const QList<model::XYPlotCard> &cards = appState.xyPlotCards();
    for (const render::WorkspaceXYSeries &series : cache.rawXYSeries) {
        const std::optional<model::FigureLayerID> layer = trackerLayerOf(series, cards, workspaceId);
        if (!layer || !isTrackedSeries(series))
            continue;
        presentations.insert(*layer, presentationOf(series, rightBounds, leftMin, leftMax));
        if (logY && series.axisSide == model::TimeSeriesPlotSettings::AxisSide::right) {
            // Under a log y axis the mapping decides which samples can be shown at all.
            const QUuid token = QUuid::createUuid();
            cache.xySeriesTokens.insert(*layer, token);
            providers.insert(*layer, xyProviderOf(token, series, rightBounds, leftMin, leftMax, logX, true));
            changed = true;
        }
    }
    cache.xyPresentations = presentations;
    if (changed)
        cache.xyProviders = providers;
    return changed;
}

void FigurePlotView::refreshTrackerSeriesPassCache()
{
    if (isExport || !layerInteraction)
        return;
    TrackerSeriesPassCache &cache = trackerSeriesPassCache;
    const model::ChartAppearanceSettings appearance = ui();
    const bool logX = canUseLogX();
    const bool logY = canUseLogY();
    const LiveXYSeriesFullKey fullKey
        = liveSeriesPassCache.fullKey ? *liveSeriesPassCache.fullKey : liveXYSeriesFullKey();
    TrackerXYIndexKey xyKey {fullKey, workspaceId, logX, logY};
    const std::optional<model::Figure> shown = figure();
    TrackerAnalysisIndexKey analysisKey {workspaceId, logX, logY,
        AnalysisLayerVisibilityKey(shown ? std::optional(shown->layerPresentation) : std::nullopt),
        analysisTrackerInputs()};
    const std::optional<render::XYRightBounds> rightBounds = xyRightBounds();
    std::optional<RightAxisPresentationKey> rightKey;
    if (rightBounds)
        rightKey = RightAxisPresentationKey {appearance.yMin, appearance.yMax, rightBounds->min, rightBounds->max};

    const bool xyUnchanged = cache.xyKey == xyKey;
    const bool analysisUnchanged = cache.analysisKey == analysisKey;
    const bool rightKeyChanged = cache.rightAxisKey != rightKey;

    if (xyUnchanged && analysisUnchanged) {
        if (!rightKeyChanged)
            return;
        cache.rightAxisKey = rightKey;
        const bool replaced = updateXYTrackerRightAxisState(rightBounds, appearance.yMin, appearance.yMax, logX, logY);
        cache.presentations = overlaid(cache.analysisPresentations, cache.xyPresentations);
        if (replaced) {
            cache.indexProviders = overlaid(cache.analysisProviders, cache.xyProviders);
            ++cache.revision;
            addToDiagnostic(&render::FigurePlotPerformanceDiagnostics::trackerIndexRebuildCount);
        }
        return;
    }
    if (xyUnchanged && rightKeyChanged)
        updateXYTrackerRightAxisState(rightBounds, appearance.yMin, appearance.yMax, logX, logY);

    if (!xyUnchanged) {
        const bool downsamples
            = std::any_of(fullKey.xyCards.cbegin(), fullKey.xyCards.cend(), [](const model::XYPlotCard &card) {
                  return card.downsample
                      || std::any_of(card.additionalSeries.cbegin(), card.additionalSeries.cend(),
                          [](const model::DualAxisSeries &series) { return series.downsample; });
              });
        // The tracker reads every point: the live cache's series serve only when nothing was thinned.
        const QList<render::WorkspaceXYSeries> source = !downsamples && liveSeriesPassCache.fullKey == fullKey
            ? liveSeriesPassCache.fullSeries
            : makeXYSeries(false);
        const bool logFlagsUnchanged
            = cache.xyKey && cache.xyKey->canUseLogX == logX && cache.xyKey->canUseLogY == logY;
        const bool mappingChanged
            = cache.rightAxisKey ? (!rightKey || *rightKey != *cache.rightAxisKey) : rightKey.has_value();
        QHash<model::FigureLayerID, render::WorkspaceXYSeries> byID;
        QHash<model::FigureLayerID, QUuid> tokens;
        TrackerLayerMap providers;
        TrackerPresentationMap presentations;
        const QList<model::XYPlotCard> &cards = appState.xyPlotCards();
        for (const render::WorkspaceXYSeries &series : source) {
            const std::optional<model::FigureLayerID> layer = trackerLayerOf(series, cards, workspaceId);
            if (!layer || !isTrackedSeries(series))
                continue;
            byID.insert(*layer, series);
            const bool onRight = series.axisSide == model::TimeSeriesPlotSettings::AxisSide::right;
            QUuid token;
            const auto stored = cache.xySeriesByID.constFind(*layer);
            if (logFlagsUnchanged && !(onRight && logY && mappingChanged) && stored != cache.xySeriesByID.cend()
                && cache.xySeriesTokens.contains(*layer) && render::xySampleInputsEqual(*stored, series))
                token = cache.xySeriesTokens.value(*layer);
            else
                token = QUuid::createUuid();
            tokens.insert(*layer, token);
            providers.insert(
                *layer, xyProviderOf(token, series, rightBounds, appearance.yMin, appearance.yMax, logX, logY));
            presentations.insert(*layer, presentationOf(series, rightBounds, appearance.yMin, appearance.yMax));
        }
        cache.xyKey = std::move(xyKey);
        cache.rawXYSeries = source;
        cache.xySeriesByID = byID;
        cache.xySeriesTokens = tokens;
        cache.xyProviders = providers;
        cache.xyPresentations = presentations;
    }

    if (!analysisUnchanged) {
        const bool logFlagsUnchanged
            = cache.analysisKey && cache.analysisKey->canUseLogX == logX && cache.analysisKey->canUseLogY == logY;
        const QList<AnalysisTrackerSeries> series = makeAnalysisTrackerSeries();
        QHash<model::FigureLayerID, model::PlotPoints> points;
        TrackerPresentationMap presentations;
        for (const AnalysisTrackerSeries &one : series) {
            points[one.id].append(one.data);
            presentations.insert(one.id, {one.color, false, 1.0, 0.0});
        }
        QHash<model::FigureLayerID, QUuid> tokens;
        TrackerLayerMap providers;
        for (auto it = points.cbegin(); it != points.cend(); ++it) {
            const auto stored = cache.analysisPointsByID.constFind(it.key());
            const bool reuse = logFlagsUnchanged && stored != cache.analysisPointsByID.cend()
                && render::identicalPoints(*stored, it.value()) && cache.analysisTokens.contains(it.key());
            const QUuid token = reuse ? cache.analysisTokens.value(it.key()) : QUuid::createUuid();
            tokens.insert(it.key(), token);
            providers.insert(it.key(), {token, [layerPoints = it.value(), logX, logY] {
                                            QList<FigureLayerValueSample> samples;
                                            samples.reserve(layerPoints.size());
                                            for (const model::PlotPoint &point : layerPoints)
                                                samples.append({point.x, point.y, std::nullopt});
                                            return FigureLayerSampleIndex(samples, logX, logY);
                                        }});
        }
        cache.analysisKey = std::move(analysisKey);
        cache.analysisSeries = series;
        cache.analysisPointsByID = points;
        cache.analysisTokens = tokens;
        cache.analysisProviders = providers;
        cache.analysisPresentations = presentations;
    }

    cache.rightAxisKey = rightKey;
    cache.indexProviders = overlaid(cache.analysisProviders, cache.xyProviders);
    cache.presentations = overlaid(cache.analysisPresentations, cache.xyPresentations);
    ++cache.revision;
    addToDiagnostic(&render::FigurePlotPerformanceDiagnostics::trackerIndexRebuildCount);
}

} // namespace korvane::ui
