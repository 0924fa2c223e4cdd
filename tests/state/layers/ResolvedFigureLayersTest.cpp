// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/layers/LayerRemovalTestSupport.h"

#include "model/figure/FigureLayerCatalog.h"

using namespace korvane;
using namespace korvane::test;
using model::NamedColor;

namespace {

/// A 3D figure showing scenes A and B; scene A's scatters s1 to s5 and lines l1 to l3 are its
/// layers, s6 belongs to A without being one.
class ResolvedSceneLayersTest : public RemovalTest
{
protected:
    ResolvedSceneLayersTest()
    {
        s2.projectionColorData = s2.colorData;
        s4.usesScalarColor = true;
        l2.markerColorData = l2.lineColorData;
        l3.lineColorMode = model::Plot3DLineColorMode::index;
        appState.plot3DCards.set({a, b});
        appState.plot3DScatterCards.set({s1, s2, s3, s4, s5, s6});
        appState.plot3DLineCards.set({l1, l2, l3});
        appState.attachPlot3DCard(a.id, scenes);
        appState.attachPlot3DCard(b.id, scenes);
        for (const auto &card : {s1, s2, s3, s4, s5})
            appState.attachFigureLayer(scatterRef(card), scenes);
        for (const auto &card : {l1, l2, l3})
            appState.attachFigureLayer({AnalysisCardKind::plot3DLine, card.id}, scenes);
        appState.setFigureLayerVisibility({scenes, scatterRef(s5), std::nullopt}, false, nullptr);
    }

    static AnalysisCardRef scatterRef(const model::Plot3DScatterCard &card)
    {
        return {AnalysisCardKind::plot3DScatter, card.id};
    }
    /// The colour the figure resolved for the card's primary output, if any.
    std::optional<model::CodableColor> seriesColor(const AnalysisCardRef &card) const
    {
        const auto colors = model::FigureLayerCatalog::resolvedSeriesColors(scenes, appState.catalogInput());
        const auto found = colors.constFind({scenes, card, OutputKind::primary});
        return found == colors.cend() ? std::nullopt : std::optional(*found);
    }

    const QUuid scenes = addFigure(model::AnalysisWorkspaceMode::plot3D);
    const model::Plot3DCard a;
    const model::Plot3DCard b;
    const model::Plot3DScatterCard s1 {a.id};
    model::Plot3DScatterCard s2 {a.id};
    const model::Plot3DScatterCard s3 {a.id};
    model::Plot3DScatterCard s4 {a.id};
    const model::Plot3DScatterCard s5 {a.id};
    const model::Plot3DScatterCard s6 {a.id};
    const model::Plot3DLineCard l1 {a.id};
    model::Plot3DLineCard l2 {a.id};
    model::Plot3DLineCard l3 {a.id};
};

TEST_F(ResolvedSceneLayersTest, TheFigureDrawsItsPreferredOrFirstSceneOnlyWhenThatOneIsShown)
{
    struct Case
    {
        const char *name;
        bool bShown;
        std::optional<QUuid> preferred;
        std::optional<QUuid> drawn;
    };
    const Case cases[] = {
        {"the preferred scene", true, b.id, b.id},
        {"a hidden preferred scene is not replaced", false, b.id, std::nullopt},
        {"a scene the figure does not show", true, QUuid::createUuid(), a.id},
        {"none preferred", false, std::nullopt, a.id},
    };
    for (const Case &row : cases) {
        SCOPED_TRACE(row.name);
        appState.setFigureLayerVisibility(
            {scenes, {AnalysisCardKind::plot3D, b.id}, OutputKind::primary}, row.bShown, nullptr);
        const std::optional<model::Plot3DCard> drawn = appState.visiblePlot3DCard(scenes, row.preferred);
        EXPECT_EQ(drawn ? std::optional(drawn->id) : std::nullopt, row.drawn);
    }
    EXPECT_FALSE(appState.visiblePlot3DCard(figureId, std::nullopt));
    EXPECT_FALSE(appState.visiblePlot3DCard(QUuid::createUuid(), a.id));
}

TEST_F(ResolvedSceneLayersTest, LayerCardsComeAsTheFigureShowsThemWithFollowingColours)
{
    const QList<model::Plot3DScatterCard> scatters = appState.resolvedPlot3DScatterCards(a.id, scenes);
    ASSERT_EQ(scatters.size(), 5);
    QList<QUuid> ids;
    for (const model::Plot3DScatterCard &card : scatters)
        ids.append(card.id);
    EXPECT_EQ(ids, (QList<QUuid> {s1.id, s2.id, s3.id, s4.id, s5.id}));
    EXPECT_TRUE(scatters[0].isVisible);
    EXPECT_FALSE(scatters[4].isVisible);

    // s2 and s3 clash with s1's orange and are moved on; s2's projection followed its points.
    const std::optional<model::CodableColor> moved = seriesColor(scatterRef(s2));
    ASSERT_TRUE(moved);
    ASSERT_NE(moved->toHex(), s2.colorData.toHex());
    EXPECT_EQ(scatters[1].colorData, *moved);
    EXPECT_EQ(scatters[1].projectionColorData, *moved);
    EXPECT_NE(scatters[2].colorData.toHex(), s3.colorData.toHex());
    EXPECT_EQ(scatters[2].projectionColorData, s3.projectionColorData);
    EXPECT_EQ(scatters[3].colorData, s4.colorData);
    EXPECT_EQ(appState.plot3DScatterCards()[1].colorData, s2.colorData);

    const QList<model::Plot3DLineCard> lines = appState.resolvedPlot3DLineCards(a.id, scenes);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_NE(lines[1].lineColorData.toHex(), l2.lineColorData.toHex());
    EXPECT_EQ(lines[1].markerColorData, lines[1].lineColorData);
    EXPECT_EQ(lines[2].lineColorData, l3.lineColorData);

    EXPECT_TRUE(appState.resolvedPlot3DScatterCards(b.id, scenes).isEmpty());
    EXPECT_TRUE(appState.resolvedPlot3DLineCards(a.id, QUuid::createUuid()).isEmpty());
}

TEST_F(ResolvedSceneLayersTest, ParticlesOfAParticleSceneAreShownWithTheSceneButColouredAsThemselves)
{
    model::Plot3DCard particles;
    particles.sceneContentKind = model::Plot3DSceneContentKind::animatedParticles;
    model::Plot3DScatterCard particle(particles.id);
    particle.isAnimatedParticleCard = true;
    const model::Plot3DScatterCard plain(particles.id);
    appState.plot3DCards.edit([&](auto &cards) { cards.append(particles); });
    appState.plot3DScatterCards.edit([&](auto &cards) { cards += {particle, plain}; });
    const QUuid figure = addFigure(model::AnalysisWorkspaceMode::plot3D);
    appState.attachPlot3DCard(particles.id, figure);
    appState.attachFigureLayer(scatterRef(particle), figure);
    appState.attachFigureLayer(scatterRef(plain), figure);
    appState.setFigureLayerVisibility(
        {figure, {AnalysisCardKind::plot3D, particles.id}, OutputKind::primary}, false, nullptr);

    const QList<model::Plot3DScatterCard> resolved = appState.resolvedPlot3DScatterCards(particles.id, figure);
    ASSERT_EQ(resolved.size(), 2);
    EXPECT_FALSE(resolved[0].isVisible);
    EXPECT_TRUE(resolved[1].isVisible);
}

/// A heat-map figure whose workspace shows heat map `map` (overlays o1 and o2) and field
/// `field`, with fit `fit` listed and fit `unlisted` not; `elsewhere` is shown by another
/// heat-map figure only.
class ResolvedHeatMapLayersTest : public RemovalTest
{
protected:
    ResolvedHeatMapLayersTest()
    {
        map.overlaySeries = {o1, o2};
        // New workspaces list the fits there are.
        appState.heatMapFitCards.set({fit});
        appState.animatedFieldCards.set({field});
        shown = addHeatMapFigure({map});
        other = addHeatMapFigure({elsewhere});
        appState.heatMapFitCards.edit([&](auto &cards) { cards.append(unlisted); });
        appState.heatMapWorkspaces.edit([&](QList<model::HeatMapWorkspace> &list) {
            list[*model::indexWithId(list, shown)].plotRefs.append({PlotKind::animatedField, field.id});
        });
        appState.normalizeFigureLayers(shown);
    }

    std::optional<model::HeatMapCard> resolvedMap() const { return appState.resolvedHeatMapCard(map.id, shown); }
    static QList<bool> overlaysShown(const model::HeatMapCard &card)
    {
        QList<bool> shown;
        for (const model::HeatMapOverlaySeries &overlay : card.overlaySeries)
            shown.append(overlay.isVisible);
        return shown;
    }

    model::HeatMapCard map;
    const model::HeatMapCard elsewhere;
    const model::HeatMapOverlaySeries o1;
    const model::HeatMapOverlaySeries o2;
    const model::HeatMapFitCard fit;
    const model::HeatMapFitCard unlisted;
    const model::AnimatedFieldCard field;
    const AnalysisCardRef mapRef {AnalysisCardKind::heatMap, map.id};
    const AnalysisCardRef fitRef {AnalysisCardKind::heatMapFit, fit.id};
    QUuid shown;
    QUuid other;
};

TEST_F(ResolvedHeatMapLayersTest, AHeatMapShowsItsOverlaysAsTheFigureDoesAndHidesThemWithItself)
{
    appState.setFigureLayerVisibility(
        {shown, mapRef, FigureOutputKey {OutputKind::heatMapOverlay, o2.id}}, false, nullptr);
    ASSERT_TRUE(resolvedMap());
    EXPECT_TRUE(resolvedMap()->showHeatmap);
    EXPECT_EQ(overlaysShown(*resolvedMap()), (QList<bool> {true, false}));

    appState.setFigureLayerVisibility({shown, mapRef, std::nullopt}, false, nullptr);
    EXPECT_FALSE(resolvedMap()->showHeatmap);
    EXPECT_EQ(overlaysShown(*resolvedMap()), (QList<bool> {false, false}));
    EXPECT_TRUE(appState.heatMapCards().first().showHeatmap);

    EXPECT_FALSE(appState.resolvedHeatMapCard(elsewhere.id, shown));
    EXPECT_FALSE(appState.resolvedHeatMapCard(map.id, QUuid::createUuid()));
    EXPECT_FALSE(appState.resolvedHeatMapCard(QUuid::createUuid(), shown));
}

TEST_F(ResolvedHeatMapLayersTest, AFitsDisplayCardIsShownOnlyInTheWorkspacesListingTheFit)
{
    model::HeatMapCard display;
    display.ownedByAnalysisCardId = fit.id;
    display.showHeatmap = false;
    model::HeatMapCard foreign;
    foreign.ownedByAnalysisCardId = unlisted.id;
    appState.heatMapCards.edit([&](auto &cards) { cards += {display, foreign}; });
    appState.heatMapWorkspaces.edit([&](QList<model::HeatMapWorkspace> &list) {
        list[*model::indexWithId(list, shown)].plotRefs += {staticPlot(display.id), staticPlot(foreign.id)};
    });
    const std::optional<model::HeatMapCard> resolved = appState.resolvedHeatMapCard(display.id, shown);
    ASSERT_TRUE(resolved);
    EXPECT_FALSE(resolved->showHeatmap);
    EXPECT_FALSE(appState.resolvedHeatMapCard(foreign.id, shown));
}

TEST_F(ResolvedHeatMapLayersTest, FitsAndFieldsFollowAHeatMapFigureAndTheStoredCardsElsewhere)
{
    const QByteArray storedFits = compact(model::toJson(appState.heatMapFitCards()));
    EXPECT_EQ(compact(model::toJson(appState.resolvedHeatMapFitCards(std::nullopt))), storedFits);
    EXPECT_EQ(compact(model::toJson(appState.resolvedHeatMapFitCards(figureId))), storedFits);
    const QList<model::HeatMapFitCard> fits = appState.resolvedHeatMapFitCards(shown);
    ASSERT_EQ(fits.size(), 2);
    EXPECT_TRUE(fits[0].isVisible);
    EXPECT_FALSE(fits[1].isVisible);

    // A field hidden in the heat-map figure; elsewhere the card's own flag counts.
    const AnalysisCardRef fieldRef {AnalysisCardKind::animatedField, field.id};
    appState.setFigureLayerVisibility({shown, fieldRef, OutputKind::primary}, false, nullptr);
    EXPECT_FALSE(appState.resolvedAnimatedFieldCard(field.id, shown));
    EXPECT_TRUE(appState.isAnimatedFieldHidden(field.id, shown));
    EXPECT_FALSE(appState.isAnimatedFieldHidden(field.id, figureId));
    for (const bool own : {true, false}) {
        appState.animatedFieldCards.edit([&](auto &cards) { cards.first().isVisible = own; });
        EXPECT_EQ(appState.resolvedAnimatedFieldCard(field.id, figureId).has_value(), own);
    }

    // Hiding the fit layer reaches both heat-map figures and leaves no undo step.
    appState.setHeatMapFitLayerVisibility(fitRef, false);
    EXPECT_FALSE(appState.resolvedHeatMapFitCards(shown).first().isVisible);
    EXPECT_FALSE(appState.resolvedHeatMapFitCards(other).first().isVisible);
    EXPECT_FALSE(undo.canUndo());
}

} // namespace
