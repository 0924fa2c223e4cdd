// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "export/snapshot/MatplotlibExportSupport.h"
#include "export/snapshot/MatplotlibFigureExportError.h"
#include "export/snapshot/MatplotlibStaticFigureBuild_p.h"
#include "model/cards/FitExtrapolation.h"
#include "model/figure/FigureCatalogInput.h"
#include "state/core/AppState.h"

#include <cmath>

namespace korvane::exporting {

using namespace MatplotlibExportSupport;
using OutputKind = model::FigureOutputKey::Kind;

namespace {

struct LogPoints
{
    QList<double> x;
    QList<double> y;
};

/// The pairs, up to the shorter list, whose values are both positive, in log10 with @p yOffset
/// added to y.
LogPoints logPositivePairs(const QList<double> &xs, const QList<double> &ys, double yOffset)
{
    LogPoints points;
    const qsizetype n = std::min(xs.size(), ys.size());
    for (qsizetype i = 0; i < n; ++i) {
        if (xs[i] > 0.0 && ys[i] > 0.0) {
            points.x.append(std::log10(xs[i]));
            points.y.append(std::log10(ys[i]) + yOffset);
        }
    }
    return points;
}

std::optional<QString> variableName(const state::AppState &appState, const std::optional<QUuid> &id)
{
    if (!id)
        return std::nullopt;
    const model::Variable *variable = model::firstWithId(appState.variables(), *id);
    return variable ? std::optional<QString>(variable->name) : std::nullopt;
}

} // namespace

void appendHistogramSeries(MatplotlibStaticFigureBuild &build, const model::FigureCardRef &ref)
{
    const state::AppState &appState = build.appState;
    const model::HistogramCard *stored = model::firstWithId(appState.histogramCards(), ref.cardUUID);
    const model::HistogramBinnedData *binned = model::resultFor(appState.histogramBinnedData(), ref.cardUUID);
    if (!stored || !binned || binned->centers.isEmpty())
        failMissingData("Run the histogram before exporting this figure.");
    const model::HistogramCard card = build.coloured(*stored, ref);
    const std::optional<QString> name = variableName(appState, card.variableId);
    if (build.visible(ref, OutputKind::data)) {
        MatplotlibSeriesSnapshot bars = histogramLayer(binned->allCenters, binned->allDensities,
            card.histogramLegendLabel(name), card.barColorData, card.vizStyle, card.barOpacity, card.lineWidth,
            card.lineStyle, card.scatterSymbolSize);
        bars.barWidth = histogramBarWidth(*binned);
        build.series.append(bars);
    }
    if (!build.visible(ref, OutputKind::fit))
        return;
    if (card.fitType == model::HistogramFitType::gaussian && card.showGaussianFit) {
        const model::GaussianFitResult *fit = model::resultFor(appState.histogramGaussianResults(), ref.cardUUID);
        if (!fit)
            failMissingData("Run the Gaussian histogram fit before exporting this figure.");
        build.series.append(lineLayer(card.gaussianFitLegendLabel(name), fit->fitX, fit->fitY,
            card.gaussianFitColorData, card.lineWidth, card.lineStyle));
    } else if (card.fitType == model::HistogramFitType::custom && card.showCustomFit) {
        const model::CustomFitResult *fit = model::resultFor(appState.histogramCustomResults(), ref.cardUUID);
        if (!fit)
            failMissingData("Run the custom histogram fit before exporting this figure.");
        build.series.append(lineLayer(labelOr(card.fitLabel, "Custom fit"), fit->fitX, fit->fitY,
            card.customFitColorData, card.lineWidth, card.lineStyle));
    }
}

void appendHistogramCustomFitSeries(MatplotlibStaticFigureBuild &build, const model::FigureCardRef &ref)
{
    const state::AppState &appState = build.appState;
    const model::HistogramCustomFitCard *stored = model::firstWithId(appState.histogramCustomFitCards(), ref.cardUUID);
    const model::HistogramBinnedData *binned = model::resultFor(appState.histogramBinnedData(), ref.cardUUID);
    if (!stored || !binned)
        failMissingData("Run the custom histogram fit before exporting this figure.");
    const model::HistogramCustomFitCard card = build.coloured(*stored, ref);
    if (card.showHistogram) {
        // The bars' marker size is fixed, whatever the card holds.
        MatplotlibSeriesSnapshot bars
            = histogramLayer(binned->allCenters, binned->allDensities, labelOr(card.dataLabel, "Histogram"),
                card.customFitColorData, card.vizStyle, card.barOpacity, card.lineWidth, card.lineStyle, 22.5);
        bars.barWidth = histogramBarWidth(*binned);
        build.series.append(bars);
    }
    if (card.showCustomFit) {
        const model::CustomFitResult *fit = model::resultFor(appState.histogramCustomResults(), ref.cardUUID);
        if (!fit)
            failMissingData("Run the custom histogram fit before exporting this figure.");
        build.series.append(lineLayer(QStringLiteral("Custom fit"), fit->fitX, fit->fitY, card.customFitColorData,
            card.lineWidth, card.lineStyle));
    }
}

void appendFitSeries(MatplotlibStaticFigureBuild &build, const model::FigureCardRef &ref)
{
    const state::AppState &appState = build.appState;
    const model::FitCard *stored = model::firstWithId(appState.analysisFitCards(), ref.cardUUID);
    if (!stored)
        failMissingData("The selected analysis no longer exists.");
    const model::FitCard card = build.coloured(*stored, ref);
    const auto [lower, upper]
        = model::FitExtrapolation::independent(card.extrapolateFit, card.extrapolateXmin, card.extrapolateXmax);
    QList<double> centers;
    QList<double> densities;
    model::PlotPoints fit;
    if (const model::FitResult *result = model::resultFor(appState.analysisFitResults(), ref.cardUUID)) {
        centers = result->centers;
        densities = result->densities;
        fit = result->fitLine(100, lower, upper);
    } else if (const model::TruncatedFitResult *truncated
        = model::resultFor(appState.analysisTruncatedResults(), ref.cardUUID)) {
        centers = truncated->centers;
        densities = truncated->densities;
        fit = truncated->fitLine(100, lower, upper);
    } else if (const model::BinFitCustomResult *custom
        = model::resultFor(appState.binFitCustomResults(), ref.cardUUID)) {
        centers = custom->centers;
        densities = custom->densities;
        fit = custom->fitLine();
    } else {
        failMissingData("Run the analysis before exporting this figure.");
    }
    if (build.visible(ref, OutputKind::data) && card.showDataPoints) {
        LogPoints points = logPositivePairs(centers, densities, card.yOffset);
        build.series.append(markerLayer(labelOr(card.dataLabel, "Binned data"), std::move(points.x),
            std::move(points.y), card.colorData, 1.0, card.symbolSize));
    }
    if (build.visible(ref, OutputKind::fit) && card.showFit) {
        // The fitted lines are already in log10 coordinates.
        QList<double> x;
        QList<double> y;
        for (const model::PlotPoint &point : std::as_const(fit)) {
            x.append(point.x);
            y.append(point.y + card.yOffset);
        }
        build.series.append(lineLayer(labelOr(card.fitLabel, "Fit"), std::move(x), std::move(y), card.fitLineColorData,
            card.lineWidth, card.lineStyle));
    }
}

void appendCDFSeries(MatplotlibStaticFigureBuild &build, const model::FigureCardRef &ref)
{
    const state::AppState &appState = build.appState;
    const model::CDFCard *stored = model::firstWithId(appState.cdfCards(), ref.cardUUID);
    const model::CDFFitResult *result = model::resultFor(appState.cdfFitResults(), ref.cardUUID);
    if (!stored || !result)
        failMissingData("Run the CCDF fit before exporting this figure.");
    const model::CDFCard card = build.coloured(*stored, ref);
    if (build.visible(ref, OutputKind::data) && card.showDataPoints) {
        LogPoints points = logPositivePairs(result->xValues, result->cdfValues, card.yOffset);
        build.series.append(markerLayer(labelOr(card.dataLabel, "CCDF"), std::move(points.x), std::move(points.y),
            card.colorData, 1.0, card.symbolSize));
    }
    if (build.visible(ref, OutputKind::fit) && card.showFit) {
        const auto [lower, upper]
            = model::FitExtrapolation::paired(card.extrapolateFit, card.extrapolateXmin, card.extrapolateXmax);
        const PointArrays fit = pointArrays(result->fitLine(100, lower, upper));
        LogPoints points = logPositivePairs(fit.x, fit.y, card.yOffset);
        build.series.append(lineLayer(labelOr(card.fitLabel, "Fit"), std::move(points.x), std::move(points.y),
            card.fitLineColorData, card.lineWidth, card.lineStyle));
    }
}

void appendXminDiagnosticSeries(MatplotlibStaticFigureBuild &build, const model::FigureCardRef &ref)
{
    const state::AppState &appState = build.appState;
    const model::XminDiagnosticCard *stored = model::firstWithId(appState.xminDiagnosticCards(), ref.cardUUID);
    const model::XminTestResult *result = model::resultFor(appState.xminDiagnosticResults(), ref.cardUUID);
    if (!stored || !result)
        failMissingData("Run the xmin diagnostic before exporting this figure.");
    const model::XminDiagnosticCard card = build.coloured(*stored, ref);
    QList<double> x;
    QList<double> y;
    const qsizetype n = std::min(result->xmins.size(), result->Ds.size());
    for (qsizetype i = 0; i < n; ++i) {
        if (result->xmins[i] > 0.0 && std::isfinite(result->Ds[i])) {
            x.append(std::log10(result->xmins[i]));
            y.append(result->Ds[i]);
        }
    }
    build.series.append(lineLayer(labelOr(card.dataLabel, "Xmin diagnostic"), std::move(x), std::move(y),
        card.lineColorData(), 1.5, model::LineStyle::solid));
    if (result->bestXmin > 0.0 && std::isfinite(result->bestSigma)) {
        const double bestX = std::log10(result->bestXmin);
        build.series.append(
            markerLayer(QStringLiteral("Best xmin"), {bestX}, {result->bestSigma}, card.markerColorData, 1.0, 39.375));
        build.series.append(verticalRule(bestX, card.markerColorData, 1.5, model::LineStyle::dashed));
    }
}

void appendAUCSeries(MatplotlibStaticFigureBuild &build, const model::FigureCardRef &ref)
{
    const state::AppState &appState = build.appState;
    const model::AUCCard *stored = model::firstWithId(appState.aucCards(), ref.cardUUID);
    const model::AUCResult *result = model::resultFor(appState.aucResults(), ref.cardUUID);
    if (!stored || !result)
        failMissingData("Run the AUC calculation before exporting this figure.");
    const model::AUCCard card = build.coloured(*stored, ref);
    const QString label = labelOr(card.dataLabel, "AUC");
    if (card.showCurve) {
        build.series.append(lineLayer(
            label, result->lineX, result->lineY, card.lineColorData, card.lineWidth, model::LineStyle::solid));
    }
    QList<double> upper;
    const qsizetype n = std::min(result->regionY.size(), result->baselineY.size());
    for (qsizetype i = 0; i < n; ++i)
        upper.append(
            card.includeNegativeArea ? result->regionY[i] : std::max(result->regionY[i], result->baselineY[i]));
    MatplotlibSeriesSnapshot region = baseSeries();
    region.label = label;
    region.x = result->regionX;
    region.y = result->baselineY;
    region.y2 = upper;
    region.colorHex = colorText(card.fillColorData);
    region.lineWidth = 1.0;
    region.kind = MatplotlibStaticSeriesKind::area;
    region.opacity = card.fillOpacity;
    build.series.append(region);
    if (card.showBaseline) {
        build.series.append(lineLayer(QStringLiteral("Baseline"), result->regionX, result->baselineY,
            card.baselineColorData, card.baselineLineWidth, card.baselineLineStyle));
    }
    if (card.showBounds) {
        build.series.append(
            verticalRule(result->xmin, card.boundsColorData, card.boundsLineWidth, card.boundsLineStyle));
        build.series.append(
            verticalRule(result->xmax, card.boundsColorData, card.boundsLineWidth, card.boundsLineStyle));
    }
}

} // namespace korvane::exporting
