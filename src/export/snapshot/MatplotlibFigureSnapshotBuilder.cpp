// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "export/snapshot/MatplotlibFigureSnapshotBuilder.h"

#include "model/figure/FigureState.h"
#include "model/workspace/AnalysisWorkspaceMode.h"
#include "state/core/AppState.h"
#include "state/layers/FigureLayerVisibilityLookup.h"

#include <QtCore/QMetaObject>
#include <QtCore/QPointer>

#include <unistd.h>

namespace korvane::exporting {

namespace {

QString countText(qsizetype count, const QString &singular, const QString &pluralSuffix)
{
    return count == 1 ? singular : QString::number(count) + pluralSuffix;
}

QString targetDetail(const model::Figure &figure, const state::AppState &appState)
{
    const auto modes = appState.analysisWorkspaceModes();
    const auto mode = modes.constFind(figure.id);
    if (mode != modes.cend()) {
        switch (*mode) {
        case model::AnalysisWorkspaceMode::heatMap: {
            const auto workspace = appState.heatMapWorkspace(figure.id);
            return countText(workspace ? workspace->plotRefs.size() : 0, QStringLiteral("1 heat-map plot"),
                QStringLiteral(" heat-map plots"));
        }
        case model::AnalysisWorkspaceMode::correlations:
            return countText(MatplotlibFigureSnapshotBuilder::visibleCorrelationCards(figure.id, appState).size(),
                QStringLiteral("1 correlation plot"), QStringLiteral(" correlation plots"));
        case model::AnalysisWorkspaceMode::charts:
            return countText(appState.resolvedChartCards(figure.id).size()
                    + appState.resolvedDistributionCards(figure.id).size(),
                QStringLiteral("1 chart panel"), QStringLiteral(" chart panels"));
        case model::AnalysisWorkspaceMode::xy:
        case model::AnalysisWorkspaceMode::plot3D:
            break;
        }
    }
    return countText(figure.cardEntries.size(), QStringLiteral("1 plot"), QStringLiteral(" plots"));
}

} // namespace

QList<MatplotlibFigureExportTarget> MatplotlibFigureSnapshotBuilder::targets(const state::AppState &appState)
{
    QList<MatplotlibFigureExportTarget> result;
    for (const model::Figure &figure : appState.figure().figures())
        result.append({figure.name, targetDetail(figure, appState), figure.id});
    return result;
}

std::optional<QString> MatplotlibFigureSnapshotBuilder::defaultTargetID(const state::AppState &appState)
{
    const QList<MatplotlibFigureExportTarget> all = targets(appState);
    if (all.isEmpty())
        return std::nullopt;
    const QUuid active = appState.figure().activeFigureId();
    for (const MatplotlibFigureExportTarget &target : all) {
        if (target.figureID == active)
            return target.id();
    }
    return all.first().id();
}

std::optional<QString> MatplotlibFigureSnapshotBuilder::reconciledTargetID(
    const QString &targetID, const state::AppState &appState)
{
    for (const MatplotlibFigureExportTarget &target : targets(appState)) {
        if (target.id() == targetID)
            return targetID;
    }
    return defaultTargetID(appState);
}

QList<model::CorrelationMatrixCard> MatplotlibFigureSnapshotBuilder::visibleCorrelationCards(
    const QUuid &figureID, const state::AppState &appState)
{
    QList<model::CorrelationMatrixCard> result;
    const auto lookup = state::FigureLayerVisibilityLookup::of(figureID, appState);
    if (!lookup)
        return result;
    for (const model::CorrelationMatrixCard &card : appState.correlationMatrixCards()) {
        const model::AnalysisCardRef ref {model::AnalysisCardKind::correlationMatrix, card.id};
        if (lookup->isVisible(ref, model::FigureOutputKey(model::FigureOutputKey::Kind::primary)))
            result.append(card);
    }
    return result;
}

std::optional<model::HeatMapPlotRef> MatplotlibFigureSnapshotBuilder::displayedHeatMapPlot(
    const QUuid &figureID, const state::AppState &appState)
{
    const auto workspace = appState.heatMapWorkspace(figureID);
    if (!workspace)
        return std::nullopt;
    std::optional<model::HeatMapPlotRef> plot = workspace->activePlotRef;
    if (!plot && !workspace->plotRefs.isEmpty())
        plot = workspace->plotRefs.first();
    if (!plot)
        return std::nullopt;
    if (plot->kind == model::HeatMapPlotRef::Kind::animatedField
        && !appState.resolvedAnimatedFieldCard(plot->cardUUID, figureID))
        return std::nullopt;
    return plot;
}

qint64 MatplotlibFigureSnapshotBuilder::animationByteBudget(quint64 physicalMemory)
{
    constexpr quint64 eightGiB = quint64(1) << 33;
    if (physicalMemory < eightGiB)
        return qMax<qint64>(1, qint64(physicalMemory / 8));
    return qint64(1) << 30;
}

quint64 MatplotlibFigureSnapshotBuilder::physicalMemory()
{
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGE_SIZE);
    if (pages <= 0 || pageSize <= 0)
        return 0;
    return quint64(pages) * quint64(pageSize);
}

void MatplotlibFigureSnapshotBuilder::snapshot(const QString &targetID, state::AppState &appState, QObject *context,
    MatplotlibExportCompletion<MatplotlibFigureExportSnapshot> done)
{
    const quint64 memory = physicalMemory();
    const qint64 animationBudget = animationByteBudget(memory);
    // The particle drawing limit without a GPU device: one eightieth of the memory, at most 78 MiB.
    const qint64 particleBytes = memory < 80 ? 1 : qMin<qint64>(qint64(memory / 80), 81'788'928);
    for (const MatplotlibFigureExportTarget &target : targets(appState)) {
        if (target.id() == targetID) {
            buildFigure(target.figureID, appState, animationBudget, particleBytes, context, std::move(done));
            return;
        }
    }
    QMetaObject::invokeMethod(context, [done = std::move(done)] { done(MatplotlibFigureExportError::figureNotFound()); },
        Qt::QueuedConnection);
}

void MatplotlibFigureSnapshotBuilder::buildFigure(const QUuid &id, state::AppState &appState, qint64, qint64,
    QObject *context, MatplotlibExportCompletion<MatplotlibFigureExportSnapshot> done)
{
    bool exists = false;
    for (const model::Figure &figure : appState.figure().figures())
        exists = exists || figure.id == id;
    const MatplotlibFigureExportError error = exists
        ? MatplotlibFigureExportError::unsupportedFigure(QStringLiteral("The figure family is not exported yet."))
        : MatplotlibFigureExportError::figureNotFound();
    QMetaObject::invokeMethod(context, [done = std::move(done), error] { done(error); }, Qt::QueuedConnection);
}

} // namespace korvane::exporting
