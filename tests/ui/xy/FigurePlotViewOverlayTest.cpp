// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/xy/FigurePlotView.h"

#include "ui/xy/XYPlotTestSupport.h"

#include <limits>

using namespace korvane;
using namespace korvane::test;
using ui::FigurePlotOverlayElement;
using ui::FigurePlotView;
using Kind = ui::FigurePlotOverlayElementKind;
using Mode = ui::AnnotationInteractionMode;

namespace {

const QRectF plot(50, 20, 400, 300);
const QSizeF chart(500, 380);

// A figure with one drawn series, so that it has a legend.
struct LegendFigure : XYPlotBench
{
    LegendFigure()
    {
        addXYCard(addVariable("x", {1, 2, 3}), addVariable("y", {1, 4, 9}));
        view->showsLiveLegend = true;
        view->evaluate();
    }
};

const FigurePlotOverlayElement *find(const QList<FigurePlotOverlayElement> &elements, Kind kind)
{
    for (const FigurePlotOverlayElement &element : elements) {
        if (element.kind == kind)
            return &element;
    }
    return nullptr;
}

QList<Kind> kinds(const QList<FigurePlotOverlayElement> &elements)
{
    QList<Kind> result;
    for (const FigurePlotOverlayElement &element : elements)
        result.append(element.kind);
    return result;
}

} // namespace

TEST(FigurePlotViewOverlay, TheLadderOfTheLiveOverlay)
{
    LegendFigure bench;
    FigurePlotView &view = *bench.view;
    Mode mode = Mode::pointer;
    view.annotationMode = ui::bindingTo(mode);
    QList<FigurePlotOverlayElement> elements = view.overlayElements(plot, chart);
    EXPECT_EQ(kinds(elements),
        (QList<Kind> {Kind::windowProbe, Kind::layerAxesReporter, Kind::plotAreaReporter, Kind::liveSeriesLayer,
            Kind::plotAreaBorder, Kind::legend, Kind::annotationDrawingSurface, Kind::layerHighlight,
            Kind::valueTracker, Kind::annotationHitTargets, Kind::annotations}));
    // Pointer mode: hit targets above the legend, both below the tracker; the surface at 0.
    EXPECT_EQ(find(elements, Kind::legend)->zIndex, 20);
    EXPECT_EQ(find(elements, Kind::annotationHitTargets)->zIndex, 35);
    EXPECT_TRUE(find(elements, Kind::annotationHitTargets)->hitTesting);
    EXPECT_EQ(find(elements, Kind::valueTracker)->zIndex, 40);
    EXPECT_EQ(find(elements, Kind::layerHighlight)->zIndex, 1);
    EXPECT_EQ(find(elements, Kind::annotationDrawingSurface)->zIndex, 0);
    EXPECT_EQ(find(elements, Kind::liveSeriesLayer)->frame, plot);
    EXPECT_FALSE(find(elements, Kind::liveSeriesLayer)->hitTesting);
    EXPECT_TRUE(find(elements, Kind::valueTracker)->isEnabled);

    // A drawing tool raises the surface over everything it must receive presses from.
    mode = Mode::addRect;
    view.annDragStartPoint = QPointF(60, 30);
    view.annCurrentDragPoint = QPointF(160, 90);
    elements = view.overlayElements(plot, chart);
    EXPECT_EQ(find(elements, Kind::annotationDrawingSurface)->zIndex, 25);
    EXPECT_EQ(find(elements, Kind::legend)->zIndex, 0);
    EXPECT_EQ(find(elements, Kind::annotationHitTargets)->zIndex, 0);
    EXPECT_FALSE(find(elements, Kind::annotationHitTargets)->hitTesting);
    EXPECT_FALSE(find(elements, Kind::valueTracker)->isEnabled);
    ASSERT_TRUE(find(elements, Kind::annotationDragFeedback));
    EXPECT_EQ(find(elements, Kind::annotationDragFeedback)->frame, QRectF(60, 30, 100, 60));

    // Before the chart has a plot frame only the window probe exists.
    EXPECT_EQ(kinds(view.overlayElements(std::nullopt, chart)), QList<Kind> {Kind::windowProbe});
}

TEST(FigurePlotViewOverlay, ExportsKeepOnlyWhatIsDrawn)
{
    LegendFigure bench;
    FigurePlotView &view = *bench.view;
    view.isExport = true;
    view.evaluate();
    model::PlotAnnotation moved;
    view.annIntermediateDrag = moved;
    EXPECT_EQ(kinds(view.overlayElements(plot, chart)),
        (QList<Kind> {Kind::plotAreaReporter, Kind::plotAreaBorder, Kind::legend, Kind::annotations,
            Kind::annotationBeingMoved}));
    EXPECT_TRUE(view.overlayElements(std::nullopt, chart).isEmpty());
    bench.appearance.showBorder = false;
    EXPECT_FALSE(find(view.overlayElements(plot, chart), Kind::plotAreaBorder));
}

TEST(FigurePlotViewOverlay, TheTrackerPausesDuringDragsAndTheDraggedAnnotationDims)
{
    XYPlotBench bench;
    FigurePlotView &view = *bench.view;
    EXPECT_TRUE(view.isTrackerEnabled());
    view.legendDragStartCenter = QPointF(1, 1);
    EXPECT_FALSE(view.isTrackerEnabled());
    view.legendDragStartCenter.reset();
    model::PlotAnnotation initial;
    view.annDragInitial = initial;
    EXPECT_FALSE(view.dimmedAnnotationID());
    view.annIsDraggingHandle = true;
    EXPECT_FALSE(view.isTrackerEnabled());
    EXPECT_EQ(view.dimmedAnnotationID(), initial.id);
}

TEST(FigurePlotViewOverlay, BorderStrokesThinAndVanishAtZero)
{
    XYPlotBench bench;
    for (const auto &[thickness, width] : {std::pair {0.0, 0.0}, std::pair {-1.0, 0.0}, std::pair {0.7, 0.5},
             std::pair {1.0, 0.5}, std::pair {3.0, 2.5}}) {
        bench.appearance.borderThickness = thickness;
        EXPECT_EQ(bench.view->borderStroke().lineWidth, width) << thickness;
    }
}

TEST(FigurePlotViewLegendPlacement, PlacementBoundsInsetByThreePercent)
{
    EXPECT_EQ(FigurePlotView::legendPlacementBounds(QRectF(0, 0, 1000, 600)), QRectF(24, 18, 952, 564));
    EXPECT_EQ(FigurePlotView::legendPlacementBounds(QRectF(0, 0, 100, 100)), QRectF(6, 6, 88, 88));
    EXPECT_EQ(FigurePlotView::legendPlacementBounds(QRectF(0, 0, 500, 400)), QRectF(15, 12, 470, 376));
}

TEST(FigurePlotViewLegendPlacement, NamedAnchors)
{
    const QSizeF view(1000, 600);
    const struct
    {
        const char *position;
        QPointF expected;
    } cases[] = {
        {"Top", {500, 42}},
        {" Bottom_Left ", {40, 558}},
        {"leading", {40, 300}},
        {"trailing_center", {960, 300}},
        {"bottomcenter", {500, 558}},
        {"bottomright", {960, 558}},
        {"topright", {960, 42}},
        {"nowhere", {960, 42}},
        {"", {960, 42}},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(FigurePlotView::legendAnchor(plot, view, false, QString::fromLatin1(c.position)), c.expected)
            << c.position;
    }
    // Inside: insets of the plot, at least 18.
    EXPECT_EQ(
        FigurePlotView::legendAnchor(QRectF(0, 0, 200, 150), view, true, QStringLiteral("topleft")), QPointF(18, 18));
}

TEST(FigurePlotViewLegendPlacement, FractionsPinTheLegendToThePlot)
{
    LegendFigure bench;
    FigurePlotView &view = *bench.view;
    bench.appearance.legendInside = true;
    bench.appearance.legendXOffset = 30;
    bench.appearance.legendFractionX = 0.5;
    bench.appearance.legendFractionY = 0.5;
    EXPECT_EQ(view.legendPlacement(plot, chart)->center, QPointF(250, 170));
    // One fraction, or one that is not finite: the anchor moved by the offsets.
    bench.appearance.legendFractionY = std::numeric_limits<double>::quiet_NaN();
    const QPointF anchor = FigurePlotView::legendAnchor(plot, chart, true, bench.appearance.legendPosition);
    EXPECT_EQ(view.legendPlacement(plot, chart)->center, anchor + QPointF(30, 0));
    // An offset beyond the placement bounds is clamped to their edge.
    bench.appearance.legendFractionY.reset();
    bench.appearance.legendXOffset = 10000;
    EXPECT_EQ(view.legendPlacement(plot, chart)->center.x(), FigurePlotView::legendPlacementBounds(plot).right());
}

TEST(FigurePlotViewLegendPlacement, ALiveLegendTheOwnerHidesIsLaidOutInvisibly)
{
    LegendFigure bench;
    FigurePlotView &view = *bench.view;
    bench.appearance.showLegend = true;
    view.showsLiveLegend = false;
    std::optional<ui::FigurePlotLegendPlacement> legend = view.legendPlacement(plot, chart);
    ASSERT_TRUE(legend);
    EXPECT_EQ(legend->opacity, 0);
    EXPECT_FALSE(legend->hitTesting);
    EXPECT_TRUE(legend->isAccessibilityHidden);
    EXPECT_FALSE(legend->isDraggable);
    EXPECT_EQ(legend->zIndex, 0);
    // Hidden by the settings but shown by the owner: drawn.
    bench.appearance.showLegend = false;
    view.showsLiveLegend = true;
    legend = view.legendPlacement(plot, chart);
    ASSERT_TRUE(legend);
    EXPECT_EQ(legend->opacity, 1);
    EXPECT_EQ(legend->zIndex, 20);
    // An export draws it only when shown; nothing at all without rows.
    view.isExport = true;
    EXPECT_FALSE(view.legendPlacement(plot, chart));
    XYPlotBench empty;
    empty.view->showsLiveLegend = true;
    EXPECT_FALSE(empty.view->legendPlacement(plot, chart));
}

TEST(FigurePlotViewLegendPlacement, ExportsContainAndReportTheLegend)
{
    LegendFigure bench;
    FigurePlotView &view = *bench.view;
    view.isExport = true;
    model::ExportConfig config;
    config.legendPlacement = model::ExportLegendPlacement::custom;
    config.legendFractionX = 0.99;
    config.legendFractionY = 0.5;
    config.legendWidth = 100;
    view.exportLegendRenderConfig = config;
    std::optional<ui::FigurePlotLegendPlacement> legend = view.legendPlacement(plot, chart);
    ASSERT_TRUE(legend);
    ASSERT_TRUE(legend->containerSize);
    EXPECT_EQ(legend->maxLabelWidth, 100);
    EXPECT_EQ(legend->containerSize->width(), 38 + 8 + 100 + 2 * config.legendPadding);
    // Custom geometry keeps the whole box inside the plot area.
    EXPECT_DOUBLE_EQ(legend->center.x(), plot.right() - legend->containerSize->width() / 2);
    EXPECT_TRUE(legend->dragCenterBounds);
    EXPECT_DOUBLE_EQ(legend->halfPixel, 0.5 / config.rendererScale(plot.size()));

    // An export matching the live canvas takes the clamped centre as it is.
    config.xyLegendGeometryMode = model::XYLegendGeometryMode::matchLive;
    config.xyLiveCanvasSize = QSizeF(640, 480);
    view.exportLegendRenderConfig = config;
    legend = view.legendPlacement(plot, chart);
    EXPECT_DOUBLE_EQ(legend->center.x(), plot.left() + plot.width() * 0.99);
    EXPECT_EQ(legend->halfPixel, 0);
}

TEST(FigurePlotViewLegendPlacement, ExportSettingsByPlacement)
{
    XYPlotBench bench;
    FigurePlotView &view = *bench.view;
    view.isExport = true;
    model::ExportConfig config;
    config.legendPlacement = model::ExportLegendPlacement::auto_;
    view.exportLegendRenderConfig = config;
    EXPECT_EQ(view.effectiveLegendSettings(3).position, QStringLiteral("top"));
    EXPECT_EQ(view.effectiveLegendSettings(4).position, QStringLiteral("bottom"));
    config.legendPlacement = model::ExportLegendPlacement::hidden;
    config.legendFontSize = 9;
    view.exportLegendRenderConfig = config;
    const ui::LegendRenderSettings hidden = view.effectiveLegendSettings(2);
    EXPECT_FALSE(hidden.show);
    EXPECT_EQ(hidden.borderWidth, 0);
    EXPECT_EQ(hidden.backgroundColor.a, 0);
    EXPECT_EQ(hidden.borderColor.a, 0);
    EXPECT_EQ(hidden.sampleBorderColor.a, 0);
    EXPECT_EQ(hidden.fontSize, 9);
    EXPECT_EQ(hidden.textColor, config.legendTextColor);
    config.legendPlacement = model::ExportLegendPlacement::top;
    config.legendBorder = model::ExportLegendBorder::subtle;
    view.exportLegendRenderConfig = config;
    const ui::LegendRenderSettings subtle = view.effectiveLegendSettings(2);
    EXPECT_EQ(subtle.borderColor.a, model::ExportArtifactPolicy::paperLegendBorder().a * 0.55);
    EXPECT_EQ(subtle.sampleBorderColor, subtle.borderColor);
    // The live legend's colours stand out from the plot background.
    view.isExport = false;
    bench.appearance.plotBackgroundColorData = {0, 0, 0, 0};
    bench.appearance.tickLabelColorData = {1, 1, 1, 1};
    view.colorScheme = ui::FigureColorScheme::light;
    const ui::LegendRenderSettings live = view.liveLegendRenderSettings();
    EXPECT_EQ(live.backgroundColor, (model::CodableColor {1, 1, 1, 0.9}));
    EXPECT_EQ(live.textColor, (model::CodableColor {0.08, 0.08, 0.07, 1}));
    EXPECT_EQ(live.padding, 8);
    EXPECT_EQ(live.cornerRadius, 6);
    EXPECT_EQ(live.borderWidth, 0.5);
}

TEST(FigurePlotViewLegendPlacement, SnapshotsSkipSmallMoves)
{
    XYPlotBench bench;
    FigurePlotView &view = *bench.view;
    QList<QPointF> published;
    view.onLegendSnapshotChange = [&](double x, double y) { published.append({x, y}); };
    view.publishLegendSnapshot(QPointF(250, 170), plot);
    view.publishLegendSnapshot(QPointF(250.1, 170.1), plot);
    view.publishLegendSnapshot(QPointF(260, 170), plot);
    view.publishLegendSnapshot(QPointF(0, 0), QRectF(0, 0, 0, 10)); // no area: the middle
    view.publishLegendSnapshot(QPointF(5, 5), QRectF(0, 0, 0, 10));
    EXPECT_EQ(published, (QList<QPointF> {{0.5, 0.5}, {0.525, 0.5}, {0.5, 0.5}}));
    view.isExport = true;
    view.publishLegendSnapshot(QPointF(50, 20), plot);
    EXPECT_EQ(published.size(), 3);
}
