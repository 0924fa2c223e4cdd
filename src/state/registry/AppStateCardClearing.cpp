// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/core/AppState.h"

#include "model/figure/FigureState.h"
#include "state/animation/AnimatedFieldPlaybackRegistry.h"
#include "state/animation/AnimatedSurfaceFrameCoordinatorRegistry.h"
#include "state/registry/CardFieldEdits_p.h"
#include "state/registry/FigureStoreEdit_p.h"

namespace korvane::state {

using model::AnalysisCardKind;
using model::FigureCardKind;
using model::HeatMapPlotRef;

/// The clears of `AppState::clearCards`, one per card family. Each writes every field of its
/// family, also when the family has no card, so the counters count the clear.
class AppStateCardClearing
{
public:
    explicit AppStateCardClearing(AppState &state)
        : s(state)
    { }

    void run(const QString &panel);

private:
    template <typename Cards>
    static void appendRefs(QList<model::FigureCardRef> &refs, FigureCardKind kind, const Cards &cards)
    {
        for (const auto &card : cards())
            refs.append({kind, card.id});
    }

    /// Takes a family's cards out of every figure, then empties its fields in order.
    template <typename Cards, typename... Fields> void clearFamily(FigureCardKind kind, Cards &cards, Fields &...fields)
    {
        QList<model::FigureCardRef> refs;
        appendRefs(refs, kind, cards);
        clearFigureRefs(refs);
        empty(cards);
        (empty(fields), ...);
    }

    void clearFigureRefs(const QList<model::FigureCardRef> &refs);
    void clearFigureLayerReferences(const model::AnalysisCardRef &ref);
    void removePlotRefs(HeatMapPlotRef::Kind kind, const QSet<QUuid> &removed);

    void clearXYCards();
    void clearAnimatedLineCards();
    void clearAnimatedFieldCards();
    void clearHeatMapCards();
    void clearSpectrogramCards();
    void clearPlot3DCards();

    AppState &s;
};

void AppStateCardClearing::run(const QString &panel)
{
    QString name = panel.trimmed().toLower();
    for (const QChar removed : {u' ', u'_', u'-', u'&'})
        name.remove(removed);
    const auto is = [&](std::initializer_list<const char *> names) {
        return std::any_of(
            names.begin(), names.end(), [&](const char *candidate) { return name == QLatin1String(candidate); });
    };

    const auto histograms = [&] {
        clearFamily(FigureCardKind::histogram, s.histogramCards, s.histogramBinnedData, s.histogramGaussianResults);
    };
    const auto customFits
        = [&] { clearFamily(FigureCardKind::histogramCustomFit, s.histogramCustomFitCards, s.histogramCustomResults); };
    const auto analyses = [&] {
        clearFamily(FigureCardKind::analysis, s.analysisFitCards, s.analysisFitResults, s.analysisTruncatedResults,
            s.binFitCustomResults);
    };
    const auto aucs = [&] { clearFamily(FigureCardKind::auc, s.aucCards, s.aucResults); };
    const auto cdfs = [&] { clearFamily(FigureCardKind::cdf, s.cdfCards, s.cdfFitResults); };
    const auto xmins
        = [&] { clearFamily(FigureCardKind::xminDiagnostic, s.xminDiagnosticCards, s.xminDiagnosticResults); };
    const auto scalings = [&] { clearFamily(FigureCardKind::esScaling, s.esScalingFitCards, s.esScalingResults); };
    const auto collapses = [&] { clearFamily(FigureCardKind::fssCollapse, s.fssCollapseCards, s.fssCollapseResults); };
    const auto psds
        = [&] { clearFamily(FigureCardKind::psd, s.psdCards, s.psdResults, s.fittingPSDCardIds, s.psdErrorByCardId); };
    const auto peaks = [&] {
        clearFamily(FigureCardKind::peakFit, s.peakFitCards, s.peakDeconvolutionResults, s.detectingPeakCardIds,
            s.fittingPeakCardIds, s.peakFitErrorByCardId);
    };
    const auto charts = [&] {
        empty(s.pieDonutChartCards);
        empty(s.distributionChartCards);
        s.selectedChartsCardRef.set(std::nullopt);
    };
    const auto boards = [&] {
        empty(s.composeBoards);
        s.selectedComposeBoardId.set(std::nullopt);
        s.selectedComposePanelId.set(std::nullopt);
    };

    if (is({"histogram"}))
        histograms();
    else if (is({"histogramcustomfit", "customfit"}))
        customFits();
    else if (is({"analysis", "binfit", "binandfit", "pdf", "pdfcard", "logbinned", "logbinnedfit"}))
        analyses();
    else if (is({"auc"}))
        aucs();
    else if (is({"cdf"}))
        cdfs();
    else if (is({"xmin", "xmindiagnostic"}))
        xmins();
    else if (is({"xy", "xyplot"}))
        clearXYCards();
    else if (is({"es", "esscaling", "escaling", "scaling", "scalingcard"}))
        scalings();
    else if (is({"psd", "psdcard", "powerspectrum", "powerspectraldensity"}))
        psds();
    else if (is({"peakfit", "peakfitcard", "peakdeconvolution", "peaks"}))
        peaks();
    else if (is({"fss", "fsscollapse", "collapse"}))
        collapses();
    else if (is({"spectrogram", "spectrogramcard", "stft", "stftspectrogram"}))
        clearSpectrogramCards();
    else if (is({"heatmap", "heatmapcard"}))
        clearHeatMapCards();
    else if (is({"animatedline", "animatedlinecard"}))
        clearAnimatedLineCards();
    else if (is({"animatedfield", "animatedfieldcard"}))
        clearAnimatedFieldCards();
    else if (is({"3d", "3dplot", "plot3d", "plot3dcard"}))
        clearPlot3DCards();
    else if (is({"charts", "chart", "pie", "piedonut", "piedonutchart", "distribution", "distributionchart", "violin",
                 "boxplot", "stackedbar"}))
        charts();
    else if (is({"compose"}))
        boards();
    else if (is({"all"})) {
        // Animated lines go with the XY cards; animated fields and spectrograms with the heat maps.
        histograms();
        customFits();
        analyses();
        aucs();
        cdfs();
        xmins();
        clearXYCards();
        scalings();
        psds();
        peaks();
        collapses();
        clearHeatMapCards();
        clearPlot3DCards();
        charts();
        boards();
    }
}

void AppStateCardClearing::clearFigureRefs(const QList<model::FigureCardRef> &refs)
{
    QList<QUuid> affected;
    for (const model::FigureCardRef &ref : refs) {
        for (const QUuid &id : s.figureIds(ref)) {
            if (!affected.contains(id))
                affected.append(id);
        }
    }
    const QMap<QUuid, QSet<QUuid>> previous = s.referencedVariablesByFigure(affected);
    for (const model::FigureCardRef &ref : refs)
        s.figure().removeCardFromAllFigures(ref);
    for (const QUuid &id : affected)
        s.reconcileVariablesPanelScope(id, previous.value(id));
}

void AppStateCardClearing::clearXYCards()
{
    QList<model::FigureCardRef> refs;
    appendRefs(refs, FigureCardKind::xy, s.xyPlotCards);
    appendRefs(refs, FigureCardKind::dualAxis, s.dualAxisCards);
    clearFigureRefs(refs);
    empty(s.xyPlotCards);
    empty(s.dualAxisCards);
    clearAnimatedLineCards();
}

void AppStateCardClearing::clearAnimatedLineCards()
{
    clearFamily(FigureCardKind::animatedLine, s.animatedLineCards);
    s.animatedLineRenderStates.clear();
}

void AppStateCardClearing::clearFigureLayerReferences(const model::AnalysisCardRef &ref)
{
    const QList<model::Figure> snapshot = s.figures();
    for (const model::Figure &taken : snapshot) {
        editFigure(s.figure(), taken.id, [&](model::Figure &figure) {
            figure.layerPresentation.remove(ref);
            if (figure.focusedLayer && figure.focusedLayer->card == ref)
                figure.focusedLayer.reset();
        });
        const auto focus = s.figure().figureFocusedLayers().constFind(taken.id);
        if (focus != s.figure().figureFocusedLayers().cend() && focus->card == ref)
            s.clearFigureLayerFocus(taken.id);
    }
}

void AppStateCardClearing::removePlotRefs(HeatMapPlotRef::Kind kind, const QSet<QUuid> &removed)
{
    const auto isRemoved
        = [&](const HeatMapPlotRef &ref) { return ref.kind == kind && removed.contains(ref.cardUUID); };
    s.heatMapWorkspaces.edit([&](QList<model::HeatMapWorkspace> &workspaces) {
        for (model::HeatMapWorkspace &workspace : workspaces) {
            workspace.plotRefs.removeIf(isRemoved);
            if (workspace.activePlotRef && isRemoved(*workspace.activePlotRef)) {
                workspace.activePlotRef
                    = workspace.plotRefs.isEmpty() ? std::nullopt : std::optional(workspace.plotRefs.first());
            }
        }
    });
}

void AppStateCardClearing::clearAnimatedFieldCards()
{
    QSet<QUuid> removed;
    QList<QUuid> ids;
    for (const model::AnimatedFieldCard &card : s.animatedFieldCards()) {
        ids.append(card.id);
        removed.insert(card.id);
    }
    empty(s.animatedFieldCards);
    s.animatedFieldRenderStates.clear();
    for (const QUuid &id : ids)
        clearFigureLayerReferences({AnalysisCardKind::animatedField, id});
    removePlotRefs(HeatMapPlotRef::Kind::animatedField, removed);
    s.normalizeActiveHeatMapWorkspace();
}

void AppStateCardClearing::clearHeatMapCards()
{
    clearAnimatedFieldCards();
    empty(s.heatMapCards);
    empty(s.heatMapFitCards);
    empty(s.heatMapCustomFitCards);
    empty(s.spectrogramResults);
    empty(s.heatMapGaussianFitResults);
    empty(s.heatMapGaussianMixtureFitResults);
    empty(s.heatMapCustomResults);
    empty(s.heatMapContourStatus);
    empty(s.heatMapGridContourStatus);
    empty(s.heatMapPanelLayouts);
    empty(s.heatMapPanelRestoreLayouts);
    // The workspaces stay, with their names and fit lists, but show nothing.
    s.heatMapWorkspaces.edit([](QList<model::HeatMapWorkspace> &workspaces) {
        for (model::HeatMapWorkspace &workspace : workspaces) {
            workspace.plotRefs.clear();
            workspace.activePlotRef.reset();
        }
    });
}

void AppStateCardClearing::clearSpectrogramCards()
{
    QList<QUuid> ids;
    for (const model::HeatMapCard &card : s.heatMapCards()) {
        if (card.purpose == model::HeatMapCardPurpose::spectrogram)
            ids.append(card.id);
    }
    if (ids.isEmpty())
        return;
    const QSet<QUuid> removed(ids.cbegin(), ids.cend());
    for (const QUuid &id : ids) {
        clearFigureLayerReferences({AnalysisCardKind::heatMap, id});
        removeEntry(s.spectrogramResults, id);
        removeEntry(s.heatMapGridContourStatus, id);
    }
    s.heatMapCards.edit([&](QList<model::HeatMapCard> &cards) {
        cards.removeIf([&](const model::HeatMapCard &card) { return removed.contains(card.id); });
    });

    // Fits drawn on a removed spectrogram keep existing without it and get a display card.
    const auto unlink = [&](auto &fits) {
        QList<QUuid> affected;
        for (const auto &fit : fits()) {
            const bool source = fit.sourceHeatMapCardId && removed.contains(*fit.sourceHeatMapCardId);
            const bool overlay = fit.overlayHeatMapCardId && removed.contains(*fit.overlayHeatMapCardId);
            if (source || overlay)
                affected.append(fit.id);
        }
        fits.edit([&](auto &list) {
            for (auto &fit : list) {
                if (fit.sourceHeatMapCardId && removed.contains(*fit.sourceHeatMapCardId))
                    fit.sourceHeatMapCardId.reset();
                if (fit.overlayHeatMapCardId && removed.contains(*fit.overlayHeatMapCardId))
                    fit.overlayHeatMapCardId.reset();
            }
        });
        return affected;
    };
    const QList<QUuid> affected = unlink(s.heatMapFitCards) + unlink(s.heatMapCustomFitCards);
    for (const QUuid &id : affected)
        s.ensureDisplayCard(id);
    removePlotRefs(HeatMapPlotRef::Kind::staticHeatMap, removed);
    s.normalizeActiveHeatMapWorkspace();
}

void AppStateCardClearing::clearPlot3DCards()
{
    // The scenes leave the figures one entry at a time; their layer cards leave only their
    // arrays, and no scope is reconciled.
    const QList<model::Figure> snapshot = s.figures();
    for (const model::Figure &figure : snapshot) {
        for (const model::FigureCardEntry &entry : figure.cardEntries) {
            if (entry.ref.kind == FigureCardKind::plot3d)
                s.figure().removeCardFromFigure(figure.id, entry.ref);
        }
    }
    empty(s.plot3DCards);
    s.animatedSurfaceRenderStates.clear();
    s.animatedSurfaceFrameCoordinatorRegistry().resetAll();
    s.pendingPlot3DCameraPoses.clear();
    s.animatedSurfacePlaybackRegistry().removeAllImmediately();
    empty(s.plot3DScatterCards);
    empty(s.plot3DLineCards);
    empty(s.plot3DFitCards);
    empty(s.plot3DCustomFitCards);
    s.selectedPlot3DCardId.set(std::nullopt);
    s.selectedPlot3DSelection.set(std::nullopt);
}

void AppState::clearCards(const QString &panel)
{
    AppStateCardClearing(*this).run(panel);
}

} // namespace korvane::state
