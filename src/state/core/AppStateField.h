// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

namespace korvane::state {

/// The observable fields of the application state, one case per field, named as the field.
/// `AppState::fieldChanged` carries the field that observers should read again.
enum class AppStateField {
    // Project and save status.
    currentProjectURL,
    currentProjectSecurityBookmark,
    isEphemeralOnboardingWorkspace,
    anonymousAutosaveDirectoryOverride,
    lastSuccessfulSaveAt,
    currentSaveState,
    lastActiveProjectReference,
    isAutosaveEnabled,
    hasUnsavedProjectChanges,
    lastAutosaveErrorMessage,
    lastSavedProjectFingerprint,

    // Mode and assistant presentation.
    appMode,
    isAssistantVisible,
    isAssistantPinned,
    pendingAssistantPrompt,
    askAILauncherFocusToken,
    assistantFocusToken,
    accountAuthPresentation,
    accountAuthPresentationOwner,
    analysisWorkspaceModes,

    // Data.
    loadedFiles,
    variables,
    derivedFunctions,
    categoricalVariables,
    collapsedVariablesPanelSections,
    currentFile,
    importSheet,
    remoteImportSettings,
    pythonExecutionTraceEntries,
    previewVariableIds,
    lastSplitInfo,

    // Revision counters and redraw tokens.
    dataVersion,
    variablesRevision,
    derivedFunctionsRevision,
    analysisResultsRevision,
    analysisCardsRenderVersion,
    histogramBinnedDataVersion,
    figureAxisResetToken,
    figureTileToken,

    // Analysis cards, one array per kind, and the composition boards.
    analysisFitCards,
    aucCards,
    esScalingFitCards,
    psdCards,
    peakFitCards,
    xyPlotCards,
    animatedLineCards,
    dualAxisCards,
    heatMapCards,
    animatedFieldCards,
    histogramCards,
    histogramCustomFitCards,
    cdfCards,
    heatMapFitCards,
    heatMapCustomFitCards,
    plot3DCards,
    plot3DScatterCards,
    plot3DLineCards,
    plot3DFitCards,
    plot3DCustomFitCards,
    correlationMatrixCards,
    pieDonutChartCards,
    distributionChartCards,
    xminDiagnosticCards,
    fssCollapseCards,
    composeBoards,

    // Analysis results by card id.
    analysisFitResults,
    analysisTruncatedResults,
    binFitCustomResults,
    esScalingResults,
    psdResults,
    spectrogramResults,
    peakDeconvolutionResults,
    xminDiagnosticResults,
    aucResults,
    fssCollapseResults,
    histogramBinnedData,
    histogramGaussianResults,
    histogramCustomResults,
    cdfFitResults,
    heatMapGaussianFitResults,
    heatMapGaussianMixtureFitResults,
    heatMapCustomResults,

    // Runs in progress and status texts.
    fittingPSDCardIds,
    psdErrorByCardId,
    detectingPeakCardIds,
    fittingPeakCardIds,
    peakFitErrorByCardId,
    heatMapContourStatus,
    heatMapGridContourStatus,
    isLoading,
    isParsing,
    isStopping,
    xminProgress,
    errorMessage,
    currentTask,

    // Heat-map workspaces and panel layouts.
    heatMapWorkspaces,
    activeHeatMapWorkspaceId,
    heatMapPanelLayouts,
    heatMapPanelRestoreLayouts,

    // 3D.
    selectedPlot3DCardId,
    selectedPlot3DSelection,

    // Charts and compose.
    selectedChartsCardRef,
    selectedComposeBoardId,
    selectedComposePanelId,

    // Per-page plot appearance.
    figureUI,
    xyPlotUI,
    analysisUI,
    cdfUI,
    esScalingUI,
    histogramUI,

    // Session fields of the main window.
    selectedTab,
    isResetConfirmationPresented,
    timeSeriesXVariableId,
    timeSeriesYSettings,
};

} // namespace korvane::state
