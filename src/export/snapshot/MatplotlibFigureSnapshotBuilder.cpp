// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "export/snapshot/MatplotlibFigureSnapshotBuilder.h"

#include "model/animation/AnimatedParticlePointSafety.h"
#include "model/animation/AnimationError.h"
#include "model/figure/FigureLayerCatalog.h"
#include "model/figure/FigureState.h"
#include "model/workspace/AnalysisWorkspaceMode.h"
#include "state/core/AppState.h"
#include "state/layers/FigureLayerVisibilityLookup.h"

#include <QtCore/QMetaObject>
#include <QtCore/QPointer>

#include <algorithm>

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
            return countText(
                appState.resolvedChartCards(figure.id).size() + appState.resolvedDistributionCards(figure.id).size(),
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
    // No graphics device with a buffer limit of its own draws here; no setting changes the limit.
    const qint64 particleBytes
        = model::AnimatedParticlePointSafety::currentMaximumDrawnBytes(std::nullopt, memory, nullptr);
    for (const MatplotlibFigureExportTarget &target : targets(appState)) {
        if (target.id() == targetID) {
            buildFigure(target.figureID, appState, animationBudget, particleBytes, context, std::move(done));
            return;
        }
    }
    QMetaObject::invokeMethod(
        context, [done = std::move(done)] { done(MatplotlibFigureExportError::figureNotFound()); },
        Qt::QueuedConnection);
}

namespace {

/// Whether a card entry of an XY or 3D figure shows: the figure says so, and its layer row,
/// when it has outputs, shows at least one of them.
bool entryShows(const model::Figure &figure, const model::FigureCardEntry &entry,
    const QList<model::FigureLayerRow> &rows, const state::AppState &appState)
{
    if (!appState.figure().isCardVisible(figure.id, entry.ref))
        return false;
    const model::AnalysisCardRef card = entry.ref.analysisRef();
    for (const model::FigureLayerRow &row : rows) {
        if (row.id.card == card) {
            return row.outputs.isEmpty()
                || std::any_of(row.outputs.cbegin(), row.outputs.cend(),
                    [](const model::FigureLayerOutputRow &output) { return output.isVisible; });
        }
    }
    return true;
}

template <typename FitCard>
bool showsFitOf(const QList<FitCard> &cards, model::AnalysisCardKind kind, const QUuid &sceneID,
    const state::FigureLayerVisibilityLookup &lookup)
{
    return std::any_of(cards.cbegin(), cards.cend(), [&](const FitCard &card) {
        return card.sourcePlot3DCardId == sceneID
            && lookup.isVisible({kind, card.id}, model::FigureOutputKey(model::FigureOutputKey::Kind::primary));
    });
}

MatplotlibFigureExportSnapshot buildPlot3DFigure(const model::Figure &figure, const QUuid &sceneID,
    const state::AppState &appState, qint64 animationByteBudget, qint64 maximumParticleDrawnBytes)
{
    const std::optional<model::Plot3DCard> scene = appState.visiblePlot3DCard(figure.id, sceneID);
    if (!scene || scene->id != sceneID)
        throw MatplotlibFigureExportError::noVisiblePlot();
    const auto lookup = state::FigureLayerVisibilityLookup::of(figure.id, appState);
    if (!lookup)
        throw MatplotlibFigureExportError::noVisiblePlot();
    if (scene->animatedSurface) {
        throw MatplotlibFigureExportError::unsupportedFigure(
            QStringLiteral("Animated 3D Surface is not supported by Matplotlib export. Export the current frame or a "
                           "GIF/MP4 instead."));
    }
    QList<model::Plot3DScatterCard> scatters = appState.resolvedPlot3DScatterCards(sceneID, figure.id);
    scatters.removeIf([](const model::Plot3DScatterCard &card) { return !card.isVisible; });
    QList<model::Plot3DLineCard> lines = appState.resolvedPlot3DLineCards(sceneID, figure.id);
    lines.removeIf([](const model::Plot3DLineCard &card) { return !card.isVisible; });
    const bool showsFit = showsFitOf(appState.plot3DFitCards(), model::AnalysisCardKind::plot3DFit, sceneID, *lookup)
        || showsFitOf(appState.plot3DCustomFitCards(), model::AnalysisCardKind::plot3DCustomFit, sceneID, *lookup);
    const bool hasParticles = std::any_of(scatters.cbegin(), scatters.cend(),
        [](const model::Plot3DScatterCard &card) { return card.isAnimatedParticleCard; });
    if (hasParticles) {
        if (scene->showSurface || showsFit || !lines.isEmpty() || scatters.size() != 1
            || !scatters.first().animatedSource) {
            throw MatplotlibFigureExportError::unsupportedFigure(
                QStringLiteral("Select a 3D figure containing only one visible Animated Particles layer."));
        }
        return MatplotlibFigureSnapshotBuilder::buildAnimatedParticles(
            figure, *scene, scatters.first(), appState, animationByteBudget, maximumParticleDrawnBytes);
    }
    if (showsFit) {
        throw MatplotlibFigureExportError::unsupportedFigure(QStringLiteral(
            "Older 3D fits are no longer rendered. Select their exported surface function as the scene Z source."));
    }
    return MatplotlibFigureSnapshotBuilder::buildStatic3D(figure, *scene, scatters, lines, appState);
}

/// The dispatch to the family builders.
MatplotlibFigureExportSnapshot buildFigureNow(
    const QUuid &id, const state::AppState &appState, qint64 animationByteBudget, qint64 maximumParticleDrawnBytes)
{
    const std::optional<model::Figure> figure = appState.figure().figure(id);
    if (!figure)
        throw MatplotlibFigureExportError::figureNotFound();
    const auto modes = appState.analysisWorkspaceModes();
    const auto mode = modes.constFind(id);
    if (mode != modes.cend()) {
        switch (*mode) {
        case model::AnalysisWorkspaceMode::heatMap:
            // Answered by buildHeatMapWorkspace, which awaits the grid preparation.
            break;
        case model::AnalysisWorkspaceMode::correlations:
            return MatplotlibFigureSnapshotBuilder::buildCorrelationWorkspace(*figure, appState);
        case model::AnalysisWorkspaceMode::charts:
            // Answered by buildChartsWorkspace, which awaits the distribution preparations.
            break;
        case model::AnalysisWorkspaceMode::xy:
        case model::AnalysisWorkspaceMode::plot3D:
            break;
        }
    }
    const QList<model::FigureLayerRow> rows = model::FigureLayerCatalog::rows(id, appState.catalogInput());
    QList<model::FigureCardEntry> entries;
    for (const model::FigureCardEntry &entry : figure->cardEntries) {
        if (entryShows(*figure, entry, rows, appState))
            entries.append(entry);
    }
    if (entries.isEmpty())
        throw MatplotlibFigureExportError::noVisiblePlot();
    const auto isAnimated = [](const model::FigureCardEntry &entry) {
        return entry.ref.kind == model::FigureCardKind::animatedLine || entry.ref.kind == model::FigureCardKind::plot3d;
    };
    if (std::none_of(entries.cbegin(), entries.cend(), isAnimated))
        return MatplotlibFigureSnapshotBuilder::buildStaticFigure(*figure, entries, appState);
    if (entries.size() > 1) {
        throw MatplotlibFigureExportError::unsupportedFigure(
            QStringLiteral("Animated plots must be the only visible layer in their figure."));
    }
    if (entries.first().ref.kind == model::FigureCardKind::animatedLine)
        return MatplotlibFigureSnapshotBuilder::buildAnimatedLine(*figure, entries.first().ref.cardUUID, appState);
    return buildPlot3DFigure(
        *figure, entries.first().ref.cardUUID, appState, animationByteBudget, maximumParticleDrawnBytes);
}

} // namespace

void MatplotlibFigureSnapshotBuilder::buildFigure(const QUuid &id, state::AppState &appState,
    qint64 animationByteBudget, qint64 maximumParticleDrawnBytes, QObject *context,
    MatplotlibExportCompletion<MatplotlibFigureExportSnapshot> done)
{
    if (const std::optional<model::Figure> figure = appState.figure().figure(id)) {
        const auto mode = appState.analysisWorkspaceModes().value(id, model::AnalysisWorkspaceMode::xy);
        if (mode == model::AnalysisWorkspaceMode::heatMap) {
            buildHeatMapWorkspace(id, appState, context, std::move(done));
            return;
        }
        if (mode == model::AnalysisWorkspaceMode::charts) {
            buildChartsWorkspace(*figure, appState, context, std::move(done));
            return;
        }
    }
    std::optional<MatplotlibExportOutcome<MatplotlibFigureExportSnapshot>> outcome;
    try {
        outcome.emplace(buildFigureNow(id, appState, animationByteBudget, maximumParticleDrawnBytes));
    } catch (const MatplotlibFigureExportError &error) {
        outcome.emplace(error);
    } catch (const model::AnimationError &error) {
        // Source and frame-provider errors pass on with their own description.
        outcome.emplace(MatplotlibExportFailure::other(error.errorDescription()));
    }
    QMetaObject::invokeMethod(
        context, [done = std::move(done), outcome = std::move(*outcome)] { done(outcome); }, Qt::QueuedConnection);
}

} // namespace korvane::exporting
