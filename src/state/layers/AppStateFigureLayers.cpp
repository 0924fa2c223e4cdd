// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/core/AppState.h"

#include "model/figure/FigureLayerCatalog.h"
#include "state/layers/LayerCardKinds_p.h"
#include "state/registry/CardFieldEdits_p.h"
#include "state/registry/FigureStoreEdit_p.h"

namespace korvane::state {

namespace {

using model::AnalysisCardKind;
using model::AnalysisCardRef;
using model::AnalysisFigureCardEntry;
using Output = model::FigureLayerCatalog::Output;

template <typename Card>
void appendChildren(QList<AnalysisCardRef> &refs, AnalysisCardKind kind, const QList<Card> &cards, const QUuid &sceneID)
{
    for (const Card &card : cards) {
        if (card.sourcePlot3DCardId == sceneID)
            refs.append({kind, card.id});
    }
}

/// One entry per card, with the card's own visibility; only cards of @p scenes when given.
template <typename Card>
void appendEntries(QList<AnalysisFigureCardEntry> &entries, AnalysisCardKind kind, const QList<Card> &cards,
    const QSet<QUuid> *scenes = nullptr)
{
    for (const Card &card : cards) {
        if constexpr (requires { card.sourcePlot3DCardId; }) {
            if (scenes && !(card.sourcePlot3DCardId && scenes->contains(*card.sourcePlot3DCardId)))
                continue;
        }
        entries.append(AnalysisFigureCardEntry({kind, card.id}, card.isVisible));
    }
}

QSet<QUuid> sceneIdsOf(const model::Figure &figure)
{
    QSet<QUuid> ids;
    for (const model::FigureCardEntry &entry : figure.cardEntries) {
        if (entry.ref.kind == model::FigureCardKind::plot3d)
            ids.insert(entry.ref.cardUUID);
    }
    return ids;
}

bool holdsSupplemental(const model::Figure &figure, const AnalysisCardRef &ref)
{
    return figure.supplementalCardEntries
        && std::any_of(figure.supplementalCardEntries->cbegin(), figure.supplementalCardEntries->cend(),
            [&](const AnalysisFigureCardEntry &entry) { return entry.ref == ref; });
}

void removeSupplemental(model::Figure &figure, const AnalysisCardRef &ref)
{
    if (figure.supplementalCardEntries)
        figure.supplementalCardEntries->removeIf(
            [&](const AnalysisFigureCardEntry &entry) { return entry.ref == ref; });
    figure.layerPresentation.remove(ref);
}

/// Takes the card out of the figure's supplemental entries and presentation, and out of its
/// focus when focused.
void removeSupplementalReference(AppState &state, const QUuid &figureId, const AnalysisCardRef &ref)
{
    model::FigureState &store = state.figure();
    editFigure(store, figureId, [&](model::Figure &figure) { removeSupplemental(figure, ref); });
    const auto focus = store.figureFocusedLayers().constFind(figureId);
    if (focus != store.figureFocusedLayers().cend() && focus->card == ref)
        state.clearFigureLayerFocus(figureId);
}

/// A figure without supplemental entries gets them from its mode and its 3D scenes; a 3D
/// figure loses the layer cards whose scene it no longer shows.
void normalizeSupplementalEntries(AppState &state, const QUuid &figureId)
{
    const model::AnalysisWorkspaceMode mode = state.analysisWorkspaceMode(figureId);
    const model::FigureCatalogInput input = state.catalogInput();
    editFigure(state.figure(), figureId, [&](model::Figure &figure) {
        const QSet<QUuid> scenes = sceneIdsOf(figure);
        if (!figure.supplementalCardEntries) {
            QList<AnalysisFigureCardEntry> entries;
            if (mode == model::AnalysisWorkspaceMode::correlations) {
                appendEntries(entries, AnalysisCardKind::correlationMatrix, input.correlationMatrixCards);
            } else if (mode == model::AnalysisWorkspaceMode::charts) {
                appendEntries(entries, AnalysisCardKind::pieDonutChart, input.pieDonutChartCards);
                appendEntries(entries, AnalysisCardKind::distributionChart, input.distributionChartCards);
            }
            appendEntries(entries, AnalysisCardKind::plot3DScatter, input.plot3DScatterCards, &scenes);
            appendEntries(entries, AnalysisCardKind::plot3DLine, input.plot3DLineCards, &scenes);
            appendEntries(entries, AnalysisCardKind::plot3DFit, input.plot3DFitCards, &scenes);
            appendEntries(entries, AnalysisCardKind::plot3DCustomFit, input.plot3DCustomFitCards, &scenes);
            figure.supplementalCardEntries = entries;
        }
        if (mode != model::AnalysisWorkspaceMode::plot3D)
            return;
        QSet<AnalysisCardRef> stale;
        for (const AnalysisFigureCardEntry &entry : *figure.supplementalCardEntries) {
            const std::optional<QUuid> scene = input.sourcePlot3DCardID(entry.ref);
            if (isPlot3DLayerKind(entry.ref.kind) && !(scene && scenes.contains(*scene)))
                stale.insert(entry.ref);
        }
        for (const AnalysisCardRef &ref : stale)
            removeSupplemental(figure, ref);
    });
}

/// Adds the parent and output entries the members are missing, with their default
/// visibility; stored entries stay as they are.
void addMissingPresentationEntries(AppState &state, const QUuid &figureId,
    const QList<AnalysisFigureCardEntry> &members, const QList<QList<Output>> &outputs)
{
    editFigure(state.figure(), figureId, [&](model::Figure &figure) {
        model::FigureLayerPresentation &presentation = figure.layerPresentation;
        QSet<AnalysisCardRef> supplemental;
        for (const AnalysisFigureCardEntry &entry :
            figure.supplementalCardEntries.value_or(QList<AnalysisFigureCardEntry>()))
            supplemental.insert(entry.ref);
        QSet<AnalysisCardRef> parents;
        for (const model::FigureParentPresentation &parent : presentation.parents)
            parents.insert(parent.card);
        QSet<std::pair<AnalysisCardRef, model::FigureOutputKey>> outputKeys;
        for (const model::FigureOutputPresentation &output : presentation.outputs)
            outputKeys.insert({output.card, output.output});

        for (qsizetype i = 0; i < members.size(); ++i) {
            const AnalysisFigureCardEntry &member = members[i];
            // Members with a figure entry of their own are shown by that entry's flag.
            if (!member.ref.xyWorkspaceRef() && !supplemental.contains(member.ref) && !parents.contains(member.ref)) {
                parents.insert(member.ref);
                presentation.setParentVisibility(member.isVisible, member.ref);
            }
            for (const Output &output : outputs[i]) {
                if (outputKeys.contains({member.ref, output.key}))
                    continue;
                outputKeys.insert({member.ref, output.key});
                presentation.outputs.append({member.ref, output.key, output.legacyVisible});
            }
        }
    });
}

/// Keeps the focused layer only while it names a member (and one of its outputs); the focus
/// on a particle layer moves to the primary output of its particle scene.
void repairFocusedLayer(AppState &state, const QUuid &figureId, const QList<AnalysisFigureCardEntry> &members,
    const QList<QList<Output>> &outputs)
{
    model::FigureState &store = state.figure();
    const std::optional<model::Figure> figure = store.figure(figureId);
    const std::optional<model::FigureLayerID> stored = figure ? figure->focusedLayer : std::nullopt;
    std::optional<model::FigureLayerID> candidate = stored;
    if (stored && stored->card.kind == AnalysisCardKind::plot3DScatter) {
        const QList<model::Plot3DScatterCard> &scatters = state.plot3DScatterCards();
        const auto particles
            = std::find_if(scatters.cbegin(), scatters.cend(), [&](const model::Plot3DScatterCard &card) {
                  return card.id == stored->card.cardUUID && card.isAnimatedParticleCard;
              });
        if (particles != scatters.cend() && particles->sourcePlot3DCardId) {
            const model::Plot3DCard *scene = model::firstWithId(state.plot3DCards(), *particles->sourcePlot3DCardId);
            if (scene && scene->sceneContentKind == model::Plot3DSceneContentKind::animatedParticles)
                candidate = model::FigureLayerID {figureId, {AnalysisCardKind::plot3D, scene->id},
                    model::FigureOutputKey(model::FigureOutputKey::Kind::primary)};
        }
    }

    bool valid = false;
    for (qsizetype i = 0; candidate && i < members.size() && !valid; ++i) {
        valid = members[i].ref == candidate->card
            && (!candidate->output || std::any_of(outputs[i].cbegin(), outputs[i].cend(), [&](const Output &output) {
                   return output.key == *candidate->output;
               }));
    }
    model::FigureState::FocusedLayers focused = store.figureFocusedLayers();
    if (valid) {
        focused.insert(figureId, *candidate);
        store.setFigureFocusedLayers(focused);
        if (candidate != stored)
            editFigure(store, figureId, [&](model::Figure &changed) { changed.focusedLayer = candidate; });
    } else {
        focused.remove(figureId);
        store.setFigureFocusedLayers(focused);
        editFigure(store, figureId, [](model::Figure &changed) { changed.focusedLayer.reset(); });
    }
}

} // namespace

void AppState::removeProjectSupplementalCardReferences(const AnalysisCardRef &ref)
{
    const QList<model::Figure> snapshot = m_figure->figures();
    for (const model::Figure &taken : snapshot)
        removeSupplementalReference(*this, taken.id, ref);
}

void AppState::normalizeFigureLayers(const std::optional<QUuid> &figureId)
{
    const QList<model::Figure> snapshot = m_figure->figures();
    for (const model::Figure &taken : snapshot) {
        if (figureId && *figureId != taken.id)
            continue;
        normalizeSupplementalEntries(*this, taken.id);
        const model::FigureCatalogInput input = catalogInput();
        const QList<AnalysisFigureCardEntry> members = model::FigureLayerCatalog::members(taken.id, input);
        QList<QList<Output>> outputs;
        for (const AnalysisFigureCardEntry &member : members)
            outputs.append(model::FigureLayerCatalog::outputs(member.ref, input));
        addMissingPresentationEntries(*this, taken.id, members, outputs);
        repairFocusedLayer(*this, taken.id, members, outputs);
    }
}

bool AppState::containsCard(const AnalysisCardRef &ref) const
{
    const QUuid &id = ref.cardUUID;
    const auto holds = [&](const auto &cards) { return model::firstWithId(cards, id) != nullptr; };
    switch (ref.kind) {
    case AnalysisCardKind::xy:
        return holds(xyPlotCards());
    case AnalysisCardKind::animatedLine:
        return holds(animatedLineCards());
    case AnalysisCardKind::animatedField:
        return holds(animatedFieldCards());
    case AnalysisCardKind::histogram:
        return holds(histogramCards());
    case AnalysisCardKind::histogramCustomFit:
        return holds(histogramCustomFitCards());
    case AnalysisCardKind::analysis:
        return holds(analysisFitCards());
    case AnalysisCardKind::auc:
        return holds(aucCards());
    case AnalysisCardKind::cdf:
        return holds(cdfCards());
    case AnalysisCardKind::xminDiagnostic:
        return holds(xminDiagnosticCards());
    case AnalysisCardKind::fssCollapse:
        return holds(fssCollapseCards());
    case AnalysisCardKind::esScaling:
        return holds(esScalingFitCards());
    case AnalysisCardKind::psd:
        return holds(psdCards());
    case AnalysisCardKind::peakFit:
        return holds(peakFitCards());
    case AnalysisCardKind::dualAxis:
        return holds(dualAxisCards());
    case AnalysisCardKind::heatMap:
        return holds(heatMapCards());
    case AnalysisCardKind::heatMapFit:
        return holds(heatMapFitCards());
    case AnalysisCardKind::heatMapCustomFit:
        return holds(heatMapCustomFitCards());
    case AnalysisCardKind::plot3D:
        return holds(plot3DCards());
    case AnalysisCardKind::plot3DScatter:
        return holds(plot3DScatterCards());
    case AnalysisCardKind::plot3DLine:
        return holds(plot3DLineCards());
    case AnalysisCardKind::plot3DFit:
        return holds(plot3DFitCards());
    case AnalysisCardKind::plot3DCustomFit:
        return holds(plot3DCustomFitCards());
    case AnalysisCardKind::correlationMatrix:
        return holds(correlationMatrixCards());
    case AnalysisCardKind::pieDonutChart:
        return holds(pieDonutChartCards());
    case AnalysisCardKind::distributionChart:
        return holds(distributionChartCards());
    }
    return false;
}

std::optional<QUuid> AppState::sourcePlot3DCardID(const AnalysisCardRef &ref) const
{
    return catalogInput().sourcePlot3DCardID(ref);
}

QList<AnalysisCardRef> AppState::plot3DChildRefs(const QUuid &sourceSceneID) const
{
    QList<AnalysisCardRef> refs;
    appendChildren(refs, AnalysisCardKind::plot3DScatter, plot3DScatterCards(), sourceSceneID);
    appendChildren(refs, AnalysisCardKind::plot3DLine, plot3DLineCards(), sourceSceneID);
    appendChildren(refs, AnalysisCardKind::plot3DFit, plot3DFitCards(), sourceSceneID);
    appendChildren(refs, AnalysisCardKind::plot3DCustomFit, plot3DCustomFitCards(), sourceSceneID);
    return refs;
}

void AppState::deletePlot3DChildGlobally(const AnalysisCardRef &ref)
{
    if (!isPlot3DLayerKind(ref.kind))
        return;
    QList<QUuid> affected;
    for (const model::Figure &figure : m_figure->figures()) {
        if (holdsSupplemental(figure, ref))
            affected.append(figure.id);
    }
    const QMap<QUuid, QSet<QUuid>> previous = referencedVariablesByFigure(affected);
    for (const QUuid &id : affected) {
        removeSupplementalReference(*this, id, ref);
        reconcileVariablesPanelScope(id, previous.value(id));
    }
    switch (ref.kind) {
    case AnalysisCardKind::plot3DScatter:
        removeCardsWithId(plot3DScatterCards, ref.cardUUID);
        break;
    case AnalysisCardKind::plot3DLine:
        removeCardsWithId(plot3DLineCards, ref.cardUUID);
        break;
    case AnalysisCardKind::plot3DFit:
        removeCardsWithId(plot3DFitCards, ref.cardUUID);
        break;
    default:
        removeCardsWithId(plot3DCustomFitCards, ref.cardUUID);
        break;
    }
}

} // namespace korvane::state
