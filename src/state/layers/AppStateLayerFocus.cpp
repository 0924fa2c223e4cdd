// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/core/AppState.h"

#include "model/figure/FigureLayerCatalog.h"
#include "state/registry/FigureStoreEdit_p.h"

namespace korvane::state {

namespace {

using model::AnalysisCardKind;
using model::HeatMapPlotRef;
using model::Plot3DSelection;

/// The heat-map plot a layer of the kind stands for in its figure's workspace; a fit stands for
/// the heat map that shows it there, found or made.
std::optional<HeatMapPlotRef> heatMapPlotOf(AppState &state, const model::FigureLayerID &layer)
{
    const QUuid &id = layer.card.cardUUID;
    switch (layer.card.kind) {
    case AnalysisCardKind::heatMap:
        return HeatMapPlotRef {HeatMapPlotRef::Kind::staticHeatMap, id};
    case AnalysisCardKind::animatedField:
        return HeatMapPlotRef {HeatMapPlotRef::Kind::animatedField, id};
    case AnalysisCardKind::heatMapFit:
    case AnalysisCardKind::heatMapCustomFit:
        if (const auto shown = state.resolveWorkspaceDisplayCard(id, layer.figureID))
            return HeatMapPlotRef {HeatMapPlotRef::Kind::staticHeatMap, shown->cardID};
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

std::optional<Plot3DSelection::Kind> sceneLayerSelection(AnalysisCardKind kind)
{
    switch (kind) {
    case AnalysisCardKind::plot3DScatter:
        return Plot3DSelection::Kind::scatter;
    case AnalysisCardKind::plot3DLine:
        return Plot3DSelection::Kind::line;
    case AnalysisCardKind::plot3DFit:
        return Plot3DSelection::Kind::fit;
    case AnalysisCardKind::plot3DCustomFit:
        return Plot3DSelection::Kind::customFit;
    default:
        return std::nullopt;
    }
}

} // namespace

void AppState::focusFigureLayer(const model::FigureLayerID &layer)
{
    const QUuid &figureID = layer.figureID;
    const model::AnalysisCardRef &card = layer.card;
    const model::FigureCatalogInput input = catalogInput();
    const QList<model::AnalysisFigureCardEntry> members = model::FigureLayerCatalog::members(figureID, input);
    if (std::none_of(members.cbegin(), members.cend(),
            [&](const model::AnalysisFigureCardEntry &member) { return member.ref == card; }))
        return;
    if (layer.output) {
        const QList<model::FigureLayerCatalog::Output> outputs = model::FigureLayerCatalog::outputs(card, input);
        if (std::none_of(outputs.cbegin(), outputs.cend(),
                [&](const model::FigureLayerCatalog::Output &output) { return output.key == *layer.output; }))
            return;
    }

    model::FigureState::FocusedLayers layers = m_figure->figureFocusedLayers();
    layers.insert(figureID, layer);
    m_figure->setFigureFocusedLayers(layers);
    editFigure(*m_figure, figureID, [&](model::Figure &figure) { figure.focusedLayer = layer; });
    if (const std::optional<model::FigureCardRef> primary = card.xyWorkspaceRef()) {
        model::FigureState::FocusedCards cards = m_figure->figureFocusedCards();
        cards.insert(figureID, *primary);
        m_figure->setFigureFocusedCards(cards);
    }

    if (const std::optional<HeatMapPlotRef> plot = heatMapPlotOf(*this, layer)) {
        const QList<model::HeatMapWorkspace> &workspaces = heatMapWorkspaces();
        const auto workspace = std::find_if(workspaces.cbegin(), workspaces.cend(),
            [&](const model::HeatMapWorkspace &candidate) { return candidate.id == figureID; });
        if (workspace != workspaces.cend() && workspace->plotRefs.contains(*plot)) {
            const qsizetype index = workspace - workspaces.cbegin();
            heatMapWorkspaces.edit([&](QList<model::HeatMapWorkspace> &list) { list[index].activePlotRef = plot; });
            if (m_figure->activeFigureId() == figureID)
                activeHeatMapWorkspaceId.set(figureID);
        }
    }

    // The 3D and charts selections follow the active figure only.
    if (m_figure->activeFigureId() != figureID)
        return;
    if (card.kind == AnalysisCardKind::plot3D) {
        if (plot3DCardIds(figureID).contains(card.cardUUID)) {
            selectedPlot3DCardId.set(card.cardUUID);
            const bool baseSurface = layer.output == model::FigureOutputKey(model::FigureOutputKey::Kind::primary);
            selectedPlot3DSelection.set(Plot3DSelection {
                baseSurface ? Plot3DSelection::Kind::baseSurface : Plot3DSelection::Kind::scene, card.cardUUID});
        }
    } else if (const std::optional<Plot3DSelection::Kind> selection = sceneLayerSelection(card.kind)) {
        const std::optional<QUuid> scene = sourcePlot3DCardID(card);
        if (scene && plot3DCardIds(figureID).contains(*scene)) {
            selectedPlot3DCardId.set(*scene);
            selectedPlot3DSelection.set(Plot3DSelection {*selection, card.cardUUID});
        }
    } else if (card.kind == AnalysisCardKind::pieDonutChart) {
        selectedChartsCardRef.set(model::ChartsCardRef {model::ChartsCardRef::Kind::categorical, card.cardUUID});
    } else if (card.kind == AnalysisCardKind::distributionChart) {
        selectedChartsCardRef.set(model::ChartsCardRef {model::ChartsCardRef::Kind::distribution, card.cardUUID});
    }
}

void AppState::clearFigureLayerFocus(const QUuid &figureId)
{
    model::FigureState::FocusedLayers layers = m_figure->figureFocusedLayers();
    layers.remove(figureId);
    m_figure->setFigureFocusedLayers(layers);
    model::FigureState::FocusedCards cards = m_figure->figureFocusedCards();
    cards.remove(figureId);
    m_figure->setFigureFocusedCards(cards);
    editFigure(*m_figure, figureId, [](model::Figure &figure) { figure.focusedLayer.reset(); });
}

} // namespace korvane::state
