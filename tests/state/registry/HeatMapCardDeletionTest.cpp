// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/layers/LayerRemovalTestSupport.h"

using namespace korvane;
using namespace korvane::test;
using namespace Qt::StringLiterals;

namespace {

/// A density fit of two fresh variables, drawn on @p overlay and computed from @p source.
template <typename Fit> Fit fitOn(std::optional<QUuid> source, std::optional<QUuid> overlay)
{
    Fit fit;
    fit.fitDomain = model::HeatMapFitDomain::density;
    fit.xVariableId = QUuid::createUuid();
    fit.yVariableId = QUuid::createUuid();
    fit.sourceHeatMapCardId = source;
    fit.overlayHeatMapCardId = overlay;
    return fit;
}

} // namespace

/// Two heat-map figures: `shown` shows `deleted` (active, focused) and `kept`; `other` shows
/// `kept` only, focused on it. Fit `both` is computed from and drawn on `deleted`, fit
/// `overlaid` only drawn on it, custom fit `custom` computed from it.
class HeatMapCardDeletionTest : public RemovalTest
{
protected:
    HeatMapCardDeletionTest()
    {
        appState.heatMapFitCards.set({both, overlaid});
        appState.heatMapCustomFitCards.set({custom});
        shown = addHeatMapFigure({deleted, kept});
        other = addHeatMapFigure({kept});
        appState.setActiveHeatMapWorkspace(shown);
        appState.focusFigureLayer({shown, deletedRef, std::nullopt});
        appState.focusFigureLayer({other, keptRef, std::nullopt});
    }

    QList<QUuid> ownedBy(const QUuid &analysisId) const
    {
        QList<QUuid> owned;
        for (const model::HeatMapCard &card : appState.heatMapCards()) {
            if (card.ownedByAnalysisCardId == analysisId)
                owned.append(card.id);
        }
        return owned;
    }

    const model::HeatMapCard deleted;
    const model::HeatMapCard kept;
    const AnalysisCardRef deletedRef {AnalysisCardKind::heatMap, deleted.id};
    const AnalysisCardRef keptRef {AnalysisCardKind::heatMap, kept.id};
    const model::HeatMapFitCard both = fitOn<model::HeatMapFitCard>(deleted.id, deleted.id);
    const model::HeatMapFitCard overlaid = fitOn<model::HeatMapFitCard>(kept.id, deleted.id);
    const model::HeatMapCustomFitCard custom = fitOn<model::HeatMapCustomFitCard>(deleted.id, std::nullopt);
    QUuid shown;
    QUuid other;
};

TEST_F(HeatMapCardDeletionTest, AHeatMapLeavesFiguresWorkspacesAndResultsWhileItsFitsGetDisplayCards)
{
    appState.spectrogramResults.set({{deleted.id, {}}});
    const QUuid earlier = QUuid::createUuid();
    appState.heatMapGridContourStatus.set({{deleted.id, u"a"_s}, {kept.id, u"b"_s}, {earlier, u"c"_s}});
    ASSERT_EQ(workspace(shown).fitCardIds, (QList<QUuid> {both.id, overlaid.id}));
    const QByteArray otherFigure = compact(model::toJson(figure(other)));
    const qint64 revision = appState.analysisResultsRevision();

    EXPECT_TRUE(appState.deleteHeatMapCard(deleted.id));

    EXPECT_FALSE(model::firstWithId(appState.heatMapCards(), deleted.id));
    EXPECT_TRUE(appState.spectrogramResults().isEmpty());
    EXPECT_EQ(appState.analysisResultsRevision(), revision + 1);
    EXPECT_EQ(appState.heatMapGridContourStatus(), (state::AppState::ByCard<QString> {{kept.id, u"b"_s}}));

    // Each fit drawn on the heat map loses that link, once, and keeps its own source.
    const QList<QUuid> bothShows = ownedBy(both.id);
    ASSERT_EQ(bothShows.size(), 1);
    EXPECT_EQ(appState.heatMapFitCards()[0].sourceHeatMapCardId, bothShows.first());
    EXPECT_EQ(appState.heatMapFitCards()[1].sourceHeatMapCardId, kept.id);
    EXPECT_FALSE(appState.heatMapFitCards()[1].overlayHeatMapCardId);
    EXPECT_TRUE(ownedBy(overlaid.id).isEmpty());
    ASSERT_EQ(ownedBy(custom.id).size(), 1);

    // The workspace shows its first remaining plot; the figure lost the layer and its focus.
    EXPECT_EQ(workspace(shown).plotRefs,
        (QList<HeatMapPlotRef> {
            staticPlot(kept.id), staticPlot(bothShows.first()), staticPlot(ownedBy(custom.id).first())}));
    EXPECT_EQ(workspace(shown).activePlotRef, staticPlot(kept.id));
    EXPECT_FALSE(focusOf(shown));
    EXPECT_FALSE(figure(shown).focusedLayer);
    for (const model::FigureParentPresentation &parent : figure(shown).layerPresentation.parents)
        EXPECT_NE(parent.card, deletedRef);
    EXPECT_EQ(compact(model::toJson(figure(other))), otherFigure);
    EXPECT_EQ(focusOf(other)->card, keptRef);
}

TEST_F(HeatMapCardDeletionTest, AnIdOfNoHeatMapReportsFailureAndChangesNothing)
{
    appState.heatMapGridContourStatus.set({{QUuid::createUuid(), u"stale"_s}});
    const QByteArray before = content();
    const qint64 revision = appState.analysisResultsRevision();
    const auto grid = appState.heatMapGridContourStatus();

    EXPECT_FALSE(appState.deleteHeatMapCard(both.id));

    EXPECT_EQ(content(), before);
    EXPECT_EQ(appState.analysisResultsRevision(), revision);
    EXPECT_EQ(appState.heatMapGridContourStatus(), grid);
}

TEST_F(HeatMapCardDeletionTest, AFitLeavesEveryFigureWorkspaceAndResultStoreOfItsKind)
{
    struct Case
    {
        const char *name;
        AnalysisCardRef ref;
        std::function<bool(const QUuid &)> remove;
        QList<QUuid> model::HeatMapWorkspace::*listed;
    };
    const Case cases[] = {
        {"fit", {AnalysisCardKind::heatMapFit, overlaid.id},
            [&](const QUuid &id) { return appState.deleteHeatMapFitCard(id); }, &model::HeatMapWorkspace::fitCardIds},
        {"custom fit", {AnalysisCardKind::heatMapCustomFit, custom.id},
            [&](const QUuid &id) { return appState.deleteHeatMapCustomFitCard(id); },
            &model::HeatMapWorkspace::customFitCardIds},
    };
    for (const Case &row : cases) {
        SCOPED_TRACE(row.name);
        const QUuid &id = row.ref.cardUUID;
        appState.heatMapGaussianFitResults.set({{id, {}}});
        appState.heatMapGaussianMixtureFitResults.set({{id, {}}});
        appState.heatMapCustomResults.set({{id, {}}});
        appState.heatMapContourStatus.set({{id, u"done"_s}});
        appState.ensureDisplayCard(id);
        // A figure whose workspace never listed the fit still loses its layer and focus.
        edit([&](model::Figure &changed) {
            changed.layerPresentation.setParentVisibility(true, row.ref);
            changed.focusedLayer = FigureLayerID {figureId, row.ref, std::nullopt};
        });
        EXPECT_TRUE((workspace(shown).*row.listed).contains(id));

        EXPECT_TRUE(row.remove(id));

        EXPECT_FALSE(appState.containsCard(row.ref));
        EXPECT_TRUE(figure().layerPresentation.parents.isEmpty());
        EXPECT_FALSE(figure().focusedLayer);
        for (const model::HeatMapWorkspace &each : appState.heatMapWorkspaces())
            EXPECT_FALSE((each.*row.listed).contains(id));
        EXPECT_TRUE(ownedBy(id).isEmpty());
        EXPECT_FALSE(appState.heatMapContourStatus().contains(id));
        const bool plain = row.ref.kind == AnalysisCardKind::heatMapFit;
        EXPECT_EQ(appState.heatMapGaussianFitResults().contains(id), !plain);
        EXPECT_EQ(appState.heatMapGaussianMixtureFitResults().contains(id), !plain);
        EXPECT_EQ(appState.heatMapCustomResults().contains(id), plain);
        const QByteArray after = content();
        EXPECT_FALSE(row.remove(id));
        EXPECT_EQ(content(), after);
    }
}

TEST_F(HeatMapCardDeletionTest, AnAnimatedFieldLeavesEveryWorkspaceWhereOnlyItsOwnPlotsGo)
{
    model::AnimatedFieldCard field;
    field.id = kept.id; // a static plot with the same id stays
    const model::AnimatedFieldCard remaining;
    appState.animatedFieldCards.set({field, remaining});
    appState.animatedFieldRenderStates.insert(field.id, {field.id});
    const HeatMapPlotRef fieldPlot {PlotKind::animatedField, field.id};
    appState.heatMapWorkspaces.edit([&](QList<model::HeatMapWorkspace> &list) {
        model::HeatMapWorkspace &showing = list[*model::indexWithId(list, shown)];
        showing.plotRefs = {fieldPlot, staticPlot(kept.id)};
        showing.activePlotRef = fieldPlot;
        model::HeatMapWorkspace &listing = list[*model::indexWithId(list, other)];
        listing.plotRefs = {staticPlot(kept.id), fieldPlot, {PlotKind::animatedField, remaining.id}};
        listing.activePlotRef = HeatMapPlotRef {PlotKind::animatedField, remaining.id};
    });
    appState.normalizeFigureLayers();
    appState.focusFigureLayer({shown, {AnalysisCardKind::animatedField, field.id}, std::nullopt});
    ASSERT_TRUE(focusOf(shown));

    const QByteArray before = content();
    EXPECT_FALSE(appState.deleteAnimatedFieldCard(deleted.id));
    EXPECT_EQ(content(), before);

    EXPECT_TRUE(appState.deleteAnimatedFieldCard(field.id));

    EXPECT_EQ(appState.animatedFieldCards().size(), 1);
    EXPECT_FALSE(appState.animatedFieldRenderStates.contains(field.id));
    EXPECT_EQ(workspace(shown).plotRefs, QList<HeatMapPlotRef> {staticPlot(kept.id)});
    EXPECT_EQ(workspace(shown).activePlotRef, staticPlot(kept.id));
    EXPECT_EQ(workspace(other).activePlotRef, (HeatMapPlotRef {PlotKind::animatedField, remaining.id}));
    EXPECT_EQ(workspace(other).plotRefs.size(), 2);
    EXPECT_FALSE(focusOf(shown));
    EXPECT_EQ(focusOf(other)->card, keptRef);
}
