// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
// The series of the analysis cards an XY figure draws: distribution fits, CDF lines, xmin
// diagnostics, energy-size scaling, power spectra, areas under curves, FSS collapses and peak
// deconvolutions. Every property walks the shown cards of its kind with their allocated colours.
#include "ui/xy/FigurePlotView.h"

#include "model/cards/AUCCard.h"
#include "model/cards/CDFCard.h"
#include "model/cards/ESFitCard.h"
#include "model/cards/FSSCollapseCard.h"
#include "model/cards/FitCard.h"
#include "model/cards/FitExtrapolation.h"
#include "model/cards/PSDCard.h"
#include "model/cards/PeakFitCard.h"
#include "model/cards/XminDiagnosticCard.h"
#include "model/coding/Json.h"
#include "model/figure/FigureCatalogInput.h"
#include "model/figure/FigureState.h"
#include "model/results/CustomFitResult.h"
#include "model/results/ESScalingResult.h"
#include "model/results/FitResult.h"
#include "model/results/HistogramBinnedData.h"
#include "model/results/PSDResult.h"
#include "model/results/PeakDeconvolutionResult.h"
#include "model/results/ScalingErrorBarGeometry.h"
#include "render/style/PlatformColor.h"
#include "render/xy/XYPointTransforms.h"
#include "state/core/AppState.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace korvane::ui {

namespace {

using OutputKind = model::FigureOutputKey::Kind;
using render::DerivedSeriesRole;
using render::derivedSeriesID;

// The cards of one kind that the figure shows: selected into it and visible there.
QSet<QUuid> shownCardIDs(const FigurePlotView &view, model::FigureCardKind kind)
{
    QSet<QUuid> ids;
    for (const model::FigureCardRef &ref : view.visibleSelectedCards()) {
        if (ref.kind == kind)
            ids.insert(ref.cardUUID);
    }
    return ids;
}

// The gate every per-card builder opens with, before its switch and its result.
bool passes(const FigurePlotView &view, const QSet<QUuid> &members, model::AnalysisCardKind kind, const QUuid &id,
    const model::FigureOutputKey &output)
{
    return view.outputIsVisible({kind, id}, output) && members.contains(id);
}

// The pairs, up to the shorter list, whose values are both positive, as (log10 x, log10 y + offset).
model::PlotPoints logPositivePoints(const model::PlotPoints &pairs, double yOffset)
{
    model::PlotPoints points;
    points.reserve(pairs.size());
    for (const model::PlotPoint &pair : pairs) {
        if (pair.x > 0 && pair.y > 0)
            points.append({std::log10(pair.x), std::log10(pair.y) + yOffset});
    }
    return points;
}

model::PlotPoints withYOffset(model::PlotPoints points, double yOffset)
{
    for (model::PlotPoint &point : points)
        point.y += yOffset;
    return points;
}

// x against y up to the shorter list, only pairs with both values finite.
model::PlotPoints finitePairs(const QList<double> &xs, const QList<double> &ys)
{
    model::PlotPoints points;
    const qsizetype count = std::min(xs.size(), ys.size());
    points.reserve(count);
    for (qsizetype i = 0; i < count; ++i) {
        if (std::isfinite(xs.at(i)) && std::isfinite(ys.at(i)))
            points.append({xs.at(i), ys.at(i)});
    }
    return points;
}

render::WorkspaceLineSeries lineSeries(const QUuid &id, const model::CodableColor &color, model::LineStyle style,
    double width, const model::PlotPoints &data, std::optional<QUuid> owner = std::nullopt, double opacity = 1)
{
    render::WorkspaceLineSeries series;
    series.id = id;
    series.color = render::toQColor(color);
    series.opacity = opacity;
    series.lineStyle = style;
    series.lineWidth = width;
    series.data = data;
    series.ownerID = owner;
    return series;
}

render::WorkspacePointSeries pointSeries(const QUuid &id, const model::CodableColor &color, model::PlotSymbolType symbol,
    double size, const model::PlotPoints &data, std::optional<QUuid> owner = std::nullopt, double opacity = 1)
{
    render::WorkspacePointSeries series;
    series.id = id;
    series.color = render::toQColor(color);
    series.opacity = opacity;
    series.symbolType = symbol;
    series.symbolSize = size;
    series.data = data;
    series.ownerID = owner;
    return series;
}

// The binned densities and the fitted law of a fit card, from the first store holding a result.
struct FitCardResult
{
    QList<double> centers;
    QList<double> densities;
    std::function<model::PlotPoints(std::optional<double>, std::optional<double>)> line;
};

std::optional<FitCardResult> fitCardResult(const state::AppState &appState, const QUuid &id)
{
    if (const model::FitResult *fit = model::resultFor(appState.analysisFitResults(), id))
        return FitCardResult {fit->centers, fit->densities,
            [fit](auto lower, auto upper) { return fit->fitLine(100, lower, upper); }};
    if (const model::TruncatedFitResult *fit = model::resultFor(appState.analysisTruncatedResults(), id))
        return FitCardResult {fit->centers, fit->densities,
            [fit](auto lower, auto upper) { return fit->fitLine(100, lower, upper); }};
    if (const model::BinFitCustomResult *fit = model::resultFor(appState.binFitCustomResults(), id))
        return FitCardResult {fit->centers, fit->densities, [fit](auto, auto) { return fit->fitLine(); }};
    return std::nullopt;
}

} // namespace

QMap<QUuid, model::HistogramBinnedData> FigurePlotView::visibleHistogramBinnedData() const
{
    QMap<QUuid, model::HistogramBinnedData> visible;
    const auto &binned = appState.histogramBinnedData();
    for (auto it = binned.cbegin(); it != binned.cend(); ++it) {
        if (outputIsVisible({model::AnalysisCardKind::histogram, it.key()}, OutputKind::data))
            visible.insert(it.key(), it.value());
    }
    return visible;
}

// ---- Distribution fits and CDF lines -------------------------------------------------------

QList<render::WorkspacePointSeries> FigurePlotView::analysisPointSeries() const
{
    const QSet<QUuid> members = shownCardIDs(*this, model::FigureCardKind::analysis);
    QList<render::WorkspacePointSeries> result;
    for (const model::FitCard &card : allocatedCards(appState.analysisFitCards())) {
        if (!passes(*this, members, model::AnalysisCardKind::analysis, card.id, OutputKind::data)
            || !card.showDataPoints)
            continue;
        const std::optional<FitCardResult> fit = fitCardResult(appState, card.id);
        if (!fit)
            continue;
        const model::PlotPoints points
            = logPositivePoints(render::XYPointTransforms::paired(fit->centers, fit->densities), card.yOffset);
        if (!points.isEmpty())
            result.append(pointSeries(card.id, card.colorData, card.symbolType, card.symbolSize, points));
    }
    return result;
}

QList<render::WorkspaceLineSeries> FigurePlotView::analysisLineSeries() const
{
    const QSet<QUuid> members = shownCardIDs(*this, model::FigureCardKind::analysis);
    QList<render::WorkspaceLineSeries> result;
    for (const model::FitCard &card : allocatedCards(appState.analysisFitCards())) {
        if (!passes(*this, members, model::AnalysisCardKind::analysis, card.id, OutputKind::fit) || !card.showFit)
            continue;
        const std::optional<FitCardResult> fit = fitCardResult(appState, card.id);
        if (!fit)
            continue;
        const auto [lower, upper]
            = model::FitExtrapolation::independent(card.extrapolateFit, card.extrapolateXmin, card.extrapolateXmax);
        const model::PlotPoints points = withYOffset(fit->line(lower, upper), card.yOffset);
        if (!points.isEmpty())
            result.append(lineSeries(card.id, card.fitLineColorData, card.lineStyle, card.lineWidth, points));
    }
    return result;
}

QList<render::WorkspaceLineSeries> FigurePlotView::cdfLineSeries() const
{
    const QSet<QUuid> members = shownCardIDs(*this, model::FigureCardKind::cdf);
    QList<render::WorkspaceLineSeries> result;
    for (const model::CDFCard &card : allocatedCards(appState.cdfCards())) {
        if (!passes(*this, members, model::AnalysisCardKind::cdf, card.id, OutputKind::fit) || !card.showFit)
            continue;
        const model::CDFFitResult *fit = model::resultFor(appState.cdfFitResults(), card.id);
        if (!fit)
            continue;
        const auto [lower, upper]
            = model::FitExtrapolation::paired(card.extrapolateFit, card.extrapolateXmin, card.extrapolateXmax);
        const model::PlotPoints points = logPositivePoints(fit->fitLine(100, lower, upper), card.yOffset);
        if (!points.isEmpty())
            result.append(lineSeries(card.id, card.fitLineColorData, card.lineStyle, card.lineWidth, points));
    }
    return result;
}

// ---- Xmin diagnostics ------------------------------------------------------------------------

QList<render::WorkspaceLineSeries> FigurePlotView::xminLineSeries() const
{
    const QSet<QUuid> members = shownCardIDs(*this, model::FigureCardKind::xminDiagnostic);
    QList<render::WorkspaceLineSeries> result;
    for (const model::XminDiagnosticCard &card : allocatedCards(appState.xminDiagnosticCards())) {
        const model::XminTestResult *test = model::resultFor(appState.xminDiagnosticResults(), card.id);
        if (!passes(*this, members, model::AnalysisCardKind::xminDiagnostic, card.id, OutputKind::primary) || !test)
            continue;
        model::PlotPoints points;
        const qsizetype count = std::min(test->xmins.size(), test->Ds.size());
        for (qsizetype i = 0; i < count; ++i) {
            if (test->xmins.at(i) > 0 && std::isfinite(test->Ds.at(i)))
                points.append({std::log10(test->xmins.at(i)), test->Ds.at(i)});
        }
        if (points.isEmpty())
            continue;
        render::WorkspaceLineSeries line
            = lineSeries(card.id, card.lineColorData(), model::LineStyle::solid, 1.5, points);
        line.label = card.dataLabel.isEmpty() ? QStringLiteral("Xmin diagnostic") : card.dataLabel;
        result.append(line);
    }
    return result;
}

QList<render::WorkspacePointSeries> FigurePlotView::xminPointSeries() const
{
    const QSet<QUuid> members = shownCardIDs(*this, model::FigureCardKind::xminDiagnostic);
    QList<render::WorkspacePointSeries> result;
    for (const model::XminDiagnosticCard &card : allocatedCards(appState.xminDiagnosticCards())) {
        const model::XminTestResult *test = model::resultFor(appState.xminDiagnosticResults(), card.id);
        if (!passes(*this, members, model::AnalysisCardKind::xminDiagnostic, card.id, OutputKind::primary) || !test
            || !(test->bestXmin > 0) || !std::isfinite(test->bestSigma))
            continue;
        result.append(pointSeries(derivedSeriesID(card.id, DerivedSeriesRole::xminBestPoint), card.markerColorData,
            model::PlotSymbolType::circle, 39.375, {{std::log10(test->bestXmin), test->bestSigma}}));
    }
    return result;
}

QList<render::WorkspaceRuleSeries> FigurePlotView::xminBestRules() const
{
    const QSet<QUuid> members = shownCardIDs(*this, model::FigureCardKind::xminDiagnostic);
    QList<render::WorkspaceRuleSeries> result;
    for (const model::XminDiagnosticCard &card : allocatedCards(appState.xminDiagnosticCards())) {
        const model::XminTestResult *test = model::resultFor(appState.xminDiagnosticResults(), card.id);
        if (!passes(*this, members, model::AnalysisCardKind::xminDiagnostic, card.id, OutputKind::primary) || !test
            || !(test->bestXmin > 0) || !std::isfinite(std::log10(test->bestXmin)))
            continue;
        result.append({QStringLiteral("xmin-best-") + model::uuidText(card.id), std::log10(test->bestXmin),
            render::toQColor(card.markerColorData), model::LineStyle::dashed, 1.5});
    }
    return result;
}

// ---- Energy-size scaling ---------------------------------------------------------------------

QList<render::WorkspacePointSeries> FigurePlotView::esPointSeries(
    const model::ESFitCard &card, const model::ESScalingResult &result)
{
    QList<render::WorkspacePointSeries> series;
    if (card.showCloud) {
        const model::PlotPoints cloud = logPositivePoints(result.rawPoints(), card.yOffset);
        if (!cloud.isEmpty())
            series.append(pointSeries(card.id, card.colorData, card.symbolType, card.symbolSize, cloud, {}, 0.15));
    }
    if (card.showBinnedPoints && result.binnedData) {
        const model::PlotPoints binned
            = withYOffset(finitePairs(result.binnedData->s, result.binnedData->eMean), card.yOffset);
        if (!binned.isEmpty()) {
            render::WorkspacePointSeries means
                = pointSeries(derivedSeriesID(card.id, DerivedSeriesRole::esBinned), card.binnedColorData,
                    card.binnedSymbolType, card.binnedSymbolSize, binned, card.id, 0.9);
            for (const model::ScalingErrorBarSample &bar :
                model::ScalingErrorBarGeometry::esScalingErrorBars(card, result))
                means.errorBars.append({bar.x, bar.yLow, bar.yHigh, bar.capWidth});
            series.append(means);
        }
    }
    return series;
}

QList<render::WorkspacePointSeries> FigurePlotView::esPointSeries() const
{
    const QSet<QUuid> members = shownCardIDs(*this, model::FigureCardKind::esScaling);
    QList<render::WorkspacePointSeries> result;
    for (const model::ESFitCard &card : allocatedCards(appState.esScalingFitCards())) {
        const model::ESScalingResult *fit = model::resultFor(appState.esScalingResults(), card.id);
        if (passes(*this, members, model::AnalysisCardKind::esScaling, card.id, OutputKind::data) && fit)
            result.append(esPointSeries(card, *fit));
    }
    return result;
}

QList<render::WorkspaceLineSeries> FigurePlotView::esLineSeries() const
{
    const QSet<QUuid> members = shownCardIDs(*this, model::FigureCardKind::esScaling);
    QList<render::WorkspaceLineSeries> result;
    for (const model::ESFitCard &card : allocatedCards(appState.esScalingFitCards())) {
        const model::ESScalingResult *fit = model::resultFor(appState.esScalingResults(), card.id);
        if (!passes(*this, members, model::AnalysisCardKind::esScaling, card.id, OutputKind::fit) || !card.showFit
            || !fit)
            continue;
        // The typed extrapolation range takes no part: the line spans the result's own range.
        const model::PlotPoints points = withYOffset(fit->fitLine(100), card.yOffset);
        if (!points.isEmpty())
            result.append(lineSeries(card.id, card.fitLineColorData, card.lineStyle, card.lineWidth, points));
    }
    return result;
}

// ---- Power spectra ---------------------------------------------------------------------------

QList<render::WorkspaceLineSeries> FigurePlotView::psdDataLineSeries() const
{
    const QSet<QUuid> members = shownCardIDs(*this, model::FigureCardKind::psd);
    QList<render::WorkspaceLineSeries> result;
    for (const model::PSDCard &card : allocatedCards(appState.psdCards())) {
        const model::PSDResult *spectrum = model::resultFor(appState.psdResults(), card.id);
        if (!passes(*this, members, model::AnalysisCardKind::psd, card.id, OutputKind::data) || !card.showDataLine
            || !spectrum)
            continue;
        const model::PlotPoints points
            = spectrum->points(card.displaySpace == model::PSDDisplaySpace::log10Log10, card.yOffset);
        if (!points.isEmpty())
            result.append(lineSeries(derivedSeriesID(card.id, DerivedSeriesRole::psdData), card.colorData,
                card.dataLineStyle, card.dataLineWidth, points, card.id));
    }
    return result;
}

QList<render::WorkspacePointSeries> FigurePlotView::psdDataPointSeries() const
{
    const QSet<QUuid> members = shownCardIDs(*this, model::FigureCardKind::psd);
    QList<render::WorkspacePointSeries> result;
    for (const model::PSDCard &card : allocatedCards(appState.psdCards())) {
        const model::PSDResult *spectrum = model::resultFor(appState.psdResults(), card.id);
        if (!passes(*this, members, model::AnalysisCardKind::psd, card.id, OutputKind::data) || !card.dataMarker
            || !spectrum)
            continue;
        const model::PlotPoints points
            = spectrum->points(card.displaySpace == model::PSDDisplaySpace::log10Log10, card.yOffset);
        if (!points.isEmpty())
            result.append(pointSeries(derivedSeriesID(card.id, DerivedSeriesRole::psdData), card.colorData,
                *card.dataMarker, card.symbolSize, points, card.id));
    }
    return result;
}

QList<render::WorkspaceLineSeries> FigurePlotView::psdFitLineSeries() const
{
    const QSet<QUuid> members = shownCardIDs(*this, model::FigureCardKind::psd);
    QList<render::WorkspaceLineSeries> result;
    for (const model::PSDCard &card : allocatedCards(appState.psdCards())) {
        const model::PSDResult *spectrum = model::resultFor(appState.psdResults(), card.id);
        if (!passes(*this, members, model::AnalysisCardKind::psd, card.id, OutputKind::fit) || !card.showFit
            || !spectrum || !spectrum->hasValidFit())
            continue;
        const model::PlotPoints points
            = spectrum->fitPoints(card.displaySpace == model::PSDDisplaySpace::log10Log10, card.yOffset);
        if (!points.isEmpty())
            result.append(
                lineSeries(card.id, card.fitLineColorData, card.lineStyle, card.lineWidth, points, card.id));
    }
    return result;
}

// ---- Areas under curves ----------------------------------------------------------------------

namespace {

// The AUC cards the figure draws, each with its result.
QList<std::pair<model::AUCCard, model::AUCResult>> shownAUCCards(const FigurePlotView &view)
{
    const QSet<QUuid> members = shownCardIDs(view, model::FigureCardKind::auc);
    QList<std::pair<model::AUCCard, model::AUCResult>> shown;
    for (const model::AUCCard &card : view.allocatedCards(view.appState.aucCards())) {
        const model::AUCResult *result = model::resultFor(view.appState.aucResults(), card.id);
        if (passes(view, members, model::AnalysisCardKind::auc, card.id, OutputKind::primary) && result)
            shown.append({card, *result});
    }
    return shown;
}

} // namespace

QList<render::WorkspaceLineSeries> FigurePlotView::aucCurveSeries() const
{
    QList<render::WorkspaceLineSeries> result;
    for (const auto &[card, auc] : shownAUCCards(*this)) {
        const model::PlotPoints points = finitePairs(auc.lineX, auc.lineY);
        if (card.showCurve && !points.isEmpty())
            result.append(lineSeries(derivedSeriesID(card.id, DerivedSeriesRole::aucCurve), card.lineColorData,
                model::LineStyle::solid, card.lineWidth, points));
    }
    return result;
}

QList<render::WorkspaceAreaSeries> FigurePlotView::aucAreaSeries() const
{
    QList<render::WorkspaceAreaSeries> result;
    for (const auto &[card, auc] : shownAUCCards(*this)) {
        QList<render::XYBandPoint> rows;
        const qsizetype count = std::min({auc.regionX.size(), auc.baselineY.size(), auc.regionY.size()});
        for (qsizetype i = 0; i < count; ++i) {
            const double x = auc.regionX.at(i);
            const double base = auc.baselineY.at(i);
            double curve = auc.regionY.at(i);
            if (!std::isfinite(x) || !std::isfinite(base) || !std::isfinite(curve))
                continue;
            if (!card.includeNegativeArea && base > curve)
                curve = base;
            rows.append({x, base, curve});
        }
        if (!rows.isEmpty())
            result.append({derivedSeriesID(card.id, DerivedSeriesRole::aucArea), render::toQColor(card.fillColorData),
                card.fillOpacity, rows});
    }
    return result;
}

QList<render::WorkspaceLineSeries> FigurePlotView::aucBaselineSeries() const
{
    QList<render::WorkspaceLineSeries> result;
    for (const auto &[card, auc] : shownAUCCards(*this)) {
        const model::PlotPoints points = finitePairs(auc.regionX, auc.baselineY);
        if (card.showBaseline && !points.isEmpty())
            result.append(lineSeries(derivedSeriesID(card.id, DerivedSeriesRole::aucBaseline),
                card.baselineColorData, card.baselineLineStyle, card.baselineLineWidth, points));
    }
    return result;
}

QList<render::WorkspaceRuleSeries> FigurePlotView::aucBounds() const
{
    QList<render::WorkspaceRuleSeries> result;
    for (const auto &[card, auc] : shownAUCCards(*this)) {
        if (!card.showBounds)
            continue;
        const QColor color = render::toQColor(card.boundsColorData);
        const QString id = model::uuidText(card.id);
        result.append({QStringLiteral("auc-left-") + id, auc.xmin, color, card.boundsLineStyle, card.boundsLineWidth});
        result.append(
            {QStringLiteral("auc-right-") + id, auc.xmax, color, card.boundsLineStyle, card.boundsLineWidth});
    }
    return result;
}

// ---- FSS collapses ---------------------------------------------------------------------------

namespace {

// The shown FSS cards' ids: those in the state in its order, then any whose card is gone (its
// result still draws its datasets) in id order, so the drawing order never depends on a hash.
QList<QUuid> shownFSSCardIDs(const FigurePlotView &view)
{
    QSet<QUuid> members = shownCardIDs(view, model::FigureCardKind::fssCollapse);
    QList<QUuid> ids;
    for (const model::FSSCollapseCard &card : view.appState.fssCollapseCards()) {
        if (members.remove(card.id))
            ids.append(card.id);
    }
    QList<QUuid> gone(members.cbegin(), members.cend());
    std::sort(gone.begin(), gone.end(), [](const QUuid &a, const QUuid &b) { return model::uuidText(a) < model::uuidText(b); });
    ids.append(gone);
    return ids;
}

} // namespace

QList<render::WorkspaceLineSeries> FigurePlotView::fssCollapseSeries() const
{
    const QList<model::FSSCollapseCard> &stored = appState.fssCollapseCards();
    QHash<QUuid, model::CodableColor> rowColors;
    for (const model::FSSCollapseCard &card : allocatedCards(stored)) {
        for (const model::FSSCollapseDatasetRow &row : card.rows) {
            if (!rowColors.contains(row.id))
                rowColors.insert(row.id, row.colorData);
        }
    }
    QList<render::WorkspaceLineSeries> result;
    for (const QUuid &id : shownFSSCardIDs(*this)) {
        const model::FSSCollapseResult *collapse = model::resultFor(appState.fssCollapseResults(), id);
        if (!collapse)
            continue;
        const model::FSSCollapseCard *card = model::firstWithId(stored, id);
        for (const model::FSSCollapsedSeries &dataset : collapse->series) {
            if (!outputIsVisible(
                    {model::AnalysisCardKind::fssCollapse, id}, model::FigureOutputKey(OutputKind::fssSeries, dataset.rowId)))
                continue;
            const model::PlotPoints points = finitePairs(dataset.logX, dataset.logY);
            if (points.isEmpty())
                continue;
            render::WorkspaceLineSeries line = lineSeries(dataset.id, rowColors.value(dataset.rowId, dataset.colorData),
                model::LineStyle::solid, 1.5, points);
            line.label = dataset.label;
            if (card) {
                for (const model::ScalingErrorBarSample &bar :
                    model::ScalingErrorBarGeometry::fssCollapseErrorBars(*card, dataset))
                    line.errorBars.append({bar.x, bar.yLow, bar.yHigh, bar.capWidth});
            }
            result.append(line);
        }
    }
    return result;
}

namespace {

// The master curve of each shown FSS card whose master output is visible, with its allocated card.
QList<std::pair<model::FSSCollapseCard, model::FSSCollapseResult>> shownFSSMasters(const FigurePlotView &view)
{
    QList<std::pair<model::FSSCollapseCard, model::FSSCollapseResult>> shown;
    const QList<model::FSSCollapseCard> allocated = view.allocatedCards(view.appState.fssCollapseCards());
    for (const QUuid &id : shownFSSCardIDs(view)) {
        const model::FSSCollapseResult *collapse = model::resultFor(view.appState.fssCollapseResults(), id);
        const model::FSSCollapseCard *card = model::firstWithId(allocated, id);
        if (view.outputIsVisible({model::AnalysisCardKind::fssCollapse, id}, OutputKind::fssMaster) && collapse && card)
            shown.append({*card, *collapse});
    }
    return shown;
}

} // namespace

QList<render::WorkspaceLineSeries> FigurePlotView::fssMasterSeries() const
{
    QList<render::WorkspaceLineSeries> result;
    for (const auto &[card, collapse] : shownFSSMasters(*this)) {
        const model::PlotPoints points = model::ScalingErrorBarGeometry::fssMasterCurvePoints(card, collapse, 200);
        if (points.isEmpty())
            continue;
        render::WorkspaceLineSeries line = lineSeries(collapse.id, card.masterCurveLineColorData(),
            card.masterCurveLineStyle, card.masterCurveLineWidth, points);
        line.label = card.dataLabel.isEmpty() ? QStringLiteral("FSS master curve")
                                              : card.dataLabel + QStringLiteral(" master");
        result.append(line);
    }
    return result;
}

QList<render::WorkspacePointSeries> FigurePlotView::fssMasterPointSeries() const
{
    QList<render::WorkspacePointSeries> result;
    for (const auto &[card, collapse] : shownFSSMasters(*this)) {
        if (!card.masterCurveShowSymbols)
            continue;
        const model::PlotPoints points = model::ScalingErrorBarGeometry::fssMasterCurvePoints(card, collapse, 200);
        if (!points.isEmpty())
            result.append(pointSeries(collapse.id, card.masterCurveSymbolColorData, card.masterCurveSymbolType,
                card.masterCurveSymbolSize, points));
    }
    return result;
}

// ---- Peak deconvolutions ---------------------------------------------------------------------

QList<model::PeakFitCard> FigurePlotView::visibleAllocatedPeakFitCards() const
{
    const QSet<QUuid> members = shownCardIDs(*this, model::FigureCardKind::peakFit);
    QList<model::PeakFitCard> shown;
    for (const model::PeakFitCard &card : allocatedCards(appState.peakFitCards())) {
        if (members.contains(card.id))
            shown.append(card);
    }
    return shown;
}

namespace {

// The shown peak cards whose @p output is visible and whose switch is on, with their result
// when @p needsResult (cards without one are then left out).
template <typename Switch>
QList<std::pair<model::PeakFitCard, const model::PeakDeconvolutionResult *>> peakCards(
    const FigurePlotView &view, const model::FigureOutputKey &output, Switch on, bool needsResult)
{
    QList<std::pair<model::PeakFitCard, const model::PeakDeconvolutionResult *>> cards;
    for (const model::PeakFitCard &card : view.visibleAllocatedPeakFitCards()) {
        if (!view.outputIsVisible({model::AnalysisCardKind::peakFit, card.id}, output) || !on(card))
            continue;
        const model::PeakDeconvolutionResult *result
            = model::resultFor(view.appState.peakDeconvolutionResults(), card.id);
        if (needsResult && !result)
            continue;
        cards.append({card, result});
    }
    return cards;
}

} // namespace

QList<render::WorkspacePointSeries> FigurePlotView::peakDataPointSeries() const
{
    QList<render::WorkspacePointSeries> result;
    for (const auto &[card, fit] : peakCards(
             *this, OutputKind::data, [](const model::PeakFitCard &c) { return c.dataMarker.has_value(); }, false)) {
        const model::PlotPoints points = card.resolvedInputPoints(appState.variables());
        if (!points.isEmpty())
            result.append(pointSeries(derivedSeriesID(card.id, DerivedSeriesRole::peakData), card.colorData,
                *card.dataMarker, card.symbolSize, points, card.id));
    }
    return result;
}

QList<render::WorkspaceLineSeries> FigurePlotView::peakDataLineSeries() const
{
    QList<render::WorkspaceLineSeries> result;
    for (const auto &[card, fit] :
        peakCards(*this, OutputKind::data, [](const model::PeakFitCard &c) { return c.showDataLine; }, false)) {
        const model::PlotPoints points = card.resolvedInputPoints(appState.variables());
        if (!points.isEmpty())
            result.append(lineSeries(derivedSeriesID(card.id, DerivedSeriesRole::peakData), card.colorData,
                card.dataLineStyle, card.dataLineWidth, points, card.id));
    }
    return result;
}

QList<render::WorkspaceLineSeries> FigurePlotView::peakFitLineSeries() const
{
    QList<render::WorkspaceLineSeries> result;
    for (const auto &[card, fit] :
        peakCards(*this, OutputKind::fit, [](const model::PeakFitCard &c) { return c.showTotalFit; }, true)) {
        const model::PlotPoints points = model::alignedPoints(fit->curveX, fit->totalFitY, card.yOffset);
        if (!points.isEmpty())
            result.append(
                lineSeries(card.id, card.fitLineColorData, card.fitLineStyle, card.fitLineWidth, points, card.id));
    }
    return result;
}

QList<render::WorkspaceLineSeries> FigurePlotView::peakBaselineLineSeries() const
{
    QList<render::WorkspaceLineSeries> result;
    for (const auto &[card, fit] :
        peakCards(*this, OutputKind::fit, [](const model::PeakFitCard &c) { return c.showBaseline; }, true)) {
        if (fit->baselineMode == model::PeakBaselineMode::none)
            continue;
        const model::PlotPoints points = model::alignedPoints(fit->curveX, fit->baselineY, card.yOffset);
        if (!points.isEmpty())
            result.append(lineSeries(derivedSeriesID(card.id, DerivedSeriesRole::peakBaseline),
                card.baselineColorData, card.baselineLineStyle, card.baselineLineWidth, points, card.id));
    }
    return result;
}

QList<render::WorkspaceLineSeries> FigurePlotView::peakResidualLineSeries() const
{
    QList<render::WorkspaceLineSeries> result;
    for (const auto &[card, fit] :
        peakCards(*this, OutputKind::fit, [](const model::PeakFitCard &c) { return c.showResiduals; }, true)) {
        const model::PlotPoints points = model::alignedPoints(fit->x, fit->residualY, card.yOffset);
        if (!points.isEmpty())
            result.append(lineSeries(derivedSeriesID(card.id, DerivedSeriesRole::peakResidual),
                card.residualColorData, card.residualLineStyle, card.residualLineWidth, points, card.id, 0.9));
    }
    return result;
}

QList<render::WorkspaceLineSeries> FigurePlotView::peakComponentLineSeries() const
{
    QList<render::WorkspaceLineSeries> result;
    for (const auto &[card, fit] : peakCards(
             *this, OutputKind::peakComponents, [](const model::PeakFitCard &c) { return c.showComponents; }, true)) {
        for (qsizetype i = 0; i < fit->componentCurves.size(); ++i) {
            const model::PeakComponentCurve &component = fit->componentCurves.at(i);
            QList<double> values = component.componentOnlyY;
            if (card.showComponentWithBaseline) {
                if (fit->baselineY.size() != values.size())
                    continue;
                for (qsizetype j = 0; j < values.size(); ++j)
                    values[j] += fit->baselineY.at(j);
            }
            const model::PlotPoints points = model::alignedPoints(fit->curveX, values, card.yOffset);
            if (points.isEmpty())
                continue;
            render::WorkspaceLineSeries line
                = lineSeries(derivedSeriesID(card.id, DerivedSeriesRole::peakComponent,
                                 static_cast<int>(component.peakIndex)),
                    card.componentColor(static_cast<int>(i)), card.componentLineStyle, card.componentLineWidth, points,
                    card.id);
            line.label = component.label;
            result.append(line);
        }
    }
    return result;
}

QList<render::WorkspaceDropPinSeries> FigurePlotView::peakMarkerDropPinSeries() const
{
    QList<render::WorkspaceDropPinSeries> result;
    for (const auto &[card, fit] : peakCards(
             *this, OutputKind::peakMarkers, [](const model::PeakFitCard &c) { return c.showPeakMarkers; }, false)) {
        render::WorkspaceDropPinSeries pins;
        for (const model::PeakDropPin &pin : card.resolvedDropPins(appState.variables(), fit))
            pins.pins.append({pin.id, pin.x, pin.yStart, pin.yEnd, pin.label});
        if (pins.pins.isEmpty())
            continue;
        pins.id = derivedSeriesID(card.id, DerivedSeriesRole::peakMarkers);
        pins.ownerID = card.id;
        pins.color = render::toQColor(card.markerColorData);
        pins.opacity = 1;
        pins.lineWidth = 1.25;
        pins.lineStyle = model::LineStyle::solid;
        pins.symbolType = card.markerSymbol;
        pins.symbolSize = card.markerSize;
        result.append(pins);
    }
    return result;
}

} // namespace korvane::ui
