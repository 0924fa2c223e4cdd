// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/core/AppState.h"

#include "model/figure/FigureState.h"
#include "state/animation/AnimatedFieldPlaybackRegistry.h"
#include "state/animation/AnimatedSurfaceFrameCoordinatorRegistry.h"
#include "state/registry/CardFieldEdits_p.h"

namespace korvane::state {

void AppState::deleteCardGlobally(const model::FigureCardRef &ref)
{
    using model::FigureCardKind;
    const QList<QUuid> affected = figureIds(ref);
    const QMap<QUuid, QSet<QUuid>> previous = referencedVariablesByFigure(affected);
    m_figure->removeCardFromAllFigures(ref);

    // Each result map is written whether or not it holds the card, so the revision counts it.
    const QUuid &id = ref.cardUUID;
    switch (ref.kind) {
    case FigureCardKind::xy:
        removeCardsWithId(xyPlotCards, id);
        break;
    case FigureCardKind::dualAxis:
        removeCardsWithId(dualAxisCards, id);
        break;
    case FigureCardKind::animatedLine:
        removeCardsWithId(animatedLineCards, id);
        animatedLineRenderStates.remove(id);
        break;
    case FigureCardKind::histogram:
        removeCardsWithId(histogramCards, id);
        removeEntry(histogramBinnedData, id);
        removeEntry(histogramGaussianResults, id);
        removeEntry(histogramCustomResults, id);
        break;
    case FigureCardKind::histogramCustomFit:
        removeCardsWithId(histogramCustomFitCards, id);
        removeEntry(histogramBinnedData, id);
        removeEntry(histogramCustomResults, id);
        break;
    case FigureCardKind::analysis:
        removeCardsWithId(analysisFitCards, id);
        removeEntry(analysisFitResults, id);
        removeEntry(analysisTruncatedResults, id);
        removeEntry(binFitCustomResults, id);
        break;
    case FigureCardKind::auc:
        removeCardsWithId(aucCards, id);
        removeEntry(aucResults, id);
        break;
    case FigureCardKind::cdf:
        removeCardsWithId(cdfCards, id);
        removeEntry(cdfFitResults, id);
        break;
    case FigureCardKind::xminDiagnostic:
        removeCardsWithId(xminDiagnosticCards, id);
        removeEntry(xminDiagnosticResults, id);
        break;
    case FigureCardKind::fssCollapse:
        removeCardsWithId(fssCollapseCards, id);
        removeEntry(fssCollapseResults, id);
        break;
    case FigureCardKind::esScaling:
        removeCardsWithId(esScalingFitCards, id);
        removeEntry(esScalingResults, id);
        break;
    case FigureCardKind::psd:
        removeCardsWithId(psdCards, id);
        removeEntry(psdResults, id);
        removeEntry(fittingPSDCardIds, id);
        removeEntry(psdErrorByCardId, id);
        break;
    case FigureCardKind::peakFit:
        removeCardsWithId(peakFitCards, id);
        removeEntry(peakDeconvolutionResults, id);
        removeEntry(detectingPeakCardIds, id);
        removeEntry(fittingPeakCardIds, id);
        removeEntry(peakFitErrorByCardId, id);
        break;
    case FigureCardKind::plot3d:
        // The scene's layer cards go first, each with its own figure clean-up.
        for (const model::AnalysisCardRef &child : plot3DChildRefs(id))
            deletePlot3DChildGlobally(child);
        removeCardsWithId(plot3DCards, id);
        animatedSurfaceRenderStates.remove(id);
        m_animatedSurfaceFrameCoordinatorRegistry->removeScene(id);
        m_animatedSurfacePlaybackRegistry->removeImmediately(id);
        break;
    }

    for (const QUuid &figureId : affected)
        reconcileVariablesPanelScope(figureId, previous.value(figureId));
}

} // namespace korvane::state
