// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/annotation/PlotAnnotation.h"
#include "model/appearance/ChartAppearanceSettings.h"
#include "model/export/ExportConfig.h"
#include "model/figure/FigureCardRef.h"
#include "model/figure/FigureLayerID.h"
#include "model/figure/FigureSeriesColorOwner.h"
#include "model/style/PlotLiveContrastPolicy.h"
#include "render/chart/ChartAxes.h"
#include "render/chart/ChartLegend.h"
#include "render/xy/FigureLiveSeriesPayload.h"
#include "render/xy/FigurePlotPerformanceDiagnostics.h"
#include "render/xy/PlotViewportProjector.h"
#include "state/animation/AnimatedLinePlayer.h"
#include "ui/controls/KorvaneBinding.h"
#include "ui/help/ContextualHelpScheduling.h"
#include "ui/xy/AnnotationInteractionMode.h"
#include "ui/xy/FigureLayerValueTracker.h"
#include "ui/xy/FigurePlotPassCaches.h"
#include "ui/xy/TrackerSeriesPassCache.h"

#include <QtCore/QDateTime>
#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QPointF>
#include <QtCore/QRectF>
#include <QtCore/QSet>
#include <QtCore/QSizeF>
#include <QtCore/QString>
#include <QtCore/QUuid>
#include <QtGui/QColor>
#include <QtGui/QFont>
#include <QtGui/QImage>

#include <functional>
#include <memory>
#include <optional>

namespace korvane::state {
class AppState;
}

namespace korvane::model {
struct AnimatedLineCard;
struct CustomFitResult;
struct ESFitCard;
struct ESScalingResult;
struct Figure;
struct HistogramBinnedData;
struct HistogramCard;
struct HistogramCustomFitCard;
struct PeakFitCard;
} // namespace korvane::model

namespace korvane::ui {

/// The colour scheme a view is shown in.
enum class FigureColorScheme { light, dark };

/// The title a drag moves.
enum class AxisLabelDragAxis { x, y };

/// The legend box's settings for one evaluation: placement, box and colours.
struct LegendRenderSettings
{
    bool show = true;
    bool inside = false;
    QString position;
    double xOffset = 0;
    double yOffset = 0;
    std::optional<double> fractionX;
    std::optional<double> fractionY;
    double fontSize = 12;
    double padding = 8;
    double cornerRadius = 6;
    model::CodableColor backgroundColor;
    model::CodableColor borderColor;
    double borderWidth = 0.5;
    model::CodableColor textColor;
    model::CodableColor sampleBorderColor;

    friend bool operator==(const LegendRenderSettings &, const LegendRenderSettings &) = default;
};

/// One legend row (see chart::LegendItem).
using LegendItem = render::chart::LegendItem;

/// The legend as the overlay places it.
struct FigurePlotLegendPlacement
{
    /// Drawn in its export form (no gesture, no geometry reports).
    bool isExportForm = false;
    QPointF center;
    /// The live legend is laid out but invisible while the owner does not show it.
    double opacity = 1;
    bool hitTesting = true;
    bool isAccessibilityHidden = false;
    bool isDraggable = false;
    int zIndex = 0;
    QList<LegendItem> items;
    LegendRenderSettings settings;
    render::chart::LegendMetrics metrics;
    QRectF placementBounds;
    std::optional<double> maxLabelWidth;
    std::optional<QSizeF> containerSize;
    /// Export form: the bounds the export sheet may drag the centre in, and the half-pixel
    /// offset of TeX labels.
    std::optional<QRectF> dragCenterBounds;
    double halfPixel = 0;
};

/// What the overlay over the chart holds, in declaration order.
enum class FigurePlotOverlayElementKind {
    windowProbe,
    layerAxesReporter,
    plotAreaReporter,
    liveSeriesLayer,
    plotAreaBorder,
    animatedLineTimeLabel,
    legend,
    annotationDrawingSurface,
    layerHighlight,
    valueTracker,
    annotationHitTargets,
    annotationDragFeedback,
    annotations,
    annotationBeingMoved,
};

/// One element of the overlay: where it lies, how it stacks and whether it takes hits.
struct FigurePlotOverlayElement
{
    FigurePlotOverlayElementKind kind = FigurePlotOverlayElementKind::windowProbe;
    int zIndex = 0;
    bool hitTesting = true;
    double opacity = 1;
    /// For the value tracker: whether it takes readings.
    bool isEnabled = true;
    QRectF frame;
};

/// One point of the line mark of a custom histogram fit, with the mark's series and look.
struct CustomFitLineElement
{
    model::PlotPoint point;
    /// The mark's series: the card's upper-case id followed by "_custom".
    QString series;
    QColor color;
    model::StrokeStyle stroke;

    friend bool operator==(const CustomFitLineElement &, const CustomFitLineElement &) = default;
};

/// The time label drawn over the plot for animated lines.
struct AnimatedLineTimeLabel
{
    QString label;
    double fontSize = 10;
    model::CodableColor color;
};

/// One entry of the chart's content: the two corner marks that pin a live chart's domains, or
/// the marks of one card of an export (in paint order).
struct FigureChartContentEntry
{
    enum class Kind { cornerMarks, cardMarks };
    Kind kind = Kind::cornerMarks;
    /// The card of a card entry; none for the fixed sequence without a stored order.
    std::optional<model::AnalysisCardRef> card;
    /// The builder a fixed-sequence entry stands for, when there is no card.
    std::optional<model::AnalysisCardKind> builderKind;
    /// The XY series of an XY entry; the corners' two points (x, y) for corner marks.
    QList<render::WorkspaceXYSeries> xySeries;
    model::PlotPoints corners;
};

/// The chart's axes and frame as laid out for a chart size.
struct FigurePlotChartLayout
{
    QRectF plotArea;
    QList<render::chart::AxisMarkGroup> axisGroups;
    render::chart::ChartAxesLayout titles;
};

/// A card paired with the frame it shows.
struct AnimatedLineCardForPlot
{
    model::AnimatedLineCard card;
    state::ResolvedAnimatedLineRenderState state;
};

/// The animated-line states to draw: the frozen states in an export, else each player's
/// current state.
namespace AnimatedLineLiveRenderResolver {
QHash<QUuid, state::ResolvedAnimatedLineRenderState> resolve(bool isExport,
    const QHash<QUuid, const state::AnimatedLinePlayer *> &players,
    const QHash<QUuid, state::ResolvedAnimatedLineRenderState> &frozenStates);
}

/// The view of one XY figure, without the widget: what it is given, the state it keeps between
/// evaluations (its pass caches among it) and the rules of everything it shows. The widget
/// (FigurePlotWidget) calls evaluate() before each paint and draws what the view describes;
/// tests drive it headless. Main thread only.
///
/// Members are public, named as the figure view's members are: the given ones are set by the
/// host, the state ones are the view's own and read by tests.
class FigurePlotView
{
public:
    explicit FigurePlotView(state::AppState &appState);
    ~FigurePlotView();
    FigurePlotView(const FigurePlotView &) = delete;
    FigurePlotView &operator=(const FigurePlotView &) = delete;

    static constexpr const char *annotationCoordinateSpaceName = "figure-plot-annotation-overlay";

    // ---- Environment ----------------------------------------------------------------------

    state::AppState &appState;
    FigureColorScheme colorScheme = FigureColorScheme::light;
    double liveFitScale = 1;
    bool reduceMotion = false;
    /// The main screen's backing scale factor; none when there is no main screen (2 is used).
    std::optional<double> mainScreenBackingScale;
    /// Whether the live renderer has a GPU device, which draws every point unreduced.
    bool hasLiveGpuDevice = false;
    /// Runs the debounced background render; a timer-based one unless a test installs its own.
    ContextualHelpScheduling *scheduler = nullptr;

    // ---- Given by the host ----------------------------------------------------------------

    QUuid workspaceId;
    QSet<model::FigureCardRef> selectedCards;
    bool isExport = false;
    FigureLayerInteraction *layerInteraction = nullptr;
    QHash<QUuid, const state::AnimatedLinePlayer *> animatedLinePlayers;
    QHash<QUuid, state::ResolvedAnimatedLineRenderState> animatedLineRenderStates;
    std::optional<double> synchronizedAnimationTime;
    model::ExportAppearanceMode exportAppearance = model::ExportAppearanceMode::paper;
    /// Wins over exportLegendConfig when both are present.
    std::optional<model::ExportConfig> exportLegendRenderConfig;
    std::optional<KorvaneBinding<model::ExportConfig>> exportLegendConfig;
    std::optional<int> liveDisplayDecimationBudgetOverride;
    std::optional<QSizeF> liveDisplayChartSizeOverride;
    bool exportCDFDecimationEnabled = true;
    bool showsLiveLegend = false;
    std::function<void(const QSizeF &)> onChartCanvasSizeChange;
    std::function<void(const QRectF &)> onPlotFrameChange;
    std::function<void(bool)> onScientificChartBuild;
    std::function<void(bool)> onRightAxisAvailabilityChange;
    std::function<void(double, double)> onLegendSnapshotChange;
    std::function<void(const std::optional<model::XYLegendReferenceGeometry> &)> onLegendGeometryChange;
    render::FigurePlotPerformanceDiagnostics *performanceDiagnostics = nullptr;
    KorvaneBinding<model::ChartAppearanceSettings> ui;
    KorvaneBinding<AnnotationInteractionMode> annotationMode;
    KorvaneBinding<std::optional<QUuid>> selectedAnnotationID;
    bool isAnyFieldFocused = false;
    std::function<void()> onUnzoom;
    /// Renders the background image of a snapshot at a plot-area size.
    std::function<QImage(const render::WorkspaceBackgroundSnapshot &, const QSizeF &)> renderBackgroundImage;

    // ---- View state -----------------------------------------------------------------------

    QRectF liveLegendBounds;
    std::optional<QPointF> legendDragStartCenter;
    bool annShowTextPrompt = false;
    std::optional<QPointF> annPendingTextPosition;
    QString annPendingText;
    std::optional<QUuid> annEditingAnnotationID;
    QDateTime lastPointerClickTime;
    QPointF lastPointerClickPoint;
    std::optional<QPointF> annDragStartPoint;
    std::optional<QPointF> annCurrentDragPoint;
    bool annIsDraggingExisting = false;
    bool annIsDraggingHandle = false;
    std::optional<int> annActiveHandleIndex;
    std::optional<model::PlotAnnotation> annDragInitial;
    std::optional<model::PlotAnnotation> annIntermediateDrag;
    std::optional<QPointF> lastPublishedLegendFractions;
    std::optional<QPointF> xAxisLabelDragStartOffsets;
    std::optional<QPointF> yAxisLabelDragStartOffsets;
    std::optional<QImage> backgroundImage;
    LiveXYSeriesPassCache liveSeriesPassCache;
    LiveCDFSeriesPassCache liveCDFSeriesPassCache;
    TrackerSeriesPassCache trackerSeriesPassCache;
    SeriesColorPassCache seriesColorPassCache;
    DataHitCache dataHitCache;
    std::optional<render::WorkspaceBackgroundSnapshot> backgroundSnapshot;
    qint64 backgroundRenderGeneration = 0;
    std::shared_ptr<ContextualHelpScheduledAction> backgroundRenderDebounceTask;
    QSizeF lastChartSize {800, 600};
    QSizeF lastPlotAreaSize {0, 0};
    bool deferredBackgroundRenderForPlotArea = false;
    bool hasHostWindow = false;

    // ---- Evaluation and change triggers ---------------------------------------------------

    /// One evaluation of the view: resolves the figure's series colours once, refreshes the
    /// live series, CDF and tracker caches in that order, then fires the change triggers whose
    /// watched values changed (right-axis availability, selected annotation, background-render
    /// task identity, layer presentation).
    void evaluate();
    /// The first step of evaluate() alone: colours and pass caches.
    void refreshPassCaches();
    /// The chart's size as measured; tells the owner when it is first reported or changed, and
    /// a change debounces a new background image.
    void reportChartSize(const QSizeF &size);
    /// The plot area as laid out; syncs the background render and tells the owner when it is
    /// first reported or changed.
    void reportPlotArea(const QRectF &plotArea);
    /// Stores the plot area's size and starts, defers or debounces the background render.
    void syncPlotAreaSizeForBackgroundRender(const QSizeF &size);
    /// The window probe reports whether the view is hosted in a window.
    void reportHostWindow(bool isHosted);
    /// The view goes away: a pending debounced render is cancelled.
    void disappear();
    /// Whether the hidden button that deletes the selected annotation with the Delete key exists.
    bool hasDeleteSelectedAnnotationButton() const;
    void deleteSelectedAnnotation();

    // ---- Appearance -----------------------------------------------------------------------

    /// The export has its own size rather than copying the live canvas.
    bool usesExportLayout() const;
    /// The series are drawn as live marks rather than taken from the background image.
    bool showLiveMarks() const;
    /// The colour behind the data that structural colours must stand out from.
    model::CodableColor livePlotBackgroundColorData() const;
    /// The colour a structural element actually uses for @p requested.
    model::CodableColor structuralColor(
        model::PlotLiveContrastPolicy::Role role, const model::CodableColor &requested) const;
    /// The export settings at hand: the frozen copy, else the binding's value.
    std::optional<model::ExportConfig> activeExportConfig() const;

    // ---- Paint order and domains ----------------------------------------------------------

    /// The chart's content; calls onScientificChartBuild first.
    QList<FigureChartContentEntry> chartContent();
    /// The plotted member cards, bottom layer first; none without a stored order.
    std::optional<QList<model::AnalysisCardRef>> orderedXYParents() const;
    /// The export marks of one card (the XY series it owns; other kinds name their builder).
    FigureChartContentEntry orderedMarks(const model::AnalysisCardRef &card) const;
    QList<double> xDomain() const;
    QList<double> yDomain() const;
    bool canUseLogX() const;
    bool canUseLogY() const;
    std::optional<render::XYRightBounds> xyRightBounds() const;
    /// The value range of the right-axis series (without offsets), widened by a tenth of its
    /// span on each side; none without two distinct finite values.
    static std::optional<render::XYRightBounds> xyRightBoundsFor(const QList<render::WorkspaceXYSeries> &series);
    /// [min, max] on a linear axis; on a log axis the lower bound at least 1e-9 and the upper
    /// at least ten times the lower, so the axis spans a decade or more.
    static QList<double> domain(bool canUseLog, double min, double max);
    /// Whether the axis may be logarithmic for the current state: the switch is on, every card
    /// allows it, every drawn value is finite and positive, and so are the axis bounds.
    bool liveCanUseLogX() const;
    bool liveCanUseLogY() const;
    /// Whether @p series draw at least one x (left-axis y, offsets added) and every one of them
    /// is finite and positive.
    static bool xValuesAllowLog(const QList<render::WorkspaceXYSeries> &series);
    static bool yValuesAllowLog(const QList<render::WorkspaceXYSeries> &series);

    // ---- Axes and titles ------------------------------------------------------------------

    QFont getAxisTitleFont(double size) const;
    QFont getChartFont(double size) const;
    /// The major and minor marks of the X and left Y axes and, with right bounds, the right
    /// axis marks, styled from the appearance.
    QList<render::chart::AxisMarkGroup> axisMarkGroups() const;
    /// The text a right-axis label shows for left value @p value.
    QString rightAxisLabelText(double value) const;
    /// The chart's layout for a chart of @p chartSize: axes, titles and plot area.
    FigurePlotChartLayout chartLayout(const QSizeF &chartSize) const;
    std::optional<QString> xyRightAxisLabel() const;
    std::optional<AnimatedLineTimeLabel> animatedLineTimeAnnotation() const;
    /// A drag of an axis title moved by @p translation from where it began.
    void axisLabelDragChanged(AxisLabelDragAxis axis, const QPointF &translation);
    void axisLabelDragEnded();

    // ---- Overlay --------------------------------------------------------------------------

    /// The overlay's elements over a chart of @p chartSize with the plot area, when laid out.
    QList<FigurePlotOverlayElement> overlayElements(
        const std::optional<QRectF> &plotArea, const QSizeF &chartSize) const;
    /// The stroke of the plot-area border.
    model::StrokeStyle borderStroke() const;
    /// Whether the value tracker takes readings.
    bool isTrackerEnabled() const;
    /// The annotation drawn dimmed while a moved copy is drawn.
    std::optional<QUuid> dimmedAnnotationID() const;
    /// The size of the time label's plate.
    QSizeF animatedLineTimeLabelSize(const AnimatedLineTimeLabel &label) const;

    // ---- Legend ---------------------------------------------------------------------------

    QList<LegendItem> legendItems() const;
    /// The legend in the overlay; none when there is none.
    std::optional<FigurePlotLegendPlacement> legendPlacement(const QRectF &plotArea, const QSizeF &chartSize) const;
    LegendRenderSettings liveLegendRenderSettings() const;
    LegendRenderSettings effectiveLegendSettings(qsizetype itemCount) const;
    render::chart::LegendMetrics legendLayoutMetrics(
        const LegendRenderSettings &settings, const QRectF &plotArea) const;
    std::optional<double> exportLegendLabelMaxWidth(
        const QRectF &plotArea, const QRectF &placementBounds, const render::chart::LegendMetrics &metrics) const;
    std::optional<double> matchedLegendLabelMaxWidth(
        const QRectF &plotArea, const render::chart::LegendMetrics &metrics) const;
    std::optional<QSizeF> exportLegendContainerSize(const QStringList &labels, std::optional<double> maxLabelWidth,
        const render::chart::LegendMetrics &metrics, const QRectF &plotArea) const;
    /// The anchor of a named legend position inside the plot or the whole view.
    static QPointF legendAnchor(const QRectF &plotArea, const QSizeF &geoSize, bool inside, const QString &position);
    /// The rectangle the legend centre is kept in: @p rect inset by 3 % of its size, at least 6
    /// and at most 24 across and 20 down.
    static QRectF legendPlacementBounds(const QRectF &rect);
    /// Tells the owner where the live legend sits, as fractions of the plot area.
    void publishLegendSnapshot(const QPointF &center, const QRectF &plotArea);
    static model::CodableColor resolvedLiveLegendBackgroundColor(
        const model::CodableColor &plotBackground, FigureColorScheme colorScheme);
    static model::CodableColor resolvedLiveLegendBorderColor(
        const model::CodableColor &plotBackground, const model::CodableColor &requested, FigureColorScheme colorScheme);
    static model::CodableColor resolvedLiveLegendTextColor(
        const model::CodableColor &plotBackground, const model::CodableColor &requested, FigureColorScheme colorScheme);

    // ---- Series and pass caches -----------------------------------------------------------

    void refreshLiveSeriesPassCache();
    void refreshLiveCDFSeriesPassCache();
    void refreshTrackerSeriesPassCache();
    LiveXYSeriesFullKey liveXYSeriesFullKey() const;
    LiveCDFFullKey liveCDFFullKey() const;
    int liveDisplayDecimationBudget() const;
    static render::WorkspaceXYSeries decimateForLiveDisplay(const render::WorkspaceXYSeries &series, int budget);
    /// The figure's XY series in drawing order: every card's data series (primary, ribbon and
    /// additional series), then the derived curves (trends, function overlays, data operations).
    /// Without @p applyDownsampling every point of every series.
    QList<render::WorkspaceXYSeries> makeXYSeries(bool applyDownsampling) const;
    QList<render::WorkspacePointSeries> computeUncachedCDFPointSeries() const;
    QList<render::WorkspaceXYSeries> interactionXYSeries() const;
    /// The card output a series belongs to, or none.
    static std::optional<model::FigureOutputKey> xyOutputKey(const QUuid &seriesID, const model::XYPlotCard &card);
    /// @p y + the series' offset, laid from the right range onto the left one for a right-axis
    /// series when both spans are positive.
    double mappedY(double y, const render::WorkspaceXYSeries &series,
        const std::optional<render::XYRightBounds> &rightBounds) const;
    /// The selected cards the figure shows as visible.
    QSet<model::FigureCardRef> visibleSelectedCards() const;
    bool outputIsVisible(const model::AnalysisCardRef &card, const model::FigureOutputKey &output) const;
    /// The colours of this evaluation, or freshly resolved ones before the first.
    model::FigureLayerCatalog::ResolvedSeriesColors currentSeriesColors() const;
    template <typename Card> QList<Card> allocatedCards(const QList<Card> &cards) const
    {
        const auto colors = currentSeriesColors();
        QList<Card> result;
        result.reserve(cards.size());
        for (const Card &card : cards)
            result.append(model::FigureLayerCatalog::allocated(card, workspaceId, colors));
        return result;
    }
    QList<model::HistogramCard> histogramCardsForPlot() const;
    QList<model::HistogramCustomFitCard> histogramCustomFitCardsForPlot() const;
    QList<AnimatedLineCardForPlot> animatedLineCardsForPlot() const;
    /// The point mark of bin @p index of a scatter-style histogram: (centre, density, 0 past the
    /// densities); none where either is not finite.
    static std::optional<model::PlotPoint> binPointElement(qsizetype index, const model::HistogramBinnedData &binned);
    /// The line-mark point @p index of a custom histogram fit; none where x or y is not finite
    /// or the density is negative.
    static std::optional<CustomFitLineElement> customFitLineElement(
        qsizetype index, const model::CustomFitResult &fit, const model::HistogramCustomFitCard &card);
    /// The histogram bins whose data output the figure shows, by card.
    QMap<QUuid, model::HistogramBinnedData> visibleHistogramBinnedData() const;

    // ---- Analysis layer series ------------------------------------------------------------
    // One property per drawn output of a card kind: the shown cards of the kind with their
    // allocated colours, at most one record per card (E-S points: two), in the state's order.
    // Coordinates are those of the card's plot: log10 of the data on the log-log analyses.

    QList<render::WorkspacePointSeries> analysisPointSeries() const;
    QList<render::WorkspaceLineSeries> analysisLineSeries() const;
    QList<render::WorkspaceLineSeries> cdfLineSeries() const;
    QList<render::WorkspaceLineSeries> xminLineSeries() const;
    QList<render::WorkspacePointSeries> xminPointSeries() const;
    QList<render::WorkspaceRuleSeries> xminBestRules() const;
    QList<render::WorkspacePointSeries> esPointSeries() const;
    /// The raw (s, E) cloud and the binned means with their error bars of one card, each when
    /// switched on and not empty.
    static QList<render::WorkspacePointSeries> esPointSeries(
        const model::ESFitCard &card, const model::ESScalingResult &result);
    QList<render::WorkspaceLineSeries> esLineSeries() const;
    QList<render::WorkspaceLineSeries> psdDataLineSeries() const;
    QList<render::WorkspacePointSeries> psdDataPointSeries() const;
    QList<render::WorkspaceLineSeries> psdFitLineSeries() const;
    QList<render::WorkspaceLineSeries> aucCurveSeries() const;
    QList<render::WorkspaceAreaSeries> aucAreaSeries() const;
    QList<render::WorkspaceLineSeries> aucBaselineSeries() const;
    QList<render::WorkspaceRuleSeries> aucBounds() const;
    /// FSS cards in the state's order; a card's datasets in the result's order.
    QList<render::WorkspaceLineSeries> fssCollapseSeries() const;
    QList<render::WorkspaceLineSeries> fssMasterSeries() const;
    QList<render::WorkspacePointSeries> fssMasterPointSeries() const;
    QList<model::PeakFitCard> visibleAllocatedPeakFitCards() const;
    QList<render::WorkspacePointSeries> peakDataPointSeries() const;
    QList<render::WorkspaceLineSeries> peakDataLineSeries() const;
    QList<render::WorkspaceLineSeries> peakFitLineSeries() const;
    QList<render::WorkspaceLineSeries> peakBaselineLineSeries() const;
    QList<render::WorkspaceLineSeries> peakResidualLineSeries() const;
    QList<render::WorkspaceLineSeries> peakComponentLineSeries() const;
    QList<render::WorkspaceDropPinSeries> peakMarkerDropPinSeries() const;

    // ---- CDF points for display -----------------------------------------------------------

    LiveCDFDecimationKey currentLiveCDFDecimationKey() const;
    /// @p length points in pixels of the main screen, rounded; 0 when not finite.
    qint64 roundedLiveChartPixels(double length) const;
    /// The CDF points thinned for the live chart; the cache's own series are thinned once per key.
    QList<render::WorkspacePointSeries> displayCDFPointSeriesForLiveRendering(
        const QList<render::WorkspacePointSeries> &series);
    /// The CDF points thinned for an export plot, the tail kept exact.
    QList<render::WorkspacePointSeries> displayCDFPointSeriesForExportRendering(
        const QList<render::WorkspacePointSeries> &series);

    // ---- Tracker --------------------------------------------------------------------------

    AnalysisTrackerInputs analysisTrackerInputs() const;
    /// One summary per stored result of the @p visible cards, by the cards' text ids.
    QList<AnalysisTrackerResultInput> analysisTrackerResultInputs(const QSet<model::FigureCardRef> &visible) const;
    /// The analysis layers the tracker reads and the hit index outlines; refreshes the CDF cache first.
    QList<AnalysisTrackerSeries> makeAnalysisTrackerSeries();
    /// The tracker entries of one histogram's bins as drawn in @p style (live bars need edges).
    void appendHistogramTrackerSeries(QList<AnalysisTrackerSeries> &result, const model::HistogramBinnedData &data,
        const model::FigureLayerID &id, const QColor &color, model::HistogramVizStyle style, double lineWidth,
        double symbolSize, bool custom) const;
    /// Recomputes the XY presentations for new right-axis bounds; under a log y axis gives the
    /// right-axis layers new tokens and providers. True when providers were replaced.
    bool updateXYTrackerRightAxisState(
        const std::optional<render::XYRightBounds> &rightBounds, double leftMin, double leftMax, bool logX, bool logY);
    /// The tracker samples of one series.
    static QList<FigureLayerValueSample> buildXYSamples(const render::WorkspaceXYSeries &series,
        const std::optional<render::XYRightBounds> &rightBounds, double leftMin, double leftMax, bool canUseLogY);

    // ---- Data hit index -------------------------------------------------------------------

    /// The index of what is drawn in @p plotArea, rebuilt only when the tracker's layers, the
    /// area, the scale, the domains or the axis mappings changed.
    const XYDataHitIndex &dataHitIndex(const QRectF &plotArea);
    /// Whether the value tracker ignores @p location: over the live legend or within the padded
    /// box of a visible text label. @p proxy places data values in the plot area (origin 0, 0).
    bool trackerExcludes(
        const QPointF &location, const render::PlotViewportProjector &proxy, const QRectF &plotArea) const;
    /// Segments along the smooth curve the histogram line draws through @p points.
    static QList<XYDataHitPrimitive> histogramCurveBoundaries(const QList<std::optional<QPointF>> &points, double width);
    /// Widens the column of @p point (or the edge column within @p edgePad) by its y and the baseline.
    static void recordPoint(const QPointF &point, QList<HitColumnBucket> &buckets, const QRectF &plotArea,
        double edgePad, std::optional<double> baseline);
    /// Widens the columns the segment crosses, spending one unit of @p budget per column.
    static void recordLinearSegment(const QPointF &from, const QPointF &to, QList<HitColumnBucket> &buckets,
        const QRectF &plotArea, std::optional<double> baseline, qint64 &budget);
    /// Records a ribbon's two edges between two rows and the fill between them.
    static void recordRibbonFillSpan(const QPointF &a0, const QPointF &b0, const QPointF &a1, const QPointF &b1,
        QList<HitColumnBucket> &buckets, const QRectF &plotArea, qint64 &budget);
    /// One vertical segment per non-empty column.
    static void appendColumnEnvelopes(const QList<HitColumnBucket> &buckets, const QRectF &plotArea, double radius,
        QList<XYDataHitPrimitive> &primitives);

    // ---- Background image -----------------------------------------------------------------

    /// The live payload (no identification target: the whole figure).
    render::FigureLiveSeriesPayload makeLiveSeriesPayload(
        const std::optional<model::FigureLayerID> &identificationTarget = std::nullopt) const;
    render::WorkspaceBackgroundSnapshot makeWorkspaceBackgroundSnapshot();
    QString backgroundRenderTaskSuffix() const;
    void triggerBackgroundRender();
    void scheduleBackgroundRenderAfterSizeChange();

private:
    struct WatchedValues;
    /// What the axes read of the cache's full series, kept for one content of it.
    struct SeriesScan
    {
        qint64 revision = 0;
        bool positiveX = false;
        bool positiveY = false;
        std::optional<render::XYRightBounds> rightBounds;
    };
    mutable std::optional<SeriesScan> m_scan;
    const SeriesScan &fullSeriesScan() const;
    /// The rest of a log axis's test: its bounds are positive and every selected card allows it.
    bool logAxisAllowed(bool valuesAllow, double min, double max) const;
    std::unique_ptr<WatchedValues> m_watched;
    std::unique_ptr<ContextualHelpScheduling> m_ownScheduler;

    void fireChangeTriggers();
    std::optional<model::Figure> figure() const;
    /// The key of the figure's annotations: "figure:" and the upper-case figure id.
    QString figureAnnotationKey() const;
    /// The positions of @p refs in paint order, bottom first: later in the figure's stored
    /// layer order first, the cards it does not list below all listed ones (the later in
    /// @p refs, the lower); a card listed twice ranks by its first place.
    QList<qsizetype> paintOrder(const QList<model::AnalysisCardRef> &refs) const;
    double backingScale() const;
    bool isStaticDisplayWithSnapshot() const;
    void addToDiagnostic(qint64 render::FigurePlotPerformanceDiagnostics::*counter) const;
};

} // namespace korvane::ui
