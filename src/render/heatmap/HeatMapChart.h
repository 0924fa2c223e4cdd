// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/annotation/PlotAnnotation.h"
#include "model/data/DerivedFunction.h"
#include "model/data/Variable.h"
#include "model/export/ExportConfig.h"
#include "model/heatmap/HeatMapCard.h"
#include "model/heatmap/HeatMapChartColors.h"
#include "model/heatmap/HeatMapCustomFitCard.h"
#include "model/heatmap/HeatMapFitCard.h"
#include "model/heatmap/HeatMapGridContours.h"
#include "model/plot3d/SurfaceFunctionSampleRequest.h"
#include "model/results/HeatMapCustomFitResult.h"
#include "model/results/HeatMapData.h"
#include "model/results/HeatMapGaussian2DFitResult.h"
#include "model/results/SpectrogramResult.h"
#include "model/workspace/AnalysisCardRef.h"
#include "python/Gaussian2DContours.h"
#include "render/heatmap/HeatMapChartLayout.h"
#include "render/heatmap/HeatMapFitContourTask.h"
#include "render/heatmap/HeatMapFitSurfaceTask.h"
#include "state/trace/PythonExecutionTraceEntry.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QSizeF>
#include <QtCore/QStringList>
#include <QtCore/QUuid>
#include <QtGui/QImage>

#include <functional>
#include <optional>

class QObject;
class QPainter;

namespace korvane::model {
class AnnotationManager;
}

namespace korvane::python {
class PythonEngine;
}

namespace korvane::render {

/// A value the chart reads and may write back: the caller's storage, or a constant whose
/// writes go nowhere.
template <typename T> struct HeatMapBinding
{
    std::function<T()> get;
    std::function<void(const T &)> set;

    static HeatMapBinding constant(T value)
    {
        return {[value] { return value; }, [](const T &) {}};
    }
};

/// The heat-map chart without a window: the screen, the exports and the composition boards all
/// draw a card through it. It holds its inputs (bindings as functors, so a drag writes back to
/// the caller's card), a state that an export may seed with a prepared grid, a pure layout for
/// any size and paint(). The widget that shows it live owns one, routes the mouse to it and
/// runs its tasks.
class HeatMapChart
{
public:
    struct Inputs
    {
        HeatMapBinding<model::HeatMapCard> card;
        /// The workspace whose annotations are shown; resolved from the application when none.
        std::optional<QUuid> annotationWorkspaceId;
        /// A fixed list an export shows instead of the live store.
        std::optional<QList<model::PlotAnnotation>> exportAnnotations;
        QList<model::Variable> variables;
        /// The application's derived functions, read when the grid task needs them.
        std::function<QList<model::DerivedFunction>()> derivedFunctions;
        QList<model::HeatMapFitCard> fitCards;
        QList<model::HeatMapCustomFitCard> customFitCards;
        QHash<QUuid, model::HeatMapGaussian2DFitResult> gaussianFitResults;
        QHash<QUuid, model::HeatMapGaussianMixture2DFitResult> gaussianMixtureFitResults;
        QHash<QUuid, model::HeatMapCustomFitResult> customFitResults;
        /// The heat map's stored layer order of its fits, front first.
        std::optional<QList<model::AnalysisCardRef>> fitParentOrder;
        bool isExport = false;
        std::optional<model::ExportConfig> exportRenderConfig;
        std::function<std::optional<model::ExportConfig>()> exportConfig;
        bool reservesExteriorAxisLabelSpace = false;
        std::optional<model::CodableColor> exportBackgroundOverride;
        std::optional<model::SurfaceFunctionSampleRequest> frozenFunctionRequest;
        std::optional<model::SpectrogramResult> spectrogramResult;
        bool allowsAnnotationEditing = false;
        bool showsLiveLegend = false;
        /// The surrounding light or dark appearance.
        model::ColorScheme colorScheme = model::ColorScheme::light;

        // What the chart reads of the application state.
        std::function<QList<model::Variable>()> applicationVariables;
        /// The first heat-map workspace holding a card, by card id.
        std::function<std::optional<QUuid>(const QUuid &)> heatMapWorkspaceIdContainingCard;
        std::function<std::optional<QUuid>()> activeHeatMapWorkspaceId;
        const model::AnnotationManager *annotationManager = nullptr;
        /// Sets (or, with none, removes) a heat-map card's grid-contour status line.
        std::function<void(const QUuid &, const std::optional<QString> &)> setGridContourStatus;
        /// Sets a fit card's contour status line.
        std::function<void(const QUuid &, const QString &)> setHeatMapContourStatus;
        std::function<void(const state::PythonExecutionTraceEntry &)> recordPythonExecutionTrace;
        /// Computes the contour lines; without one the contour tasks report a failure.
        python::PythonEngine *pythonEngine = nullptr;
    };

    /// What the chart keeps while it lives; an export hands in a prepared grid, contours and
    /// surface images so that it draws at once.
    struct State
    {
        std::optional<model::HeatMapData> gridData;
        std::optional<QPointF> xAxisLabelDragStartOffsets;
        std::optional<QPointF> yAxisLabelDragStartOffsets;
        std::optional<python::Gaussian2DContours> cardGridContours;
        /// The contour lines of each Gaussian fit card and of each custom fit card, by card id.
        QHash<QUuid, python::Gaussian2DContours> fitMatplotlibContours;
        QHash<QUuid, python::Gaussian2DContours> customMatplotlibContours;
        QHash<QUuid, model::HeatMapImage> fitSurfaceImages;
        QHash<QUuid, model::HeatMapImage> customSurfaceImages;
        /// The finite value range of each evaluated custom surface, for the colour bars.
        QHash<QUuid, model::HeatMapColorbarRange> customSurfaceRanges;
    };

    enum class AxisLabelDragAxis { x, y };
    /// What the chart shows: the chart once a grid exists, else one of the placeholders.
    enum class Body { chart, runPlaceholder, missingInputPlaceholder };

    explicit HeatMapChart(Inputs inputs, State initialState = {});

    Inputs &inputs() { return m_inputs; }
    const Inputs &inputs() const { return m_inputs; }
    State &state() { return m_state; }
    const State &state() const { return m_state; }

    /// `exportRenderConfig`, else the `exportConfig` binding's value, else none.
    std::optional<model::ExportConfig> effectiveExportConfig() const;
    model::HeatMapChartColors colors() const;

    /// The workspace whose annotations are shown and edited.
    std::optional<QUuid> resolvedAnnotationWorkspaceId() const;
    /// The captured list in an export that has one, else the store's list of that workspace.
    QList<model::PlotAnnotation> heatMapAnnotations() const;
    /// The variables a Python trace entry of @p card records, from the application's list.
    QList<model::Variable> traceVariables(const model::HeatMapCard &card) const;

    /// Whether a fit card belongs to the shown heat map: owned by it, shown over it, made from
    /// it (an overlay link wins), or, linked to none, over the same X, Y and Z variables.
    bool matchesDisplayedCard(const model::HeatMapFitCardCommon &fitCard) const;
    /// Every fit card as a layer, back to front: the stored order's layers in front (its first
    /// front-most), the others behind in card order, Gaussian fits before custom ones.
    QList<model::AnalysisCardRef> fitPaintOrder() const;
    /// Some matching fit card with a result shows its surface (which hides the grid).
    bool isFitSurfaceDisplayed() const;

    Body body() const;
    /// The placeholder's text for the current body; empty while the chart shows.
    QString placeholderText() const;
    /// The grid task's key for the current inputs.
    QString gridTaskKey() const;

    /// One grid preparation's inputs, taken on the main thread when a run starts.
    struct GridRequest
    {
        model::HeatMapCard card;
        QList<model::Variable> variables;
        QList<model::DerivedFunction> derivedFunctions;
        std::optional<model::SurfaceFunctionSampleRequest> frozenFunctionRequest;
        std::optional<model::SpectrogramResult> spectrogramResult;
    };
    /// The start of a grid task run: none (with the grid cleared) for a joint density or a
    /// spectrogram that has not run, else the preparation to start.
    std::optional<GridRequest> beginGridRun();
    /// Keeps @p grid when @p runKey is still the key of the inputs as they are now.
    bool commitGridRun(const QString &runKey, model::HeatMapData grid);

    /// The fit-contour task's key: the card, the grid's ranges and, for each shown fit with
    /// contours, its contour settings, line look and result (colours without alpha).
    QString fitContourTaskKey() const;
    /// The start of a fit-contour run: the grid's bounds and the shown fits with contours that
    /// have a result, in card order. Writes nothing.
    HeatMapFitContourTask::Work beginFitContourRun() const;
    /// Replaces both line states with a finished run's, writes its statuses (also in an
    /// export) and records a live chart's trace entries. Call only while the run is current.
    void commitFitContourRun(HeatMapFitContourTask::Outcome outcome);
    /// The fit-surface task's key: the card, the grid's ranges and, for each shown fit with a
    /// surface, its surface look and result (a Gaussian fit's grid resolution is not part of it).
    QString surfaceTaskKey() const;
    /// The start of a fit-surface run: the grid and the shown fits with a surface and a result.
    HeatMapFitSurfaceTask::Work beginFitSurfaceRun() const;
    /// Replaces the images and ranges with a finished run's and records a live chart's trace
    /// entries. Call only while the run is current.
    void commitFitSurfaceRun(HeatMapFitSurfaceTask::Outcome outcome);

    /// The grid-contour task's key for the current card and grid.
    QString gridContourTaskKey() const;
    /// One grid-contour computation's inputs, taken on the main thread when a run starts.
    struct GridContourRequest
    {
        QUuid cardId;
        QList<double> levels;
        model::HeatMapGridContours::Input grid;
    };
    /// The start of a grid-contour run: none when the card hides its contours (lines cleared,
    /// status removed) or the grid has no cell size (lines cleared, "No grid"), else the
    /// computation to start.
    std::optional<GridContourRequest> beginGridContourRun();
    /// Keeps the lines of a finished run (none when it failed) with its status, and records a
    /// live chart's trace entry. Call only while the run is current.
    void commitGridContourRun(const GridContourRequest &request, std::optional<python::Gaussian2DContours> result);

    HeatMapChartLayout layout(const QSizeF &size) const;
    /// The axis labels' hit areas: their frames moved by the card's offsets.
    QRectF axisLabelHitRect(const HeatMapChartLayout &layout, AxisLabelDragAxis axis) const;
    /// Draws the chart (or nothing while there is no grid) into (0, 0, size).
    void paint(QPainter &painter, const QSizeF &size) const;

    /// Moves a label by a drag's translation from where it was when the drag began, each
    /// offset held to -180...180; nothing in an export or without annotation editing.
    void dragAxisLabel(AxisLabelDragAxis axis, const QPointF &translation);
    void endAxisLabelDrag();

    /// The grid of @p card prepared on a worker thread and handed to @p done on the main thread
    /// (not at all once @p context is gone): a spectrogram's from @p spectrogramResult, a z
    /// function sampled at the points first (the frozen request when it names the card's
    /// function). @p sourceKey comes back in the grid. Failures give the empty grid.
    static void prepareGridData(const model::HeatMapCard &card, const QList<model::Variable> &variables,
        const QList<model::DerivedFunction> &derivedFunctions,
        const std::optional<model::SurfaceFunctionSampleRequest> &frozenFunctionRequest,
        const std::optional<model::SpectrogramResult> &spectrogramResult, const QString &sourceKey,
        QObject *context, std::function<void(model::HeatMapData)> done);
    /// The same without a frozen request or source key, as the fits and exports call it.
    static void prepareGridData(const model::HeatMapCard &card, const QList<model::Variable> &variables,
        const QList<model::DerivedFunction> &derivedFunctions,
        const std::optional<model::SpectrogramResult> &spectrogramResult, QObject *context,
        std::function<void(model::HeatMapData)> done);

    /// A model image as a QImage over the same bytes (premultiplied RGBA, rows from the top).
    static QImage toQImage(const model::HeatMapImage &image);

private:
    HeatMapChartLayout::Input layoutInput(const model::HeatMapCard &card) const;
    QList<model::DerivedFunction> liveDerivedFunctions() const;
    /// The shown fit cards of the displayed heat map whose @p wanted flag (contours, surface) is
    /// on, in card order.
    QList<model::HeatMapFitCard> shownFitCards(bool model::HeatMapFitCard::*wanted) const;
    QList<model::HeatMapCustomFitCard> shownCustomFitCards(bool model::HeatMapCustomFitCard::*wanted) const;
    /// A fit's result in a task key: its parameters, or "nores".
    void appendGaussianResult(QStringList &parts, const QUuid &fitId) const;
    void appendCustomResult(QStringList &parts, const QUuid &fitId) const;
    /// Each shown fit's surface image stretched over the plot (origin at its top left), Gaussian
    /// fits first, each list in card order.
    void drawFitSurfaces(QPainter &painter, const QSizeF &size) const;
    /// Each shown fit's contour lines and centre crosses over the plot, in the same order.
    void drawFitOverlays(QPainter &painter, const model::HeatMapData &grid, const model::HeatMapChartColors &colors,
        const QSizeF &size) const;

    Inputs m_inputs;
    State m_state;
};

} // namespace korvane::render
