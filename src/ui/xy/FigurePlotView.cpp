// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/xy/FigurePlotView.h"

#include "model/annotation/AnnotationManager.h"
#include "model/export/ExportArtifactPolicy.h"
#include "model/figure/FigureState.h"
#include "model/text/NumberText.h"
#include "render/xy/FigureMetalBufferCache.h"
#include "state/core/AppState.h"

#include <QtCore/QHashFunctions>

#include <cmath>

namespace korvane::ui {

/// The values whose changes fire the view's change triggers, as last seen.
struct FigurePlotView::WatchedValues
{
    std::optional<bool> rightAxisAvailable;
    std::optional<std::optional<QUuid>> selectedAnnotationID;
    std::optional<QString> backgroundRenderTaskIdentity;
    std::optional<std::optional<model::FigureLayerPresentation>> layerPresentation;
    std::optional<QSizeF> reportedChartSize;
    std::optional<QRectF> reportedPlotArea;
};

FigurePlotView::FigurePlotView(state::AppState &appState)
    : appState(appState)
    , m_watched(std::make_unique<WatchedValues>())
{
    // Until the host binds them, the view works on values of its own.
    auto appearance = std::make_shared<model::ChartAppearanceSettings>();
    ui = {[appearance] { return *appearance; },
        [appearance](const model::ChartAppearanceSettings &v) { *appearance = v; }};
    auto mode = std::make_shared<AnnotationInteractionMode>(AnnotationInteractionMode::pointer);
    annotationMode = {[mode] { return *mode; }, [mode](const AnnotationInteractionMode &v) { *mode = v; }};
    auto selected = std::make_shared<std::optional<QUuid>>();
    selectedAnnotationID
        = {[selected] { return *selected; }, [selected](const std::optional<QUuid> &v) { *selected = v; }};
}

FigurePlotView::~FigurePlotView()
{
    cancelScheduledAction(backgroundRenderDebounceTask);
}

// ---- Evaluation and change triggers -------------------------------------------------------

void FigurePlotView::refreshPassCaches()
{
    seriesColorPassCache.colors = model::FigureLayerCatalog::resolvedSeriesColors(workspaceId, appState.catalogInput());
    refreshLiveSeriesPassCache();
    refreshLiveCDFSeriesPassCache();
    refreshTrackerSeriesPassCache();
}

void FigurePlotView::evaluate()
{
    refreshPassCaches();
    fireChangeTriggers();
}

void FigurePlotView::fireChangeTriggers()
{
    WatchedValues &watched = *m_watched;

    const bool rightAxisAvailable = xyRightAxisLabel().has_value();
    if (watched.rightAxisAvailable != rightAxisAvailable) {
        watched.rightAxisAvailable = rightAxisAvailable;
        if (onRightAxisAvailabilityChange)
            onRightAxisAvailabilityChange(rightAxisAvailable);
    }

    const std::optional<QUuid> selected = selectedAnnotationID();
    if (watched.selectedAnnotationID && *watched.selectedAnnotationID != selected && layerInteraction)
        layerInteraction->tracker.clear();
    watched.selectedAnnotationID = selected;

    const std::optional<model::Figure> shown = figure();
    std::optional<model::FigureLayerPresentation> presentation;
    if (shown)
        presentation = shown->layerPresentation;
    const bool presentationChanged = watched.layerPresentation && *watched.layerPresentation != presentation;
    watched.layerPresentation = presentation;
    if (presentationChanged && !isExport) {
        backgroundImage.reset();
        backgroundSnapshot.reset();
        triggerBackgroundRender();
    }

    // A new layer presentation also gives the render task a new identity; the image just
    // rendered for it is the one the task would render again.
    const QString identity = QStringLiteral("bg-render-figure-") + backgroundRenderTaskSuffix();
    if (watched.backgroundRenderTaskIdentity != identity) {
        watched.backgroundRenderTaskIdentity = identity;
        if (!isExport && !presentationChanged)
            triggerBackgroundRender();
    }
}

void FigurePlotView::reportChartSize(const QSizeF &size)
{
    std::optional<QSizeF> &reported = m_watched->reportedChartSize;
    if (reported == size)
        return;
    const bool isFirst = !reported;
    reported = size;
    lastChartSize = size;
    if (onChartCanvasSizeChange)
        onChartCanvasSizeChange(size);
    if (!isFirst)
        scheduleBackgroundRenderAfterSizeChange();
}

void FigurePlotView::reportPlotArea(const QRectF &plotArea)
{
    std::optional<QRectF> &reported = m_watched->reportedPlotArea;
    if (reported == plotArea)
        return;
    reported = plotArea;
    syncPlotAreaSizeForBackgroundRender(plotArea.size());
    if (onPlotFrameChange)
        onPlotFrameChange(plotArea);
}

void FigurePlotView::syncPlotAreaSizeForBackgroundRender(const QSizeF &size)
{
    if (isExport || !(size.width() > 0) || !(size.height() > 0)) {
        lastPlotAreaSize = size;
        return;
    }
    if (size == lastPlotAreaSize)
        return;
    const QSizeF old = lastPlotAreaSize;
    lastPlotAreaSize = size;
    if (!ui().useActiveRendering && deferredBackgroundRenderForPlotArea) {
        deferredBackgroundRenderForPlotArea = false;
        triggerBackgroundRender();
        return;
    }
    if (old.width() > 0 && old.height() > 0)
        scheduleBackgroundRenderAfterSizeChange();
}

void FigurePlotView::reportHostWindow(bool isHosted)
{
    if (hasHostWindow != isHosted)
        hasHostWindow = isHosted;
}

void FigurePlotView::disappear()
{
    cancelScheduledAction(backgroundRenderDebounceTask);
}

bool FigurePlotView::hasDeleteSelectedAnnotationButton() const
{
    return !isAnyFieldFocused && !annShowTextPrompt && selectedAnnotationID().has_value();
}

void FigurePlotView::deleteSelectedAnnotation()
{
    const std::optional<QUuid> selected = selectedAnnotationID();
    if (!selected)
        return;
    const QString key = figureAnnotationKey();
    appState.annotationManager().saveSnapshot(key);
    appState.annotationManager().remove(*selected, key);
    selectedAnnotationID.set(std::nullopt);
}

QString FigurePlotView::figureAnnotationKey() const
{
    return QStringLiteral("figure:") + workspaceId.toString(QUuid::WithoutBraces).toUpper();
}

// ---- Appearance -----------------------------------------------------------------------------

std::optional<model::ExportConfig> FigurePlotView::activeExportConfig() const
{
    if (exportLegendRenderConfig)
        return exportLegendRenderConfig;
    if (exportLegendConfig)
        return exportLegendConfig->get();
    return std::nullopt;
}

bool FigurePlotView::usesExportLayout() const
{
    if (!isExport)
        return false;
    const std::optional<model::ExportConfig> config = activeExportConfig();
    return config && !config->matchedXYCanvasSize();
}

bool FigurePlotView::showLiveMarks() const
{
    return isExport
        || !AnimatedLineLiveRenderResolver::resolve(isExport, animatedLinePlayers, animatedLineRenderStates).isEmpty()
        || ui().useActiveRendering || !backgroundImage;
}

model::CodableColor FigurePlotView::livePlotBackgroundColorData() const
{
    const model::CodableColor requested = ui().plotBackgroundColorData;
    if (requested.a > 0.05)
        return requested;
    return colorScheme == FigureColorScheme::dark ? model::ExportArtifactPolicy::liveDarkBackground()
                                                  : model::ExportArtifactPolicy::paperBackground();
}

model::CodableColor FigurePlotView::structuralColor(
    model::PlotLiveContrastPolicy::Role role, const model::CodableColor &requested) const
{
    if (isExport && exportAppearance == model::ExportAppearanceMode::paper)
        return model::ExportArtifactPolicy::paperForeground();
    return model::PlotLiveContrastPolicy::resolvedColor(requested, livePlotBackgroundColorData(), role);
}

// ---- Background image -----------------------------------------------------------------------

QString FigurePlotView::backgroundRenderTaskSuffix() const
{
    const model::ChartAppearanceSettings appearance = ui();
    const auto flag = [](bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); };
    if (appearance.useActiveRendering && !backgroundImage && !backgroundSnapshot)
        return QStringLiteral("active-") + flag(isExport);
    const QStringList parts {
        flag(appearance.useActiveRendering),
        flag(isExport),
        QString::number(qHash(selectedCards)),
        QString::number(appState.dataVersion()),
        QString::number(appState.analysisCardsRenderVersion()),
        QString::number(appState.histogramBinnedDataVersion()),
        QString::number(appState.analysisResultsRevision()),
        model::formatShortest(appearance.xMin),
        model::formatShortest(appearance.xMax),
        model::formatShortest(appearance.yMin),
        model::formatShortest(appearance.yMax),
        flag(appearance.xLogScale),
        flag(appearance.yLogScale),
        QString::number(trackerSeriesPassCache.revision),
    };
    return parts.join(QLatin1Char('-'));
}

void FigurePlotView::triggerBackgroundRender()
{
    cancelScheduledAction(backgroundRenderDebounceTask);
    const bool active = ui().useActiveRendering;
    if (active && !backgroundImage && !backgroundSnapshot)
        return;
    if (!active && (!(lastPlotAreaSize.width() > 0) || !(lastPlotAreaSize.height() > 0))) {
        deferredBackgroundRenderForPlotArea = true;
        return;
    }
    deferredBackgroundRenderForPlotArea = false;
    ++backgroundRenderGeneration;
    addToDiagnostic(&render::FigurePlotPerformanceDiagnostics::backgroundRenderGenerationIncrementCount);
    if (active) {
        backgroundImage.reset();
        backgroundSnapshot.reset();
        return;
    }
    backgroundSnapshot = makeWorkspaceBackgroundSnapshot();
    backgroundImage = renderBackgroundImage ? renderBackgroundImage(*backgroundSnapshot, lastPlotAreaSize) : QImage();
}

void FigurePlotView::scheduleBackgroundRenderAfterSizeChange()
{
    if (isExport)
        return;
    if (ui().useActiveRendering) {
        cancelScheduledAction(backgroundRenderDebounceTask);
        backgroundImage.reset();
        backgroundSnapshot.reset();
        return;
    }
    cancelScheduledAction(backgroundRenderDebounceTask);
    if (!scheduler) {
        if (!m_ownScheduler)
            m_ownScheduler = std::make_unique<ContextualHelpTaskScheduler>();
        scheduler = m_ownScheduler.get();
    }
    backgroundRenderDebounceTask = scheduler->schedule(std::chrono::milliseconds(120), [this] {
        backgroundRenderDebounceTask.reset();
        triggerBackgroundRender();
    });
}

render::WorkspaceBackgroundSnapshot FigurePlotView::makeWorkspaceBackgroundSnapshot()
{
    // The image shows the state as it is now, so its axes are this state's, not those of the
    // snapshot it replaces.
    render::FigureLiveSeriesPayload payload;
    payload.workspaceId = workspaceId;
    const model::ChartAppearanceSettings appearance = ui();
    payload.leftMin = appearance.yMin;
    payload.leftMax = appearance.yMax;
    const int budget = liveDisplayDecimationBudget();
    const QList<render::WorkspaceXYSeries> full = makeXYSeries(true);
    for (const render::WorkspaceXYSeries &series : full)
        payload.xySeries.append(decimateForLiveDisplay(series, budget));
    refreshLiveCDFSeriesPassCache();
    payload.cdfPointSeries = liveCDFSeriesPassCache.fullSeries;
    payload.revisions.xyRevision = render::FigureMetalBufferCache::nextMonotonicRevision();
    // The log test of the data the image shows, not of the cache's.
    payload.canUseLogX
        = appearance.xLogScale && logAxisAllowed(xValuesAllowLog(full), appearance.xMin, appearance.xMax);
    payload.canUseLogY
        = appearance.yLogScale && logAxisAllowed(yValuesAllowLog(full), appearance.yMin, appearance.yMax);
    payload.xDomain = domain(payload.canUseLogX, appearance.xMin, appearance.xMax);
    payload.yDomain = domain(payload.canUseLogY, appearance.yMin, appearance.yMax);
    payload.rightBounds = xyRightBoundsFor(full);
    return {payload};
}

render::FigureLiveSeriesPayload FigurePlotView::makeLiveSeriesPayload(
    const std::optional<model::FigureLayerID> &identificationTarget) const
{
    render::FigureLiveSeriesPayload payload;
    payload.workspaceId = workspaceId;
    const model::ChartAppearanceSettings appearance = ui();
    payload.leftMin = appearance.yMin;
    payload.leftMax = appearance.yMax;
    payload.xDomain = xDomain();
    payload.yDomain = yDomain();
    payload.canUseLogX = canUseLogX();
    payload.canUseLogY = canUseLogY();
    payload.rightBounds = xyRightBounds();
    payload.revisions.xyRevision = liveSeriesPassCache.fullRevision;
    if (!identificationTarget) {
        payload.xySeries = liveSeriesPassCache.series;
        payload.cdfPointSeries = liveCDFSeriesPassCache.fullSeries;
        return payload;
    }
    if (identificationTarget->card.kind != model::AnalysisCardKind::xy)
        return payload;
    const auto owner = std::find_if(appState.xyPlotCards().cbegin(), appState.xyPlotCards().cend(),
        [&](const model::XYPlotCard &card) { return card.id == identificationTarget->card.cardUUID; });
    if (owner == appState.xyPlotCards().cend())
        return payload;
    for (const render::WorkspaceXYSeries &series : liveSeriesPassCache.series) {
        const std::optional<model::FigureOutputKey> output = xyOutputKey(series.id, *owner);
        if (output && (!identificationTarget->output || *identificationTarget->output == *output))
            payload.xySeries.append(series);
    }
    return payload;
}

// ---- Helpers --------------------------------------------------------------------------------

std::optional<model::Figure> FigurePlotView::figure() const
{
    return appState.figure().figure(workspaceId);
}

double FigurePlotView::backingScale() const
{
    return mainScreenBackingScale.value_or(2.0);
}

bool FigurePlotView::isStaticDisplayWithSnapshot() const
{
    return !isExport && !ui().useActiveRendering && backgroundSnapshot.has_value();
}

void FigurePlotView::addToDiagnostic(qint64 render::FigurePlotPerformanceDiagnostics::*counter) const
{
    if (performanceDiagnostics)
        ++(performanceDiagnostics->*counter);
}

} // namespace korvane::ui
