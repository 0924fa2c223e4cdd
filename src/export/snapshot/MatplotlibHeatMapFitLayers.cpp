// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "export/snapshot/MatplotlibHeatMapFitLayers.h"

#include "export/snapshot/MatplotlibExportSupport.h"
#include "export/snapshot/MatplotlibHeatMapSnapshotBuilder.h"
#include "model/results/HeatMapCustomFitResult.h"
#include "model/results/HeatMapFitPaintOrder.h"
#include "model/text/NumberText.h"
#include "python/PythonEngine.h"
#include "state/core/AppState.h"

#include <QtCore/QPointer>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace korvane::exporting::MatplotlibHeatMapFitLayers {

namespace {

using model::HeatMapFitContourMode;

const char *const heatMapGaussianRunDetail = "Visible Heat Map fit layers require a completed fit result. Run the "
                                             "Gaussian fit before exporting.";
const char *const heatMapCustomRunDetail = "Visible Heat Map fit layers require a completed fit result. Run the "
                                           "custom fit before exporting.";

/// The default fractions 0.1 ... 0.9 of the fraction mode.
QList<double> heatMapDefaultFractions()
{
    QList<double> fractions;
    for (int i = 1; i <= 9; ++i)
        fractions.append(double(i) / 10.0);
    return fractions;
}

/// Sigma levels beyond this many all lie within a hair of the offset (exp(-64^2 / 2) is 0 in
/// doubles); the cap keeps a huge stored multiple from looping for ever.
constexpr qint64 heatMapMaximumSigmaLevels = 64;

/// exp(-k^2 / 2) for k = 1 ... max(1, sigmaMax) (at most 64), each mapped through @p level.
template <typename Level> QList<double> heatMapSigmaLevels(qint64 sigmaMax, const Level &level)
{
    QList<double> levels;
    for (qint64 k = 1; k <= std::clamp<qint64>(sigmaMax, 1, heatMapMaximumSigmaLevels); ++k)
        levels.append(level(std::exp(-double(k * k) / 2.0)));
    return levels;
}

template <typename Level> QList<double> heatMapFractionLevels(const QString &text, const Level &level)
{
    QList<double> fractions = parsedContourLevels(text);
    if (fractions.isEmpty())
        fractions = heatMapDefaultFractions();
    QList<double> levels;
    for (const double fraction : fractions) {
        if (fraction > 0.0 && fraction < 1.0)
            levels.append(level(fraction));
    }
    return levels;
}

qint64 heatMapResolution(qint64 stored)
{
    return std::clamp<qint64>(stored, 64, 1024);
}

/// The heat map a fit card names as its target, else @p fallback.
QUuid heatMapTarget(const model::HeatMapFitCardCommon &fit, const QUuid &fallback)
{
    if (fit.overlayHeatMapCardId)
        return *fit.overlayHeatMapCardId;
    if (fit.sourceHeatMapCardId)
        return *fit.sourceHeatMapCardId;
    return fallback;
}

bool heatMapResultBelongs(const QUuid &resultFit, const QUuid &resultSource, const model::HeatMapFitCardCommon &fit,
    const model::HeatMapCard &heatMap)
{
    return resultFit == fit.id && (resultSource == heatMapTarget(fit, heatMap.id) || resultSource == heatMap.id);
}

/// The fields every layer kind fills alike from its card.
template <typename FitCard>
MatplotlibHeatMapFitLayerSnapshot heatMapLayerOf(const FitCard &fit, const model::CodableColor &color,
    MatplotlibHeatMapFitKind kind, QList<double> xAxis, QList<double> yAxis, QList<double> z,
    MatplotlibClosedRange range)
{
    MatplotlibHeatMapFitLayerSnapshot layer;
    layer.kind = kind;
    layer.xAxis = std::move(xAxis);
    layer.yAxis = std::move(yAxis);
    layer.z = std::move(z);
    layer.colorRange = range;
    layer.colorMap = MatplotlibHeatMapSnapshotBuilder::matplotlibColorMap(fit.surfaceColorScheme);
    // The fractional opacity stays on screen; a drawn surface is opaque.
    layer.opacity = fit.surfaceOpacity > 0.0 || std::isnan(fit.surfaceOpacity) ? 1.0 : 0.0;
    layer.showsSurface = fit.showSurface;
    layer.showsContours = fit.showContours;
    layer.contourColorHex = MatplotlibExportSupport::colorText(color);
    layer.centerColorHex = layer.contourColorHex;
    layer.contourLineWidth = fit.lineWidth;
    layer.contourLineStyle = MatplotlibExportSupport::lineStyleText(fit.lineStyle);
    layer.showsContourLabels = fit.showContourValues;
    layer.centerSize = fit.centerSymbolSize;
    layer.surfaceZOrder = 1;
    layer.contourZOrder = 3;
    layer.centerZOrder = 4;
    return layer;
}

Candidate heatMapGaussianCandidate(const model::HeatMapFitCard &fit, const model::HeatMapCard &heatMap,
    const Extents &extents, const state::AppState &appState)
{
    const qint64 resolution = heatMapResolution(fit.contourGridResolution);
    QList<double> xAxis = fitGridAxis(extents.xMin, extents.xMax, resolution);
    QList<double> yAxis = fitGridAxis(extents.yMin, extents.yMax, resolution);
    QList<double> z;
    MatplotlibHeatMapFitKind kind = MatplotlibHeatMapFitKind::gaussian;
    QList<MatplotlibHeatMapPointSnapshot> centers;
    double offset = 0.0, peakScale = 0.0, peakSum = 0.0;
    const auto gaussians = appState.heatMapGaussianFitResults();
    const auto mixtures = appState.heatMapGaussianMixtureFitResults();
    if (const auto found = gaussians.constFind(fit.id); found != gaussians.cend()) {
        if (!heatMapResultBelongs(found->fitCardId, found->sourceHeatMapCardId, fit, heatMap))
            MatplotlibExportSupport::failMissingData(
                "Run the Gaussian Heat Map fit again before exporting this figure.");
        z = gaussianGrid(*found, xAxis, yAxis);
        centers = {{found->x0, found->y0}};
        offset = found->offset;
        peakScale = peakSum = found->amplitude;
    } else if (const auto mixture = mixtures.constFind(fit.id); mixture != mixtures.cend()) {
        if (mixture->components.isEmpty()
            || !heatMapResultBelongs(mixture->fitCardId, mixture->sourceHeatMapCardId, fit, heatMap)) {
            MatplotlibExportSupport::failMissingData(
                "Run the Gaussian-mixture Heat Map fit again before exporting this figure.");
        }
        kind = MatplotlibHeatMapFitKind::gaussianMixture;
        z = gaussianMixtureGrid(*mixture, xAxis, yAxis);
        offset = mixture->offset;
        peakScale = -std::numeric_limits<double>::infinity();
        for (const auto &component : mixture->components) {
            centers.append({component.x0, component.y0});
            peakScale = std::max(peakScale, component.amplitude);
            peakSum += component.amplitude;
        }
    } else {
        throw MatplotlibFigureExportError::unsupportedFigure(QString::fromUtf8(heatMapGaussianRunDetail));
    }
    const MatplotlibClosedRange range = finiteFitRange(z, QStringLiteral("Gaussian Heat Map fit"));
    MatplotlibHeatMapFitLayerSnapshot layer
        = heatMapLayerOf(fit, fit.overlayColorData, kind, std::move(xAxis), std::move(yAxis), std::move(z), range);
    layer.colorbarLabel = resolvedSharedColorbarTitle(heatMap.legendTitle, resolvedFitColorbarTitle(fit));
    layer.contourLevels
        = fitContourLevels(fit.contourMode, fit.contourLevelsText, fit.contourSigmaMax, offset, peakScale, peakSum);
    if (fit.showCenter)
        layer.centers = centers;
    return {{model::AnalysisCardKind::heatMapFit, fit.id}, layer, fit.showColorbar, fit.pinColorbar};
}

template <typename FitCard> bool heatMapShowsSomething(const FitCard &fit)
{
    return fit.showSurface || fit.showContours || fit.showCenter;
}

/// The custom cards of a stage, evaluated one after another.
struct HeatMapCustomRun : std::enable_shared_from_this<HeatMapCustomRun>
{
    model::HeatMapCard heatMap;
    Extents extents;
    std::optional<QList<model::AnalysisCardRef>> parentOrder;
    QList<model::HeatMapCustomFitCard> cards;
    QList<Candidate> candidates;
    QPointer<state::AppState> appState;
    QPointer<QObject> context;
    std::function<void(MatplotlibExportOutcome<Stage>)> done;

    void finish(MatplotlibExportOutcome<Stage> outcome)
    {
        if (context)
            done(std::move(outcome));
    }

    void next(qsizetype index)
    {
        if (!appState || !context)
            return;
        if (index == cards.size()) {
            finish(arranged(candidates, parentOrder));
            return;
        }
        try {
            evaluate(index);
        } catch (const MatplotlibFigureExportError &error) {
            finish(error);
        }
    }

    void evaluate(qsizetype index)
    {
        const model::HeatMapCustomFitCard &fit = cards[index];
        const auto results = appState->heatMapCustomResults();
        const auto found = results.constFind(fit.id);
        if (found == results.cend())
            throw MatplotlibFigureExportError::unsupportedFigure(QString::fromUtf8(heatMapCustomRunDetail));
        if (!heatMapResultBelongs(found->fitCardId, found->sourceHeatMapCardId, fit, heatMap))
            MatplotlibExportSupport::failMissingData("Run the custom Heat Map fit again before exporting this figure.");
        python::PythonEngine *engine = appState->pythonEngine();
        if (!engine)
            throw heatMapEvaluationError();
        const qint64 resolution = heatMapResolution(fit.contourGridResolution);
        const model::HeatMapCustomFitResult result = *found;
        engine->evaluateCustomSurface2DGrid(result.formula, result.paramNames, result.paramValues, extents.xMin,
            extents.xMax, extents.yMin, extents.yMax, resolution, resolution, context,
            [run = shared_from_this(), index, result, resolution](python::PythonOutcome<QList<double>> outcome) {
                if (!run->appState || !run->context)
                    return;
                try {
                    run->candidates.append(run->customCandidate(index, result, resolution, outcome));
                } catch (const MatplotlibFigureExportError &error) {
                    run->finish(error);
                    return;
                }
                run->next(index + 1);
            });
    }

    Candidate customCandidate(qsizetype index, const model::HeatMapCustomFitResult &result, qint64 resolution,
        const python::PythonOutcome<QList<double>> &outcome) const
    {
        const model::HeatMapCustomFitCard &fit = cards[index];
        if (!outcome.isSuccess())
            throw heatMapEvaluationError();
        QList<double> z = outcome.value();
        if (z.size() != resolution * resolution) {
            throw MatplotlibFigureExportError::inconsistentData(
                QStringLiteral("The custom Heat Map fit grid has an unexpected size."));
        }
        const MatplotlibClosedRange range = finiteFitRange(z, QStringLiteral("custom Heat Map fit"));
        MatplotlibHeatMapFitLayerSnapshot layer = heatMapLayerOf(fit, fit.customFitColorData,
            MatplotlibHeatMapFitKind::custom, fitGridAxis(extents.xMin, extents.xMax, resolution),
            fitGridAxis(extents.yMin, extents.yMax, resolution), std::move(z), range);
        layer.colorbarLabel = resolvedSharedColorbarTitle(heatMap.legendTitle, resolvedCustomColorbarTitle(fit));
        layer.contourLevels = customFitContourLevels(
            fit.contourMode, fit.contourLevelsText, fit.contourSigmaMax, range.lower, range.upper);
        if (fit.showCenter) {
            for (const model::PlotPoint &center : result.detectedCenters())
                layer.centers.append({center.x, center.y});
        }
        return {{model::AnalysisCardKind::heatMapCustomFit, fit.id}, layer, fit.showColorbar, fit.pinColorbar};
    }

    static MatplotlibFigureExportError heatMapEvaluationError()
    {
        return MatplotlibFigureExportError::missingData(QStringLiteral(
            "The custom Heat Map fit surface could not be evaluated. Run the fit again before exporting."));
    }
};

} // namespace

void build(const model::HeatMapWorkspace &workspace, const model::HeatMapCard &card, const Extents &extents,
    const std::optional<QList<model::AnalysisCardRef>> &parentOrder, state::AppState &appState, QObject *context,
    std::function<void(MatplotlibExportOutcome<Stage>)> done)
{
    auto run = std::make_shared<HeatMapCustomRun>();
    run->heatMap = card;
    run->extents = extents;
    run->parentOrder = parentOrder;
    run->appState = &appState;
    run->context = context;
    run->done = std::move(done);
    try {
        for (const model::HeatMapFitCard &fit : appState.resolvedHeatMapFitCards(workspace.id)) {
            if (workspace.fitCardIds.contains(fit.id) && fit.isVisible && fit.showOverlay && heatMapShowsSomething(fit)
                && heatMapFit(fit, card))
                run->candidates.append(heatMapGaussianCandidate(fit, card, extents, appState));
        }
    } catch (const MatplotlibFigureExportError &error) {
        run->finish(error);
        return;
    }
    for (const model::HeatMapCustomFitCard &fit : appState.resolvedHeatMapCustomFitCards(workspace.id)) {
        if (workspace.customFitCardIds.contains(fit.id) && fit.isVisible && fit.showCustomFit
            && heatMapShowsSomething(fit) && heatMapFit(fit, card))
            run->cards.append(fit);
    }
    run->next(0);
}

Stage arranged(const QList<Candidate> &candidates, const std::optional<QList<model::AnalysisCardRef>> &parentOrder)
{
    QList<model::AnalysisCardRef> refs;
    for (const Candidate &candidate : candidates)
        refs.append(candidate.ref);
    QList<const Candidate *> ordered;
    for (const model::AnalysisCardRef &ref : model::HeatMapFitPaintOrder::backToFront(refs, parentOrder)) {
        const auto found = std::find_if(
            candidates.cbegin(), candidates.cend(), [&](const Candidate &candidate) { return candidate.ref == ref; });
        if (found != candidates.cend())
            ordered.append(&*found);
    }
    Stage stage;
    qsizetype top = -1;
    for (qsizetype k = ordered.size() - 1; k >= 0 && top < 0; --k) {
        if (ordered[k]->layer.showsSurface)
            top = k;
    }
    stage.showsSurface = top >= 0;
    const bool ordersLayers = parentOrder && !parentOrder->isEmpty();
    const qsizetype n = ordered.size();
    for (qsizetype j = 0; j < n; ++j) {
        const Candidate &candidate = *ordered[j];
        MatplotlibHeatMapFitLayerSnapshot layer = candidate.layer;
        // A layer without its surface has nothing to show a colour bar for (and the archive
        // refuses such a bar).
        layer.showsColorbar = top >= 0 && layer.showsSurface
            && (j == top ? candidate.showColorbar : candidate.pinColorbar && candidate.showColorbar);
        if (ordersLayers) {
            layer.surfaceZOrder = 1 + 0.5 * double(j + 1) / double(n + 1);
            layer.contourZOrder = double(4 * j + 3);
            layer.centerZOrder = double(4 * j + 6);
        }
        stage.layers.append(layer);
    }
    return stage;
}

QList<double> fitGridAxis(double min, double max, qint64 count)
{
    if (count < 2)
        return {min};
    QList<double> axis;
    axis.reserve(count);
    for (qint64 i = 0; i < count; ++i)
        axis.append(min + ((max - min) * double(i)) / double(count - 1));
    return axis;
}

namespace {

double heatMapGaussianAt(
    double x, double y, double amplitude, double x0, double y0, double sigmaX, double sigmaY, double theta)
{
    const double sx = std::max(sigmaX, 1e-12);
    const double sy = std::max(sigmaY, 1e-12);
    const double c = std::cos(theta), s = std::sin(theta);
    const double u = c * (x - x0) + s * (y - y0);
    const double v = c * (y - y0) - s * (x - x0);
    return amplitude * std::exp(-0.5 * (u * u / (sx * sx) + v * v / (sy * sy)));
}

} // namespace

QList<double> gaussianGrid(
    const model::HeatMapGaussian2DFitResult &result, const QList<double> &xAxis, const QList<double> &yAxis)
{
    QList<double> z;
    z.reserve(xAxis.size() * yAxis.size());
    for (const double y : yAxis) {
        for (const double x : xAxis) {
            z.append(result.offset
                + heatMapGaussianAt(
                    x, y, result.amplitude, result.x0, result.y0, result.sigmaX, result.sigmaY, result.theta));
        }
    }
    return z;
}

QList<double> gaussianMixtureGrid(
    const model::HeatMapGaussianMixture2DFitResult &result, const QList<double> &xAxis, const QList<double> &yAxis)
{
    QList<double> z;
    z.reserve(xAxis.size() * yAxis.size());
    for (const double y : yAxis) {
        for (const double x : xAxis) {
            double value = result.offset;
            for (const auto &c : result.components)
                value += heatMapGaussianAt(x, y, c.amplitude, c.x0, c.y0, c.sigmaX, c.sigmaY, c.theta);
            z.append(value);
        }
    }
    return z;
}

MatplotlibClosedRange finiteFitRange(const QList<double> &z, const QString &name)
{
    double lower = std::numeric_limits<double>::infinity();
    double upper = -std::numeric_limits<double>::infinity();
    for (const double value : z) {
        if (std::isfinite(value)) {
            lower = std::min(lower, value);
            upper = std::max(upper, value);
        }
    }
    if (!(lower < upper)) {
        throw MatplotlibFigureExportError::missingData(QStringLiteral("The ") + name
            + QStringLiteral(" produced no finite varying surface. Run the fit again before exporting."));
    }
    return {lower, upper};
}

QString resolvedSharedColorbarTitle(const QString &title, const QString &fallback)
{
    const QString trimmed = title.trimmed();
    return trimmed.isEmpty() ? fallback : trimmed;
}

QString resolvedFitColorbarTitle(const model::HeatMapFitCard &card)
{
    const bool single = card.peakCount < 2;
    const QString fallback = card.fitDomain == model::HeatMapFitDomain::density
        ? (single ? QStringLiteral("Density fit") : QStringLiteral("Density mixture"))
        : (single ? QStringLiteral("Gaussian fit") : QStringLiteral("Gaussian mixture"));
    return resolvedSharedColorbarTitle(card.colorbarTitle, fallback);
}

QString resolvedCustomColorbarTitle(const model::HeatMapCustomFitCard &card)
{
    return resolvedSharedColorbarTitle(card.colorbarTitle,
        card.fitDomain == model::HeatMapFitDomain::density ? QStringLiteral("Custom density fit")
                                                           : QStringLiteral("Custom surface fit"));
}

QList<double> parsedContourLevels(const QString &text)
{
    QString separated = text;
    // Tabs are no separators: a piece holding one does not read as a number.
    for (const QChar separator : {QChar(u' '), QChar(u'\n'), QChar(u'\r')})
        separated.replace(separator, QLatin1Char(','));
    QList<double> levels;
    for (const QString &piece : separated.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const std::optional<double> value = model::parseNumber(piece);
        if (value && std::isfinite(*value))
            levels.append(*value);
    }
    return levels;
}

QList<double> fitContourLevels(
    HeatMapFitContourMode mode, const QString &text, qint64 sigmaMax, double offset, double peakScale, double peakSum)
{
    const auto scaled = [&](double factor) { return offset + peakScale * factor; };
    switch (mode) {
    case HeatMapFitContourMode::sigma:
        return MatplotlibHeatMapSnapshotBuilder::ascendingLevels(heatMapSigmaLevels(sigmaMax, scaled));
    case HeatMapFitContourMode::fraction:
        return MatplotlibHeatMapSnapshotBuilder::ascendingLevels(heatMapFractionLevels(text, scaled));
    case HeatMapFitContourMode::value:
        break;
    }
    QList<double> levels = parsedContourLevels(text);
    if (levels.isEmpty() && peakSum != 0.0 && !std::isnan(peakSum)) {
        for (int i = 1; i <= 8; ++i)
            levels.append(std::min(offset, offset + peakSum) + std::abs(peakSum) * double(i) / 9.0);
    }
    return MatplotlibHeatMapSnapshotBuilder::ascendingLevels(std::move(levels));
}

QList<double> customFitContourLevels(
    HeatMapFitContourMode mode, const QString &text, qint64 sigmaMax, double zMin, double zMax)
{
    const auto spanned = [&](double factor) { return zMin + (zMax - zMin) * factor; };
    switch (mode) {
    case HeatMapFitContourMode::sigma:
        return MatplotlibHeatMapSnapshotBuilder::ascendingLevels(heatMapSigmaLevels(sigmaMax, spanned));
    case HeatMapFitContourMode::fraction:
        return MatplotlibHeatMapSnapshotBuilder::ascendingLevels(heatMapFractionLevels(text, spanned));
    case HeatMapFitContourMode::value:
        break;
    }
    return MatplotlibHeatMapSnapshotBuilder::ascendingLevels(parsedContourLevels(text));
}

bool heatMapFit(const model::HeatMapFitCardCommon &fit, const model::HeatMapCard &heatMap)
{
    if (heatMap.ownedByAnalysisCardId == fit.id)
        return true;
    if (const std::optional<QUuid> named
        = fit.overlayHeatMapCardId ? fit.overlayHeatMapCardId : fit.sourceHeatMapCardId)
        return *named == heatMap.id;
    return !heatMap.zFunctionId && heatMap.zVariableId && fit.zVariableId && heatMap.xVariableId == fit.xVariableId
        && heatMap.yVariableId == fit.yVariableId && heatMap.zVariableId == fit.zVariableId;
}

} // namespace korvane::exporting::MatplotlibHeatMapFitLayers
