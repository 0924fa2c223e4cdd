// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/annotation/AnnotationInteractionMode.h"
#include "model/annotation/PlotAnnotation.h"
#include "model/results/HeatMapData.h"
#include "render/heatmap/HeatMapChart.h"

#include <QtCore/QDateTime>
#include <QtCore/QPointF>
#include <QtCore/QSizeF>
#include <QtCore/QString>

#include <optional>

namespace korvane::model {
class AnnotationManager;
}

namespace korvane::render {

/// The one drag that edits a heat map's annotations: with a creation tool it makes a line,
/// segment, rectangle or circle or asks for a label's text; with the pointer it selects, moves,
/// reshapes, scales a label by a corner and opens a label on a double click. A move or reshape
/// only changes a preview until the drag ends; then the store is written once, right after one
/// undo snapshot. Points are in the plot frame (0, 0, width, height), y pointing down. Main
/// thread only.
class HeatMapAnnotationGesture
{
public:
    /// What the workspace shares with the chart: the tool, the selection and the label prompt.
    struct Bindings
    {
        HeatMapBinding<model::AnnotationInteractionMode> interactionMode
            = HeatMapBinding<model::AnnotationInteractionMode>::constant(model::AnnotationInteractionMode::pointer);
        HeatMapBinding<std::optional<QUuid>> selectedAnnotationID
            = HeatMapBinding<std::optional<QUuid>>::constant(std::nullopt);
        HeatMapBinding<bool> showTextPrompt = HeatMapBinding<bool>::constant(false);
        HeatMapBinding<std::optional<QPointF>> pendingTextPosition
            = HeatMapBinding<std::optional<QPointF>>::constant(std::nullopt);
        HeatMapBinding<std::optional<QUuid>> editingAnnotationID
            = HeatMapBinding<std::optional<QUuid>>::constant(std::nullopt);
    };

    /// The drag under way; reset at the end of every drag except the click memory and the
    /// label's size at the press.
    struct State
    {
        std::optional<QPointF> annDragStartPoint;
        std::optional<QPointF> annCurrentDragPoint;
        std::optional<model::PlotAnnotation> annDragInitial;
        std::optional<QPointF> annDragInitialDataPoint;
        bool annIsDraggingExisting = false;
        bool annIsDraggingHandle = false;
        std::optional<int> annActiveHandleIndex;
        std::optional<model::PlotAnnotation> annIntermediateDrag;
        double annTextResizeInitialPixelDist = 0.0;
        double annTextResizeInitialFontSize = 12.0;
        QDateTime lastPointerClickTime;
        QPointF lastPointerClickPoint;
    };

    struct Hit
    {
        qsizetype index = 0;
        double distance = 0.0;
    };

    /// @p workspaceKey is "heatMap:" and the workspace's UUID text; @p accentColor colours new
    /// shapes.
    HeatMapAnnotationGesture(model::AnnotationManager *store, QString workspaceKey, Bindings bindings,
        model::CodableColor accentColor);

    /// A change report: @p start where the press began, @p location where the pointer is.
    void change(const QSizeF &plotSize, const model::HeatMapData &grid, const QPointF &start, const QPointF &location);
    /// The end report; @p shiftHeld at the release, @p now the release time.
    void end(const QSizeF &plotSize, const model::HeatMapData &grid, const QPointF &start, const QPointF &location,
        bool shiftHeld, const QDateTime &now);

    const State &state() const { return m_state; }
    /// A drag, a tool, the prompt or a label edit is under way (so the shield takes presses).
    bool isInteractionActive() const;

    /// The topmost visible annotation of @p annotations within its press tolerance of @p point;
    /// none when nothing is hit or the plot cannot be mapped.
    static std::optional<Hit> findClosestAnnotation(const QList<model::PlotAnnotation> &annotations,
        const QPointF &point, const QSizeF &plotSize, const model::HeatMapData &grid);

private:
    QList<model::PlotAnnotation> annotations() const;
    void beginDrag(const QSizeF &plotSize, const model::HeatMapData &grid, const QPointF &start);
    std::optional<model::PlotAnnotation> handlePreview(const QSizeF &plotSize, const model::HeatMapData &grid,
        const QPointF &location, const QPointF &dataPoint) const;
    void create(const QPointF &start, const QPointF &location, const QPointF &startData, const QPointF &endData,
        bool shiftHeld);
    void finishPointer(const QPointF &start, const QPointF &location, const QDateTime &now);

    model::AnnotationManager *m_store;
    QString m_workspaceKey;
    Bindings m_bindings;
    model::CodableColor m_accentColor;
    State m_state;
};

} // namespace korvane::render
