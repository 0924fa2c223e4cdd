// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "export/package/MatplotlibFigureFileName.h"
#include "export/snapshot/MatplotlibExportSupport.h"
#include "export/snapshot/MatplotlibFigureSnapshotBuilder.h"
#include "export/snapshot/MatplotlibStaticFigureBuild_p.h"
#include "model/annotation/AnnotationManager.h"
#include "model/cards/DualAxisCard.h"
#include "model/figure/FigureCardDisplayTitle.h"
#include "model/figure/FigureCatalogInput.h"
#include "model/figure/FigureLayerCatalog.h"
#include "model/figure/FigureSeriesColorOwner.h"
#include "model/figure/FigureState.h"
#include "state/core/AppState.h"

#include <algorithm>

#include <cmath>

namespace korvane::exporting {

using namespace MatplotlibExportSupport;
using model::FigureOutputKey;
using OutputKind = model::FigureOutputKey::Kind;

namespace {

const QString yVariableMissing = QStringLiteral("Assign a numeric Y variable to every visible X&Y series first.");

QString uuidText(const QUuid &id)
{
    return id.toString(QUuid::WithoutBraces).toUpper();
}

MatplotlibAxisSide axisSideOf(model::TimeSeriesPlotSettings::AxisSide side)
{
    return side == model::TimeSeriesPlotSettings::AxisSide::right ? MatplotlibAxisSide::right
                                                                  : MatplotlibAxisSide::left;
}

QString stepWhereText(model::XYPlotStepPosition position)
{
    switch (position) {
    case model::XYPlotStepPosition::start:
        return QStringLiteral("pre");
    case model::XYPlotStepPosition::end:
        return QStringLiteral("post");
    case model::XYPlotStepPosition::center:
        break;
    }
    return QStringLiteral("mid");
}

const model::Variable *variableWithId(const QList<model::Variable> &variables, const std::optional<QUuid> &id)
{
    return id ? model::firstWithId(variables, *id) : nullptr;
}

/// X values of a series: its X variable's, else 0, 1, 2, ... one per Y value.
QList<double> xValuesFor(const model::Variable *xVariable, qsizetype yCount)
{
    if (xVariable)
        return xVariable->data();
    QList<double> indices;
    indices.reserve(yCount);
    for (qsizetype i = 0; i < yCount; ++i)
        indices.append(double(i));
    return indices;
}

struct ResolvedXY
{
    QList<double> x;
    QList<double> y;
    QString name;
};

struct RibbonBounds
{
    QList<double> lower;
    QList<double> upper;
};

/// How one series of an XY card is drawn.
struct SeriesStyle
{
    model::XYPlotSeriesStyle style = model::XYPlotSeriesStyle::line;
    model::CodableColor color;
    model::CodableColor symbolColor;
    bool showLine = false;
    bool showSymbol = false;
    double lineWidth = 0.0;
    model::LineStyle lineStyle = model::LineStyle::solid;
    model::PlotSymbolType symbolType = model::PlotSymbolType::circle;
    double symbolSize = 0.0;
    double opacity = 1.0;
    double baseline = 0.0;
    model::XYPlotStepPosition step = model::XYPlotStepPosition::center;
    MatplotlibAxisSide side = MatplotlibAxisSide::left;
    std::optional<QString> legendGroup;
};

/// The line and symbol settings an XY card and its secondary series share.
template <typename Series> SeriesStyle lineAndSymbolStyle(const Series &series)
{
    SeriesStyle style;
    style.color = series.colorData();
    style.symbolColor = series.symbolColorData;
    style.showLine = series.showLine;
    style.showSymbol = series.showSymbol;
    style.lineWidth = series.lineWidth;
    style.lineStyle = series.lineStyle;
    style.symbolType = series.symbolType;
    style.symbolSize = series.symbolSize;
    return style;
}

/// The layers of one series in its style.
QList<MatplotlibSeriesSnapshot> visualLayers(const QList<double> &x, const QList<double> &y, const QString &label,
    const SeriesStyle &style, const std::optional<RibbonBounds> &ribbon)
{
    using Style = model::XYPlotSeriesStyle;
    MatplotlibSeriesSnapshot line = baseSeries();
    line.label = label;
    line.x = x;
    line.y = y;
    line.colorHex = colorText(style.color);
    line.lineWidth = style.lineWidth;
    line.showsLine = true;
    line.kind = MatplotlibStaticSeriesKind::line;
    line.lineStyle = lineStyleText(style.lineStyle);
    line.markerSize = style.symbolSize;
    line.markerStyle = markerCode(style.symbolType);
    line.axisSide = style.side;
    line.legendGroup = style.legendGroup;

    MatplotlibSeriesSnapshot markers = line;
    // Markers carry the legend text only when no line of the series does.
    markers.label = !style.showLine && style.style != Style::area && style.style != Style::ribbon ? label : QString();
    markers.colorHex = colorText(style.symbolColor);
    markers.showsLine = false;
    markers.showsMarkers = true;
    markers.kind = MatplotlibStaticSeriesKind::scatter;
    markers.lineStyle = QStringLiteral("-");

    QList<MatplotlibSeriesSnapshot> layers;
    const auto addMarkers = [&] {
        if (style.showSymbol)
            layers.append(markers);
    };
    switch (style.style) {
    case Style::line:
        if (style.showLine)
            layers.append(line);
        addMarkers();
        break;
    case Style::step: {
        MatplotlibSeriesSnapshot step = line;
        step.kind = MatplotlibStaticSeriesKind::step;
        step.stepWhere = stepWhereText(style.step);
        if (style.showLine)
            layers.append(step);
        addMarkers();
        break;
    }
    case Style::bars: {
        MatplotlibSeriesSnapshot bars = line;
        bars.kind = MatplotlibStaticSeriesKind::bars;
        bars.opacity = style.opacity;
        layers.append(bars);
        break;
    }
    case Style::stem:
    case Style::lollipop: {
        MatplotlibSeriesSnapshot stems = line;
        stems.kind = MatplotlibStaticSeriesKind::stems;
        stems.baselineY = style.baseline;
        if (style.showLine)
            layers.append(stems);
        if (style.style == Style::lollipop)
            addMarkers();
        break;
    }
    case Style::area: {
        MatplotlibSeriesSnapshot area = line;
        area.kind = MatplotlibStaticSeriesKind::area;
        area.y = QList<double>(x.size(), style.baseline);
        area.y2 = y;
        area.opacity = style.opacity;
        area.baselineY = style.baseline;
        layers.append(area);
        if (style.showLine) {
            MatplotlibSeriesSnapshot edge = line;
            edge.label.clear();
            layers.append(edge);
        }
        addMarkers();
        break;
    }
    case Style::ribbon: {
        if (!ribbon)
            break;
        MatplotlibSeriesSnapshot band = line;
        band.kind = MatplotlibStaticSeriesKind::area;
        band.y = ribbon->lower;
        band.y2 = ribbon->upper;
        band.opacity = style.opacity;
        layers.append(band);
        if (style.showLine) {
            MatplotlibSeriesSnapshot edge = line;
            edge.label.clear();
            edge.y = ribbon->lower;
            layers.append(edge);
            edge.y = ribbon->upper;
            layers.append(edge);
        }
        break;
    }
    }
    return layers;
}

/// The build of one XY card's layers.
class XYCardLayers
{
public:
    XYCardLayers(const model::Figure &figure, const model::XYPlotCard &card, const QList<model::Variable> &variables,
        const state::AppState &appState)
        : m_figure(figure)
        , m_card(card)
        , m_variables(variables)
        , m_appState(appState)
    { }

    /// Appends the card's layers; takes the right-axis title when none is taken yet.
    void append(QList<MatplotlibSeriesSnapshot> &series, std::optional<QString> &rightTitle) const
    {
        refuseUnsupported();
        const MatplotlibAxisSide side = axisSideOf(m_card.axisSide);
        const std::optional<QString> legendGroup
            = m_card.showInLegend ? std::optional<QString>(QStringLiteral("xy_") + uuidText(m_card.id)) : std::nullopt;
        const bool primaryVisible = visible(OutputKind::primary);
        if (primaryVisible && side == MatplotlibAxisSide::right && !rightTitle)
            rightTitle = m_card.yAxisLabelRight;

        SeriesStyle style = lineAndSymbolStyle(m_card);
        style.style = m_card.seriesStyle;
        style.opacity = m_card.fillOpacity;
        style.step = m_card.stepPosition;
        style.side = side;
        style.legendGroup = legendGroup;

        const bool isRibbon = m_card.seriesStyle == model::XYPlotSeriesStyle::ribbon;
        std::optional<ResolvedXY> primary;
        if (primaryVisible && isRibbon && m_card.ribbonMode == model::XYPlotRibbonMode::betweenVariables
            && m_card.yLowerVariableId && m_card.yUpperVariableId) {
            ResolvedXY lower = resolvedXY(m_card.xVariableId, m_card.yLowerVariableId, m_card.yOffset);
            const ResolvedXY upper = resolvedXY(m_card.xVariableId, m_card.yUpperVariableId, m_card.yOffset);
            const qsizetype n = std::min({lower.x.size(), lower.y.size(), upper.y.size()});
            const QString label = !m_card.showInLegend ? QString()
                : m_card.dataLabel.isEmpty()           ? QStringLiteral("Band")
                                                       : m_card.dataLabel;
            style.baseline = m_card.baselineY;
            series.append(visualLayers(
                lower.x.first(n), lower.y.first(n), label, style, RibbonBounds {lower.y.first(n), upper.y.first(n)}));
        } else if (primaryVisible && m_card.yVariableId) {
            primary = resolvedXY(m_card.xVariableId, m_card.yVariableId, m_card.yOffset);
            const QString label = !m_card.showInLegend ? QString()
                : m_card.dataLabel.isEmpty()           ? primary->name
                                                       : m_card.dataLabel;
            std::optional<RibbonBounds> ribbon;
            if (isRibbon) {
                ribbon.emplace();
                for (double value : std::as_const(primary->y)) {
                    ribbon->lower.append(value - m_card.ribbonHalfWidth);
                    ribbon->upper.append(value + m_card.ribbonHalfWidth);
                }
            }
            style.baseline = m_card.baselineY + m_card.yOffset;
            series.append(visualLayers(primary->x, primary->y, label, style, ribbon));
        }

        for (const model::DualAxisSeries &secondary : m_card.additionalSeries) {
            if (!visible({OutputKind::additionalSeries, secondary.id}) || !secondary.yVariableId)
                continue;
            const ResolvedXY points = resolvedXY(secondary.xVariableId, secondary.yVariableId, 0.0);
            const MatplotlibAxisSide secondarySide = axisSideOf(secondary.axisSide);
            if (secondarySide == MatplotlibAxisSide::right && !rightTitle)
                rightTitle = m_card.yAxisLabelRight;
            SeriesStyle secondaryStyle = lineAndSymbolStyle(secondary);
            secondaryStyle.side = secondarySide;
            secondaryStyle.legendGroup = QStringLiteral("xy_") + uuidText(secondary.id);
            const QString label = secondary.dataLabel.isEmpty() ? points.name : secondary.dataLabel;
            series.append(visualLayers(points.x, points.y, label, secondaryStyle, std::nullopt));
            appendErrorBars(
                series, secondary.id, false, points, secondary.colorData(), secondary.lineWidth, secondarySide);
        }

        if (primary && m_card.seriesStyle != model::XYPlotSeriesStyle::bars && !isRibbon)
            appendErrorBars(series, m_card.id, true, *primary, m_card.colorData(), m_card.lineWidth, side);
    }

private:
    bool visible(const FigureOutputKey &output) const
    {
        const model::FigureCardRef ref {model::FigureCardKind::xy, m_card.id};
        return m_appState.figure().isCardVisible(m_figure.id, ref)
            && m_figure.layerPresentation.preferredVisibility(ref.analysisRef(), output);
    }

    void refuseUnsupported() const
    {
        const bool primaryVisible = visible(OutputKind::primary);
        bool refused = (m_card.isEnsemble && primaryVisible) || (primaryVisible && m_card.yFunctionId);
        for (const model::DualAxisSeries &secondary : m_card.additionalSeries)
            refused = refused || (secondary.yFunctionId && visible({OutputKind::additionalSeries, secondary.id}));
        for (const model::XYFunctionOverlay &overlay : m_card.functionOverlays)
            refused = refused || (overlay.isEnabled && visible({OutputKind::functionOverlay, overlay.id}));
        refused = refused || (m_card.showTrendOverlay && visible(OutputKind::runningAverage));
        for (const model::XYDataOperation &operation : m_card.dataOperations) {
            refused = refused
                || (operation.isEnabled && operation.kind != model::XYDataOperationKind::errorBars
                    && visible({OutputKind::operation, operation.id}));
        }
        if (refused) {
            throw MatplotlibFigureExportError::unsupportedFigure(
                QStringLiteral("Computed X&Y functions, ensembles, and derived operation overlays are not yet "
                               "available in clean Python export."));
        }
    }

    ResolvedXY resolvedXY(const std::optional<QUuid> &xID, const std::optional<QUuid> &yID, double offset) const
    {
        const model::Variable *yVariable = variableWithId(m_variables, yID);
        if (!yVariable)
            throw MatplotlibFigureExportError::missingData(yVariableMissing);
        const QList<double> &yData = yVariable->data();
        const QList<double> xData = xValuesFor(variableWithId(m_variables, xID), yData.size());
        const qsizetype n = std::min(xData.size(), yData.size());
        if (n == 0)
            throw MatplotlibFigureExportError::noVisiblePlot();
        ResolvedXY resolved {xData.first(n), yData.first(n), yVariable->name};
        for (double &value : resolved.y)
            value += offset;
        return resolved;
    }

    void appendErrorBars(QList<MatplotlibSeriesSnapshot> &series, const QUuid &sourceID, bool isPrimary,
        const ResolvedXY &points, const model::CodableColor &color, double lineWidth, MatplotlibAxisSide side) const
    {
        for (const model::XYDataOperation &operation : m_card.dataOperations) {
            if (!visible({OutputKind::operation, operation.id}))
                continue;
            if (std::optional<MatplotlibSeriesSnapshot> bars
                = errorBarLayer(operation, sourceID, isPrimary, points, color, lineWidth, side))
                series.append(*bars);
        }
    }

    std::optional<MatplotlibSeriesSnapshot> errorBarLayer(const model::XYDataOperation &operation,
        const QUuid &sourceID, bool isPrimary, const ResolvedXY &points, const model::CodableColor &color,
        double lineWidth, MatplotlibAxisSide side) const
    {
        if (!operation.isEnabled || operation.kind != model::XYDataOperationKind::errorBars)
            return std::nullopt;
        const bool applies = operation.targetSeriesId ? *operation.targetSeriesId == sourceID : isPrimary;
        if (!applies)
            return std::nullopt;
        QList<double> magnitudes;
        if (operation.errorBarMode == model::XYPlotErrorBarMode::variable) {
            const model::Variable *errors = variableWithId(m_variables, operation.yErrorVariableId);
            if (!errors) {
                throw MatplotlibFigureExportError::missingData(
                    QStringLiteral("Assign the error variable before exporting X&Y error bars."));
            }
            for (double value : errors->data().first(std::min(errors->data().size(), points.y.size())))
                magnitudes.append(std::abs(value));
        } else {
            magnitudes = QList<double>(points.y.size(), std::abs(operation.errorBarConstant));
        }
        const qsizetype n = std::min({points.x.size(), points.y.size(), magnitudes.size()});
        if (n < 1)
            return std::nullopt;
        MatplotlibSeriesSnapshot bars = baseSeries();
        bars.x = points.x.first(n);
        bars.y = points.y.first(n);
        bars.colorHex = colorText(color);
        bars.lineWidth = lineWidth;
        bars.kind = MatplotlibStaticSeriesKind::errorBars;
        bars.y2 = magnitudes.first(n);
        // A negative or NaN cap width draws no caps.
        bars.capSize = operation.errorBarCapWidth >= 0.0 ? operation.errorBarCapWidth : 0.0;
        bars.axisSide = side;
        return bars;
    }

    const model::Figure &m_figure;
    const model::XYPlotCard &m_card;
    const QList<model::Variable> &m_variables;
    const state::AppState &m_appState;
};

MatplotlibFigureExportSnapshot staticXYSnapshot(const model::Figure &figure, QList<MatplotlibSeriesSnapshot> series,
    std::optional<QString> rightTitle, bool forceLinearAxes, const state::AppState &appState)
{
    const model::ChartAppearanceSettings &ui = figure.ui;
    MatplotlibStaticXYSnapshot snapshot;
    snapshot.title = figure.name;
    snapshot.xLabel = ui.xAxisLabel;
    snapshot.yLabel = ui.yAxisLabel;
    snapshot.series = std::move(series);
    snapshot.rightYLabel = std::move(rightTitle);
    snapshot.yLabelRotation = ui.yAxisLabelRotation;
    snapshot.rightYLabelRotation = ui.yAxisLabelRightRotation;
    applyStaticAppearance(figure, appState, snapshot);
    if (forceLinearAxes) {
        snapshot.xLogScale = false;
        snapshot.yLogScale = false;
    }
    snapshot.borderWidth = ui.borderThickness;
    snapshot.tickWidth = ui.tickThickness;
    snapshot.minorTickWidth = ui.minorTickThickness;
    return {MatplotlibFigureFileName::sanitizedStem(figure.name), snapshot};
}

} // namespace

MatplotlibFigureExportSnapshot MatplotlibFigureSnapshotBuilder::buildStaticXY(const model::Figure &figure,
    const QList<model::XYPlotCard> &cards, const QList<model::Variable> &variables, const state::AppState &appState)
{
    QList<MatplotlibSeriesSnapshot> series;
    std::optional<QString> rightTitle;
    for (const model::XYPlotCard &card : cards)
        XYCardLayers(figure, card, variables, appState).append(series, rightTitle);
    if (series.isEmpty())
        throw MatplotlibFigureExportError::noVisiblePlot();
    return staticXYSnapshot(figure, std::move(series), std::move(rightTitle), false, appState);
}

namespace {

/// The first card with @p id when its plot is shown.
template <typename Card> const Card *shownCard(const QList<Card> &cards, const QUuid &id)
{
    const Card *card = model::firstWithId(cards, id);
    return card && card->showPlot ? card : nullptr;
}

void appendDualAxisSeries(MatplotlibStaticFigureBuild &build, const model::FigureCardRef &ref)
{
    const model::DualAxisCard *card = shownCard(build.appState.dualAxisCards(), ref.cardUUID);
    if (!card)
        throw MatplotlibFigureExportError::noVisiblePlot();
    build.rightTitle = card->yAxisLabelRight;
    const QList<model::Variable> &variables = build.appState.variables();
    for (const model::DualAxisSeries &each : card->series) {
        if (!build.visible(ref, {OutputKind::additionalSeries, each.id}))
            continue;
        const model::Variable *yVariable = variableWithId(variables, each.yVariableId);
        if (!yVariable) {
            throw MatplotlibFigureExportError::missingData(
                QStringLiteral("Assign numeric variables to every Dual Axis series before exporting."));
        }
        const QList<double> xData = xValuesFor(variableWithId(variables, each.xVariableId), yVariable->data().size());
        const qsizetype n = std::min(xData.size(), yVariable->data().size());
        MatplotlibSeriesSnapshot layer = baseSeries();
        layer.label = each.dataLabel.isEmpty() ? yVariable->name : each.dataLabel;
        layer.x = xData.first(n);
        layer.y = yVariable->data().first(n);
        layer.colorHex = colorText(each.colorData());
        layer.lineWidth = each.lineWidth;
        layer.showsLine = each.showLine;
        layer.showsMarkers = each.showSymbol;
        layer.kind = MatplotlibStaticSeriesKind::line;
        layer.lineStyle = lineStyleText(each.lineStyle);
        layer.markerSize = each.symbolSize;
        layer.axisSide = axisSideOf(each.axisSide);
        build.series.append(layer);
    }
}

void appendXYCardSeries(MatplotlibStaticFigureBuild &build, const model::FigureCardRef &ref)
{
    const model::XYPlotCard *stored = shownCard(build.appState.xyPlotCards(), ref.cardUUID);
    if (!stored)
        throw MatplotlibFigureExportError::noVisiblePlot();
    const MatplotlibFigureExportSnapshot built = MatplotlibFigureSnapshotBuilder::buildStaticXY(
        build.figure, {build.coloured(*stored, ref)}, build.appState.variables(), build.appState);
    const auto &xy = std::get<MatplotlibStaticXYSnapshot>(built.payload);
    build.series.append(xy.series);
    // The first XY card that brings a right-axis title keeps it.
    if (!build.rightTitle)
        build.rightTitle = xy.rightYLabel;
}

} // namespace

bool MatplotlibStaticFigureBuild::visible(const model::FigureCardRef &ref, const model::FigureOutputKey &output) const
{
    return appState.figure().isCardVisible(figure.id, ref)
        && figure.layerPresentation.preferredVisibility(ref.analysisRef(), output);
}

MatplotlibFigureExportSnapshot MatplotlibFigureSnapshotBuilder::buildStaticFigure(
    const model::Figure &figure, const QList<model::FigureCardEntry> &entries, const state::AppState &appState)
{
    MatplotlibStaticFigureBuild build {figure, appState,
        model::FigureLayerCatalog::resolvedSeriesColors(figure.id, appState.catalogInput()), {}, {}, false};
    const model::FigureCatalogInput catalog = appState.catalogInput();
    for (const model::FigureCardEntry &entry : entries) {
        const qsizetype before = build.series.size();
        switch (entry.ref.kind) {
        case model::FigureCardKind::xy:
            appendXYCardSeries(build, entry.ref);
            break;
        case model::FigureCardKind::dualAxis:
            appendDualAxisSeries(build, entry.ref);
            break;
        case model::FigureCardKind::histogram:
            appendHistogramSeries(build, entry.ref);
            break;
        case model::FigureCardKind::histogramCustomFit:
            appendHistogramCustomFitSeries(build, entry.ref);
            break;
        case model::FigureCardKind::analysis:
            appendFitSeries(build, entry.ref);
            break;
        case model::FigureCardKind::cdf:
            appendCDFSeries(build, entry.ref);
            break;
        case model::FigureCardKind::xminDiagnostic:
            appendXminDiagnosticSeries(build, entry.ref);
            break;
        case model::FigureCardKind::auc:
            appendAUCSeries(build, entry.ref);
            break;
        case model::FigureCardKind::animatedLine:
        case model::FigureCardKind::plot3d:
            throw MatplotlibFigureExportError::unsupportedFigure(
                QStringLiteral("Animated plots must be the only visible layer in their figure."));
        case model::FigureCardKind::fssCollapse:
            appendFSSCollapseSeries(build, entry.ref);
            break;
        case model::FigureCardKind::esScaling:
            appendESScalingSeries(build, entry.ref);
            break;
        case model::FigureCardKind::psd:
            appendPSDSeries(build, entry.ref);
            break;
        case model::FigureCardKind::peakFit:
            appendPeakFitSeries(build, entry.ref);
            break;
        }
        if (build.series.size() == before)
            throw MatplotlibFigureExportError::missingData(QStringLiteral("A visible layer has nothing to export."));
        // The script names the card each series' arrays came from.
        const QString source = model::figureCardDisplayTitle(entry.ref, catalog);
        for (qsizetype n = before; n < build.series.size(); ++n)
            build.series[n].source = source;
    }
    const bool anyPoints = std::any_of(build.series.cbegin(), build.series.cend(),
        [](const MatplotlibSeriesSnapshot &each) { return !each.x.isEmpty(); });
    if (!anyPoints)
        throw MatplotlibFigureExportError::noVisiblePlot();
    return staticXYSnapshot(figure, std::move(build.series), std::move(build.rightTitle), build.linearAxes, appState);
}

QList<MatplotlibAnnotationSnapshot> MatplotlibFigureSnapshotBuilder::annotations(
    const QString &key, const state::AppState &appState)
{
    QList<MatplotlibAnnotationSnapshot> result;
    for (const model::PlotAnnotation &annotation : appState.annotationManager().annotations(key)) {
        if (!annotation.isVisible)
            continue;
        result.append({annotation.type, annotation.label, annotation.x1, annotation.y1, annotation.x2, annotation.y2,
            colorText(annotation.colorData), annotation.lineWidth, lineStyleText(annotation.lineStyle),
            annotation.opacity, annotation.rotation, annotation.fontSize});
    }
    return result;
}

} // namespace korvane::exporting
