// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/core/AppState.h"

#include "model/figure/FigureState.h"
#include "state/animation/AnimatedFieldPlaybackRegistry.h"
#include "state/animation/AnimatedSurfaceFrameCoordinatorRegistry.h"
#include "state/assistant/AIState.h"

namespace korvane::state {

void AppState::clearProjectScopedTransientStateForLoad()
{
    m_figure->setFigureFocusedLayers({});
    animatedSurfaceRenderStates.clear();
    m_animatedSurfaceFrameCoordinatorRegistry->resetAll();
    pendingPlot3DCameraPoses.clear();
    m_animatedSurfacePlaybackRegistry->removeAllImmediately();
    if (currentTask())
        currentTask()->cancel();
    currentTask.set(std::nullopt);
    // The document brings its own chats.
    m_ai->clearChats();
    setIsThinking(false);
    m_ai->setLastExecutedScriptCode({});
    m_ai->setSelectedMediaURL(std::nullopt);
    selectedComposePanelId.set(std::nullopt);
}

void AppState::clearNonPersistedAnalysisResultsForLoad()
{
    binFitCustomResults.set({});
    analysisFitResults.set({});
    analysisTruncatedResults.set({});
    esScalingResults.set({});
    psdResults.set({});
    fittingPSDCardIds.set({});
    psdErrorByCardId.set({});
    peakDeconvolutionResults.set({});
    detectingPeakCardIds.set({});
    fittingPeakCardIds.set({});
    peakFitErrorByCardId.set({});
    spectrogramResults.set({});
    heatMapGaussianFitResults.set({});
    heatMapGaussianMixtureFitResults.set({});
    heatMapCustomResults.set({});
    heatMapContourStatus.set({});
    heatMapGridContourStatus.set({});
    histogramBinnedData.set({});
    histogramGaussianResults.set({});
    histogramCustomResults.set({});
    cdfFitResults.set({});
}

} // namespace korvane::state
