// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/layers/LayerTestSupport.h"

using namespace korvane;
using namespace korvane::test;
using model::HeatMapPlotRef;
using model::Plot3DSelection;

class LayerFocusTest : public LayerTest
{
protected:
    /// Everything focus writes: the figures and the store's focused layers and cards.
    QByteArray focusState() const
    {
        model::Json stored = model::Json::array();
        for (auto entry = figures.figureFocusedLayers().cbegin(); entry != figures.figureFocusedLayers().cend();
             ++entry)
            stored.push_back(model::toJson(*entry));
        for (auto entry = figures.figureFocusedCards().cbegin(); entry != figures.figureFocusedCards().cend(); ++entry)
            stored.push_back(model::toJson(*entry));
        return document() + compact(stored);
    }

    /// A heat-map figure whose workspace lists @p cards; another workspace stays active.
    QUuid heatMapFigure(const QList<model::HeatMapCard> &cards)
    {
        const QUuid id = addFigure(model::AnalysisWorkspaceMode::heatMap);
        appState.ensureHeatMapWorkspace(id);
        for (const model::HeatMapCard &card : cards)
            appState.addHeatMapCardToActiveWorkspace(card);
        appState.addHeatMapWorkspace(std::nullopt);
        return id;
    }

    const model::HeatMapWorkspace &workspace(const QUuid &id) const
    {
        return *model::firstWithId(appState.heatMapWorkspaces(), id);
    }
};

TEST_F(LayerFocusTest, AnOutputOfACardIsFocusedInTheFigureAndAsTheFocusedCard)
{
    const FigureLayerID fit {figureId, cdfRef, OutputKind::fit};
    appState.focusFigureLayer(fit);
    EXPECT_EQ(figure().focusedLayer, fit);
    EXPECT_EQ(figures.figureFocusedLayers().value(figureId), fit);
    EXPECT_EQ(
        figures.figureFocusedCards().value(figureId), (model::FigureCardRef {model::FigureCardKind::cdf, cdf.id}));

    // Layers that are not the figure's change nothing.
    const QByteArray focused = focusState();
    for (const FigureLayerID &ignored : {FigureLayerID {figureId, cdfRef, OutputKind::primary},
             FigureLayerID {figureId, {AnalysisCardKind::cdf, QUuid::createUuid()}, std::nullopt},
             FigureLayerID {QUuid::createUuid(), cdfRef, std::nullopt}})
        appState.focusFigureLayer(ignored);
    EXPECT_EQ(focusState(), focused);
}

TEST_F(LayerFocusTest, ClearingAFigureWithoutFocusChangesNothing)
{
    const QByteArray unfocused = focusState();
    appState.clearFigureLayerFocus(figureId);
    appState.clearFigureLayerFocus(QUuid::createUuid());
    EXPECT_EQ(focusState(), unfocused);

    appState.focusFigureLayer({figureId, xyRef, std::nullopt});
    appState.clearFigureLayerFocus(figureId);
    EXPECT_EQ(focusState(), unfocused);
}

TEST_F(LayerFocusTest, AHeatMapLayerBecomesItsWorkspacesPlotAndTheActiveWorkspaceOnlyInTheActiveFigure)
{
    const model::HeatMapCard a;
    const model::HeatMapCard b;
    const QUuid heatMaps = heatMapFigure({a, b});
    const QUuid otherWorkspace = appState.activeHeatMapWorkspaceId();

    appState.focusFigureLayer({heatMaps, {AnalysisCardKind::heatMap, a.id}, std::nullopt});
    EXPECT_EQ(workspace(heatMaps).activePlotRef, (HeatMapPlotRef {HeatMapPlotRef::Kind::staticHeatMap, a.id}));
    EXPECT_EQ(appState.activeHeatMapWorkspaceId(), otherWorkspace);
    EXPECT_FALSE(figures.figureFocusedCards().contains(heatMaps));

    figures.setActiveFigure(heatMaps);
    appState.focusFigureLayer({heatMaps, {AnalysisCardKind::heatMap, b.id}, std::nullopt});
    EXPECT_EQ(workspace(heatMaps).activePlotRef, (HeatMapPlotRef {HeatMapPlotRef::Kind::staticHeatMap, b.id}));
    EXPECT_EQ(appState.activeHeatMapWorkspaceId(), heatMaps);
}

TEST_F(LayerFocusTest, AHeatMapFitIsShownThroughTheHeatMapThatDisplaysItInTheWorkspace)
{
    const model::HeatMapCard source;
    model::HeatMapFitCard fit;
    fit.fitDomain = model::HeatMapFitDomain::density;
    fit.xVariableId = QUuid::createUuid();
    fit.yVariableId = QUuid::createUuid();
    fit.sourceHeatMapCardId = source.id;
    appState.heatMapCards.set({source});
    appState.heatMapFitCards.set({fit});
    const QUuid heatMaps = heatMapFigure({});
    appState.registerHeatMapFitCard(fit.id, heatMaps);

    appState.focusFigureLayer({heatMaps, {AnalysisCardKind::heatMapFit, fit.id}, OutputKind::fit});

    ASSERT_EQ(appState.heatMapCards().size(), 2);
    const model::HeatMapCard &display = appState.heatMapCards().last();
    EXPECT_EQ(display.ownedByAnalysisCardId, fit.id);
    EXPECT_EQ(workspace(heatMaps).activePlotRef, (HeatMapPlotRef {HeatMapPlotRef::Kind::staticHeatMap, display.id}));
}

TEST_F(LayerFocusTest, LayersOfTheActive3DFigureSelectTheirSceneOrLayer)
{
    const model::Plot3DCard scene;
    const model::Plot3DScatterCard scatter(scene.id);
    appState.plot3DCards.set({scene});
    appState.plot3DScatterCards.set({scatter});
    const QUuid scenes = addFigure(model::AnalysisWorkspaceMode::plot3D);
    const AnalysisCardRef sceneRef {AnalysisCardKind::plot3D, scene.id};
    const AnalysisCardRef scatterRef {AnalysisCardKind::plot3DScatter, scatter.id};
    appState.attachFigureLayer(sceneRef, scenes);
    appState.attachFigureLayer(scatterRef, scenes);

    // Not the active figure: no selection.
    appState.focusFigureLayer({scenes, scatterRef, std::nullopt});
    EXPECT_FALSE(appState.selectedPlot3DSelection());

    figures.setActiveFigure(scenes);
    const std::pair<FigureLayerID, Plot3DSelection> cases[] = {
        {{scenes, sceneRef, OutputKind::primary}, {Plot3DSelection::Kind::baseSurface, scene.id}},
        {{scenes, sceneRef, std::nullopt}, {Plot3DSelection::Kind::scene, scene.id}},
        {{scenes, scatterRef, OutputKind::primary}, {Plot3DSelection::Kind::scatter, scatter.id}},
    };
    for (const auto &[layer, selection] : cases) {
        appState.selectedPlot3DCardId.set(std::nullopt);
        appState.focusFigureLayer(layer);
        EXPECT_EQ(appState.selectedPlot3DSelection(), selection);
        EXPECT_EQ(appState.selectedPlot3DCardId(), scene.id);
        EXPECT_EQ(figure(scenes).focusedLayer, layer);
    }
}

TEST_F(LayerFocusTest, ChartLayersOfTheActiveChartsFigureSelectTheirCardOnTheBoard)
{
    const model::PieDonutChartCard pie;
    const model::DistributionChartCard distribution;
    appState.pieDonutChartCards.set({pie});
    appState.distributionChartCards.set({distribution});
    const QUuid charts = addFigure(model::AnalysisWorkspaceMode::charts);
    edit(charts, [](model::Figure &figure) { figure.supplementalCardEntries.reset(); });
    appState.normalizeFigureLayers(charts);
    figures.setActiveFigure(charts);

    appState.focusFigureLayer({charts, {AnalysisCardKind::distributionChart, distribution.id}, std::nullopt});
    EXPECT_EQ(appState.selectedChartsCardRef(),
        (model::ChartsCardRef {model::ChartsCardRef::Kind::distribution, distribution.id}));
    appState.focusFigureLayer({charts, {AnalysisCardKind::pieDonutChart, pie.id}, std::nullopt});
    EXPECT_EQ(
        appState.selectedChartsCardRef(), (model::ChartsCardRef {model::ChartsCardRef::Kind::categorical, pie.id}));
    EXPECT_FALSE(figures.figureFocusedCards().contains(charts));
}
