// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/xy/FigurePlotView.h"

#include "model/cards/CDFCard.h"
#include "model/cards/HistogramCard.h"
#include "model/cards/HistogramCustomFitCard.h"
#include "model/cards/XYLiveDisplayDecimator.h"
#include "model/coding/Json.h"
#include "model/results/CustomFitResult.h"
#include "model/results/HistogramBinnedData.h"
#include "model/figure/FigureState.h"
#include "render/style/PlatformColor.h"
#include "render/xy/XYPointTransforms.h"
#include "render/xy/XYSeriesOperations.h"
#include "state/core/AppState.h"

#include <QtCore/QHash>

#include <algorithm>
#include <cmath>

namespace korvane::ui {

namespace {

using AxisSide = model::TimeSeriesPlotSettings::AxisSide;
namespace Ops = render::XYSeriesOperations;

// A series as built, with its stored colours, before it is recoloured for the figure.
struct BuiltSeries
{
    render::WorkspaceXYSeries series;
    model::CodableColor color;
    model::CodableColor symbolColor;
};

// One data series of a card as the trend and the data operations see it: every point.
struct SourceSeries
{
    model::PlotPoints data;
    AxisSide axis = AxisSide::left;
};

bool trimmedIsEmpty(const QString &text)
{
    return text.trimmed().isEmpty();
}

QString storedLabelOr(const QString &label, const QString &fallback)
{
    return label.isEmpty() ? fallback : label;
}

QString trimmedLabelOr(const QString &label, const QString &fallback)
{
    return trimmedIsEmpty(label) ? fallback : label;
}

QString defaultOperationLabel(model::XYDataOperationKind kind)
{
    using Kind = model::XYDataOperationKind;
    switch (kind) {
    case Kind::runningAverage:
        return QStringLiteral("Running Average");
    case Kind::smoothing:
        return QStringLiteral("Smoothing");
    case Kind::linearTrend:
        return QStringLiteral("Linear Trend");
    case Kind::polynomialTrend:
        return QStringLiteral("Polynomial Trend");
    case Kind::errorBars:
    case Kind::ensembleSummary:
        break;
    }
    return {};
}

// How many rows an x variable (when there is one) and the given counts share.
qsizetype countWithX(const model::Variable *x, qsizetype count)
{
    return x ? std::min(x->data().size(), count) : count;
}

model::PlotPoints variablePoints(const model::Variable *x, const model::Variable &y, qsizetype count)
{
    const QList<double> &ys = y.data();
    model::PlotPoints points;
    points.reserve(count);
    for (qsizetype i = 0; i < count; ++i)
        points.append({x ? x->data().at(i) : static_cast<double>(i), ys.at(i)});
    return points;
}

bool thins(bool applyDownsampling, bool downsample, int maxPoints, qsizetype count)
{
    return applyDownsampling && downsample && maxPoints >= 4 && maxPoints < count;
}

model::PlotPoints drawnPoints(const model::PlotPoints &points, bool applyDownsampling, bool downsample, int maxPoints)
{
    if (thins(applyDownsampling, downsample, maxPoints, points.size()))
        return model::XYLiveDisplayDecimator::envelope(points, maxPoints);
    return points;
}

model::PlotPoints finiteSortedByX(const model::PlotPoints &points)
{
    // A clean series in x order, the usual case, is shared rather than copied.
    const auto finitePoint = [](const model::PlotPoint &point) { return std::isfinite(point.x) && std::isfinite(point.y); };
    if (std::all_of(points.cbegin(), points.cend(), finitePoint))
        return render::XYPointTransforms::sortedByX(points);
    model::PlotPoints finite;
    finite.reserve(points.size());
    for (const model::PlotPoint &point : points) {
        if (std::isfinite(point.x) && std::isfinite(point.y))
            finite.append(point);
    }
    return render::XYPointTransforms::sortedByX(finite);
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

// A derived curve: drawn as a plain line after every data series, without markers.
BuiltSeries curveSeries(const QUuid &id, const QString &label, const model::CodableColor &color, AxisSide axis,
    bool showInLegend, double lineWidth, model::LineStyle lineStyle)
{
    BuiltSeries built {{}, color, color};
    render::WorkspaceXYSeries &series = built.series;
    series.id = id;
    series.label = label;
    series.isTrendOverlay = true;
    series.axisSide = axis;
    series.showInLegend = showInLegend;
    series.showLine = true;
    series.showSymbol = false;
    series.symbolType = model::PlotSymbolType::circle;
    series.symbolSize = 30;
    series.lineWidth = lineWidth;
    series.lineStyle = lineStyle;
    return built;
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

// What one makeXYSeries call reads for every card, gathered once.
struct XYBuildContext
{
    bool applyDownsampling = false;
    QHash<QUuid, const model::Variable *> variables;
    QHash<QUuid, const model::DerivedFunction *> functions;
    Ops::VariableLookup variableData;

    const model::Variable *variable(const std::optional<QUuid> &id) const
    {
        return id ? variables.value(*id, nullptr) : nullptr;
    }
    const model::DerivedFunction *function(const std::optional<QUuid> &id) const
    {
        return id ? functions.value(*id, nullptr) : nullptr;
    }
};

// The series of one XY plot card, in emission order, with their stored colours.
class XYCardSeriesBuilder
{
public:
    XYCardSeriesBuilder(const XYBuildContext &context, const model::XYPlotCard &card,
        Ops::OperationVisibility operationVisible)
        : m_context(context)
        , m_card(card)
        , m_operationVisible(std::move(operationVisible))
    {
    }

    QList<BuiltSeries> build()
    {
        addPrimary();
        for (const model::DualAxisSeries &entry : m_card.additionalSeries)
            addAdditional(entry);
        addTrend();
        for (const model::XYFunctionOverlay &overlay : m_card.functionOverlays)
            addOverlay(overlay);
        for (const model::XYDataOperation &operation : m_card.dataOperations) {
            if (operation.isEnabled)
                addOperation(operation);
        }
        return m_built;
    }

private:
    const XYBuildContext &m_context;
    const model::XYPlotCard &m_card;
    Ops::OperationVisibility m_operationVisible;
    QList<BuiltSeries> m_built;
    // The card's data series by id, in the order they were made.
    QList<QUuid> m_sourceOrder;
    QHash<QUuid, SourceSeries> m_sources;
    QList<model::PlotPoints> m_rawSources;
    AxisSide m_trendAxis = AxisSide::left;

    void addSource(const QUuid &id, const model::PlotPoints &points, AxisSide axis)
    {
        if (!m_sources.contains(id))
            m_sourceOrder.append(id);
        m_sources.insert(id, {points, axis});
        m_rawSources.append(points);
        m_trendAxis = axis;
    }

    bool thinsDerived() const { return m_context.applyDownsampling && m_card.downsample; }

    BuiltSeries primaryLook(const QString &label) const
    {
        BuiltSeries built {{}, m_card.colorData(), m_card.symbolColorData};
        render::WorkspaceXYSeries &series = built.series;
        series.id = m_card.id;
        series.label = storedLabelOr(m_card.dataLabel, label);
        copyLook(series, m_card);
        series.showInLegend = m_card.showInLegend;
        series.seriesStyle = m_card.seriesStyle;
        series.stepPosition = m_card.stepPosition;
        series.fillOpacity = m_card.fillOpacity;
        series.baselineY = m_card.baselineY;
        series.yOffset = m_card.yOffset;
        return built;
    }

    QList<render::XYBandPoint> strideIfAsked(const QList<render::XYBandPoint> &band) const
    {
        if (m_context.applyDownsampling && m_card.downsample && band.size() > m_card.maxPoints)
            return Ops::strideBand(band, m_card.maxPoints);
        return band;
    }

    void addPrimary()
    {
        const model::Variable *x = m_context.variable(m_card.xVariableId);
        if (m_card.seriesStyle == model::XYPlotSeriesStyle::ribbon
            && m_card.ribbonMode == model::XYPlotRibbonMode::betweenVariables) {
            addRibbonBetween(x);
            return;
        }
        model::PlotPoints points;
        QString name;
        bool fromFunction = false;
        if (const model::Variable *y = m_context.variable(m_card.yVariableId)) {
            const qsizetype count = countWithX(x, y->data().size());
            if (count <= 1)
                return;
            points = variablePoints(x, *y, count);
            name = y->name;
        } else if (const model::DerivedFunction *function = m_context.function(m_card.yFunctionId)) {
            points = Ops::functionData(*function, x ? &x->data() : nullptr, m_card.maxPoints);
            if (points.size() < 2)
                return;
            name = function->name;
            fromFunction = true;
        } else {
            return;
        }
        addSource(m_card.id, points, m_card.axisSide);
        BuiltSeries built = primaryLook(name);
        render::WorkspaceXYSeries &series = built.series;
        series.data = drawnPoints(points, m_context.applyDownsampling, m_card.downsample, m_card.maxPoints);
        if (m_card.seriesStyle == model::XYPlotSeriesStyle::ribbon) {
            const double half = m_card.ribbonHalfWidth;
            QList<render::XYBandPoint> band;
            const model::PlotPoints &around = fromFunction ? series.data : points;
            band.reserve(around.size());
            for (const model::PlotPoint &point : around)
                band.append({point.x, point.y - half, point.y + half});
            series.band = fromFunction ? band : strideIfAsked(band);
        }
        const bool allows = m_card.seriesStyle != model::XYPlotSeriesStyle::bars
            && m_card.seriesStyle != model::XYPlotSeriesStyle::ribbon;
        series.errorBars
            = Ops::errorBars(m_card, m_card.id, points, allows, m_context.variableData, m_operationVisible);
        m_built.append(built);
    }

    void addRibbonBetween(const model::Variable *x)
    {
        const model::Variable *lower = m_context.variable(m_card.yLowerVariableId);
        const model::Variable *upper = m_context.variable(m_card.yUpperVariableId);
        if (!lower || !upper)
            return;
        const qsizetype count = countWithX(x, std::min(lower->data().size(), upper->data().size()));
        if (count < 2)
            return;
        QList<render::XYBandPoint> band;
        band.reserve(count);
        for (qsizetype i = 0; i < count; ++i)
            band.append({x ? x->data().at(i) : static_cast<double>(i), lower->data().at(i), upper->data().at(i)});
        BuiltSeries built = primaryLook(QStringLiteral("Band"));
        built.series.seriesStyle = model::XYPlotSeriesStyle::ribbon;
        built.series.band = strideIfAsked(band);
        m_built.append(built);
    }

    void addAdditional(const model::DualAxisSeries &entry)
    {
        const model::Variable *x = m_context.variable(entry.xVariableId);
        model::PlotPoints points;
        QString name;
        if (const model::Variable *y = m_context.variable(entry.yVariableId)) {
            const qsizetype count = countWithX(x, y->data().size());
            if (count < 2)
                return;
            points = variablePoints(x, *y, count);
            name = y->name;
        } else if (const model::DerivedFunction *function = m_context.function(entry.yFunctionId)) {
            points = Ops::functionData(*function, x ? &x->data() : nullptr, entry.maxPoints);
            if (points.size() < 2)
                return;
            name = function->name;
        } else {
            return;
        }
        addSource(entry.id, points, entry.axisSide);
        BuiltSeries built {{}, entry.colorData(), entry.symbolColorData};
        render::WorkspaceXYSeries &series = built.series;
        series.id = entry.id;
        series.label = storedLabelOr(entry.dataLabel, name);
        copyLook(series, entry);
        series.data = drawnPoints(points, m_context.applyDownsampling, entry.downsample, entry.maxPoints);
        series.errorBars = Ops::errorBars(m_card, entry.id, points, true, m_context.variableData, m_operationVisible);
        m_built.append(built);
    }

    void addTrend()
    {
        if (!m_card.showTrendOverlay || m_rawSources.isEmpty())
            return;
        qsizetype total = 0;
        for (const model::PlotPoints &points : std::as_const(m_rawSources))
            total += points.size();
        model::PlotPoints joined;
        joined.reserve(total);
        for (const model::PlotPoints &points : std::as_const(m_rawSources))
            joined.append(points);
        model::PlotPoints trend = Ops::movingAverage(finiteSortedByX(joined), m_card.trendWindow < 2 ? 1 : m_card.trendWindow);
        if (m_card.downsample)
            trend = Ops::downsamplePreservingOrder(trend, m_card.maxPoints);
        if (trend.size() < 2)
            return;
        BuiltSeries built {{}, m_card.trendColorData(), m_card.trendSymbolColorData};
        render::WorkspaceXYSeries &series = built.series;
        series.id = render::derivedSeriesID(m_card.id, render::DerivedSeriesRole::runningAverage);
        series.label = trimmedLabelOr(m_card.trendLabel, QStringLiteral("Running Average"));
        series.isTrendOverlay = true;
        series.axisSide = m_trendAxis;
        series.showInLegend = m_card.trendShowInLegend;
        series.showLine = true;
        series.showSymbol = m_card.trendShowSymbol;
        series.symbolType = m_card.trendSymbolType;
        series.symbolSize = m_card.trendSymbolSize;
        series.lineWidth = m_card.trendLineWidth;
        series.lineStyle = m_card.trendLineStyle;
        series.data = trend;
        m_built.append(built);
    }

    void addOverlay(const model::XYFunctionOverlay &overlay)
    {
        const model::DerivedFunction *function = overlay.isEnabled ? m_context.function(overlay.functionId) : nullptr;
        if (!function)
            return;
        model::PlotPoints points = Ops::functionOverlayData(overlay, *function);
        if (thinsDerived())
            points = Ops::downsamplePreservingOrder(points, m_card.maxPoints);
        if (points.size() < 2)
            return;
        BuiltSeries built = curveSeries(overlay.id, trimmedLabelOr(overlay.label, function->name), overlay.colorData,
            overlay.axisSide, overlay.showInLegend, overlay.lineWidth, overlay.lineStyle);
        built.series.data = points;
        m_built.append(built);
    }

    // The axis of several sources: theirs when they share one, else the card's.
    AxisSide commonAxis() const
    {
        std::optional<AxisSide> axis;
        for (const SourceSeries &source : m_sources) {
            if (axis && *axis != source.axis)
                return m_card.axisSide;
            axis = source.axis;
        }
        return axis.value_or(m_card.axisSide);
    }

    void addOperation(const model::XYDataOperation &operation)
    {
        using Kind = model::XYDataOperationKind;
        if (operation.kind == Kind::errorBars)
            return;
        if (operation.kind == Kind::ensembleSummary) {
            addEnsemble(operation);
            return;
        }
        SourceSeries source;
        if (operation.kind == Kind::runningAverage && operation.targetAllSeries.value_or(false)) {
            if (m_sources.isEmpty())
                return;
            qsizetype total = 0;
            for (const SourceSeries &one : std::as_const(m_sources))
                total += one.data.size();
            source.data.reserve(total);
            for (const QUuid &id : std::as_const(m_sourceOrder))
                source.data.append(m_sources.value(id).data);
            source.axis = commonAxis();
        } else {
            std::optional<QUuid> target = operation.targetSeriesId;
            if (!target) {
                // The series whose id text sorts first.
                for (const QUuid &id : std::as_const(m_sourceOrder)) {
                    if (!target || id.toString(QUuid::WithoutBraces).toUpper()
                            < target->toString(QUuid::WithoutBraces).toUpper())
                        target = id;
                }
            }
            const auto found = target ? m_sources.constFind(*target) : m_sources.cend();
            if (found == m_sources.cend())
                return;
            source = *found;
        }
        const model::PlotPoints cleaned = finiteSortedByX(source.data);
        if (cleaned.size() < 2)
            return;
        model::PlotPoints curve = Ops::operationSeriesData(operation, cleaned);
        if (thinsDerived())
            curve = Ops::downsamplePreservingOrder(curve, m_card.maxPoints);
        if (curve.size() <= 1)
            return;
        BuiltSeries built
            = curveSeries(operation.id, trimmedLabelOr(operation.label, defaultOperationLabel(operation.kind)),
                operation.colorData, source.axis, operation.showInLegend, operation.lineWidth, operation.lineStyle);
        built.series.data = curve;
        m_built.append(built);
    }

    void addEnsemble(const model::XYDataOperation &operation)
    {
        if (m_sources.isEmpty())
            return;
        QList<model::PlotPoints> sources;
        for (const QUuid &id : std::as_const(m_sourceOrder))
            sources.append(m_sources.value(id).data);
        const std::optional<render::EnsembleSummaryData> summary
            = Ops::ensembleSummary(sources, operation.binCount.value_or(50));
        if (!summary)
            return;
        const AxisSide axis = commonAxis();
        const QString label = trimmedLabelOr(operation.label, QStringLiteral("Ensemble Summary"));
        BuiltSeries band
            = curveSeries(render::derivedSeriesID(operation.id, render::DerivedSeriesRole::ensembleBand),
                label + QStringLiteral(" band"), operation.colorData, axis, false, operation.lineWidth,
                operation.lineStyle);
        band.series.showLine = false;
        band.series.seriesStyle = model::XYPlotSeriesStyle::ribbon;
        band.series.fillOpacity = 0.22;
        band.series.band = summary->band;
        m_built.append(band);
        BuiltSeries mean = curveSeries(operation.id, label, operation.colorData, axis, operation.showInLegend,
            operation.lineWidth, operation.lineStyle);
        mean.series.data = summary->meanPoints;
        m_built.append(mean);
    }
};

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

std::optional<model::PlotPoint> FigurePlotView::binPointElement(qsizetype index, const model::HistogramBinnedData &binned)
{
    const double x = binned.allCenters.at(index);
    const double y = index < binned.allDensities.size() ? binned.allDensities.at(index) : 0.0;
    if (!std::isfinite(x) || !std::isfinite(y))
        return std::nullopt;
    return model::PlotPoint {x, y};
}

std::optional<CustomFitLineElement> FigurePlotView::customFitLineElement(
    qsizetype index, const model::CustomFitResult &fit, const model::HistogramCustomFitCard &card)
{
    const double x = fit.fitX.at(index);
    const double y = index < fit.fitY.size() ? fit.fitY.at(index) : 0.0;
    if (!std::isfinite(x) || !std::isfinite(y) || y < 0)
        return std::nullopt;
    model::StrokeStyle stroke;
    // Thin lines keep a visible half point; the card's dash is not applied to the fit.
    stroke.lineWidth = !(card.lineWidth >= 1) ? 0.5 : std::max(card.lineWidth - 0.5, 0.5);
    return CustomFitLineElement {
        {x, y}, model::uuidText(card.id) + QStringLiteral("_custom"), render::toQColor(card.customFitColorData), stroke};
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
    if (seriesID == render::derivedSeriesID(card.id, render::DerivedSeriesRole::runningAverage))
        return Kind::runningAverage;
    for (const model::XYDataOperation &operation : card.dataOperations) {
        if (operation.id == seriesID
            || render::derivedSeriesID(operation.id, render::DerivedSeriesRole::ensembleBand) == seriesID)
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
    XYBuildContext context;
    context.applyDownsampling = applyDownsampling;
    const QList<model::Variable> &variableList = appState.variables();
    context.variables.reserve(variableList.size());
    for (const model::Variable &variable : variableList) {
        if (!context.variables.contains(variable.id))
            context.variables.insert(variable.id, &variable);
    }
    const QList<model::DerivedFunction> &functionList = appState.derivedFunctions();
    context.functions.reserve(functionList.size());
    for (const model::DerivedFunction &function : functionList) {
        if (!context.functions.contains(function.id))
            context.functions.insert(function.id, &function);
    }
    context.variableData = [&context](const QUuid &id) -> const QList<double> * {
        const model::Variable *variable = context.variables.value(id, nullptr);
        return variable ? &variable->data() : nullptr;
    };

    // Cards later in the stored layer order draw first; unlisted ones below them.
    const std::optional<model::Figure> shown = figure();
    const QList<model::XYPlotCard> &cards = appState.xyPlotCards();
    QList<model::AnalysisCardRef> refs;
    refs.reserve(cards.size());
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
                return overlay.isEnabled && context.function(overlay.functionId);
            });
        if (!plotted.contains(card.id) || !card.showPlot || !card.hasRenderableData() || card.isEnsemble
            || !(hasPrimarySource || hasAdditional || hasOverlay))
            continue;

        const model::AnalysisCardRef ref {model::AnalysisCardKind::xy, card.id};
        const auto visible = [&](const model::FigureOutputKey &output) {
            return !shown || shown->layerPresentation.preferredVisibility(ref, output);
        };
        const auto operationVisible = [&](const QUuid &operationID) {
            return visible(model::FigureOutputKey(model::FigureOutputKey::Kind::operation, operationID));
        };
        for (BuiltSeries &one : XYCardSeriesBuilder(context, card, operationVisible).build()) {
            const std::optional<model::FigureOutputKey> output = xyOutputKey(one.series.id, card);
            recolor(one, output, workspaceId, card, colors);
            if (!output || visible(*output))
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
