// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/layers/LayerTestSupport.h"

using namespace korvane;
using namespace korvane::test;

/// A 3D scene S with a scatter layer and a trajectory, and a second scene.
class LayerNormalizationTest : public LayerTest
{
protected:
    LayerNormalizationTest()
    {
        appState.plot3DCards.set({scene, otherScene});
        appState.plot3DScatterCards.set({scatter});
        appState.plot3DLineCards.set({line});
    }

    QList<AnalysisCardRef> supplementalRefs(const QUuid &id) const
    {
        QList<AnalysisCardRef> refs;
        const model::Figure held = figure(id);
        for (const model::AnalysisFigureCardEntry &entry : *held.supplementalCardEntries)
            refs.append(entry.ref);
        return refs;
    }

    const model::Plot3DCard scene;
    const model::Plot3DCard otherScene;
    const model::Plot3DScatterCard scatter {scene.id};
    const model::Plot3DLineCard line {scene.id};
    const AnalysisCardRef scatterRef {AnalysisCardKind::plot3DScatter, scatter.id};
    const AnalysisCardRef lineRef {AnalysisCardKind::plot3DLine, line.id};
};

TEST_F(LayerNormalizationTest, AFigureWithoutSupplementalEntriesGetsThoseOfItsModeAndScenes)
{
    const model::CorrelationMatrixCard matrix;
    appState.correlationMatrixCards.set({matrix});
    const std::pair<model::AnalysisWorkspaceMode, QList<AnalysisCardRef>> cases[] = {
        {model::AnalysisWorkspaceMode::correlations,
            {{AnalysisCardKind::correlationMatrix, matrix.id}, scatterRef, lineRef}},
        {model::AnalysisWorkspaceMode::xy, {scatterRef, lineRef}},
        {model::AnalysisWorkspaceMode::heatMap, {scatterRef, lineRef}},
    };
    for (const auto &[mode, expected] : cases) {
        const QUuid id = addFigure(mode);
        appState.attachPlot3DCard(scene.id, id);
        edit(id, [](model::Figure &changed) { changed.supplementalCardEntries.reset(); });
        appState.normalizeFigureLayers(id);
        EXPECT_EQ(supplementalRefs(id), expected);
    }
}

TEST_F(LayerNormalizationTest, OnlyA3DFigureDropsTheLayersOfASceneItNoLongerShows)
{
    for (const model::AnalysisWorkspaceMode mode :
        {model::AnalysisWorkspaceMode::plot3D, model::AnalysisWorkspaceMode::xy}) {
        const QUuid id = addFigure(mode);
        appState.attachPlot3DCard(scene.id, id);
        appState.attachFigureLayer(scatterRef, id);
        edit(id, [&](model::Figure &changed) {
            changed.layerPresentation.setParentVisibility(false, scatterRef);
            changed.cardEntries.clear();
        });

        appState.normalizeFigureLayers(id);

        const model::Figure normalized = figure(id);
        const bool kept = mode == model::AnalysisWorkspaceMode::xy;
        EXPECT_EQ(supplementalRefs(id).contains(scatterRef), kept);
        EXPECT_EQ(normalized.layerPresentation.parentOrder->contains(scatterRef), kept);
        EXPECT_EQ(
            std::any_of(normalized.layerPresentation.parents.cbegin(), normalized.layerPresentation.parents.cend(),
                [&](const model::FigureParentPresentation &parent) { return parent.card == scatterRef; }),
            kept);
    }
}

TEST_F(LayerNormalizationTest, MissingEntriesAreAddedWithDefaultsAndStoredOnesStay)
{
    model::HeatMapCard withOverlay;
    withOverlay.overlaySeries.append(model::HeatMapOverlaySeries());
    const model::HeatMapCard plain;
    appState.heatMapCards.set({withOverlay, plain});
    const QUuid heatMaps = addFigure(model::AnalysisWorkspaceMode::heatMap);
    appState.ensureHeatMapWorkspace(heatMaps);
    appState.addHeatMapCardToActiveWorkspace(withOverlay);
    appState.addHeatMapCardToActiveWorkspace(plain);
    const AnalysisCardRef shown {AnalysisCardKind::heatMap, withOverlay.id};
    const AnalysisCardRef stored {AnalysisCardKind::heatMap, plain.id};
    const FigureOutputKey overlay {OutputKind::heatMapOverlay, withOverlay.overlaySeries.first().id};
    edit(heatMaps, [&](model::Figure &changed) {
        changed.layerPresentation.setParentVisibility(false, stored);
        changed.layerPresentation.setVisibility(false, shown, OutputKind::primary);
    });

    appState.normalizeFigureLayers(heatMaps);
    const model::FigureLayerPresentation presentation = figure(heatMaps).layerPresentation;
    EXPECT_EQ(presentation.parents, (QList<model::FigureParentPresentation> {{stored, false}, {shown, true}}));
    EXPECT_EQ(presentation.outputs,
        (QList<model::FigureOutputPresentation> {
            {shown, OutputKind::primary, false}, {shown, overlay, true}, {stored, OutputKind::primary, true}}));

    appState.normalizeFigureLayers(heatMaps);
    EXPECT_EQ(figure(heatMaps).layerPresentation, presentation);
}

TEST_F(LayerNormalizationTest, AFocusOnAParticleLayerMovesToItsParticleScene)
{
    model::Plot3DCard particles;
    particles.sceneContentKind = model::Plot3DSceneContentKind::animatedParticles;
    model::Plot3DScatterCard carrier(particles.id);
    carrier.isAnimatedParticleCard = true;
    appState.plot3DCards.edit([&](auto &list) { list.append(particles); });
    appState.plot3DScatterCards.edit([&](auto &list) { list.append(carrier); });
    const QUuid id = addFigure(model::AnalysisWorkspaceMode::plot3D);
    appState.attachPlot3DCard(particles.id, id);
    appState.attachPlot3DCard(scene.id, id);
    appState.attachFigureLayer({AnalysisCardKind::plot3DScatter, carrier.id}, id);
    appState.attachFigureLayer(scatterRef, id);

    const auto focusedAfter = [&](const AnalysisCardRef &card) {
        edit(id, [&](model::Figure &changed) { changed.focusedLayer = FigureLayerID {id, card, std::nullopt}; });
        appState.normalizeFigureLayers(id);
        return figure(id).focusedLayer;
    };
    const FigureLayerID sceneOutput {id, {AnalysisCardKind::plot3D, particles.id}, OutputKind::primary};
    EXPECT_EQ(focusedAfter({AnalysisCardKind::plot3DScatter, carrier.id}), sceneOutput);
    EXPECT_EQ(figures.figureFocusedLayers().value(id), sceneOutput);
    EXPECT_EQ(focusedAfter(scatterRef), (FigureLayerID {id, scatterRef, std::nullopt}));

    const QByteArray normalized = document();
    appState.normalizeFigureLayers(QUuid::createUuid());
    EXPECT_EQ(document(), normalized);
}

TEST_F(LayerNormalizationTest, TheSceneOfA3DLayerIsItsSourceScene)
{
    const model::Plot3DScatterCard loose;
    appState.plot3DScatterCards.edit([&](auto &list) { list.append(loose); });
    const std::pair<AnalysisCardRef, std::optional<QUuid>> cases[] = {
        {scatterRef, scene.id},
        {lineRef, scene.id},
        {{AnalysisCardKind::plot3DScatter, loose.id}, std::nullopt},
        {{AnalysisCardKind::plot3DScatter, QUuid::createUuid()}, std::nullopt},
        {{AnalysisCardKind::plot3D, scene.id}, std::nullopt},
        {{AnalysisCardKind::heatMap, scene.id}, std::nullopt},
    };
    for (const auto &[card, source] : cases)
        EXPECT_EQ(appState.sourcePlot3DCardID(card), source);
}
