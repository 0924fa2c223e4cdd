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

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QUuid>

#include <optional>

class QObject;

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

    /// The one visible correlation card of the figure as a staticCorrelation payload. Throws a
    /// MatplotlibFigureExportError.
    static MatplotlibFigureExportSnapshot buildCorrelationWorkspace(
        const model::Figure &figure, const state::AppState &appState);

    /// The visible annotations stored under a workspace key ("figure:", "heatMap:" or "plot3D:"
    /// and an upper-case UUID), in stored order.
    static QList<MatplotlibAnnotationSnapshot> annotations(const QString &key, const state::AppState &appState);

    /// The plot a heat-map workspace shows: its active plot, else its first.
    static std::optional<model::HeatMapPlotRef> displayedHeatMapPlot(
        const QUuid &figureID, const state::AppState &appState);
    /// The correlation cards shown in the figure, in the state's card order.
    static QList<model::CorrelationMatrixCard> visibleCorrelationCards(
        const QUuid &figureID, const state::AppState &appState);

    /// One eighth of @p physicalMemory (at least 1) below 8 GiB, else 1 GiB.
    static qint64 animationByteBudget(quint64 physicalMemory);
    /// The machine's physical memory in bytes.
    static quint64 physicalMemory();
};

} // namespace korvane::exporting
