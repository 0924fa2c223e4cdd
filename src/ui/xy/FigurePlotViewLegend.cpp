// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/xy/FigurePlotView.h"

#include "model/export/ExportArtifactPolicy.h"
#include "render/xy/XYExportLegendPolicy.h"
#include "state/core/AppState.h"
#include "ui/xy/XYLegendItems.h"

#include <algorithm>
#include <cmath>

namespace korvane::ui {

namespace {

using LegendRole = model::PlotLiveContrastPolicy::Role;
using LegendMetrics = render::chart::LegendMetrics;

// The plot background the live legend is read against: a nearly transparent one stands for
// the window behind it.
model::CodableColor effectiveLegendBackdrop(const model::CodableColor &plotBackground, FigureColorScheme scheme)
{
    if (plotBackground.a > 0.05)
        return plotBackground;
    return scheme == FigureColorScheme::dark ? model::ExportArtifactPolicy::liveDarkBackground()
                                             : model::ExportArtifactPolicy::paperBackground();
}

bool isFiniteNumber(const std::optional<double> &value)
{
    return value && std::isfinite(*value);
}

QStringList labelsOf(const QList<LegendItem> &items)
{
    QStringList labels;
    labels.reserve(items.size());
    for (const LegendItem &item : items)
        labels.append(item.label);
    return labels;
}

} // namespace

// ---- Items -------------------------------------------------------------------------------------

QList<LegendItem> FigurePlotView::legendItems() const
{
    XYLegendSources sources;
    sources.xySeries = liveSeriesPassCache.series;
    for (const AnimatedLineCardForPlot &entry : animatedLineCardsForPlot())
        sources.animatedLineCards.append(entry.card);
    sources.aucCards = allocatedCards(appState.aucCards());
    sources.histogramCards = histogramCardsForPlot();
    sources.histogramCustomFitCards = histogramCustomFitCardsForPlot();
    sources.fitCards = allocatedCards(appState.analysisFitCards());
    sources.cdfCards = allocatedCards(appState.cdfCards());
    sources.esCards = allocatedCards(appState.esScalingFitCards());
    sources.psdCards = allocatedCards(appState.psdCards());
    sources.peakFitCards = allocatedCards(appState.peakFitCards());
    sources.variables = appState.variables();
    const QList<QUuid> aucResults = appState.aucResults().keys();
    sources.aucResultIDs = QSet<QUuid>(aucResults.cbegin(), aucResults.cend());
    const QList<QUuid> gaussianResults = appState.histogramGaussianResults().keys();
    sources.histogramGaussianResultIDs = QSet<QUuid>(gaussianResults.cbegin(), gaussianResults.cend());
    sources.esScalingResults = appState.esScalingResults();
    sources.psdResults = appState.psdResults();
    sources.peakDeconvolutionResults = appState.peakDeconvolutionResults();
    const QSet<model::FigureCardRef> shown = visibleSelectedCards();
    sources.isShown = [shown](const model::FigureCardRef &ref) { return shown.contains(ref); };
    sources.outputIsVisible = [this](const model::AnalysisCardRef &card, const model::FigureOutputKey &output) {
        return outputIsVisible(card, output);
    };
    return xyLegendItems(sources);
}

// ---- Settings ----------------------------------------------------------------------------------

model::CodableColor FigurePlotView::resolvedLiveLegendBackgroundColor(
    const model::CodableColor &plotBackground, FigureColorScheme colorScheme)
{
    model::CodableColor background = effectiveLegendBackdrop(plotBackground, colorScheme);
    background.a = colorScheme == FigureColorScheme::dark ? 0.94 : 0.9;
    return background;
}

model::CodableColor FigurePlotView::resolvedLiveLegendBorderColor(
    const model::CodableColor &plotBackground, const model::CodableColor &requested, FigureColorScheme colorScheme)
{
    model::CodableColor border = model::PlotLiveContrastPolicy::resolvedColor(
        requested, effectiveLegendBackdrop(plotBackground, colorScheme), LegendRole::line);
    const double alpha = std::isnan(border.a) ? 0.0 : std::clamp(border.a, 0.0, 1.0);
    border.a = alpha * (colorScheme == FigureColorScheme::dark ? 0.24 : 0.18);
    return border;
}

model::CodableColor FigurePlotView::resolvedLiveLegendTextColor(
    const model::CodableColor &plotBackground, const model::CodableColor &requested, FigureColorScheme colorScheme)
{
    return model::PlotLiveContrastPolicy::resolvedColor(
        requested, effectiveLegendBackdrop(plotBackground, colorScheme), LegendRole::text);
}

LegendRenderSettings FigurePlotView::liveLegendRenderSettings() const
{
    const model::ChartAppearanceSettings appearance = ui();
    LegendRenderSettings settings;
    settings.show = appearance.showLegend;
    settings.inside = appearance.legendInside;
    settings.position = appearance.legendPosition;
    settings.xOffset = appearance.legendXOffset;
    settings.yOffset = appearance.legendYOffset;
    settings.fractionX = appearance.legendFractionX;
    settings.fractionY = appearance.legendFractionY;
    settings.fontSize = appearance.legendFontSize;
    settings.padding = 8;
    settings.cornerRadius = 6;
    settings.borderWidth = 0.5;
    settings.backgroundColor = resolvedLiveLegendBackgroundColor(appearance.plotBackgroundColorData, colorScheme);
    settings.borderColor
        = resolvedLiveLegendBorderColor(appearance.plotBackgroundColorData, appearance.borderColorData, colorScheme);
    settings.textColor
        = resolvedLiveLegendTextColor(appearance.plotBackgroundColorData, appearance.tickLabelColorData, colorScheme);
    settings.sampleBorderColor = settings.borderColor;
    return settings;
}

LegendRenderSettings FigurePlotView::effectiveLegendSettings(qsizetype itemCount) const
{
    const std::optional<model::ExportConfig> config = isExport ? activeExportConfig() : std::nullopt;
    if (!config)
        return liveLegendRenderSettings();
    using Placement = model::ExportLegendPlacement;
    LegendRenderSettings settings;
    settings.show = config->legendPlacement != Placement::hidden;
    settings.inside = config->legendPlacement == Placement::inside;
    switch (config->legendPlacement) {
    case Placement::auto_:
        settings.position = itemCount <= 3 ? QStringLiteral("top") : QStringLiteral("bottom");
        break;
    case Placement::top:
    case Placement::hidden:
        settings.position = QStringLiteral("top");
        break;
    case Placement::bottom:
        settings.position = QStringLiteral("bottom");
        break;
    case Placement::right:
        settings.position = QStringLiteral("right");
        break;
    case Placement::inside:
    case Placement::custom:
        settings.position = config->legendAnchorPosition;
        settings.xOffset = config->legendXOffset;
        settings.yOffset = config->legendYOffset;
        settings.fractionX = config->legendFractionX;
        settings.fractionY = config->legendFractionY;
        break;
    }
    settings.fontSize = config->legendFontSize;
    settings.padding = config->legendPadding;
    settings.cornerRadius = config->legendCornerRadius;
    settings.borderWidth
        = config->legendBorder == model::ExportLegendBorder::none || config->legendPlacement == Placement::hidden
        ? 0.0
        : config->legendBorderWidth;
    settings.textColor = config->legendTextColor;
    const model::CodableColor clear {0, 0, 0, 0};
    switch (config->legendBackground) {
    case model::ExportLegendBackground::white:
        settings.backgroundColor = model::ExportArtifactPolicy::paperLegendBackground();
        break;
    case model::ExportLegendBackground::transparent:
        settings.backgroundColor = clear;
        break;
    case model::ExportLegendBackground::custom:
        settings.backgroundColor = config->legendBackgroundColor;
        break;
    }
    switch (config->legendBorder) {
    case model::ExportLegendBorder::subtle:
        settings.borderColor = model::ExportArtifactPolicy::paperLegendBorder();
        settings.borderColor.a *= 0.55;
        break;
    case model::ExportLegendBorder::dark:
        settings.borderColor = model::ExportArtifactPolicy::paperForeground();
        break;
    case model::ExportLegendBorder::none:
        settings.borderColor = clear;
        break;
    case model::ExportLegendBorder::custom:
        settings.borderColor = config->legendBorderColor;
        break;
    }
    if (config->legendPlacement == Placement::hidden) {
        settings.backgroundColor = clear;
        settings.borderColor = clear;
    }
    settings.sampleBorderColor = settings.borderColor;
    return settings;
}

LegendMetrics FigurePlotView::legendLayoutMetrics(const LegendRenderSettings &settings, const QRectF &) const
{
    // Exports matched to a live legend scale these once the export legend rules can measure
    // the reference; until then every legend uses the default metrics.
    return LegendMetrics::defaults(settings.fontSize, settings.padding, settings.cornerRadius, settings.borderWidth);
}

std::optional<double> FigurePlotView::exportLegendLabelMaxWidth(
    const QRectF &plotArea, const QRectF &placementBounds, const LegendMetrics &metrics) const
{
    const std::optional<model::ExportConfig> config = activeExportConfig();
    if (!config)
        return std::nullopt;
    switch (config->xyLegendGeometryMode) {
    case model::XYLegendGeometryMode::matchLive:
        return std::nullopt;
    case model::XYLegendGeometryMode::contentFitFallback: {
        const std::optional<double> widest = render::XYExportLegendPolicy::contentFitLabelWidth(
            labelsOf(legendItems()), getChartFont(metrics.fontSize), metrics);
        if (!widest)
            return std::nullopt;
        return std::min(
            std::max(
                placementBounds.width() - metrics.sampleColumnWidth - metrics.rowSpacing - 2 * metrics.padding, 0.0),
            *widest);
    }
    case model::XYLegendGeometryMode::custom:
        if (std::isfinite(config->legendWidth) && config->legendWidth > 0 && std::isfinite(plotArea.width())
            && plotArea.width() > 0)
            return std::min(config->legendWidth, plotArea.width());
        return std::nullopt;
    }
    return std::nullopt;
}

std::optional<double> FigurePlotView::matchedLegendLabelMaxWidth(
    const QRectF &plotArea, const LegendMetrics &metrics) const
{
    const std::optional<model::ExportConfig> config = isExport ? activeExportConfig() : std::nullopt;
    if (!config || !config->matchedXYCanvasSize() || !std::isfinite(config->legendWidth) || !(config->legendWidth > 0)
        || !std::isfinite(plotArea.width()) || !(plotArea.width() > 0))
        return std::nullopt;
    const double cap = std::min(config->legendWidth, plotArea.width());
    if (const std::optional<model::XYLegendReferenceGeometry> &reference = config->xyLegendReferenceGeometry) {
        const double referenceLabels = reference->legendWidth - 38 - 8 - 2 * reference->padding;
        if (reference->fontSize == config->legendFontSize && reference->isValid() && std::isfinite(referenceLabels)
            && referenceLabels > 0 && referenceLabels <= config->legendWidth)
            return std::nullopt;
    }
    const std::optional<double> widest = render::XYExportLegendPolicy::contentFitLabelWidth(
        labelsOf(legendItems()), getChartFont(metrics.fontSize), metrics);
    if (widest && cap < *widest)
        return cap;
    return std::nullopt;
}

std::optional<QSizeF> FigurePlotView::exportLegendContainerSize(
    const QStringList &labels, std::optional<double> maxLabelWidth, const LegendMetrics &metrics, const QRectF &) const
{
    if (!isExport)
        return std::nullopt;
    const std::optional<model::ExportConfig> config = activeExportConfig();
    if (config && config->matchedXYCanvasSize())
        return std::nullopt;
    if (config && config->xyLegendGeometryMode == model::XYLegendGeometryMode::custom) {
        if (!maxLabelWidth)
            return std::nullopt;
        const double rows = static_cast<double>(std::max<qsizetype>(labels.size(), 1));
        return QSizeF(metrics.sampleColumnWidth + metrics.rowSpacing + *maxLabelWidth + 2 * metrics.padding,
            2 * metrics.padding + rows * metrics.rowHeightFloor + (rows - 1) * metrics.rowVerticalSpacing);
    }
    // A live-matched box comes with the reference measurement; the measured size stands in.
    if (!maxLabelWidth)
        return std::nullopt;
    return render::XYExportLegendPolicy::measuredContainerSize(
        labels, *maxLabelWidth, metrics, getChartFont(metrics.fontSize));
}

// ---- Placement -------------------------------------------------------------------------------

QPointF FigurePlotView::legendAnchor(
    const QRectF &plotArea, const QSizeF &geoSize, bool inside, const QString &position)
{
    const QRectF reference = inside ? plotArea : QRectF(QPointF(0, 0), geoSize);
    const double ix = std::clamp(0.06 * reference.width(), 18.0, 40.0);
    const double iy = std::clamp(0.08 * reference.height(), 18.0, 42.0);
    const QString name = position.trimmed().toLower();
    const auto is = [&](std::initializer_list<const char *> names) {
        return std::any_of(names.begin(), names.end(), [&](const char *one) { return name == QLatin1String(one); });
    };
    if (is({"left", "leading", "leftcenter", "left_center", "leadingcenter", "leading_center"}))
        return {reference.left() + ix, reference.center().y()};
    if (is({"topleft", "top_left"}))
        return {reference.left() + ix, reference.top() + iy};
    if (is({"topcenter", "top_center", "top"}))
        return {reference.center().x(), reference.top() + iy};
    if (is({"right", "trailing", "rightcenter", "right_center", "trailingcenter", "trailing_center"}))
        return {reference.right() - ix, reference.center().y()};
    if (is({"bottomleft", "bottom_left"}))
        return {reference.left() + ix, reference.bottom() - iy};
    if (is({"bottomcenter", "bottom_center", "bottom"}))
        return {reference.center().x(), reference.bottom() - iy};
    if (is({"bottomright", "bottom_right"}))
        return {reference.right() - ix, reference.bottom() - iy};
    return {reference.right() - ix, reference.top() + iy};
}

QRectF FigurePlotView::legendPlacementBounds(const QRectF &rect)
{
    const double dx = std::min(std::max(rect.width() * 0.03, 6.0), 24.0);
    const double dy = std::min(std::max(rect.height() * 0.03, 6.0), 20.0);
    return rect.adjusted(dx, dy, -dx, -dy);
}

std::optional<FigurePlotLegendPlacement> FigurePlotView::legendPlacement(
    const QRectF &plotArea, const QSizeF &chartSize) const
{
    const QList<LegendItem> items = legendItems();
    const LegendRenderSettings settings = effectiveLegendSettings(items.size());
    const bool exists
        = isExport ? settings.show && !items.isEmpty() : !items.isEmpty() && (settings.show || showsLiveLegend);
    if (!exists)
        return std::nullopt;

    FigurePlotLegendPlacement placement;
    placement.isExportForm = isExport;
    placement.items = items;
    placement.settings = settings;
    placement.metrics = legendLayoutMetrics(settings, plotArea);
    placement.placementBounds = legendPlacementBounds(settings.inside ? plotArea : QRectF(QPointF(0, 0), chartSize));
    const QRectF &bounds = placement.placementBounds;
    placement.maxLabelWidth = usesExportLayout() ? exportLegendLabelMaxWidth(plotArea, bounds, placement.metrics)
                                                 : matchedLegendLabelMaxWidth(plotArea, placement.metrics);
    placement.containerSize
        = exportLegendContainerSize(labelsOf(items), placement.maxLabelWidth, placement.metrics, plotArea);

    QPointF anchor = legendAnchor(plotArea, chartSize, settings.inside, settings.position);
    QPointF offset(settings.xOffset, settings.yOffset);
    const bool hasFractions = isFiniteNumber(settings.fractionX) && isFiniteNumber(settings.fractionY);
    if (hasFractions && plotArea.width() > 0 && plotArea.height() > 0) {
        anchor = QPointF(plotArea.left() + plotArea.width() * *settings.fractionX,
            plotArea.top() + plotArea.height() * *settings.fractionY);
        offset = QPointF(0, 0);
    }
    placement.center = QPointF(std::min(bounds.right(), std::max(bounds.left(), anchor.x() + offset.x())),
        std::min(bounds.bottom(), std::max(bounds.top(), anchor.y() + offset.y())));

    const std::optional<model::ExportConfig> config = activeExportConfig();
    const bool isPointer = annotationMode() == AnnotationInteractionMode::pointer;
    if (!isExport) {
        const bool shown = showsLiveLegend;
        placement.opacity = shown ? 1 : 0;
        placement.hitTesting = shown;
        placement.isAccessibilityHidden = !shown;
        placement.isDraggable = shown;
        placement.zIndex = shown && isPointer ? 20 : 0;
        return placement;
    }
    const bool customGeometry = config && config->xyLegendGeometryMode == model::XYLegendGeometryMode::custom;
    if ((!config || !config->matchedXYCanvasSize()) && hasFractions) {
        placement.center = render::XYExportLegendPolicy::containedCenter(
            placement.center, placement.containerSize, customGeometry ? plotArea : bounds);
    }
    std::optional<QRectF> containment;
    if (usesExportLayout())
        containment = customGeometry ? plotArea : bounds;
    placement.dragCenterBounds
        = render::XYExportLegendPolicy::dragCenterBounds(bounds, containment, placement.containerSize);
    if (usesExportLayout())
        placement.halfPixel = config ? 0.5 / config->rendererScale(plotArea.size()) : 0.5;
    placement.zIndex = isPointer ? 20 : 0;
    return placement;
}

void FigurePlotView::publishLegendSnapshot(const QPointF &center, const QRectF &plotArea)
{
    if (isExport)
        return;
    double fx = 0.5;
    double fy = 0.5;
    if (plotArea.width() > 0 && plotArea.height() > 0) {
        fx = (center.x() - plotArea.left()) / plotArea.width();
        fy = (center.y() - plotArea.top()) / plotArea.height();
    }
    if (!std::isfinite(fx) || !std::isfinite(fy))
        return;
    if (lastPublishedLegendFractions && std::abs(lastPublishedLegendFractions->x() - fx) <= 0.0005
        && std::abs(lastPublishedLegendFractions->y() - fy) <= 0.0005)
        return;
    lastPublishedLegendFractions = QPointF(fx, fy);
    if (onLegendSnapshotChange)
        onLegendSnapshotChange(fx, fy);
}

} // namespace korvane::ui
