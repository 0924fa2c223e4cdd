// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/core/AppStateTestSupport.h"

using namespace korvane;
using namespace korvane::test;
using model::HeatMapPlotRef;
using Kind = model::HeatMapPlotRef::Kind;

/// The state starts with its one workspace "Heatmaps 1", active.
class HeatMapWorkspaceOperationsTest : public AppStateTest
{
protected:
    const model::HeatMapWorkspace &active() const
    {
        return *model::firstWithId(appState.heatMapWorkspaces(), appState.activeHeatMapWorkspaceId());
    }
    QList<bool> heatMapVisibility() const
    {
        QList<bool> shown;
        for (const model::HeatMapCard &card : appState.heatMapCards())
            shown.append(card.isVisible);
        return shown;
    }

    const QUuid first = appState.heatMapWorkspaces().first().id;
};

TEST_F(HeatMapWorkspaceOperationsTest, NewWorkspacesTakeATrimmedNameOrTheirCountedDefault)
{
    const std::pair<std::optional<QString>, const char *> cases[] = {
        {std::nullopt, "Heatmaps 2"},
        {QString(), "Heatmaps 3"},
        {QStringLiteral(" \t\n "), "Heatmaps 4"},
        {QStringLiteral("  Flow study \n"), "Flow study"},
        {QStringLiteral("Heatmaps 2"), "Heatmaps 2"},
    };
    for (const auto &[name, expected] : cases) {
        appState.addHeatMapWorkspace(name);
        const model::HeatMapWorkspace &added = appState.heatMapWorkspaces().last();
        EXPECT_EQ(added.name, QString::fromUtf8(expected));
        EXPECT_EQ(appState.activeHeatMapWorkspaceId(), added.id);
        EXPECT_TRUE(added.plotRefs.isEmpty());
        EXPECT_FALSE(added.activePlotRef);
    }
    EXPECT_EQ(appState.heatMapWorkspaces().size(), 6);
}

TEST_F(HeatMapWorkspaceOperationsTest, AFiguresWorkspaceCarriesItsIdAndNameAndIsMadeOnce)
{
    const auto rename = [&](const QUuid &id, const char *name) {
        QList<model::Figure> list = figures.figures();
        list[*figures.figureIndex(id)].name = QString::fromUtf8(name);
        figures.setFigures(list);
    };
    const QUuid named = figures.figures().first().id;
    rename(named, "  Flow study ");
    const QUuid blank = figures.addFigure(std::nullopt, {}).id;
    rename(blank, "   ");
    const QUuid noFigure = QUuid::createUuid();
    const std::pair<QUuid, const char *> cases[]
        = {{named, "Flow study"}, {blank, "Heatmaps 3"}, {noFigure, "Heatmaps 4"}};
    for (const auto &[id, name] : cases) {
        appState.ensureHeatMapWorkspace(id);
        EXPECT_EQ(appState.heatMapWorkspaces().last().id, id);
        EXPECT_EQ(appState.heatMapWorkspaces().last().name, QString::fromUtf8(name));
        EXPECT_EQ(appState.activeHeatMapWorkspaceId(), id);
    }

    appState.setActiveHeatMapWorkspace(first);
    const auto layouts = appState.heatMapPanelLayouts();
    const double next = appState.nextHeatMapZIndex;
    appState.ensureHeatMapWorkspace(named);
    EXPECT_EQ(appState.activeHeatMapWorkspaceId(), named);
    EXPECT_EQ(appState.heatMapWorkspaces().size(), 4);
    EXPECT_EQ(appState.heatMapPanelLayouts(), layouts);
    EXPECT_EQ(appState.nextHeatMapZIndex, next);

    appState.setActiveHeatMapWorkspace(QUuid::createUuid());
    EXPECT_EQ(appState.activeHeatMapWorkspaceId(), named);
}

TEST_F(HeatMapWorkspaceOperationsTest, NewAndRaisedPanelsGoAboveAllOthers)
{
    appState.heatMapPanelLayouts.set({{first, {40, 80, 1200, 780, 3, false}}});
    appState.nextHeatMapZIndex = 4;

    appState.addHeatMapWorkspace(std::nullopt);
    const QUuid added = appState.activeHeatMapWorkspaceId();
    EXPECT_EQ(appState.heatMapPanelLayouts().value(added), (model::FigurePanelLayout {60, 100, 1200, 780, 4, false}));
    EXPECT_EQ(appState.nextHeatMapZIndex, 5.0);

    appState.bringHeatMapWorkspaceToFront(first);
    EXPECT_EQ(appState.heatMapPanelLayouts().value(first), (model::FigurePanelLayout {40, 80, 1200, 780, 5, false}));
    EXPECT_EQ(appState.nextHeatMapZIndex, 6.0);

    appState.heatMapPanelLayouts.edit([&](auto &layouts) { layouts.remove(first); });
    appState.bringHeatMapWorkspaceToFront(first);
    EXPECT_FALSE(appState.heatMapPanelLayouts().contains(first));
    EXPECT_EQ(appState.nextHeatMapZIndex, 6.0);
}

TEST_F(HeatMapWorkspaceOperationsTest, TheActivePlotIsTheOnlyVisibleOne)
{
    const model::HeatMapCard a;
    const model::HeatMapCard b;
    const model::AnimatedFieldCard field;
    appState.addHeatMapCardToActiveWorkspace(a);
    appState.addAnimatedFieldCardToActiveWorkspace(field);
    appState.addHeatMapCardToActiveWorkspace(b);
    EXPECT_EQ(active().plotRefs,
        (QList<HeatMapPlotRef> {
            {Kind::staticHeatMap, a.id}, {Kind::animatedField, field.id}, {Kind::staticHeatMap, b.id}}));
    EXPECT_EQ(heatMapVisibility(), (QList<bool> {false, true}));

    // Adding a listed card again shows it, without a second record or reference.
    appState.addHeatMapCardToActiveWorkspace(a);
    EXPECT_EQ(appState.heatMapCards().size(), 2);
    EXPECT_EQ(active().plotRefs.size(), 3);
    EXPECT_EQ(heatMapVisibility(), (QList<bool> {true, false}));

    appState.setActiveHeatMapPlot(HeatMapPlotRef {Kind::staticHeatMap, QUuid::createUuid()});
    EXPECT_EQ(active().activePlotRef, (HeatMapPlotRef {Kind::staticHeatMap, a.id}));
    appState.setActiveHeatMapPlot(HeatMapPlotRef {Kind::animatedField, field.id});
    EXPECT_TRUE(appState.animatedFieldCards().first().isVisible);
    EXPECT_EQ(heatMapVisibility(), (QList<bool> {false, false}));
    appState.setActiveHeatMapPlot(std::nullopt);
    EXPECT_FALSE(appState.animatedFieldCards().first().isVisible);

    // A heat map of another workspace is made active unchecked.
    const model::HeatMapCard elsewhere;
    appState.heatMapCards.edit([&](auto &cards) { cards.append(elsewhere); });
    appState.setActiveHeatMapCard(elsewhere.id);
    EXPECT_EQ(active().activePlotRef, (HeatMapPlotRef {Kind::staticHeatMap, elsewhere.id}));
    EXPECT_EQ(heatMapVisibility(), (QList<bool> {false, false, true}));
}

TEST_F(HeatMapWorkspaceOperationsTest, WithoutAnActiveWorkspaceACardOnlyJoinsItsList)
{
    model::HeatMapCard hidden;
    hidden.isVisible = false;
    appState.activeHeatMapWorkspaceId.set(QUuid::createUuid());
    appState.addHeatMapCardToActiveWorkspace(hidden);
    appState.setActiveHeatMapCard(hidden.id);
    ASSERT_EQ(appState.heatMapCards().size(), 1);
    EXPECT_EQ(appState.heatMapCards().first().id, hidden.id);
    EXPECT_EQ(heatMapVisibility(), QList<bool> {false});
    EXPECT_TRUE(appState.heatMapWorkspaces().first().plotRefs.isEmpty());
}

TEST_F(HeatMapWorkspaceOperationsTest, AFitCardIsListedOncePerWorkspace)
{
    const QUuid fit = QUuid::createUuid();
    appState.addHeatMapWorkspace(std::nullopt);
    const QUuid second = appState.activeHeatMapWorkspaceId();
    for (const QUuid &workspace : {first, first, second, QUuid::createUuid()}) {
        appState.registerHeatMapFitCard(fit, workspace);
        appState.registerHeatMapCustomFitCard(fit, workspace);
    }
    for (const model::HeatMapWorkspace &workspace : appState.heatMapWorkspaces()) {
        EXPECT_EQ(workspace.fitCardIds, QList<QUuid> {fit});
        EXPECT_EQ(workspace.customFitCardIds, QList<QUuid> {fit});
    }
}

TEST_F(HeatMapWorkspaceOperationsTest, NormalizingKeepsAnAbsentActivePlotAndMatchesAbsentVariables)
{
    const model::HeatMapCard member;
    model::HeatMapFitCard fit;
    fit.fitDomain = model::HeatMapFitDomain::density;
    appState.heatMapCards.set({member});
    appState.heatMapFitCards.set({fit});
    appState.heatMapWorkspaces.edit([&](auto &workspaces) {
        workspaces[0].plotRefs = {{Kind::staticHeatMap, member.id}};
        workspaces[0].customFitCardIds = {fit.id, fit.id};
    });
    appState.heatMapCustomFitCards.set({[&] {
        model::HeatMapCustomFitCard custom;
        custom.id = fit.id;
        return custom;
    }()});

    appState.normalizeActiveHeatMapWorkspace();

    EXPECT_FALSE(active().activePlotRef);
    EXPECT_EQ(heatMapVisibility(), QList<bool> {false});
    EXPECT_EQ(active().fitCardIds, QList<QUuid> {fit.id});
    EXPECT_EQ(active().customFitCardIds, (QList<QUuid> {fit.id, fit.id}));
}
