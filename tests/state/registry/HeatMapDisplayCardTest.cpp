// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/core/AppStateTestSupport.h"

using namespace korvane;
using namespace korvane::test;
using model::HeatMapFitDomain;
using model::HeatMapPlotRef;
using Kind = model::HeatMapPlotRef::Kind;

namespace {

template <typename Fit> Fit fitOf(HeatMapFitDomain domain, bool withZ = true)
{
    Fit fit;
    fit.fitDomain = domain;
    fit.xVariableId = QUuid::createUuid();
    fit.yVariableId = QUuid::createUuid();
    if (withZ)
        fit.zVariableId = QUuid::createUuid();
    return fit;
}

HeatMapPlotRef heatMapPlot(const QUuid &id)
{
    return {Kind::staticHeatMap, id};
}

} // namespace

class HeatMapDisplayCardTest : public AppStateTest
{
protected:
    const model::HeatMapCard *card(const QUuid &id) const { return model::firstWithId(appState.heatMapCards(), id); }
    const model::HeatMapWorkspace &workspace(qsizetype index) const { return appState.heatMapWorkspaces()[index]; }
    /// A second workspace beside the state's first one; the first stays active.
    QUuid addWorkspace()
    {
        const QUuid first = appState.activeHeatMapWorkspaceId();
        appState.addHeatMapWorkspace(std::nullopt);
        const QUuid added = appState.activeHeatMapWorkspaceId();
        appState.setActiveHeatMapWorkspace(first);
        return added;
    }
};

TEST_F(HeatMapDisplayCardTest, ADisplayCardIsMadeFromTheFitsVariablesDomainAndBinning)
{
    model::HeatMapFitCard density = fitOf<model::HeatMapFitCard>(HeatMapFitDomain::density);
    density.analysisAutoBinResolution = false;
    model::HeatMapCustomFitCard counting = fitOf<model::HeatMapCustomFitCard>(HeatMapFitDomain::density, false);
    counting.densityValueMode = model::JointDensityValueMode::count;
    model::HeatMapCustomFitCard surface = fitOf<model::HeatMapCustomFitCard>(HeatMapFitDomain::surface);
    surface.analysisBinShape = model::HeatMapBinShape::hexagonal;
    surface.analysisHexDensity = 30;
    surface.analysisAggregationMode = model::HeatMapAggregationMode::median;

    struct Case
    {
        std::optional<model::HeatMapCard> made;
        model::HeatMapCardPurpose purpose;
        std::optional<QUuid> z;
        const char *legendTitle;
        bool autoBins;
        model::HeatMapBinShape shape;
        qint64 hexDensity;
        model::HeatMapAggregationMode aggregation;
        QUuid owner;
    };
    const Case cases[] = {
        {state::AppState::makeOwnedDisplayCard(density), model::HeatMapCardPurpose::jointDensity, std::nullopt,
            "Density", false, model::HeatMapBinShape::rectangular, 60, model::HeatMapAggregationMode::mean, density.id},
        {state::AppState::makeOwnedDisplayCard(counting), model::HeatMapCardPurpose::jointDensity, std::nullopt,
            "Count", true, model::HeatMapBinShape::rectangular, 60, model::HeatMapAggregationMode::mean, counting.id},
        {state::AppState::makeOwnedDisplayCard(surface), model::HeatMapCardPurpose::scalarField, surface.zVariableId,
            "Z", true, model::HeatMapBinShape::hexagonal, 30, model::HeatMapAggregationMode::median, surface.id},
    };
    for (const Case &row : cases) {
        SCOPED_TRACE(row.legendTitle);
        ASSERT_TRUE(row.made);
        EXPECT_EQ(row.made->purpose, row.purpose);
        EXPECT_EQ(row.made->zVariableId, row.z);
        EXPECT_EQ(row.made->legendTitle, QString::fromUtf8(row.legendTitle));
        EXPECT_EQ(row.made->autoBinResolution, row.autoBins);
        EXPECT_EQ(row.made->binShape, row.shape);
        EXPECT_EQ(
            std::tuple(row.made->binsX, row.made->binsY, row.made->hexDensity), std::tuple(60, 60, row.hexDensity));
        EXPECT_EQ(row.made->aggregationMode, row.aggregation);
        EXPECT_EQ(row.made->ownedByAnalysisCardId, row.owner);
        EXPECT_TRUE(row.made->hasRun);
    }

    EXPECT_FALSE(state::AppState::makeOwnedDisplayCard(fitOf<model::HeatMapFitCard>(HeatMapFitDomain::surface, false)));
    EXPECT_FALSE(
        state::AppState::makeOwnedDisplayCard(fitOf<model::HeatMapCustomFitCard>(HeatMapFitDomain::surface, false)));
    model::HeatMapFitCard withoutY = density;
    withoutY.yVariableId.reset();
    EXPECT_FALSE(state::AppState::makeOwnedDisplayCard(withoutY));
}

TEST_F(HeatMapDisplayCardTest, AFitKeepsAnExistingOverlayCardAndOtherwiseGetsItsOwnInEveryWorkspaceThatHoldsIt)
{
    const model::HeatMapCard source;
    model::HeatMapFitCard onSource = fitOf<model::HeatMapFitCard>(HeatMapFitDomain::density);
    onSource.sourceHeatMapCardId = source.id;
    model::HeatMapFitCard deletedOverlay = onSource;
    deletedOverlay.id = QUuid::createUuid();
    deletedOverlay.overlayHeatMapCardId = QUuid::createUuid();
    appState.heatMapCards.set({source});
    appState.heatMapFitCards.set({onSource, deletedOverlay});
    const QUuid second = addWorkspace();
    const QUuid third = addWorkspace();
    for (const QUuid &id : {appState.activeHeatMapWorkspaceId(), second})
        appState.registerHeatMapFitCard(deletedOverlay.id, id);
    appState.heatMapWorkspaces.edit([&](auto &workspaces) { workspaces[1].plotRefs = {heatMapPlot(source.id)}; });

    EXPECT_EQ(appState.ensureDisplayCard(onSource.id), source.id);
    EXPECT_EQ(appState.heatMapCards().size(), 1);

    const std::optional<QUuid> display = appState.ensureDisplayCard(deletedOverlay.id);
    ASSERT_TRUE(display);
    EXPECT_NE(*display, source.id);
    const model::HeatMapFitCard &relinked = appState.heatMapFitCards()[1];
    EXPECT_EQ(std::pair(relinked.sourceHeatMapCardId, relinked.overlayHeatMapCardId), std::pair(display, display));
    EXPECT_EQ(workspace(0).plotRefs, QList<HeatMapPlotRef> {heatMapPlot(*display)});
    EXPECT_EQ(workspace(1).plotRefs, (QList<HeatMapPlotRef> {heatMapPlot(source.id), heatMapPlot(*display)}));
    EXPECT_TRUE(model::firstWithId(appState.heatMapWorkspaces(), third)->plotRefs.isEmpty());
    EXPECT_FALSE(workspace(0).activePlotRef);

    // A later lookup brings the card in step with the edited fit.
    appState.heatMapFitCards.edit([](auto &fits) {
        fits[1].fitDomain = HeatMapFitDomain::surface;
        fits[1].analysisBinsX = 12;
    });
    EXPECT_EQ(appState.ensureDisplayCard(deletedOverlay.id), display);
    EXPECT_EQ(card(*display)->purpose, model::HeatMapCardPurpose::scalarField);
    EXPECT_EQ(card(*display)->zVariableId, deletedOverlay.zVariableId);
    EXPECT_EQ(card(*display)->binsX, 12);
    EXPECT_EQ(card(*display)->legendTitle, QStringLiteral("Density"));
    EXPECT_EQ(appState.heatMapCards().size(), 2);
}

TEST_F(HeatMapDisplayCardTest, AWorkspaceShowsAFitThroughACardItListsOrGetsOneListed)
{
    const model::HeatMapCard source;
    model::HeatMapCustomFitCard fit = fitOf<model::HeatMapCustomFitCard>(HeatMapFitDomain::surface);
    fit.sourceHeatMapCardId = source.id;
    appState.heatMapCards.set({source});
    appState.heatMapCustomFitCards.set({fit});
    const QUuid listing = appState.activeHeatMapWorkspaceId();
    const QUuid other = addWorkspace();
    appState.heatMapWorkspaces.edit([&](auto &workspaces) { workspaces[0].plotRefs = {heatMapPlot(source.id)}; });

    const auto listed = appState.resolveWorkspaceDisplayCard(fit.id, listing);
    ASSERT_TRUE(listed);
    EXPECT_EQ(std::pair(listed->cardID, listed->insertedReference), std::pair(source.id, false));

    const auto inserted = appState.resolveWorkspaceDisplayCard(fit.id, other);
    ASSERT_TRUE(inserted);
    EXPECT_TRUE(inserted->insertedReference);
    EXPECT_EQ(card(inserted->cardID)->ownedByAnalysisCardId, fit.id);
    EXPECT_EQ(workspace(1).plotRefs, QList<HeatMapPlotRef> {heatMapPlot(inserted->cardID)});
    EXPECT_EQ(appState.heatMapCustomFitCards().first().sourceHeatMapCardId, source.id);
    EXPECT_FALSE(appState.heatMapCustomFitCards().first().overlayHeatMapCardId);

    const auto again = appState.resolveWorkspaceDisplayCard(fit.id, other);
    ASSERT_TRUE(again);
    EXPECT_EQ(std::pair(again->cardID, again->insertedReference), std::pair(inserted->cardID, false));
    EXPECT_EQ(appState.heatMapCards().size(), 2);

    EXPECT_FALSE(appState.resolveWorkspaceDisplayCard(fit.id, QUuid::createUuid()));
    EXPECT_FALSE(appState.resolveWorkspaceDisplayCard(QUuid::createUuid(), other));
}

TEST_F(HeatMapDisplayCardTest, SwitchingAFigureToHeatMapsShowsOneOfItsExistingHeatMaps)
{
    // Without a figure and without workspaces: a first one.
    appState.heatMapWorkspaces.set({});
    appState.ensureHeatMapWorkspaceCardForAnalysisWorkspace(std::nullopt);
    ASSERT_EQ(appState.heatMapWorkspaces().size(), 1);
    EXPECT_EQ(workspace(0).name, QStringLiteral("Heatmaps 1"));
    EXPECT_EQ(appState.activeHeatMapWorkspaceId(), workspace(0).id);

    // A figure's own workspace: the animated field gives way to a static heat map, and a
    // deleted heat map leaves.
    const QUuid figureId = figures.figures().first().id;
    const model::HeatMapCard kept;
    const model::AnimatedFieldCard field;
    appState.heatMapCards.set({kept});
    appState.animatedFieldCards.set({field});
    const HeatMapPlotRef fieldPlot {Kind::animatedField, field.id};
    const HeatMapPlotRef deleted = heatMapPlot(QUuid::createUuid());
    appState.ensureHeatMapWorkspace(figureId);
    appState.heatMapWorkspaces.edit([&](auto &workspaces) {
        workspaces[1].plotRefs = {deleted, fieldPlot, heatMapPlot(kept.id)};
        workspaces[1].activePlotRef = fieldPlot;
    });
    appState.ensureHeatMapWorkspaceCardForAnalysisWorkspace(figureId);
    EXPECT_EQ(appState.heatMapWorkspaces().size(), 2);
    EXPECT_EQ(workspace(1).plotRefs, (QList<HeatMapPlotRef> {fieldPlot, heatMapPlot(kept.id)}));
    EXPECT_EQ(workspace(1).activePlotRef, heatMapPlot(kept.id));
    EXPECT_TRUE(appState.heatMapCards().first().isVisible);

    // The only static plot, also the active one, was deleted: no static plot and no active one.
    appState.heatMapWorkspaces.edit([&](auto &workspaces) {
        workspaces[1].plotRefs = {fieldPlot, deleted};
        workspaces[1].activePlotRef = deleted;
    });
    appState.ensureHeatMapWorkspaceCardForAnalysisWorkspace(std::nullopt);
    EXPECT_EQ(workspace(1).plotRefs, QList<HeatMapPlotRef> {fieldPlot});
    EXPECT_FALSE(workspace(1).activePlotRef);
}

TEST_F(HeatMapDisplayCardTest, DeletingOwnedCardsTakesThemOutOfEveryWorkspace)
{
    const QUuid owner = QUuid::createUuid();
    const auto owned = [&] {
        model::HeatMapCard made;
        made.ownedByAnalysisCardId = owner;
        return made;
    };
    const model::HeatMapCard first = owned();
    const model::HeatMapCard second = owned();
    const model::HeatMapCard plain;
    const model::AnimatedFieldCard field;
    const HeatMapPlotRef fieldPlot {Kind::animatedField, field.id};
    appState.heatMapCards.set({first, plain, second});
    addWorkspace();
    appState.heatMapWorkspaces.edit([&](auto &workspaces) {
        workspaces[0].plotRefs = {heatMapPlot(first.id), heatMapPlot(plain.id), heatMapPlot(second.id)};
        workspaces[0].activePlotRef = heatMapPlot(second.id);
        workspaces[1].plotRefs = {fieldPlot, heatMapPlot(first.id)};
        workspaces[1].activePlotRef = heatMapPlot(first.id);
    });

    const QList<model::HeatMapWorkspace> before = appState.heatMapWorkspaces();
    appState.deleteOwnedDisplayCard(QUuid::createUuid());
    EXPECT_EQ(appState.heatMapWorkspaces(), before);

    appState.deleteOwnedDisplayCard(owner);
    ASSERT_EQ(appState.heatMapCards().size(), 1);
    EXPECT_EQ(appState.heatMapCards().first().id, plain.id);
    EXPECT_EQ(workspace(0).plotRefs, QList<HeatMapPlotRef> {heatMapPlot(plain.id)});
    EXPECT_EQ(workspace(0).activePlotRef, heatMapPlot(plain.id));
    EXPECT_EQ(workspace(1).plotRefs, QList<HeatMapPlotRef> {fieldPlot});
    EXPECT_FALSE(workspace(1).activePlotRef);
}

TEST_F(HeatMapDisplayCardTest, OnlyOwnedCardsThatNothingNamesAreDeletedAsUnreferenced)
{
    model::HeatMapFitCard fit = fitOf<model::HeatMapFitCard>(HeatMapFitDomain::density);
    model::HeatMapFitCard otherFit = fit;
    otherFit.id = QUuid::createUuid();
    const auto ownedBy = [&](const QUuid &owner) {
        model::HeatMapCard made;
        made.ownedByAnalysisCardId = owner;
        return made;
    };
    const model::HeatMapCard listed = ownedBy(fit.id);
    const model::HeatMapCard linked = ownedBy(fit.id);
    const model::HeatMapCard namedByAnother = ownedBy(fit.id);
    fit.overlayHeatMapCardId = linked.id;
    otherFit.sourceHeatMapCardId = namedByAnother.id;
    appState.heatMapFitCards.set({fit, otherFit});
    appState.heatMapCards.set({listed, linked, namedByAnother});
    appState.heatMapWorkspaces.edit([&](auto &workspaces) { workspaces[0].plotRefs = {heatMapPlot(listed.id)}; });

    appState.deleteOwnedDisplayCardIfUnreferenced(otherFit.id);
    EXPECT_EQ(appState.heatMapCards().size(), 3);
    appState.deleteOwnedDisplayCardIfUnreferenced(fit.id);
    QList<QUuid> remaining;
    for (const model::HeatMapCard &each : appState.heatMapCards())
        remaining.append(each.id);
    EXPECT_EQ(remaining, (QList<QUuid> {listed.id, linked.id}));
    EXPECT_EQ(appState.heatMapFitCards()[0].overlayHeatMapCardId, linked.id);
}
