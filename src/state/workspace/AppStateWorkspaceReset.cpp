// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/core/AppState.h"

#include "model/annotation/AnnotationManager.h"
#include "model/figure/FigureState.h"
#include "state/animation/AnimatedFieldPlaybackRegistry.h"
#include "state/animation/AnimatedSurfaceFrameCoordinatorRegistry.h"
#include "state/assistant/AIState.h"
#include "state/persistence/ProjectAutosaveBatch_p.h"

namespace korvane::state {

void AppState::resetAll()
{
    // Change tracking goes quiet first, so emptying the workspace neither marks it unsaved nor
    // starts an autosave of the empty state.
    const bool wasObserving = projectDirtyObservationIsActive;
    projectDirtyObservationIsActive = false;
    cancelAutosaveTask(projectAutosaveDebounceTask);
    // An autosave write already queued on the worker belongs to the workspace being emptied.
    ++*m_projectWorkspaceGeneration;
    if (currentTask())
        currentTask()->cancel();
    currentTask.set(std::nullopt);

    // Data.
    loadedFiles.set({});
    importSheet.set(DataImportSheetState());
    pythonExecutionTraceEntries.set({});
    variables.set({});
    derivedFunctions.set({});
    categoricalVariables.set({});
    resetVariablesPanelSectionsToContentDefaults();

    // Assistant.
    m_ai->setSavedScripts({});
    m_ai->clearChats();
    setIsThinking(false);
    m_ai->setLastExecutedScriptCode({});
    m_ai->setSelectedMediaURL(std::nullopt);

    // Cards.
    analysisFitCards.set({});
    aucCards.set({});
    esScalingFitCards.set({});
    psdCards.set({});
    peakFitCards.set({});
    xyPlotCards.set({});
    animatedLineCards.set({});
    animatedLineRenderStates.clear();
    dualAxisCards.set({});
    heatMapCards.set({});
    animatedFieldCards.set({});
    animatedFieldRenderStates.clear();
    heatMapFitCards.set({});
    heatMapCustomFitCards.set({});
    correlationMatrixCards.set({});
    pieDonutChartCards.set({});
    distributionChartCards.set({});
    selectedChartsCardRef.set(std::nullopt);
    composeBoards.set({});
    selectedComposeBoardId.set(std::nullopt);
    selectedComposePanelId.set(std::nullopt);
    histogramCards.set({});
    histogramCustomFitCards.set({});
    cdfCards.set({});
    xminDiagnosticCards.set({});
    fssCollapseCards.set({});

    // Results and run flags: those a load clears, and those a document brings back.
    aucResults.set({});
    clearNonPersistedAnalysisResultsForLoad();
    xminDiagnosticResults.set({});
    fssCollapseResults.set({});

    // Heat maps and 3D.
    model::HeatMapWorkspace workspace;
    workspace.name = QStringLiteral("Heatmaps 1");
    heatMapWorkspaces.set({workspace});
    activeHeatMapWorkspaceId.set(workspace.id);
    heatMapPanelLayouts.set({});
    heatMapPanelRestoreLayouts.set({});
    nextHeatMapZIndex = 1.0;
    normalizeHeatMapPanelLayouts();
    plot3DCards.set({});
    animatedSurfaceRenderStates.clear();
    m_animatedSurfaceFrameCoordinatorRegistry->resetAll();
    pendingPlot3DCameraPoses.clear();
    m_animatedSurfacePlaybackRegistry->removeAllImmediately();
    plot3DScatterCards.set({});
    plot3DLineCards.set({});
    plot3DFitCards.set({});
    plot3DCustomFitCards.set({});
    selectedPlot3DCardId.set(std::nullopt);
    selectedPlot3DSelection.set(std::nullopt);

    // Figures, selections and the window's settings.
    m_figure->resetAll();
    m_annotationManager->resetAll();
    currentFile.set(std::nullopt);
    errorMessage.set(std::nullopt);
    isResetConfirmationPresented.set(false);
    isLoading.set(false);
    isParsing.set(false);
    isStopping.set(false);
    xminProgress.set({});
    lastSplitInfo.set(std::nullopt);
    previewVariableIds.set({});
    timeSeriesXVariableId.set(std::nullopt);
    timeSeriesYSettings.set({});
    appMode.set(AppMode::basic);
    figureAxisResetToken.set(QUuid::createUuid());
    figureTileToken.set(QUuid::createUuid());
    dataVersion.bump();
    figureUI.set(model::ChartAppearanceSettings());
    xyPlotUI.set(model::ChartAppearanceSettings());
    analysisUI.set(model::ChartAppearanceSettings());
    cdfUI.set(model::ChartAppearanceSettings());
    esScalingUI.set(model::ChartAppearanceSettings());
    histogramUI.set(model::ChartAppearanceSettings());
    lastFigureStyleKey.reset();
    selectedTab.set(Tab::dataImport);

    // No project any more; the empty workspace counts as saved before tracking resumes.
    currentProjectURL.set(std::nullopt);
    currentProjectSecurityBookmark.set(std::nullopt);
    deleteAnonymousAutosaveIfPresent();
    lastActiveProjectReference.set(LastActiveProjectReference());
    lastSuccessfulSaveAt.set(std::nullopt);
    lastAutosaveErrorMessage.set(std::nullopt);
    currentSaveState.set(SaveState::noProject());
    markProjectSaved(std::nullopt);
    if (wasObserving)
        startProjectDirtyObservation();
}

} // namespace korvane::state
