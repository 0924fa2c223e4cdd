// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/figure/FigureCatalogInput.h"
#include "model/figure/FigureLayerCatalog.h"
#include "model/style/NamedColor.h"

#include <algorithm>

namespace korvane::model {

namespace {

using K = AnalysisCardKind;
using Key = FigureOutputKey::Kind;
using Output = FigureLayerCatalog::Output;
using Allocation = FigureLayerCatalog::SeriesColorAllocation;

const QString mark = QStringLiteral("Mark");
const QString fitSection = QStringLiteral("Fit");
const QString overlaysSection = QStringLiteral("Overlays & analysis");
const QString fitAndStyle = QStringLiteral("Fit & style");

CodableColor blue()
{
    return namedColor(NamedColor::blue);
}

template <typename T> bool hasResult(const QMap<QUuid, T> &results, const QUuid &id)
{
    return results.contains(id);
}

/// @p label when not empty, else the name of the first variable with @p variableId, else @p fallback.
QString seriesTitle(const QString &label, const std::optional<QUuid> &variableId, const FigureCatalogInput &state,
    const QString &fallback)
{
    if (!label.isEmpty())
        return label;
    if (variableId) {
        if (const Variable *variable = firstWithId(state.variables, *variableId))
            return variable->name;
    }
    return fallback;
}

// Whether the card's stored fit result holds a binned point that can be drawn on log axes;
// only the first result found is examined.
bool analysisBinnedPointsExist(const QUuid &id, const FigureCatalogInput &state)
{
    const QList<double> *centers = nullptr;
    const QList<double> *densities = nullptr;
    if (const FitResult *fit = resultFor(state.analysisFitResults, id)) {
        centers = &fit->centers;
        densities = &fit->densities;
    } else if (const TruncatedFitResult *truncated = resultFor(state.analysisTruncatedResults, id)) {
        centers = &truncated->centers;
        densities = &truncated->densities;
    } else if (const BinFitCustomResult *custom = resultFor(state.binFitCustomResults, id)) {
        centers = &custom->centers;
        densities = &custom->densities;
    } else {
        return false;
    }
    const qsizetype count = std::min(centers->size(), densities->size());
    for (qsizetype i = 0; i < count; ++i) {
        // Strict comparisons: NaN counts as neither.
        if ((*centers)[i] > 0.0 && (*densities)[i] > 0.0)
            return true;
    }
    return false;
}

bool heatMapDraws(const HeatMapCard &card, const FigureCatalogInput &state)
{
    return card.isReadyToDisplay(state.variables, state.derivedFunctions, resultFor(state.spectrogramResults, card.id));
}

QList<Output> xyOutputs(const XYPlotCard &card, const FigureCatalogInput &state)
{
    // The card's own renderability is asked only of a plotted card.
    const bool seriesReady = card.isPlotted && card.hasPrimaryRenderableData();
    QList<Output> result;
    result.push_back({.key = Key::primary,
        .title = seriesTitle(card.dataLabel, card.yVariableId, state, QStringLiteral("Data")),
        .color = card.colorData(),
        .allocation = Allocation::reserve,
        .legacyVisible = card.showPlot,
        .ready = seriesReady,
        .drawable = card.showLine || card.showSymbol || card.seriesStyle != XYPlotSeriesStyle::line,
        .legend = card.showInLegend,
        .section = mark});
    for (const DualAxisSeries &series : card.additionalSeries) {
        result.push_back({.key = {Key::additionalSeries, series.id},
            .title = seriesTitle(series.dataLabel, series.yVariableId, state, QStringLiteral("Additional series")),
            .color = series.colorData(),
            .allocation = Allocation::reserve,
            .legacyVisible = card.showPlot,
            .ready = card.isPlotted && (series.yVariableId || series.yFunctionId),
            .drawable = series.showLine || series.showSymbol,
            .section = mark});
    }
    for (const XYFunctionOverlay &overlay : card.functionOverlays) {
        result.push_back({.key = {Key::functionOverlay, overlay.id},
            .title = overlay.label.isEmpty() ? QStringLiteral("Function") : overlay.label,
            .color = overlay.colorData,
            .allocation = Allocation::reserve,
            .legacyVisible = overlay.isEnabled,
            .ready = overlay.functionId.has_value(),
            .legend = overlay.showInLegend,
            .section = overlaysSection});
    }
    if (card.showTrendOverlay) {
        result.push_back({.key = Key::runningAverage,
            .title = card.trendLabel,
            .color = card.trendColorData(),
            .allocation = Allocation::reserve,
            .ready = seriesReady,
            .legend = card.trendShowInLegend,
            .section = overlaysSection});
    }
    for (const XYDataOperation &operation : card.dataOperations) {
        result.push_back({.key = {Key::operation, operation.id},
            .title = operation.label,
            .color = operation.colorData,
            .allocation = Allocation::reserve,
            .ready = operation.isEnabled && card.isPlotted,
            .legend = operation.showInLegend,
            .section = overlaysSection});
    }
    return result;
}

QList<Output> dualAxisOutputs(const DualAxisCard &card)
{
    QList<Output> result;
    for (const DualAxisSeries &series : card.series) {
        result.push_back({.key = {Key::additionalSeries, series.id},
            .title = series.dataLabel.isEmpty() ? QStringLiteral("Series") : series.dataLabel,
            .color = series.colorData(),
            .allocation = Allocation::reserve,
            .legacyVisible = card.showPlot,
            .ready = card.isPlotted,
            .drawable = series.showLine || series.showSymbol,
            .section = mark});
    }
    return result;
}

/// The two outputs of a data-and-fit card.
template <typename Card>
QList<Output> dataAndFit(const Card &card, const QString &dataTitle, bool dataVisible, bool dataReady, bool fitReady)
{
    return {{.key = Key::data,
                .title = dataTitle,
                .color = card.colorData,
                .allocation = Allocation::reserve,
                .legacyVisible = dataVisible,
                .ready = dataReady,
                .legend = card.showDataInLegend,
                .section = mark},
        {.key = Key::fit,
            .title = QStringLiteral("Fit"),
            .color = card.fitLineColorData,
            .allocation = Allocation::reserve,
            .legacyVisible = card.showFit,
            .ready = fitReady,
            .legend = card.showFitInLegend,
            .section = fitSection}};
}

QList<Output> histogramOutputs(const HistogramCard &card, const FigureCatalogInput &state)
{
    const bool gaussian = card.fitType == HistogramFitType::gaussian;
    return {{.key = Key::data,
                .title = QStringLiteral("Histogram"),
                .color = card.barColorData,
                .allocation = Allocation::reserve,
                .ready = hasResult(state.histogramBinnedData, card.id),
                .section = mark},
        {.key = Key::fit,
            .title = QStringLiteral("Fit"),
            .color = gaussian ? card.gaussianFitColorData : card.customFitColorData,
            .allocation = Allocation::reserve,
            .legacyVisible = gaussian ? card.showGaussianFit : card.showCustomFit,
            .ready
            = hasResult(state.histogramGaussianResults, card.id) || hasResult(state.histogramCustomResults, card.id),
            .section = fitSection}};
}

QList<Output> fssOutputs(const FSSCollapseCard &card, const FigureCatalogInput &state)
{
    const FSSCollapseResult *collapse = resultFor(state.fssCollapseResults, card.id);
    QList<Output> result;
    for (const FSSCollapseDatasetRow &row : card.rows) {
        const bool collapsed = collapse
            && std::any_of(collapse->series.cbegin(), collapse->series.cend(),
                [&](const FSSCollapsedSeries &series) { return series.rowId == row.id; });
        result.push_back({.key = {Key::fssSeries, row.id},
            .title = row.label.isEmpty() ? QStringLiteral("Dataset") : row.label,
            .color = row.colorData,
            .allocation = Allocation::reserve,
            .ready = collapsed,
            .section = mark});
    }
    result.push_back({.key = Key::fssMaster,
        .title = QStringLiteral("Master curve"),
        .color = card.masterCurveLineColorData(),
        .allocation = Allocation::reserve,
        .ready = collapse != nullptr,
        .section = mark});
    return result;
}

QList<Output> psdOutputs(const PSDCard &card, const FigureCatalogInput &state)
{
    const PSDResult *spectrum = resultFor(state.psdResults, card.id);
    const bool drawsData = card.showDataLine || card.dataMarker.has_value();
    QList<Output> result
        = dataAndFit(card, QStringLiteral("PSD"), drawsData, spectrum != nullptr, spectrum && spectrum->hasValidFit());
    result[0].drawable = drawsData;
    result[1].title = QStringLiteral("1/f^\u03B1 Fit");
    result[1].section = QStringLiteral("Spectrum & fit");
    return result;
}

QList<Output> peakFitOutputs(const PeakFitCard &card, const FigureCatalogInput &state)
{
    const PeakDeconvolutionResult *fit = resultFor(state.peakDeconvolutionResults, card.id);
    const bool drawsData = card.showDataLine || card.dataMarker.has_value();
    const bool seeded
        = std::any_of(card.seeds.cbegin(), card.seeds.cend(), [](const PeakSeed &seed) { return seed.isEnabled; });
    // The fitted curve first; the signal, components and markers one level under it.
    return {{.key = Key::fit,
                .title = QStringLiteral("Peak Fit"),
                .color = card.fitLineColorData,
                .allocation = Allocation::reserve,
                .legacyVisible = card.showTotalFit || card.showBaseline || card.showResiduals,
                .ready = fit != nullptr,
                .legend = card.showFitInLegend,
                .section = fitAndStyle},
        {.key = Key::data,
            .title = QStringLiteral("Signal"),
            .color = card.colorData,
            .allocation = Allocation::reserve,
            .legacyVisible = drawsData,
            .ready = card.yVariableId.has_value(),
            .drawable = drawsData,
            .legend = card.showDataInLegend,
            .section = mark,
            .hierarchyDepth = 1},
        {.key = Key::peakComponents,
            .title = QStringLiteral("Peak Components"),
            .color = card.componentColor(0),
            .allocation = Allocation::none,
            .legacyVisible = card.showComponents,
            .ready = fit && !fit->componentCurves.isEmpty(),
            .legend = card.showComponentsInLegend,
            .section = fitAndStyle,
            .hierarchyDepth = 1},
        {.key = Key::peakMarkers,
            .title = QStringLiteral("Peak Markers"),
            .color = card.markerColorData,
            .allocation = Allocation::none,
            .legacyVisible = card.showPeakMarkers,
            .ready = fit || seeded,
            .legend = card.showPeakMarkersInLegend,
            .section = QStringLiteral("Detection"),
            .hierarchyDepth = 1}};
}

QList<Output> heatMapOutputs(const HeatMapCard &card, const FigureCatalogInput &state)
{
    const bool spectrogram = card.purpose == HeatMapCardPurpose::spectrogram;
    const bool draws = heatMapDraws(card, state);
    QList<Output> result;
    // The only output with its own range rule: a field counts once it has its z values.
    result.push_back({.key = Key::primary,
        .title = spectrogram ? QStringLiteral("Spectrogram") : QStringLiteral("Heat map"),
        .color = blue(),
        .allocation = Allocation::none,
        .ready = draws,
        .rangeReady = spectrogram ? draws : (card.zVariableId || card.zFunctionId),
        .section = mark});
    for (qsizetype i = 0; i < card.overlaySeries.size(); ++i) {
        const HeatMapOverlaySeries &overlay = card.overlaySeries[i];
        result.push_back({.key = {Key::heatMapOverlay, overlay.id},
            .title = overlay.label.isEmpty() ? QStringLiteral("Overlay ") + QString::number(i + 1) : overlay.label,
            .color = overlay.showLine ? overlay.lineColorData() : overlay.colorData,
            .allocation = Allocation::allocate,
            .legacyVisible = overlay.isVisible,
            .ready = overlay.xVariableId && overlay.yVariableId,
            .drawable = overlay.showLine || overlay.showSymbols,
            .section = mark,
            .hierarchyDepth = 1});
    }
    return result;
}

Output plot3DOutput(const Plot3DCard &card, const FigureCatalogInput &state)
{
    Output output {.key = Key::primary, .legacyVisible = card.isVisible, .section = mark};
    if (card.animatedSurface) {
        output.title = QStringLiteral("Animated 3D Surface");
        output.color = blue();
        output.allocation = Allocation::none;
        output.ready = card.animatedSurface->source.has_value();
        return output;
    }
    if (card.sceneContentKind == Plot3DSceneContentKind::animatedParticles) {
        const auto particles = std::find_if(
            state.plot3DScatterCards.cbegin(), state.plot3DScatterCards.cend(), [&](const Plot3DScatterCard &scatter) {
                return scatter.sourcePlot3DCardId == card.id && scatter.isAnimatedParticleCard;
            });
        if (particles != state.plot3DScatterCards.cend()) {
            output.title = card.title;
            output.color = particles->colorData;
            output.allocation = Allocation::none;
            output.ready = particles->animatedSource.has_value();
            return output;
        }
    }
    const bool showsPoints = !card.showSurface && card.pointOpacity > 0.0;
    output.title = QStringLiteral("Surface");
    output.color = showsPoints ? card.pointColorData : blue();
    output.allocation = showsPoints ? Allocation::reserve : Allocation::none;
    output.ready = card.zVariableId || card.zFunctionId;
    return output;
}

/// The one output of the kinds that draw a single layer without looking up their card.
Output singleLayer(const char *title)
{
    return {.key = Key::primary,
        .title = QString::fromUtf8(title),
        .color = blue(),
        .allocation = Allocation::allocate,
        .ready = true,
        .section = mark};
}

/// The outputs of the first card of @p cards with @p id; none without a card.
template <typename Card, typename Make> QList<Output> ofCard(const QList<Card> &cards, const QUuid &id, Make make)
{
    if (const Card *card = firstWithId(cards, id))
        return make(*card);
    return {};
}

} // namespace

QList<Output> FigureLayerCatalog::outputs(const AnalysisCardRef &card, const FigureCatalogInput &state)
{
    const QUuid &id = card.cardUUID;
    switch (card.kind) {
    case K::xy:
        return ofCard(state.xyPlotCards, id, [&](const XYPlotCard &xy) { return xyOutputs(xy, state); });
    case K::dualAxis:
        return ofCard(state.dualAxisCards, id, [](const DualAxisCard &dual) { return dualAxisOutputs(dual); });
    case K::analysis:
        return ofCard(state.analysisFitCards, id, [&](const FitCard &fit) {
            return dataAndFit(fit, QStringLiteral("Data"), fit.showDataPoints, analysisBinnedPointsExist(id, state),
                hasResult(state.analysisFitResults, id) || hasResult(state.analysisTruncatedResults, id)
                    || hasResult(state.binFitCustomResults, id));
        });
    case K::cdf:
        return ofCard(state.cdfCards, id, [&](const CDFCard &cdf) {
            return dataAndFit(cdf, QStringLiteral("CCDF"), cdf.showDataPoints, cdf.variableId.has_value(),
                hasResult(state.cdfFitResults, id));
        });
    case K::histogram:
        return ofCard(
            state.histogramCards, id, [&](const HistogramCard &hist) { return histogramOutputs(hist, state); });
    case K::histogramCustomFit: {
        const HistogramCustomFitCard *custom = firstWithId(state.histogramCustomFitCards, id);
        return {{.key = Key::fit,
            .title = QStringLiteral("Custom fit"),
            .color = custom ? custom->customFitColorData : blue(),
            .allocation = Allocation::reserve,
            .ready = hasResult(state.histogramCustomResults, id),
            .section = fitSection}};
    }
    case K::auc: {
        const AUCCard *auc = firstWithId(state.aucCards, id);
        return {{.key = Key::primary,
            .title = QStringLiteral("Area under curve"),
            .color = auc ? auc->lineColorData : blue(),
            .allocation = Allocation::reserve,
            .ready = hasResult(state.aucResults, id),
            .section = mark}};
    }
    case K::xminDiagnostic: {
        const XminDiagnosticCard *xmin = firstWithId(state.xminDiagnosticCards, id);
        return {{.key = Key::primary,
            .title = QStringLiteral("Xmin diagnostic"),
            .color = xmin ? xmin->lineColorData() : blue(),
            .allocation = Allocation::reserve,
            .ready = hasResult(state.xminDiagnosticResults, id),
            .section = mark}};
    }
    case K::fssCollapse:
        return ofCard(state.fssCollapseCards, id, [&](const FSSCollapseCard &fss) { return fssOutputs(fss, state); });
    case K::esScaling:
        return ofCard(state.esScalingFitCards, id, [&](const ESFitCard &es) {
            return dataAndFit(es, QStringLiteral("Data"), es.showCloud || es.showBinnedPoints,
                es.sVariableId && es.eVariableId, hasResult(state.esScalingResults, id));
        });
    case K::psd:
        return ofCard(state.psdCards, id, [&](const PSDCard &psd) { return psdOutputs(psd, state); });
    case K::peakFit:
        return ofCard(state.peakFitCards, id, [&](const PeakFitCard &peak) { return peakFitOutputs(peak, state); });
    case K::heatMap:
        return ofCard(state.heatMapCards, id, [&](const HeatMapCard &heat) { return heatMapOutputs(heat, state); });
    case K::heatMapFit: {
        const HeatMapFitCard *fit = firstWithId(state.heatMapFitCards, id);
        return {{.key = Key::fit,
            .title = QStringLiteral("Fit"),
            .color = fit ? fit->overlayColorData : namedColor(NamedColor::red),
            .allocation = Allocation::allocate,
            .ready
            = hasResult(state.heatMapGaussianFitResults, id) || hasResult(state.heatMapGaussianMixtureFitResults, id),
            .section = fitSection}};
    }
    case K::heatMapCustomFit: {
        const HeatMapCustomFitCard *fit = firstWithId(state.heatMapCustomFitCards, id);
        return {{.key = Key::fit,
            .title = QStringLiteral("Custom fit"),
            .color = fit ? fit->customFitColorData : namedColor(NamedColor::green),
            .allocation = Allocation::allocate,
            .ready = hasResult(state.heatMapCustomResults, id),
            .section = fitSection}};
    }
    case K::plot3D:
        return ofCard(state.plot3DCards, id, [&](const Plot3DCard &plot) { return QList {plot3DOutput(plot, state)}; });
    case K::plot3DScatter:
        return ofCard(state.plot3DScatterCards, id, [](const Plot3DScatterCard &scatter) {
            return QList<Output> {{.key = Key::primary,
                .title = scatter.title,
                .color = scatter.colorData,
                .allocation = scatter.usesScalarColor ? Allocation::none : Allocation::allocate,
                .legacyVisible = scatter.isVisible,
                .ready = true,
                .section = mark}};
        });
    case K::plot3DLine:
        return ofCard(state.plot3DLineCards, id, [](const Plot3DLineCard &line) {
            return QList<Output> {{.key = Key::primary,
                .title = line.title,
                .color = line.lineColorData,
                .allocation
                = line.lineColorMode == Plot3DLineColorMode::solid ? Allocation::allocate : Allocation::none,
                .legacyVisible = line.isVisible,
                .ready = true,
                .section = mark}};
        });
    case K::animatedLine:
        return ofCard(state.animatedLineCards, id, [](const AnimatedLineCard &line) {
            return QList<Output> {{.key = Key::primary,
                .title = QStringLiteral("Animated line"),
                .color = line.colorData,
                .allocation = Allocation::reserve,
                .legacyVisible = line.isVisible,
                .ready = line.source.has_value(),
                .drawable = line.showLine || line.showSymbol,
                .legend = line.showInLegend,
                .section = mark}};
        });
    case K::animatedField:
        return ofCard(state.animatedFieldCards, id, [](const AnimatedFieldCard &field) {
            return QList<Output> {{.key = Key::primary,
                .title = QStringLiteral("Animated field"),
                .color = blue(),
                .allocation = Allocation::allocate,
                .ready = field.source.has_value(),
                .section = mark}};
        });
    case K::plot3DFit:
        return {singleLayer("3D plot fit")};
    case K::plot3DCustomFit:
        return {singleLayer("3D plot custom fit")};
    case K::correlationMatrix:
        return {singleLayer("Correlation matrix")};
    case K::pieDonutChart:
        return {singleLayer("Chart")};
    case K::distributionChart:
        return {singleLayer("Distribution chart")};
    }
    return {};
}

} // namespace korvane::model
