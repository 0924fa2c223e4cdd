// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/layers/LayerRemovalTestSupport.h"

#include "model/style/NamedColor.h"

using namespace korvane;
using namespace korvane::test;
using state::HeatMapOverlayRemovalFocus;
using Order = QList<AnalysisCardRef>;

namespace {

/// A density fit of two fresh variables on the heat map, by source or by overlay.
template <typename Fit> Fit fitOf(const QUuid &heatMap, bool asOverlay = false)
{
    Fit fit;
    fit.fitDomain = model::HeatMapFitDomain::density;
    fit.xVariableId = QUuid::createUuid();
    fit.yVariableId = QUuid::createUuid();
    (asOverlay ? fit.overlayHeatMapCardId : fit.sourceHeatMapCardId) = heatMap;
    return fit;
}

} // namespace

/// A heat-map figure whose workspace shows `first` (active) and `second`.
class HeatMapLayerTest : public RemovalTest
{
protected:
    HeatMapLayerTest() { appState.heatMapCards.set({first, second}); }

    const QUuid &addFigure() { return heatMaps = addHeatMapFigure({first, second}); }
    const model::HeatMapCard &card(const QUuid &id) const { return *model::firstWithId(appState.heatMapCards(), id); }
    QUuid displayCardOf(const QUuid &analysisId) const
    {
        for (const model::HeatMapCard &each : appState.heatMapCards()) {
            if (each.ownedByAnalysisCardId == analysisId)
                return each.id;
        }
        return {};
    }
    void removeHeatMap(const QUuid &id, state::UndoManager *manager)
    {
        appState.removeFigureLayer({heatMaps, {AnalysisCardKind::heatMap, id}, std::nullopt}, manager);
    }
    void setPlots(const QList<HeatMapPlotRef> &plots, const std::optional<HeatMapPlotRef> &active)
    {
        appState.heatMapWorkspaces.edit([&](QList<model::HeatMapWorkspace> &list) {
            model::HeatMapWorkspace &changed = list[*model::indexWithId(list, heatMaps)];
            changed.plotRefs = plots;
            changed.activePlotRef = active;
            changed.fitCardIds.clear();
            changed.customFitCardIds.clear();
        });
    }

    const model::HeatMapCard first;
    const model::HeatMapCard second;
    const AnalysisCardRef firstRef {AnalysisCardKind::heatMap, first.id};
    const AnalysisCardRef secondRef {AnalysisCardKind::heatMap, second.id};
    QUuid heatMaps;
};

TEST_F(HeatMapLayerTest, AHeatMapLeavesItsWorkspaceAndFigureAndIsUndoneToTheSameContent)
{
    addFigure();
    edit(heatMaps, [&](model::Figure &changed) {
        changed.layerPresentation.setParentVisibility(false, secondRef);
        changed.layerPresentation.parentOrder = Order {secondRef, firstRef};
    });
    appState.focusFigureLayer({heatMaps, secondRef, std::nullopt});
    ASSERT_EQ(workspace(heatMaps).activePlotRef, staticPlot(second.id));

    changesAndUndoes([&] { removeHeatMap(second.id, &undo); }, "Remove Heat Map");

    undo.redo();
    EXPECT_EQ(workspace(heatMaps).plotRefs, QList<HeatMapPlotRef> {staticPlot(first.id)});
    EXPECT_EQ(workspace(heatMaps).activePlotRef, staticPlot(first.id));
    EXPECT_EQ(figure(heatMaps).layerPresentation.parentOrder, Order {firstRef});
    EXPECT_FALSE(focusOf(heatMaps));
    EXPECT_TRUE(model::firstWithId(appState.heatMapCards(), second.id));
}

TEST_F(HeatMapLayerTest, TheActivePlotMovesToAFitOfTheHeatMapElseToTheFirstRemainingPlot)
{
    const model::HeatMapFitCard plain = fitOf<model::HeatMapFitCard>(first.id);
    const model::HeatMapFitCard overlaid = fitOf<model::HeatMapFitCard>(first.id, true);
    const model::HeatMapCustomFitCard custom = fitOf<model::HeatMapCustomFitCard>(first.id);
    struct Case
    {
        const char *name;
        QList<model::HeatMapFitCard> fits;
        QList<model::HeatMapCustomFitCard> customFits;
        QList<HeatMapPlotRef> plots;
        QUuid removed;
        std::optional<AnalysisCardRef> focused;
        std::function<std::optional<HeatMapPlotRef>()> active;
    };
    const Case cases[] = {
        {"another plot is active", {}, {}, {staticPlot(first.id), staticPlot(second.id)}, second.id, std::nullopt,
            [&] { return staticPlot(first.id); }},
        {"no fit on it", {}, {}, {staticPlot(first.id), staticPlot(second.id)}, first.id, std::nullopt,
            [&] { return staticPlot(second.id); }},
        {"the only plot", {}, {}, {staticPlot(first.id)}, first.id, std::nullopt, [] { return std::nullopt; }},
        {"a focused fit", {plain}, {custom}, {staticPlot(first.id)}, first.id,
            AnalysisCardRef {AnalysisCardKind::heatMapCustomFit, custom.id},
            [&] { return staticPlot(displayCardOf(custom.id)); }},
        {"plain fits first", {plain}, {custom}, {staticPlot(first.id)}, first.id, std::nullopt,
            [&] { return staticPlot(displayCardOf(plain.id)); }},
        {"linked only as its overlay", {overlaid}, {custom}, {staticPlot(first.id)}, first.id, std::nullopt,
            [&] { return staticPlot(displayCardOf(overlaid.id)); }},
    };
    addFigure();
    const QList<model::Figure> kept = figures.figures();
    for (const Case &row : cases) {
        SCOPED_TRACE(row.name);
        figures.setFigures(kept);
        appState.clearFigureLayerFocus(heatMaps);
        appState.heatMapCards.set({first, second});
        appState.heatMapFitCards.set(row.fits);
        appState.heatMapCustomFitCards.set(row.customFits);
        setPlots(row.plots, staticPlot(first.id));
        for (const model::HeatMapFitCard &fit : row.fits)
            appState.registerHeatMapFitCard(fit.id, heatMaps);
        for (const model::HeatMapCustomFitCard &fit : row.customFits)
            appState.registerHeatMapCustomFitCard(fit.id, heatMaps);
        appState.normalizeFigureLayers(heatMaps);
        if (row.focused)
            appState.focusFigureLayer({heatMaps, *row.focused, std::nullopt});

        removeHeatMap(row.removed, nullptr);

        EXPECT_EQ(workspace(heatMaps).activePlotRef, row.active());
        EXPECT_FALSE(workspace(heatMaps).plotRefs.contains(staticPlot(row.removed)));
        if (row.focused) {
            EXPECT_EQ(focusOf(heatMaps)->card, *row.focused);
        }
    }
}

TEST_F(HeatMapLayerTest, OnlyTheFirstListingOfTheHeatMapGoesAndOtherFiguresAndPlotsStay)
{
    addFigure();
    model::AnimatedFieldCard field;
    field.id = first.id;
    appState.animatedFieldCards.set({field});
    const HeatMapPlotRef fieldPlot {PlotKind::animatedField, field.id};
    setPlots({staticPlot(first.id), fieldPlot, staticPlot(first.id)}, staticPlot(second.id));

    const QByteArray before = content();
    appState.removeFigureLayer({figureId, firstRef, std::nullopt}, &undo);
    EXPECT_EQ(content(), before);
    EXPECT_FALSE(undo.canUndo());

    removeHeatMap(first.id, &undo);
    EXPECT_EQ(workspace(heatMaps).plotRefs, (QList<HeatMapPlotRef> {fieldPlot, staticPlot(first.id)}));
    EXPECT_EQ(workspace(heatMaps).activePlotRef, staticPlot(second.id));
}

TEST_F(HeatMapLayerTest, TheUndoWorksOnTheWorkspaceAsItFindsIt)
{
    addFigure();
    // Removed while nothing was active: the undo still leaves a plot active.
    setPlots({staticPlot(first.id), staticPlot(second.id)}, std::nullopt);
    removeHeatMap(second.id, &undo);
    setPlots({}, std::nullopt);
    undo.undo();
    EXPECT_EQ(workspace(heatMaps).plotRefs, QList<HeatMapPlotRef> {staticPlot(second.id)});
    EXPECT_EQ(workspace(heatMaps).activePlotRef, staticPlot(second.id));

    // A heat map deleted meanwhile does not come back, and nothing is left to redo.
    removeHeatMap(second.id, &undo);
    appState.deleteHeatMapCard(second.id);
    const QByteArray deleted = content();
    undo.undo();
    EXPECT_EQ(content(), deleted);
    EXPECT_FALSE(undo.canRedo());
}

TEST_F(HeatMapLayerTest, DisplayCardsMadeForTheRemovalGoWithItsUndoAndAreMadeAfreshByItsRedo)
{
    const model::HeatMapFitCard plain = fitOf<model::HeatMapFitCard>(first.id);
    appState.heatMapFitCards.set({plain});
    addFigure();
    appState.registerHeatMapFitCard(plain.id, heatMaps);

    const RoundTrip trip = roundTrip([&] { removeHeatMap(first.id, &undo); }, "Remove Heat Map", true);

    EXPECT_EQ(trip.undone, trip.before);
    undo.redo();
    const QUuid shown = displayCardOf(plain.id);
    EXPECT_EQ(workspace(heatMaps).plotRefs, (QList<HeatMapPlotRef> {staticPlot(second.id), staticPlot(shown)}));
    EXPECT_EQ(workspace(heatMaps).activePlotRef, staticPlot(shown));
}

/// Overlays of `first`, which the heat-map figure shows and a second heat-map figure too.
class HeatMapOverlayTest : public HeatMapLayerTest
{
protected:
    HeatMapOverlayTest()
    {
        addFigure();
        both = addHeatMapFigure({first});
    }

    FigureOutputKey overlayKey(const QUuid &id) const { return {OutputKind::heatMapOverlay, id}; }
    FigureLayerID overlayLayer(const QUuid &figure, const QUuid &id) const
    {
        return {figure, firstRef, overlayKey(id)};
    }
    QList<model::FigureOutputPresentation> overlayEntries(const QUuid &figure) const
    {
        QList<model::FigureOutputPresentation> entries;
        for (const model::FigureOutputPresentation &output : this->figure(figure).layerPresentation.outputs) {
            if (output.output.kind == OutputKind::heatMapOverlay)
                entries.append(output);
        }
        return entries;
    }
    QUuid add() { return *appState.addHeatMapOverlay(first.id, heatMaps, &undo); }

    QUuid both;
};

TEST_F(HeatMapOverlayTest, AnAddedOverlayIsADefaultSeriesWithAShownFocusedLayerAndIsUndone)
{
    const QUuid one = add();
    QUuid two;
    // Undoing the addition runs the removal, which registers its own inverse "Delete Overlay".
    changesAndUndoes([&] { two = add(); }, "Add Overlay", {"Delete Overlay", "Delete Overlay"});
    undo.redo();

    const QList<model::HeatMapOverlaySeries> &overlays = card(first.id).overlaySeries;
    ASSERT_EQ(overlays.size(), 2);
    EXPECT_EQ(overlays[0].id, one);
    EXPECT_EQ(overlays[1].id, two);
    const model::HeatMapOverlaySeries &made = overlays[1];
    EXPECT_EQ(made.label, QStringLiteral("Overlay"));
    EXPECT_EQ(overlays[0].label, QStringLiteral("Overlay"));
    EXPECT_FALSE(made.xVariableId || made.yVariableId);
    EXPECT_EQ(made.symbolType, model::PlotSymbolType::circle);
    EXPECT_EQ(made.symbolSize, 22.5);
    EXPECT_TRUE(made.showSymbols);
    EXPECT_FALSE(made.showLine);
    EXPECT_EQ(made.lineWidth, 1.5);
    EXPECT_FALSE(made.interpolate);
    EXPECT_TRUE(made.isVisible);
    EXPECT_EQ(made.lineStyle, model::LineStyle::solid);
    EXPECT_EQ(made.colorData, model::namedColor(model::NamedColor::red));
    EXPECT_EQ(made.lineColorData(), model::namedColor(model::NamedColor::red));
    EXPECT_EQ(made.labelColorData, model::namedColor(model::NamedColor::primary));
    EXPECT_EQ(overlayEntries(heatMaps),
        (QList<model::FigureOutputPresentation> {
            {firstRef, overlayKey(one), true}, {firstRef, overlayKey(two), true}}));
    EXPECT_TRUE(overlayEntries(both).isEmpty());
    EXPECT_EQ(focusOf(heatMaps), overlayLayer(heatMaps, two));

    // Undoing the first addition, which nothing was focused before, clears the focus.
    undo.undo();
    undo.undo();
    EXPECT_TRUE(card(first.id).overlaySeries.isEmpty());
    EXPECT_FALSE(focusOf(heatMaps));
    EXPECT_FALSE(figure(heatMaps).focusedLayer);
}

TEST_F(HeatMapOverlayTest, OnlyAStaticHeatMapOfTheWorkspaceTakesOverlays)
{
    model::AnimatedFieldCard field;
    appState.animatedFieldCards.set({field});
    setPlots({staticPlot(first.id), {PlotKind::animatedField, field.id}}, staticPlot(first.id));
    const QByteArray before = content();
    EXPECT_FALSE(appState.addHeatMapOverlay(field.id, heatMaps, &undo));
    EXPECT_FALSE(appState.addHeatMapOverlay(second.id, heatMaps, &undo));
    EXPECT_FALSE(appState.addHeatMapOverlay(first.id, QUuid::createUuid(), &undo));
    EXPECT_EQ(content(), before);
    EXPECT_FALSE(undo.canUndo());

    // A workspace without a figure takes the overlay but no figure stores a layer entry.
    appState.addHeatMapWorkspace(std::nullopt);
    const QUuid unshown = appState.activeHeatMapWorkspaceId();
    appState.addHeatMapCardToActiveWorkspace(second);
    const QList<model::Figure> unchanged = figures.figures();
    EXPECT_TRUE(appState.addHeatMapOverlay(second.id, unshown, nullptr));
    EXPECT_EQ(card(second.id).overlaySeries.size(), 1);
    EXPECT_EQ(figures.figures(), unchanged);
}

TEST_F(HeatMapOverlayTest, RemovingAFocusedOverlayFocusesItsHeatMapInEveryFigureShowingIt)
{
    const QUuid one = add();
    const QUuid two = add();
    appState.focusFigureLayer(overlayLayer(both, one));
    appState.focusFigureLayer(overlayLayer(heatMaps, one));
    appState.setFigureLayerVisibility(overlayLayer(both, one), false, nullptr);

    const RoundTrip trip
        = roundTrip([&] { appState.removeFigureLayer(overlayLayer(heatMaps, one), &undo); }, "Delete Overlay");

    undo.redo();
    EXPECT_EQ(card(first.id).overlaySeries.size(), 1);
    for (const QUuid &id : {heatMaps, both}) {
        EXPECT_EQ(focusOf(id), (FigureLayerID {id, firstRef, OutputKind::primary}));
        for (const model::FigureOutputPresentation &entry : overlayEntries(id))
            EXPECT_NE(entry.output, overlayKey(one));
    }
    // The undo puts the series back in its place, its entries last and the focus back.
    undo.undo();
    EXPECT_EQ(trip.undone, content());
    EXPECT_EQ(card(first.id).overlaySeries[0].id, one);
    EXPECT_EQ(overlayEntries(heatMaps).last(), (model::FigureOutputPresentation {firstRef, overlayKey(one), true}));
    EXPECT_EQ(overlayEntries(heatMaps).first().output, overlayKey(two));
    EXPECT_EQ(overlayEntries(both), (QList<model::FigureOutputPresentation> {{firstRef, overlayKey(one), false}}));
    EXPECT_EQ(focusOf(heatMaps), overlayLayer(heatMaps, one));
    EXPECT_EQ(focusOf(both), overlayLayer(both, one));

    // Another figure's focus on another layer stays.
    appState.focusFigureLayer({both, firstRef, std::nullopt});
    appState.removeHeatMapOverlay(two, first.id, heatMaps, nullptr, HeatMapOverlayRemovalFocus::toParent());
    EXPECT_EQ(focusOf(both), (FigureLayerID {both, firstRef, std::nullopt}));
    EXPECT_EQ(focusOf(heatMaps), overlayLayer(heatMaps, one));
}

TEST_F(HeatMapOverlayTest, TheUndoOfADeletionAddsAtTheEndOfAShorterListAndNothingWithoutItsHeatMap)
{
    const QUuid one = add();
    const QUuid two = add();
    const QUuid three = add();
    appState.removeHeatMapOverlay(three, first.id, heatMaps, &undo, HeatMapOverlayRemovalFocus::toParent());
    appState.removeHeatMapOverlay(one, first.id, heatMaps, nullptr, HeatMapOverlayRemovalFocus::toParent());
    undo.undo();
    ASSERT_EQ(card(first.id).overlaySeries.size(), 2);
    EXPECT_EQ(card(first.id).overlaySeries[1].id, three);

    appState.removeHeatMapOverlay(two, first.id, heatMaps, &undo, HeatMapOverlayRemovalFocus::toParent());
    appState.deleteHeatMapCard(first.id);
    const QByteArray deleted = content();
    undo.undo();
    EXPECT_EQ(content(), deleted);
    EXPECT_FALSE(undo.canRedo());
}
