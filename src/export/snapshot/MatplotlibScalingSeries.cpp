// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "export/snapshot/MatplotlibExportSupport.h"
#include "export/snapshot/MatplotlibStaticFigureBuild_p.h"
#include "model/cards/ESFitCard.h"
#include "model/cards/FSSCollapseCard.h"
#include "model/cards/PSDCard.h"
#include "model/cards/PeakFitCard.h"
#include "model/figure/FigureCatalogInput.h"
#include "model/results/ScalingErrorBarGeometry.h"
#include "state/core/AppState.h"

#include <cmath>

namespace korvane::exporting {

using namespace MatplotlibExportSupport;
using OutputKind = model::FigureOutputKey::Kind;

namespace {

/// One error-bar series over the samples; none without samples.
void appendScalingErrorBars(MatplotlibStaticFigureBuild &build, const QList<model::ScalingErrorBarSample> &samples,
    const model::CodableColor &color)
{
    if (samples.isEmpty())
        return;
    MatplotlibSeriesSnapshot bars = baseSeries();
    QList<double> halfErrors;
    for (const model::ScalingErrorBarSample &sample : samples) {
        bars.x.append(sample.x);
        bars.y.append(sample.y);
        halfErrors.append(sample.halfError);
    }
    bars.y2 = halfErrors;
    bars.colorHex = colorText(color);
    bars.lineWidth = 1.0;
    bars.kind = MatplotlibStaticSeriesKind::errorBars;
    bars.capSize = std::max(0.0, samples.first().capWidth);
    build.series.append(bars);
}

/// The name of the variable with @p id, else "Signal".
QString signalName(const state::AppState &appState, const std::optional<QUuid> &id)
{
    const model::Variable *variable = id ? model::firstWithId(appState.variables(), *id) : nullptr;
    return variable ? variable->name : QStringLiteral("Signal");
}

/// A measured signal as the spectrum and peak cards draw it: a line, markers or both.
template <typename Card>
MatplotlibSeriesSnapshot signalLayer(const QString &label, PointArrays points, const Card &card)
{
    MatplotlibSeriesSnapshot series = baseSeries();
    series.label = label;
    series.x = std::move(points.x);
    series.y = std::move(points.y);
    series.colorHex = colorText(card.colorData);
    series.lineWidth = card.dataLineWidth;
    series.showsLine = card.showDataLine;
    series.showsMarkers = card.dataMarker.has_value();
    series.kind = card.showDataLine ? MatplotlibStaticSeriesKind::line : MatplotlibStaticSeriesKind::scatter;
    series.lineStyle = lineStyleText(card.dataLineStyle);
    series.markerSize = card.symbolSize;
    series.markerStyle = card.dataMarker ? markerCode(*card.dataMarker) : QStringLiteral("o");
    return series;
}

} // namespace

void appendFSSCollapseSeries(MatplotlibStaticFigureBuild &build, const model::FigureCardRef &ref)
{
    const state::AppState &appState = build.appState;
    const model::FSSCollapseCard *stored = model::firstWithId(appState.fssCollapseCards(), ref.cardUUID);
    const model::FSSCollapseResult *result = model::resultFor(appState.fssCollapseResults(), ref.cardUUID);
    if (!stored || !result)
        failMissingData("Run the FSS collapse before exporting this figure.");
    const model::FSSCollapseCard card = build.coloured(*stored, ref);
    for (const model::FSSCollapsedSeries &collapsed : result->series) {
        if (!build.visible(ref, {OutputKind::fssSeries, collapsed.rowId}))
            continue;
        // A row deleted from the card leaves the series its own stored colour.
        const model::FSSCollapseDatasetRow *row = model::firstWithId(card.rows, collapsed.rowId);
        const model::CodableColor color = row ? row->colorData : collapsed.colorData;
        appendScalingErrorBars(build, model::ScalingErrorBarGeometry::fssCollapseErrorBars(card, collapsed), color);
        MatplotlibSeriesSnapshot points
            = lineLayer(collapsed.label, collapsed.logX, collapsed.logY, color, 1.5, model::LineStyle::solid);
        points.showsMarkers = true;
        points.markerSize = 15.75;
        build.series.append(points);
    }
    if (!build.visible(ref, OutputKind::fssMaster))
        return;
    const model::PlotPoints master = model::ScalingErrorBarGeometry::fssMasterCurvePoints(card, *result, 200);
    if (master.isEmpty())
        return;
    const PointArrays points = pointArrays(master);
    build.series.append(lineLayer(
        card.dataLabel.isEmpty() ? QStringLiteral("FSS master curve") : card.dataLabel + QStringLiteral(" master"),
        points.x, points.y, card.masterCurveLineColorData(), card.masterCurveLineWidth, card.masterCurveLineStyle));
    if (card.masterCurveShowSymbols) {
        build.series.append(markerLayer(
            QString(), points.x, points.y, card.masterCurveSymbolColorData, 1.0, card.masterCurveSymbolSize));
    }
}

void appendESScalingSeries(MatplotlibStaticFigureBuild &build, const model::FigureCardRef &ref)
{
    const state::AppState &appState = build.appState;
    const model::ESFitCard *stored = model::firstWithId(appState.esScalingFitCards(), ref.cardUUID);
    const model::ESScalingResult *result = model::resultFor(appState.esScalingResults(), ref.cardUUID);
    if (!stored || !result)
        failMissingData("Run the E-S scaling fit before exporting this figure.");
    const model::ESFitCard card = build.coloured(*stored, ref);
    const bool binnedShown = card.showBinnedPoints && result->binnedData && !result->binnedData->s.isEmpty();
    const bool dataVisible = build.visible(ref, OutputKind::data);
    if (dataVisible && card.showCloud) {
        PointArrays cloud;
        for (const model::PlotPoint &point : result->rawPoints()) {
            if (point.x > 0.0 && point.y > 0.0) {
                cloud.x.append(std::log10(point.x));
                cloud.y.append(std::log10(point.y) + card.yOffset);
            }
        }
        if (!cloud.x.isEmpty()) {
            // Under binned points the cloud is background and takes no legend entry.
            MatplotlibSeriesSnapshot series = markerLayer(binnedShown ? QString() : labelOr(card.dataLabel, "Data"),
                cloud.x, cloud.y, card.colorData, 1.0, card.symbolSize);
            series.opacity = 0.15;
            build.series.append(series);
        }
    }
    if (dataVisible && binnedShown) {
        appendScalingErrorBars(
            build, model::ScalingErrorBarGeometry::esScalingErrorBars(card, *result), card.binnedColorData);
        QList<double> eMean = result->binnedData->eMean;
        for (double &value : eMean)
            value += card.yOffset;
        build.series.append(markerLayer(labelOr(card.dataLabel, "Binned data"), result->binnedData->s, eMean,
            card.binnedColorData, 1.0, card.binnedSymbolSize));
    }
    if (build.visible(ref, OutputKind::fit) && card.showFit) {
        // The fit covers the result's own range; the card's extrapolation is not applied here.
        PointArrays fit = pointArrays(result->fitLine(100), card.yOffset);
        build.series.append(lineLayer(labelOr(card.fitLabel, "Fit"), std::move(fit.x), std::move(fit.y),
            card.fitLineColorData, card.lineWidth, card.lineStyle));
    }
}

void appendPSDSeries(MatplotlibStaticFigureBuild &build, const model::FigureCardRef &ref)
{
    const state::AppState &appState = build.appState;
    const model::PSDCard *stored = model::firstWithId(appState.psdCards(), ref.cardUUID);
    const model::PSDResult *result = model::resultFor(appState.psdResults(), ref.cardUUID);
    if (!stored || !result)
        failMissingData("Run PSD analysis before exporting this figure.");
    const model::PSDCard card = build.coloured(*stored, ref);
    const bool logSpace = card.displaySpace == model::PSDDisplaySpace::log10Log10;
    // Log10 values on log axes would be taken twice.
    if (logSpace)
        build.linearAxes = true;
    const QString name = signalName(appState, card.variableId);
    if (build.visible(ref, OutputKind::data) && card.drawsData()) {
        const model::PlotPoints points = result->points(logSpace, card.yOffset);
        if (!points.isEmpty())
            build.series.append(
                signalLayer(card.dataLabel.isEmpty() ? name : card.dataLabel, pointArrays(points), card));
    }
    if (build.visible(ref, OutputKind::fit) && card.showFit && result->hasValidFit()) {
        const model::PlotPoints points = result->fitPoints(logSpace, card.yOffset);
        if (!points.isEmpty()) {
            PointArrays fit = pointArrays(points);
            build.series.append(lineLayer(card.fitLabel.isEmpty() ? name + QStringLiteral(" 1/f^α Fit") : card.fitLabel,
                std::move(fit.x), std::move(fit.y), card.fitLineColorData, card.lineWidth, card.lineStyle));
        }
    }
}

void appendPeakFitSeries(MatplotlibStaticFigureBuild &build, const model::FigureCardRef &ref)
{
    const state::AppState &appState = build.appState;
    const model::PeakFitCard *stored = model::firstWithId(appState.peakFitCards(), ref.cardUUID);
    if (!stored)
        failMissingData("Configure peak deconvolution before exporting this figure.");
    const model::PeakFitCard card = build.coloured(*stored, ref);
    const QString name = signalName(appState, card.yVariableId);
    const model::PlotPoints input = card.resolvedInputPoints(appState.variables());
    if (build.visible(ref, OutputKind::data) && card.drawsData() && !input.isEmpty())
        build.series.append(signalLayer(card.dataLabel.isEmpty() ? name : card.dataLabel, pointArrays(input), card));

    // Without a deconvolution result only the data and the peak markers can be drawn.
    const model::PeakDeconvolutionResult *result = model::resultFor(appState.peakDeconvolutionResults(), ref.cardUUID);
    const auto appendCurve = [&](const QString &label, const model::PlotPoints &points,
                                 const model::CodableColor &color, double width, model::LineStyle style) {
        if (points.isEmpty())
            return;
        PointArrays arrays = pointArrays(points);
        build.series.append(lineLayer(label, std::move(arrays.x), std::move(arrays.y), color, width, style));
    };
    if (result && build.visible(ref, OutputKind::fit)) {
        if (card.showBaseline && result->baselineMode != model::PeakBaselineMode::none) {
            appendCurve(card.baselineLabel.isEmpty() ? name + QStringLiteral(" Baseline") : card.baselineLabel,
                result->baselinePoints(card.yOffset), card.baselineColorData, card.baselineLineWidth,
                card.baselineLineStyle);
        }
        if (card.showTotalFit) {
            appendCurve(card.fitLabel.isEmpty() ? name + QStringLiteral(" Total Fit") : card.fitLabel,
                result->totalFitPoints(card.yOffset), card.fitLineColorData, card.fitLineWidth, card.fitLineStyle);
        }
        // Residuals take the baseline's colour, a hairline and dots, whatever their own settings.
        if (card.showResiduals) {
            appendCurve(
                QString(), result->residualPoints(card.yOffset), card.baselineColorData, 1.0, model::LineStyle::dotted);
        }
    }
    if (result && build.visible(ref, OutputKind::peakComponents) && card.showComponents) {
        for (qsizetype i = 0; i < result->componentCurves.size(); ++i) {
            const model::PeakComponentCurve &component = result->componentCurves[i];
            QList<double> ys = component.componentOnlyY;
            if (card.showComponentWithBaseline) {
                // A baseline of another length adds nothing for this component.
                if (result->baselineY.size() == ys.size()) {
                    for (qsizetype j = 0; j < ys.size(); ++j)
                        ys[j] += result->baselineY[j];
                } else {
                    ys.clear();
                }
            }
            appendCurve(component.label, model::alignedPoints(result->curveX, ys, card.yOffset),
                card.componentColor(int(i)), card.componentLineWidth, card.componentLineStyle);
        }
    }
    if (build.visible(ref, OutputKind::peakMarkers) && card.showPeakMarkers) {
        const QList<model::PeakDropPin> pins = card.resolvedDropPins(appState.variables(), result);
        if (pins.isEmpty())
            return;
        QList<double> xs;
        QList<double> tops;
        for (const model::PeakDropPin &pin : pins) {
            build.series.append(lineLayer(QString(), {pin.x, pin.x}, {pin.yStart, pin.yEnd}, card.markerColorData, 1.25,
                model::LineStyle::solid));
            xs.append(pin.x);
            tops.append(pin.yEnd);
        }
        MatplotlibSeriesSnapshot markers = markerLayer(QString(), xs, tops, card.markerColorData, 1.0, card.markerSize);
        markers.markerStyle = markerCode(card.markerSymbol);
        build.series.append(markers);
    }
}

} // namespace korvane::exporting
