// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/core/AppStateTestSupport.h"

using namespace korvane;
using namespace korvane::test;
using model::HeatMapFitDomain;
using model::HeatMapPlotRef;
using Kind = model::HeatMapPlotRef::Kind;

class HeatMapWorkspaceTest : public AppStateTest
{
protected:
    model::HeatMapWorkspace workspace(const QList<HeatMapPlotRef> &plots, std::optional<HeatMapPlotRef> active = {})
    {
        model::HeatMapWorkspace made;
        made.plotRefs = plots;
        made.activePlotRef = active;
        return made;
    }
};

TEST_F(HeatMapWorkspaceTest, ActiveWorkspaceDropsDeletedPlotsAndShowsOnlyItsActivePlot)
{
    const model::HeatMapCard a;
    const model::AnimatedFieldCard b;
    const HeatMapPlotRef deleted {Kind::animatedField, QUuid::createUuid()};
    const HeatMapPlotRef plotA {Kind::staticHeatMap, a.id};
    const HeatMapPlotRef plotB {Kind::animatedField, b.id};
    appState.heatMapCards.set({a});
    appState.animatedFieldCards.set({b});
    const model::HeatMapWorkspace active = workspace({deleted, plotA, plotB}, deleted);
    const model::HeatMapWorkspace other = workspace({deleted}, deleted);
    appState.heatMapWorkspaces.set({other, active});
    appState.activeHeatMapWorkspaceId.set(active.id);

    appState.normalizeActiveHeatMapWorkspace();

    EXPECT_EQ(appState.heatMapWorkspaces()[1].plotRefs, (QList<HeatMapPlotRef> {plotA, plotB}));
    EXPECT_EQ(appState.heatMapWorkspaces()[1].activePlotRef, plotA);
    EXPECT_EQ(appState.heatMapWorkspaces()[0], other);
    EXPECT_TRUE(appState.heatMapCards().first().isVisible);
    EXPECT_FALSE(appState.animatedFieldCards().first().isVisible);
    EXPECT_EQ(appState.heatMapPanelLayouts().size(), 2);
}

TEST_F(HeatMapWorkspaceTest, WithoutAnActiveWorkspaceOnlyTheFitListsAreRepaired)
{
    const HeatMapPlotRef missing {Kind::staticHeatMap, QUuid::createUuid()};
    model::HeatMapWorkspace stale = workspace({missing}, missing);
    stale.fitCardIds = {QUuid::createUuid()};
    appState.heatMapWorkspaces.set({stale});
    appState.heatMapPanelLayouts.set({});
    appState.activeHeatMapWorkspaceId.set(QUuid::createUuid());

    appState.normalizeActiveHeatMapWorkspace();

    EXPECT_EQ(appState.heatMapWorkspaces().first().plotRefs, QList<HeatMapPlotRef> {missing});
    EXPECT_TRUE(appState.heatMapWorkspaces().first().fitCardIds.isEmpty());
    EXPECT_TRUE(appState.heatMapPanelLayouts().isEmpty());
}

TEST_F(HeatMapWorkspaceTest, FitsJoinTheWorkspacesWhoseHeatMapsTheyDrawOnOrShareVariablesWith)
{
    const QUuid x = QUuid::createUuid();
    const QUuid y = QUuid::createUuid();
    const model::HeatMapCard member(x, y, QUuid::createUuid(), {}, model::HeatMapCardPurpose::scalarField);
    const model::HeatMapCard elsewhere;
    const auto fit = [&](HeatMapFitDomain domain, std::optional<QUuid> source = {}) {
        model::HeatMapFitCard made;
        made.fitDomain = domain;
        made.xVariableId = x;
        made.yVariableId = y;
        made.zVariableId = QUuid::createUuid();
        made.sourceHeatMapCardId = source;
        return made;
    };
    const model::HeatMapFitCard density = fit(HeatMapFitDomain::density);
    const model::HeatMapFitCard surface = fit(HeatMapFitDomain::surface);
    const model::HeatMapFitCard drawnOnOther = fit(HeatMapFitDomain::surface, elsewhere.id);
    appState.heatMapCards.set({member, elsewhere});
    appState.heatMapFitCards.set({density, surface, drawnOnOther});
    const model::HeatMapWorkspace a = workspace({{Kind::staticHeatMap, member.id}});
    const model::HeatMapWorkspace b = workspace({{Kind::staticHeatMap, elsewhere.id}});
    appState.heatMapWorkspaces.set({a, b});

    appState.backfillHeatMapFitCardMembership();

    EXPECT_EQ(appState.heatMapWorkspaces()[0].fitCardIds, (QList<QUuid> {density.id}));
    EXPECT_EQ(appState.heatMapWorkspaces()[1].fitCardIds, (QList<QUuid> {drawnOnOther.id}));
}

TEST_F(HeatMapWorkspaceTest, EveryWorkspaceGetsAPanelAboveWhichTheNextOneGoes)
{
    const model::HeatMapWorkspace a;
    const model::HeatMapWorkspace b;
    const model::HeatMapWorkspace c;
    appState.heatMapWorkspaces.set({a, b, c});
    appState.heatMapPanelLayouts.set({{a.id, {0, 0, 10, 10, 7, false}}, {c.id, {0, 0, 10, 10, 3, true}},
        {QUuid::createUuid(), {0, 0, 10, 10, 50, false}}});
    appState.heatMapPanelRestoreLayouts.set({{QUuid::createUuid(), {}}});

    appState.normalizeHeatMapPanelLayouts();

    EXPECT_EQ(appState.heatMapPanelLayouts().size(), 3);
    EXPECT_EQ(appState.heatMapPanelLayouts().value(b.id), (model::FigurePanelLayout {80, 120, 1200, 780, 2, false}));
    EXPECT_TRUE(appState.heatMapPanelRestoreLayouts().isEmpty());
    EXPECT_EQ(appState.nextHeatMapZIndex, 8.0);

    appState.heatMapWorkspaces.set({});
    appState.normalizeHeatMapPanelLayouts();
    EXPECT_TRUE(appState.heatMapPanelLayouts().isEmpty());
    EXPECT_EQ(appState.nextHeatMapZIndex, 1.0);
}

TEST_F(HeatMapWorkspaceTest, DisplayCardsAreMadeOnceFromTheFitsVariablesAndBinning)
{
    model::HeatMapCustomFitCard counting;
    counting.fitDomain = HeatMapFitDomain::density;
    counting.densityValueMode = model::JointDensityValueMode::count;
    counting.xVariableId = QUuid::createUuid();
    counting.yVariableId = QUuid::createUuid();
    counting.analysisBinsX = 25;
    model::HeatMapFitCard surfaceWithoutZ;
    surfaceWithoutZ.xVariableId = counting.xVariableId;
    surfaceWithoutZ.yVariableId = counting.yVariableId;
    appState.heatMapCustomFitCards.set({counting});
    appState.heatMapFitCards.set({surfaceWithoutZ});
    appState.heatMapWorkspaces.edit([&](auto &workspaces) { workspaces[0].customFitCardIds = {counting.id}; });

    const std::optional<QUuid> made = appState.ensureDisplayCard(counting.id);
    EXPECT_EQ(appState.ensureDisplayCard(counting.id), made);
    EXPECT_FALSE(appState.ensureDisplayCard(surfaceWithoutZ.id));
    EXPECT_FALSE(appState.ensureDisplayCard(QUuid::createUuid()));

    ASSERT_TRUE(made);
    ASSERT_EQ(appState.heatMapCards().size(), 1);
    const model::HeatMapCard &card = appState.heatMapCards().first();
    EXPECT_EQ(card.id, *made);
    EXPECT_EQ(card.purpose, model::HeatMapCardPurpose::jointDensity);
    EXPECT_EQ(card.legendTitle, QStringLiteral("Count"));
    EXPECT_EQ(std::tuple(card.binsX, card.binsY, card.hexDensity), std::tuple(25, 60, 60));
    EXPECT_EQ(card.binShape, model::HeatMapBinShape::rectangular);
    EXPECT_EQ(card.aggregationMode, model::HeatMapAggregationMode::mean);
    EXPECT_TRUE(card.hasRun);
    EXPECT_EQ(appState.heatMapCustomFitCards().first().overlayHeatMapCardId, made);
    EXPECT_EQ(appState.heatMapWorkspaces().first().cardIds(), QList<QUuid> {*made});
}
