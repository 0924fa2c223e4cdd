// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/xy/FigurePlotView.h"

#include "model/cards/CDFCard.h"
#include "model/cards/HistogramCard.h"
#include "model/cards/HistogramCustomFitCard.h"
#include "model/cards/XYLiveDisplayDecimator.h"
#include "model/figure/FigureState.h"
#include "render/style/PlatformColor.h"
#include "render/xy/XYPointTransforms.h"
#include "state/core/AppState.h"

#include <QtCore/QHash>

#include <algorithm>
#include <cmath>

namespace korvane::ui {

namespace {

// A series as built, with its stored colours, before it is recoloured for the figure.
struct BuiltSeries
{
    render::WorkspaceXYSeries series;
    model::CodableColor color;
    model::CodableColor symbolColor;
};

// The points of an x and a y variable: as many as the shorter holds (x = the row without an x
// variable); none when fewer than two.
model::PlotPoints variablePoints(const model::Variable *x, const model::Variable &y)
{
    const QList<double> &ys = y.data();
    const qsizetype count = x ? std::min(x->data().size(), ys.size()) : ys.size();
    if (count <= 1)
        return {};
    model::PlotPoints points;
    points.reserve(count);
    for (qsizetype i = 0; i < count; ++i)
        points.append({x ? x->data().at(i) : static_cast<double>(i), ys.at(i)});
    return points;
}

model::PlotPoints drawnPoints(const model::PlotPoints &points, bool applyDownsampling, bool downsample, int maxPoints)
{
    if (applyDownsampling && downsample && maxPoints >= 4 && maxPoints < points.size())
        return model::XYLiveDisplayDecimator::envelope(points, maxPoints);
    return points;
}

// The look a card and its additional series share field by field.
template <typename Source> void copyLook(render::WorkspaceXYSeries &series, const Source &source)
{
    series.axisSide = source.axisSide;
    series.showLine = source.showLine;
    series.showSymbol = source.showSymbol;
    series.symbolType = source.symbolType;
    series.symbolSize = source.symbolSize;
    series.lineWidth = source.lineWidth;
    series.lineStyle = source.lineStyle;
}

// The card's series colours for the figure: a stored colour replaces the line colour, and the
// symbol colour when it showed the line colour.
void recolor(BuiltSeries &built, const std::optional<model::FigureOutputKey> &output, const QUuid &figureID,
    const model::XYPlotCard &card, const model::FigureLayerCatalog::ResolvedSeriesColors &colors)
{
    if (output) {
        const auto found = colors.constFind({figureID, {model::AnalysisCardKind::xy, card.id}, *output});
        if (found != colors.cend()) {
            if (built.symbolColor.toHex() == built.color.toHex())
                built.symbolColor = *found;
            built.color = *found;
        }
    }
    built.series.color = render::toQColor(built.color);
    built.series.symbolColor = render::toQColor(built.symbolColor);
}

} // namespace

// ---- Card selection ----------------------------------------------------------------------------

QSet<model::FigureCardRef> FigurePlotView::visibleSelectedCards() const
{
    QSet<model::FigureCardRef> visible;
    const model::FigureState &figures = appState.figure();
    for (const model::FigureCardRef &ref : selectedCards) {
        if (figures.isCardVisible(workspaceId, ref))
            visible.insert(ref);
    }
    return visible;
}

bool FigurePlotView::outputIsVisible(const model::AnalysisCardRef &card, const model::FigureOutputKey &output) const
{
    const std::optional<model::Figure> shown = figure();
    return !shown || shown->layerPresentation.preferredVisibility(card, output);
}

model::FigureLayerCatalog::ResolvedSeriesColors FigurePlotView::currentSeriesColors() const
{
    if (seriesColorPassCache.colors)
        return *seriesColorPassCache.colors;
    return model::FigureLayerCatalog::resolvedSeriesColors(workspaceId, appState.catalogInput());
}

QList<model::HistogramCard> FigurePlotView::histogramCardsForPlot() const
{
    QSet<QUuid> ids;
    for (const model::FigureCardRef &ref : visibleSelectedCards()) {
        if (ref.kind == model::FigureCardKind::histogram)
            ids.insert(ref.cardUUID);
    }
    const std::optional<model::Figure> shown = figure();
    const QList<model::HistogramCard> cards = allocatedCards(appState.histogramCards());
    QList<model::AnalysisCardRef> refs;
    for (const model::HistogramCard &card : cards)
        refs.append({model::AnalysisCardKind::histogram, card.id});
    const QList<qsizetype> positions = paintOrder(refs);
    QList<model::HistogramCard> result;
    for (const qsizetype position : positions) {
        model::HistogramCard card = cards.at(position);
        if (!ids.contains(card.id))
            continue;
        if (shown
            && !outputIsVisible({model::AnalysisCardKind::histogram, card.id}, model::FigureOutputKey::Kind::fit)) {
            card.showGaussianFit = false;
            card.showCustomFit = false;
        }
        result.append(card);
    }
    return result;
}

QList<model::HistogramCustomFitCard> FigurePlotView::histogramCustomFitCardsForPlot() const
{
    QSet<QUuid> ids;
    for (const model::FigureCardRef &ref : visibleSelectedCards()) {
        if (ref.kind == model::FigureCardKind::histogramCustomFit)
            ids.insert(ref.cardUUID);
    }
    QList<model::HistogramCustomFitCard> result;
    for (const model::HistogramCustomFitCard &card : allocatedCards(appState.histogramCustomFitCards())) {
        if (ids.contains(card.id)
            && outputIsVisible(
                {model::AnalysisCardKind::histogramCustomFit, card.id}, model::FigureOutputKey::Kind::fit))
            result.append(card);
    }
    return result;
}

QHash<QUuid, state::ResolvedAnimatedLineRenderState> AnimatedLineLiveRenderResolver::resolve(bool isExport,
    const QHash<QUuid, const state::AnimatedLinePlayer *> &players,
    const QHash<QUuid, state::ResolvedAnimatedLineRenderState> &frozenStates)
{
    if (isExport)
        return frozenStates;
    QHash<QUuid, state::ResolvedAnimatedLineRenderState> states;
    for (auto it = players.cbegin(); it != players.cend(); ++it) {
        if (it.value() && it.value()->renderState())
            states.insert(it.key(), *it.value()->renderState());
    }
    return states;
}

QList<AnimatedLineCardForPlot> FigurePlotView::animatedLineCardsForPlot() const
{
    const QSet<model::FigureCardRef> visible = visibleSelectedCards();
    const auto states
        = AnimatedLineLiveRenderResolver::resolve(isExport, animatedLinePlayers, animatedLineRenderStates);
    QList<AnimatedLineCardForPlot> result;
    for (const model::AnimatedLineCard &card : allocatedCards(appState.animatedLineCards())) {
        const auto state = states.constFind(card.id);
        if (card.isVisible && visible.contains({model::FigureCardKind::animatedLine, card.id})
            && outputIsVisible({model::AnalysisCardKind::animatedLine, card.id}, model::FigureOutputKey::Kind::primary)
            && state != states.cend())
            result.append({card, *state});
    }
    return result;
}

// ---- XY series -------------------------------------------------------------------------------

std::optional<model::FigureOutputKey> FigurePlotView::xyOutputKey(const QUuid &seriesID, const model::XYPlotCard &card)
{
    using Kind = model::FigureOutputKey::Kind;
    if (seriesID == card.id)
        return Kind::primary;
    for (const model::DualAxisSeries &series : card.additionalSeries) {
        if (series.id == seriesID)
            return model::FigureOutputKey(Kind::additionalSeries, seriesID);
    }
    for (const model::XYFunctionOverlay &overlay : card.functionOverlays) {
        if (overlay.id == seriesID)
            return model::FigureOutputKey(Kind::functionOverlay, seriesID);
    }
    if (seriesID == render::derivedSeriesID(card.id, render::runningAverageSeriesTag))
        return Kind::runningAverage;
    for (const model::XYDataOperation &operation : card.dataOperations) {
        if (operation.id == seriesID
            || render::derivedSeriesID(operation.id, render::ensembleBandSeriesTag) == seriesID)
            return model::FigureOutputKey(Kind::operation, operation.id);
    }
    return std::nullopt;
}

double FigurePlotView::mappedY(
    double y, const render::WorkspaceXYSeries &series, const std::optional<render::XYRightBounds> &rightBounds) const
{
    const model::ChartAppearanceSettings appearance = ui();
    return render::leftAxisY(y, series, rightBounds, appearance.yMin, appearance.yMax);
}

QList<render::WorkspaceXYSeries> FigurePlotView::makeXYSeries(bool applyDownsampling) const
{
    addToDiagnostic(&render::FigurePlotPerformanceDiagnostics::makeXYSeriesCount);
    const model::FigureLayerCatalog::ResolvedSeriesColors colors = currentSeriesColors();
    QSet<QUuid> plotted;
    for (const model::FigureCardRef &ref : visibleSelectedCards()) {
        if (ref.kind == model::FigureCardKind::xy)
            plotted.insert(ref.cardUUID);
    }
    const QList<model::Variable> &variableList = appState.variables();
    QHash<QUuid, const model::Variable *> variables;
    variables.reserve(variableList.size());
    for (const model::Variable &variable : variableList) {
        if (!variables.contains(variable.id))
            variables.insert(variable.id, &variable);
    }
    QSet<QUuid> functions;
    for (const model::DerivedFunction &function : appState.derivedFunctions())
        functions.insert(function.id);
    const auto variable = [&](const std::optional<QUuid> &id) -> const model::Variable * {
        return id ? variables.value(*id, nullptr) : nullptr;
    };

    // Cards later in the stored layer order draw first; unlisted ones below them.
    const std::optional<model::Figure> shown = figure();
    const QList<model::XYPlotCard> &cards = appState.xyPlotCards();
    QList<model::AnalysisCardRef> refs;
    for (const model::XYPlotCard &card : cards)
        refs.append({model::AnalysisCardKind::xy, card.id});
    const QList<qsizetype> positions = paintOrder(refs);

    QList<render::WorkspaceXYSeries> result;
    for (const qsizetype position : positions) {
        const model::XYPlotCard &card = cards.at(position);
        const bool ribbonBetween = card.seriesStyle == model::XYPlotSeriesStyle::ribbon
            && card.ribbonMode == model::XYPlotRibbonMode::betweenVariables;
        const bool hasPrimarySource
            = ribbonBetween ? (card.yLowerVariableId && card.yUpperVariableId) : (card.yVariableId || card.yFunctionId);
        const bool hasAdditional = std::any_of(card.additionalSeries.cbegin(), card.additionalSeries.cend(),
            [](const model::DualAxisSeries &series) { return series.yVariableId || series.yFunctionId; });
        const bool hasOverlay = std::any_of(
            card.functionOverlays.cbegin(), card.functionOverlays.cend(), [&](const model::XYFunctionOverlay &overlay) {
                return overlay.isEnabled && overlay.functionId && functions.contains(*overlay.functionId);
            });
        if (!plotted.contains(card.id) || !card.showPlot || !card.hasRenderableData() || card.isEnsemble
            || !(hasPrimarySource || hasAdditional || hasOverlay))
            continue;

        QList<BuiltSeries> built;
        const model::Variable *x = variable(card.xVariableId);
        if (!ribbonBetween) {
            if (const model::Variable *y = variable(card.yVariableId)) {
                const model::PlotPoints points = variablePoints(x, *y);
                if (!points.isEmpty()) {
                    BuiltSeries primary {{}, card.colorData(), card.symbolColorData};
                    render::WorkspaceXYSeries &series = primary.series;
                    series.id = card.id;
                    series.label = card.dataLabel.isEmpty() ? y->name : card.dataLabel;
                    copyLook(series, card);
                    series.showInLegend = card.showInLegend;
                    series.seriesStyle = card.seriesStyle;
                    series.stepPosition = card.stepPosition;
                    series.fillOpacity = card.fillOpacity;
                    series.baselineY = card.baselineY;
                    series.yOffset = card.yOffset;
                    series.data = drawnPoints(points, applyDownsampling, card.downsample, card.maxPoints);
                    built.append(primary);
                }
            }
        }
        for (const model::DualAxisSeries &entry : card.additionalSeries) {
            const model::Variable *y = variable(entry.yVariableId);
            if (!y)
                continue;
            const model::PlotPoints points = variablePoints(variable(entry.xVariableId), *y);
            if (points.isEmpty())
                continue;
            BuiltSeries additional {{}, entry.colorData(), entry.symbolColorData};
            render::WorkspaceXYSeries &series = additional.series;
            series.id = entry.id;
            series.label = entry.dataLabel.isEmpty() ? y->name : entry.dataLabel;
            copyLook(series, entry);
            series.data = drawnPoints(points, applyDownsampling, entry.downsample, entry.maxPoints);
            built.append(additional);
        }
        for (BuiltSeries &one : built) {
            const std::optional<model::FigureOutputKey> output = xyOutputKey(one.series.id, card);
            recolor(one, output, workspaceId, card, colors);
            if (!output || !shown
                || shown->layerPresentation.preferredVisibility({model::AnalysisCardKind::xy, card.id}, *output))
                result.append(one.series);
        }
    }
    return render::XYPointTransforms::trendOverlaysLast(result);
}

QList<render::WorkspaceXYSeries> FigurePlotView::interactionXYSeries() const
{
    if (isStaticDisplayWithSnapshot())
        return backgroundSnapshot->payload.xySeries;
    return makeXYSeries(true);
}

int FigurePlotView::liveDisplayDecimationBudget() const
{
    if (liveDisplayDecimationBudgetOverride)
        return *liveDisplayDecimationBudgetOverride;
    const double width = liveDisplayChartSizeOverride ? liveDisplayChartSizeOverride->width() : lastChartSize.width();
    const double scale = backingScale();
    if (!std::isfinite(width) || !std::isfinite(scale))
        return 512;
    const double budget = std::ceil(2 * width * std::max(1.0, scale));
    // A width too large for an integer budget keeps the largest one.
    return static_cast<int>(std::clamp(budget, 512.0, 2147483647.0));
}

render::WorkspaceXYSeries FigurePlotView::decimateForLiveDisplay(const render::WorkspaceXYSeries &series, int budget)
{
    using Style = model::XYPlotSeriesStyle;
    model::PlotPoints thinned;
    switch (series.seriesStyle) {
    case Style::bars:
    case Style::stem:
    case Style::lollipop:
    case Style::ribbon:
        return series;
    case Style::area:
        thinned = model::XYLiveDisplayDecimator::envelope(series.data, budget);
        break;
    case Style::line:
    case Style::step:
        if (series.showLine)
            thinned = model::XYLiveDisplayDecimator::envelope(series.data, budget);
        else if (series.showSymbol)
            thinned = model::XYLiveDisplayDecimator::stride(series.data, budget);
        else
            return series;
        break;
    }
    if (thinned.size() == series.data.size())
        return series;
    render::WorkspaceXYSeries reduced = series;
    reduced.data = thinned;
    return reduced;
}

// ---- CDF points --------------------------------------------------------------------------------

QList<render::WorkspacePointSeries> FigurePlotView::computeUncachedCDFPointSeries() const
{
    addToDiagnostic(&render::FigurePlotPerformanceDiagnostics::computeRawCDFPointSeriesCount);
    QSet<QUuid> visible;
    for (const model::FigureCardRef &ref : visibleSelectedCards()) {
        if (ref.kind == model::FigureCardKind::cdf)
            visible.insert(ref.cardUUID);
    }
    const std::optional<model::Figure> shown = figure();
    const auto &results = appState.cdfFitResults();
    QList<render::WorkspacePointSeries> result;
    for (const model::CDFCard &card : allocatedCards(appState.cdfCards())) {
        if (shown
            && !shown->layerPresentation.preferredVisibility(
                {model::AnalysisCardKind::cdf, card.id}, model::FigureOutputKey::Kind::data))
            continue;
        if (!visible.contains(card.id) || !card.showDataPoints)
            continue;
        const auto fit = results.constFind(card.id);
        if (fit == results.cend())
            continue;
        const qsizetype count = std::min(fit->xValues.size(), fit->cdfValues.size());
        model::PlotPoints points;
        for (qsizetype i = 0; i < count; ++i) {
            const double x = fit->xValues.at(i);
            const double y = fit->cdfValues.at(i);
            if (x > 0 && y > 0)
                points.append({std::log10(x), card.yOffset + std::log10(y)});
        }
        if (points.isEmpty())
            continue;
        render::WorkspacePointSeries series;
        series.id = card.id;
        series.color = render::toQColor(card.colorData);
        series.symbolType = card.symbolType;
        series.symbolSize = card.symbolSize;
        series.data = points;
        result.append(series);
    }
    return result;
}

} // namespace korvane::ui
