// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/xy/FigurePlotView.h"

#include "render/chart/ChartLegend.h"
#include "render/chart/ChartStroke.h"

#include <QtGui/QFontMetricsF>

namespace korvane::ui {

namespace {

// The z-indexes of the overlay's ladder.
constexpr int highlightZ = 1;
constexpr int legendZ = 20;
constexpr int drawingSurfaceZ = 25;
constexpr int hitTargetsZ = 35;
constexpr int trackerZ = 40;

// The time label's plate: its inset from the plot's corner and its padding.
constexpr double timeLabelInset = 8;
constexpr double timeLabelPaddingX = 7;
constexpr double timeLabelPaddingY = 4;

FigurePlotOverlayElement element(
    FigurePlotOverlayElementKind kind, const QRectF &frame, int zIndex = 0, bool hitTesting = true)
{
    FigurePlotOverlayElement made;
    made.kind = kind;
    made.frame = frame;
    made.zIndex = zIndex;
    made.hitTesting = hitTesting;
    return made;
}

} // namespace

model::StrokeStyle FigurePlotView::borderStroke() const
{
    return render::chart::structuralStroke(ui().borderThickness);
}

bool FigurePlotView::isTrackerEnabled() const
{
    return annotationMode() == AnnotationInteractionMode::pointer && !annDragStartPoint && !annIsDraggingExisting
        && !annIsDraggingHandle && !legendDragStartCenter;
}

std::optional<QUuid> FigurePlotView::dimmedAnnotationID() const
{
    if ((annIsDraggingExisting || annIsDraggingHandle) && annDragInitial)
        return annDragInitial->id;
    return std::nullopt;
}

QSizeF FigurePlotView::animatedLineTimeLabelSize(const AnimatedLineTimeLabel &label) const
{
    const QFontMetricsF metrics(getChartFont(label.fontSize));
    return {metrics.horizontalAdvance(label.label) + 2 * timeLabelPaddingX, metrics.height() + 2 * timeLabelPaddingY};
}

QList<FigurePlotOverlayElement> FigurePlotView::overlayElements(
    const std::optional<QRectF> &plotArea, const QSizeF &chartSize) const
{
    using Kind = FigurePlotOverlayElementKind;
    QList<FigurePlotOverlayElement> elements;
    if (!isExport) {
        FigurePlotOverlayElement probe = element(Kind::windowProbe, {}, 0, false);
        probe.opacity = 0;
        elements.append(probe);
    }
    if (!plotArea)
        return elements;
    const QRectF &plot = *plotArea;
    const QRectF whole(QPointF(0, 0), chartSize);
    const AnnotationInteractionMode mode = annotationMode();
    const bool isPointer = mode == AnnotationInteractionMode::pointer;

    if (!isExport)
        elements.append(element(Kind::layerAxesReporter, whole, 0, false));
    elements.append(element(Kind::plotAreaReporter, whole, 0, false));
    if (!isExport && showLiveMarks())
        elements.append(element(Kind::liveSeriesLayer, plot, 0, false));
    if (ui().showBorder)
        elements.append(element(Kind::plotAreaBorder, plot));
    if (const std::optional<AnimatedLineTimeLabel> label = animatedLineTimeAnnotation()) {
        elements.append(element(Kind::animatedLineTimeLabel,
            QRectF(QPointF(plot.left() + timeLabelInset, plot.top() + timeLabelInset),
                animatedLineTimeLabelSize(*label))));
    }
    if (const std::optional<FigurePlotLegendPlacement> legend = legendPlacement(plot, chartSize)) {
        QSizeF size = render::chart::legendSize(
            legend->items, legend->metrics, getChartFont(legend->metrics.fontSize), legend->maxLabelWidth);
        if (legend->containerSize)
            size.setWidth(legend->containerSize->width());
        FigurePlotOverlayElement box = element(Kind::legend,
            QRectF(legend->center.x() - size.width() / 2, legend->center.y() - size.height() / 2, size.width(),
                size.height()),
            legend->zIndex, legend->hitTesting);
        box.opacity = legend->opacity;
        elements.append(box);
    }
    if (!isExport) {
        elements.append(element(Kind::annotationDrawingSurface, whole, isPointer ? 0 : drawingSurfaceZ));
        if (layerInteraction) {
            elements.append(element(Kind::layerHighlight, plot, highlightZ));
            FigurePlotOverlayElement tracker = element(Kind::valueTracker, plot, trackerZ);
            tracker.isEnabled = isTrackerEnabled();
            elements.append(tracker);
        }
        elements.append(element(Kind::annotationHitTargets, plot, isPointer ? hitTargetsZ : 0, isPointer));
        if (annDragStartPoint && annCurrentDragPoint && !isPointer) {
            elements.append(element(
                Kind::annotationDragFeedback, QRectF(*annDragStartPoint, *annCurrentDragPoint).normalized(), 0, false));
        }
    }
    elements.append(element(Kind::annotations, plot));
    if (annIntermediateDrag)
        elements.append(element(Kind::annotationBeingMoved, plot));
    return elements;
}

} // namespace korvane::ui
