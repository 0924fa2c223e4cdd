// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "export/snapshot/MatplotlibAnnotationSnapshot.h"
#include "export/snapshot/MatplotlibExportOutcome.h"
#include "export/snapshot/MatplotlibFigureExportSnapshot.h"
#include "export/snapshot/MatplotlibFigureExportTarget.h"
#include "model/cards/XYPlotCard.h"
#include "model/correlation/CorrelationMatrixCard.h"
#include "model/data/Variable.h"
#include "model/figure/Figure.h"
#include "model/heatmap/HeatMapWorkspace.h"
#include "model/plot3d/Plot3DCard.h"
#include "model/plot3d/Plot3DLineCard.h"
#include "model/plot3d/Plot3DScatterCard.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QUuid>

#include <optional>

class QObject;

namespace korvane::model {
struct Plot3DCard;
struct Plot3DScatterCard;
} // namespace korvane::model

namespace korvane::state {
class AppState;
}

namespace korvane::exporting {

/// Lists the figures that can be exported to matplotlib and captures one of them as a
/// snapshot. Everything runs on the main thread and only reads the application state. The
/// asynchronous operations call their completion on the main thread, never before they
/// return, and not at all once @p context is destroyed.
struct MatplotlibFigureSnapshotBuilder
{
    /// One target per figure, in figure order.
    static QList<MatplotlibFigureExportTarget> targets(const state::AppState &appState);
    /// The active figure's target, else the first; none without figures.
    static std::optional<QString> defaultTargetID(const state::AppState &appState);
    /// @p targetID itself while a target has it, else `defaultTargetID`.
    static std::optional<QString> reconciledTargetID(const QString &targetID, const state::AppState &appState);

    /// The entry of an export: computes the two byte budgets, resolves the target and builds
    /// its figure.
    static void snapshot(const QString &targetID, state::AppState &appState, QObject *context,
        MatplotlibExportCompletion<MatplotlibFigureExportSnapshot> done);
    /// Hands the figure to the one family builder its mode and visible layers call for.
    static void buildFigure(const QUuid &id, state::AppState &appState, qint64 animationByteBudget,
        qint64 maximumParticleDrawnBytes, QObject *context,
        MatplotlibExportCompletion<MatplotlibFigureExportSnapshot> done);

    /// The XY figure with its visible card entries, in figure order, as a staticXY payload.
    /// Throws a MatplotlibFigureExportError.
    static MatplotlibFigureExportSnapshot buildStaticFigure(
        const model::Figure &figure, const QList<model::FigureCardEntry> &entries, const state::AppState &appState);
    /// XY plot cards, in drawing order, as a staticXY payload; identifiers resolve in
    /// @p variables. Throws a MatplotlibFigureExportError.
    static MatplotlibFigureExportSnapshot buildStaticXY(const model::Figure &figure,
        const QList<model::XYPlotCard> &cards, const QList<model::Variable> &variables,
        const state::AppState &appState);

    /// A 3D scene with its visible scatter and trajectory cards, in drawing order, as a static3D
    /// payload. Throws a MatplotlibFigureExportError.
    static MatplotlibFigureExportSnapshot buildStatic3D(const model::Figure &figure, const model::Plot3DCard &scene,
        const QList<model::Plot3DScatterCard> &scatterCards, const QList<model::Plot3DLineCard> &lineCards,
        const state::AppState &appState);
    /// The finite range of @p values (-1...1 without one, a single value widened by max(5 %, 0.5)),
    /// each end replaced by its clip bound when that is finite and keeps lower < upper.
    static MatplotlibClosedRange clippedDomain(
        const QList<double> &values, std::optional<double> lower, std::optional<double> upper);
    /// @p count values evenly spaced from @p minimum to @p maximum; @p minimum alone below 2.
    static QList<double> axis(double minimum, double maximum, qint64 count);
    /// The style's colours as "#RRGGBB", a single colour twice.
    static QStringList paletteHex(model::Plot3DSurfaceStyle style);
    /// The ascending indices of the trajectory points that carry a marker at @p density.
    static QList<qint64> markerSampleIndices(qint64 pointCount, model::Plot3DLineMarkerDensity density);
    /// The displayed static heat map of the heat-map workspace @p id, after its grid was
    /// prepared (the state's `heatMapGridPreparation`) and its fit layers built; the outcome is
    /// queued to @p context.
    static void buildHeatMapWorkspace(const QUuid &id, state::AppState &appState, QObject *context,
        MatplotlibExportCompletion<MatplotlibFigureExportSnapshot> done);
    /// The one visible correlation card of the figure as a staticCorrelation payload. Throws a
    /// MatplotlibFigureExportError.
    static MatplotlibFigureExportSnapshot buildCorrelationWorkspace(
        const model::Figure &figure, const state::AppState &appState);
    /// The figure's chart board as a staticCharts payload: one panel per chart card it shows,
    /// coloured for a paper page, sorted by stacking value, then title. The distribution cards
    /// are prepared off the main thread one after another; the outcome is queued to @p context.
    static void buildChartsWorkspace(const model::Figure &figure, state::AppState &appState, QObject *context,
        MatplotlibExportCompletion<MatplotlibFigureExportSnapshot> done);

    /// The visible annotations stored under a workspace key ("figure:", "heatMap:" or "plot3D:"
    /// and an upper-case UUID), in stored order.
    static QList<MatplotlibAnnotationSnapshot> annotations(const QString &key, const state::AppState &appState);

    /// The plot a heat-map workspace shows: its active plot, else its first.
    static std::optional<model::HeatMapPlotRef> displayedHeatMapPlot(
        const QUuid &figureID, const state::AppState &appState);
    /// The correlation cards shown in the figure, in the state's card order.
    static QList<model::CorrelationMatrixCard> visibleCorrelationCards(
        const QUuid &figureID, const state::AppState &appState);

    // Animated figures. Each throws a MatplotlibFigureExportError, or passes on an error of the
    // animation model (a model::AnimationError) unchanged.
    /// The figure's one visible animated line card @p cardID with all its frames, as an
    /// animatedLine payload.
    static MatplotlibFigureExportSnapshot buildAnimatedLine(
        const model::Figure &figure, const QUuid &cardID, const state::AppState &appState);
    /// The animated field @p cardID that @p workspace shows, as an animatedField payload.
    static MatplotlibFigureExportSnapshot buildAnimatedField(
        const model::HeatMapWorkspace &workspace, const QUuid &cardID, const state::AppState &appState);
    /// The scene's one visible particle layer @p card, as an animatedParticles payload held
    /// within the two byte budgets.
    static MatplotlibFigureExportSnapshot buildAnimatedParticles(const model::Figure &figure,
        const model::Plot3DCard &scene, const model::Plot3DScatterCard &card, const state::AppState &appState,
        qint64 animationByteBudget, qint64 maximumParticleDrawnBytes);
    /// The detail of a particle export refused for its size, in decimal megabytes or gigabytes.
    static QString animationBudgetExceededMessage(qint64 estimatedBytes);

    /// One eighth of @p physicalMemory (at least 1) below 8 GiB, else 1 GiB.
    static qint64 animationByteBudget(quint64 physicalMemory);
    /// The machine's physical memory in bytes.
    static quint64 physicalMemory();
};

} // namespace korvane::exporting
