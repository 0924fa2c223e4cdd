// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "render/heatmap/HeatMapAnnotationGesture.h"

#include "model/annotation/AnnotationManager.h"
#include "model/annotation/PlotAnnotationInteractionGeometry.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace korvane::render {

namespace {

using model::AnnotationInteractionMode;
using model::PlotAnnotation;
using model::PlotAnnotationType;
namespace Geometry = model::PlotAnnotationInteractionGeometry;

constexpr double handleRadius = 12.0;
constexpr double moveThreshold = 5.0;
constexpr double creationThreshold = 5.0;
constexpr double doubleClickSeconds = 0.35;
constexpr double doubleClickDistance = 20.0;
constexpr double minimumFontSize = 6.0;

/// A zero-size plot or ranges that are reversed or not numbers would put NaN coordinates into
/// the document: such a drag is ignored.
bool isMappable(const QSizeF &plotSize, const model::HeatMapData &grid)
{
    const bool finite = std::isfinite(plotSize.width()) && std::isfinite(plotSize.height())
        && std::isfinite(grid.xMin) && std::isfinite(grid.xMax) && std::isfinite(grid.yMin)
        && std::isfinite(grid.yMax);
    return finite && plotSize.width() > 0.0 && plotSize.height() > 0.0 && grid.xMin <= grid.xMax
        && grid.yMin <= grid.yMax;
}

Geometry::Viewport viewportOf(const QSizeF &plotSize, const model::HeatMapData &grid)
{
    return {grid.xMin, grid.xMax, grid.yMin, grid.yMax, QRectF(QPointF(0, 0), plotSize)};
}

QPointF dataPoint(const QSizeF &plotSize, const model::HeatMapData &grid, const QPointF &p)
{
    return {grid.xMin + (grid.xMax - grid.xMin) * p.x() / plotSize.width(),
        grid.yMax - (grid.yMax - grid.yMin) * p.y() / plotSize.height()};
}

double distanceBetween(const QPointF &a, const QPointF &b)
{
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

double pressTolerance(const PlotAnnotation &annotation)
{
    switch (annotation.type) {
    case PlotAnnotationType::horizontalLine:
    case PlotAnnotationType::verticalLine:
    case PlotAnnotationType::lineSegment:
        return std::max(30.0, 5.0 * annotation.lineWidth);
    case PlotAnnotationType::rectangle:
    case PlotAnnotationType::circle:
        return 30.0;
    case PlotAnnotationType::textLabel:
        return 50.0;
    }
    return 0.0;
}

/// Puts the moved corner at the larger side's distance from the fixed one along both axes.
void lockAspect(PlotAnnotation &shape, bool movedSecond)
{
    const double side = std::max(std::abs(shape.x2 - shape.x1), std::abs(shape.y2 - shape.y1));
    if (movedSecond) {
        shape.x2 = shape.x1 < shape.x2 ? shape.x1 + side : shape.x1 - side;
        shape.y2 = shape.y1 < shape.y2 ? shape.y1 + side : shape.y1 - side;
    } else {
        shape.x1 = shape.x1 < shape.x2 ? shape.x2 - side : shape.x2 + side;
        shape.y1 = shape.y1 < shape.y2 ? shape.y2 - side : shape.y2 + side;
    }
}

} // namespace

HeatMapAnnotationGesture::HeatMapAnnotationGesture(model::AnnotationManager *store, QString workspaceKey,
    Bindings bindings, model::CodableColor accentColor)
    : m_store(store)
    , m_workspaceKey(std::move(workspaceKey))
    , m_bindings(std::move(bindings))
    , m_accentColor(accentColor)
{ }

QList<PlotAnnotation> HeatMapAnnotationGesture::annotations() const
{
    return m_store ? m_store->annotations(m_workspaceKey) : QList<PlotAnnotation>();
}

bool HeatMapAnnotationGesture::isInteractionActive() const
{
    return m_bindings.interactionMode.get() != AnnotationInteractionMode::pointer || m_state.annIsDraggingExisting
        || m_state.annIsDraggingHandle || m_state.annDragStartPoint.has_value() || m_bindings.showTextPrompt.get()
        || m_bindings.editingAnnotationID.get().has_value();
}

std::optional<HeatMapAnnotationGesture::Hit> HeatMapAnnotationGesture::findClosestAnnotation(
    const QList<PlotAnnotation> &annotations, const QPointF &point, const QSizeF &plotSize,
    const model::HeatMapData &grid)
{
    if (!isMappable(plotSize, grid))
        return std::nullopt;
    const Geometry::Viewport viewport = viewportOf(plotSize, grid);
    for (qsizetype index = annotations.size() - 1; index >= 0; --index) {
        const PlotAnnotation &annotation = annotations.at(index);
        if (!annotation.isVisible)
            continue;
        const double d = Geometry::distance(point, annotation, viewport);
        if (d < pressTolerance(annotation))
            return Hit {index, d};
    }
    return std::nullopt;
}

void HeatMapAnnotationGesture::beginDrag(const QSizeF &plotSize, const model::HeatMapData &grid, const QPointF &start)
{
    m_state.annDragStartPoint = start;
    if (m_bindings.interactionMode.get() != AnnotationInteractionMode::pointer)
        return;
    const QList<PlotAnnotation> list = annotations();
    const Geometry::Viewport viewport = viewportOf(plotSize, grid);
    if (const auto selected = m_bindings.selectedAnnotationID.get()) {
        const auto it = std::find_if(list.cbegin(), list.cend(), [&](const auto &a) { return a.id == *selected; });
        // A hidden annotation shows no handles, so none of them can be grabbed.
        if (it != list.cend() && it->isVisible) {
            const QList<QPointF> handles = Geometry::handlePoints(*it, viewport);
            for (int index = 0; index < handles.size(); ++index) {
                if (distanceBetween(start, handles.at(index)) >= handleRadius)
                    continue;
                m_state.annIsDraggingHandle = true;
                m_state.annActiveHandleIndex = index;
                m_state.annDragInitial = *it;
                if (it->type == PlotAnnotationType::textLabel) {
                    const QPointF centre = viewport.screenPoint(it->x1, it->y1);
                    const auto corners = model::textLabelCornerPixels(centre.x(), centre.y(), it->fontSize, it->label);
                    if (index < static_cast<int>(corners.size())) {
                        m_state.annTextResizeInitialPixelDist = distanceBetween(centre, corners.at(index));
                        m_state.annTextResizeInitialFontSize = it->fontSize;
                    }
                }
                return;
            }
        }
    }
    if (const auto hit = findClosestAnnotation(list, start, plotSize, grid)) {
        const PlotAnnotation &annotation = list.at(hit->index);
        m_bindings.selectedAnnotationID.set(annotation.id);
        m_state.annDragInitial = annotation;
        m_state.annDragInitialDataPoint = dataPoint(plotSize, grid, start);
    } else {
        m_bindings.selectedAnnotationID.set(std::nullopt);
        m_state.annDragInitialDataPoint = std::nullopt;
    }
}

std::optional<PlotAnnotation> HeatMapAnnotationGesture::handlePreview(const QSizeF &plotSize,
    const model::HeatMapData &grid, const QPointF &location, const QPointF &p) const
{
    if (!m_state.annDragInitial || !m_state.annActiveHandleIndex)
        return std::nullopt;
    PlotAnnotation preview = *m_state.annDragInitial;
    const int index = *m_state.annActiveHandleIndex;
    switch (preview.type) {
    case PlotAnnotationType::textLabel:
        if (m_state.annTextResizeInitialPixelDist > 0.0) {
            const QPointF centre = viewportOf(plotSize, grid).screenPoint(preview.x1, preview.y1);
            const double scaled = m_state.annTextResizeInitialFontSize * distanceBetween(location, centre)
                / m_state.annTextResizeInitialPixelDist;
            preview.fontSize = std::isnan(scaled) ? minimumFontSize : std::max(scaled, minimumFontSize);
        }
        break;
    case PlotAnnotationType::horizontalLine:
        preview.y1 = p.y();
        break;
    case PlotAnnotationType::verticalLine:
        preview.x1 = p.x();
        break;
    case PlotAnnotationType::lineSegment:
    case PlotAnnotationType::rectangle:
    case PlotAnnotationType::circle:
        if (index == 0) {
            preview.x1 = p.x();
            preview.y1 = p.y();
        } else {
            preview.x2 = p.x();
            preview.y2 = p.y();
        }
        if (preview.type != PlotAnnotationType::lineSegment && preview.isLockedAspectRatio)
            lockAspect(preview, index != 0);
        break;
    }
    return preview;
}

void HeatMapAnnotationGesture::change(
    const QSizeF &plotSize, const model::HeatMapData &grid, const QPointF &start, const QPointF &location)
{
    if (!isMappable(plotSize, grid))
        return;
    if (!m_state.annDragStartPoint)
        beginDrag(plotSize, grid, start);
    if (m_bindings.interactionMode.get() != AnnotationInteractionMode::pointer) {
        m_state.annCurrentDragPoint = location;
        return;
    }
    const QPointF p = dataPoint(plotSize, grid, location);
    if (m_state.annIsDraggingHandle) {
        if (auto preview = handlePreview(plotSize, grid, location, p)) {
            m_state.annIntermediateDrag = std::move(preview);
            return;
        }
    }
    if (!m_state.annIsDraggingExisting && distanceBetween(location, start) > moveThreshold && m_state.annDragInitial)
        m_state.annIsDraggingExisting = true;
    if (m_state.annIsDraggingExisting && m_state.annDragInitial && m_state.annDragInitialDataPoint) {
        const QPointF delta = p - *m_state.annDragInitialDataPoint;
        PlotAnnotation moved = *m_state.annDragInitial;
        moved.x1 += delta.x();
        moved.x2 += delta.x();
        moved.y1 += delta.y();
        moved.y2 += delta.y();
        m_state.annIntermediateDrag = moved;
    }
}

void HeatMapAnnotationGesture::create(
    const QPointF &start, const QPointF &location, const QPointF &startData, const QPointF &endData, bool shiftHeld)
{
    const AnnotationInteractionMode mode = m_bindings.interactionMode.get();
    if (mode == AnnotationInteractionMode::addText) {
        m_bindings.pendingTextPosition.set(endData);
        m_bindings.showTextPrompt.set(true);
        m_bindings.interactionMode.set(AnnotationInteractionMode::pointer);
        return;
    }
    const bool dragged = distanceBetween(location, start) > creationThreshold;
    PlotAnnotation made(PlotAnnotationType::horizontalLine);
    made.isLockedAspectRatio = false;
    made.colorData = m_accentColor;
    switch (mode) {
    case AnnotationInteractionMode::addHLine:
        made.y1 = endData.y();
        break;
    case AnnotationInteractionMode::addVLine:
        made.type = PlotAnnotationType::verticalLine;
        made.x1 = endData.x();
        break;
    case AnnotationInteractionMode::addSegment:
    case AnnotationInteractionMode::addRect:
    case AnnotationInteractionMode::addCircle:
        if (!dragged)
            return;
        made.type = mode == AnnotationInteractionMode::addSegment ? PlotAnnotationType::lineSegment
            : mode == AnnotationInteractionMode::addRect          ? PlotAnnotationType::rectangle
                                                                  : PlotAnnotationType::circle;
        made.x1 = startData.x();
        made.y1 = startData.y();
        made.x2 = endData.x();
        made.y2 = endData.y();
        if (mode != AnnotationInteractionMode::addSegment) {
            made.opacity = 0.3;
            made.isLockedAspectRatio = shiftHeld;
        }
        break;
    default:
        return;
    }
    if (!m_store)
        return;
    m_store->saveSnapshot(m_workspaceKey);
    QList<PlotAnnotation> list = m_store->annotations(m_workspaceKey);
    list.append(made);
    m_store->setAnnotations(list, m_workspaceKey);
    m_bindings.selectedAnnotationID.set(made.id);
    m_bindings.interactionMode.set(AnnotationInteractionMode::pointer);
}

void HeatMapAnnotationGesture::finishPointer(const QPointF &start, const QPointF &location, const QDateTime &now)
{
    if (m_state.annIsDraggingExisting || m_state.annIsDraggingHandle) {
        if (!m_state.annIntermediateDrag || !m_store)
            return;
        const PlotAnnotation &result = *m_state.annIntermediateDrag;
        m_store->saveSnapshot(m_workspaceKey);
        QList<PlotAnnotation> list = m_store->annotations(m_workspaceKey);
        const auto it = std::find_if(list.begin(), list.end(), [&](const auto &a) { return a.id == result.id; });
        if (it != list.end())
            *it = result;
        m_store->setAnnotations(list, m_workspaceKey);
        return;
    }
    if (distanceBetween(location, start) >= moveThreshold)
        return;
    if (m_state.annDragInitial) {
        if (m_state.annDragInitial->type != PlotAnnotationType::textLabel)
            return;
        const bool recent = m_state.lastPointerClickTime.isValid()
            && m_state.lastPointerClickTime.msecsTo(now) < doubleClickSeconds * 1000.0;
        if (recent && distanceBetween(location, m_state.lastPointerClickPoint) < doubleClickDistance) {
            m_bindings.editingAnnotationID.set(m_state.annDragInitial->id);
            m_bindings.showTextPrompt.set(true);
            m_state.lastPointerClickTime = {};
        } else {
            m_state.lastPointerClickTime = now;
            m_state.lastPointerClickPoint = location;
        }
        return;
    }
    m_bindings.selectedAnnotationID.set(std::nullopt);
    m_state.lastPointerClickTime = {};
}

void HeatMapAnnotationGesture::end(const QSizeF &plotSize, const model::HeatMapData &grid, const QPointF &start,
    const QPointF &location, bool shiftHeld, const QDateTime &now)
{
    if (isMappable(plotSize, grid)) {
        if (m_bindings.interactionMode.get() != AnnotationInteractionMode::pointer)
            create(start, location, dataPoint(plotSize, grid, start), dataPoint(plotSize, grid, location), shiftHeld);
        else
            finishPointer(start, location, now);
    }
    const double keptFontSize = m_state.annTextResizeInitialFontSize;
    const QDateTime keptClickTime = m_state.lastPointerClickTime;
    const QPointF keptClickPoint = m_state.lastPointerClickPoint;
    m_state = State {};
    m_state.annTextResizeInitialFontSize = keptFontSize;
    m_state.lastPointerClickTime = keptClickTime;
    m_state.lastPointerClickPoint = keptClickPoint;
}

} // namespace korvane::render
