// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/figure/FigureCatalogInput.h"
#include "model/figure/FigureLayerCatalog.h"

#include <QtCore/QHash>
#include <QtCore/QSet>

#include <algorithm>

namespace korvane::model {

namespace {

using K = AnalysisCardKind;

QList<AnalysisFigureCardEntry> supplementalOfKinds(const Figure &figure, std::initializer_list<K> kinds)
{
    QList<AnalysisFigureCardEntry> result;
    for (const AnalysisFigureCardEntry &entry :
        figure.supplementalCardEntries.value_or(QList<AnalysisFigureCardEntry> {})) {
        if (std::find(kinds.begin(), kinds.end(), entry.ref.kind) != kinds.end())
            result.push_back(entry);
    }
    return result;
}

// A primary entry as a member: a new entry id, the general reference and the visibility.
AnalysisFigureCardEntry memberOf(const FigureCardEntry &entry)
{
    return AnalysisFigureCardEntry(entry.ref.analysisRef(), entry.isVisible);
}

QList<AnalysisFigureCardEntry> xyMembers(const Figure &figure)
{
    QList<AnalysisFigureCardEntry> result;
    for (const FigureCardEntry &entry : figure.cardEntries) {
        if (entry.ref.kind != FigureCardKind::plot3d)
            result.push_back(memberOf(entry));
    }
    return result;
}

QList<AnalysisFigureCardEntry> plot3DMembers(const Figure &figure, const FigureCatalogInput &state)
{
    QList<AnalysisFigureCardEntry> result;
    QSet<QUuid> plots;
    for (const FigureCardEntry &entry : figure.cardEntries) {
        if (entry.ref.kind == FigureCardKind::plot3d) {
            result.push_back(memberOf(entry));
            plots.insert(entry.ref.cardUUID);
        }
    }
    for (const AnalysisFigureCardEntry &entry :
        supplementalOfKinds(figure, {K::plot3DScatter, K::plot3DLine, K::plot3DFit, K::plot3DCustomFit})) {
        const std::optional<QUuid> source = state.sourcePlot3DCardID(entry.ref);
        if (source && plots.contains(*source))
            result.push_back(entry);
    }
    return result;
}

// The first card of a UUID decides its visibility.
template <typename Card> QHash<QUuid, bool> visibilityById(const QList<Card> &cards)
{
    QHash<QUuid, bool> visibility;
    for (const Card &card : cards) {
        if (!visibility.contains(card.id))
            visibility.insert(card.id, card.isVisible);
    }
    return visibility;
}

QList<AnalysisFigureCardEntry> heatMapMembers(const QUuid &figureID, const FigureCatalogInput &state)
{
    const HeatMapWorkspace *workspace = state.heatMapWorkspace(figureID);
    if (!workspace)
        return {};
    const QHash<QUuid, bool> fitVisibility = visibilityById(state.heatMapFitCards);
    const QHash<QUuid, bool> customFitVisibility = visibilityById(state.heatMapCustomFitCards);
    QList<AnalysisFigureCardEntry> result;
    for (const HeatMapPlotRef &plot : workspace->plotRefs) {
        if (plot.kind == HeatMapPlotRef::Kind::animatedField) {
            result.push_back(AnalysisFigureCardEntry({K::animatedField, plot.cardUUID}));
            continue;
        }
        // A heat map an analysis card owns is that card's, not a layer of the workspace; a
        // heat map whose card is gone still is one.
        const HeatMapCard *card = firstWithId(state.heatMapCards, plot.cardUUID);
        if (!card || !card->ownedByAnalysisCardId)
            result.push_back(AnalysisFigureCardEntry({K::heatMap, plot.cardUUID}));
    }
    for (const QUuid &id : workspace->fitCardIds)
        result.push_back(AnalysisFigureCardEntry({K::heatMapFit, id}, fitVisibility.value(id, true)));
    for (const QUuid &id : workspace->customFitCardIds)
        result.push_back(AnalysisFigureCardEntry({K::heatMapCustomFit, id}, customFitVisibility.value(id, true)));
    return result;
}

} // namespace

QList<AnalysisFigureCardEntry> FigureLayerCatalog::members(const QUuid &figureID, const FigureCatalogInput &state)
{
    const Figure *figure = state.figure(figureID);
    if (!figure)
        return {};
    switch (state.analysisWorkspaceMode(figureID)) {
    case AnalysisWorkspaceMode::xy:
        return xyMembers(*figure);
    case AnalysisWorkspaceMode::plot3D:
        return plot3DMembers(*figure, state);
    case AnalysisWorkspaceMode::heatMap:
        return heatMapMembers(figureID, state);
    case AnalysisWorkspaceMode::correlations:
        return supplementalOfKinds(*figure, {K::correlationMatrix});
    case AnalysisWorkspaceMode::charts:
        return supplementalOfKinds(*figure, {K::pieDonutChart, K::distributionChart});
    }
    return {};
}

bool FigureLayerCatalog::offersLiveLegend(const QUuid &figureID, const FigureCatalogInput &state)
{
    const AnalysisWorkspaceMode mode = state.analysisWorkspaceMode(figureID);
    if (!model::offersLiveLegend(mode))
        return false;
    if (mode == AnalysisWorkspaceMode::xy)
        return true;
    for (const AnalysisFigureCardEntry &member : members(figureID, state)) {
        const QUuid &id = member.ref.cardUUID;
        switch (member.ref.kind) {
        case K::heatMap:
            if (const HeatMapCard *card = firstWithId(state.heatMapCards, id); card && !card->overlaySeries.isEmpty())
                return true;
            break;
        case K::pieDonutChart:
            return true;
        case K::distributionChart:
            if (const DistributionChartCard *card = firstWithId(state.distributionChartCards, id);
                card && card->splitSource)
                return true;
            break;
        default:
            break;
        }
    }
    return false;
}

} // namespace korvane::model
