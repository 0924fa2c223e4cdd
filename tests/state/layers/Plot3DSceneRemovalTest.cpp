// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/layers/FigureLayerVisibilityLookup.h"
#include "state/layers/LayerRemovalTestSupport.h"

using namespace korvane;
using namespace korvane::test;
using Refs = QList<AnalysisCardRef>;
using model::FigureCardKind;

namespace {

/// A 3D figure showing scene one (scatter a1, line l1) and scene two (scatters a2 and b2, fit
/// f2); the layer cards stand in its supplemental list as a2, a1, b2, l1, f2.
class Plot3DSceneRemovalTest : public RemovalTest
{
protected:
    Plot3DSceneRemovalTest()
    {
        f2.sourcePlot3DCardId = two.id;
        appState.plot3DCards.set({one, two});
        appState.plot3DScatterCards.set({a1, a2, b2});
        appState.plot3DLineCards.set({l1});
        appState.plot3DFitCards.set({f2});
        appState.attachPlot3DCard(one.id, scenes);
        appState.attachPlot3DCard(two.id, scenes);
        for (const AnalysisCardRef &card : {a2Ref, a1Ref, b2Ref, l1Ref, f2Ref})
            appState.attachFigureLayer(card, scenes);
    }

    void removeScene(const model::Plot3DCard &scene)
    {
        appState.removeFigureLayer({scenes, {AnalysisCardKind::plot3D, scene.id}, std::nullopt}, &undo);
    }
    Refs layerCards() const
    {
        Refs refs;
        for (const model::AnalysisFigureCardEntry &entry :
            figure(scenes).supplementalCardEntries.value_or(QList<model::AnalysisFigureCardEntry>()))
            refs.append(entry.ref);
        return refs;
    }
    Refs sceneEntries() const
    {
        Refs refs;
        for (const model::FigureCardEntry &entry : figure(scenes).cardEntries)
            refs.append(entry.ref.analysisRef());
        return refs;
    }
    bool presents(const AnalysisCardRef &card) const
    {
        const model::FigureLayerPresentation &presentation = figure(scenes).layerPresentation;
        return presentation.parentOrder.value_or(Refs()).contains(card)
            || std::any_of(presentation.parents.cbegin(), presentation.parents.cend(),
                [&](const model::FigureParentPresentation &p) { return p.card == card; })
            || std::any_of(presentation.outputs.cbegin(), presentation.outputs.cend(),
                [&](const model::FigureOutputPresentation &o) { return o.card == card; });
    }

    const QUuid scenes = addFigure(model::AnalysisWorkspaceMode::plot3D);
    const model::Plot3DCard one;
    const model::Plot3DCard two;
    const model::Plot3DScatterCard a1 {one.id};
    const model::Plot3DScatterCard a2 {two.id};
    const model::Plot3DScatterCard b2 {two.id};
    const model::Plot3DLineCard l1 {one.id};
    model::Plot3DFitCard f2;
    const AnalysisCardRef oneRef {AnalysisCardKind::plot3D, one.id};
    const AnalysisCardRef twoRef {AnalysisCardKind::plot3D, two.id};
    const AnalysisCardRef a1Ref {AnalysisCardKind::plot3DScatter, a1.id};
    const AnalysisCardRef a2Ref {AnalysisCardKind::plot3DScatter, a2.id};
    const AnalysisCardRef b2Ref {AnalysisCardKind::plot3DScatter, b2.id};
    const AnalysisCardRef l1Ref {AnalysisCardKind::plot3DLine, l1.id};
    const AnalysisCardRef f2Ref {AnalysisCardKind::plot3DFit, f2.id};
    const model::FigureCardRef oneEntry {FigureCardKind::plot3d, one.id};
};

TEST_F(Plot3DSceneRemovalTest, TheSceneLeavesWithItsLayerCardsAndItsUndoPutsEachBackInItsPlace)
{
    ASSERT_EQ(layerCards(), (Refs {a2Ref, a1Ref, b2Ref, l1Ref, f2Ref}));
    appState.setFigureLayerVisibility({scenes, l1Ref, OutputKind::primary}, false, nullptr);
    figures.setFigureSelections({{scenes, {oneEntry}}});
    appState.focusFigureLayer({scenes, a1Ref, OutputKind::primary});
    const model::Figure before = figure(scenes);

    changesAndUndoes([&] { removeScene(one); }, "Remove Layer");

    undo.redo();
    EXPECT_EQ(sceneEntries(), Refs {twoRef});
    EXPECT_EQ(layerCards(), (Refs {a2Ref, b2Ref, f2Ref}));
    for (const AnalysisCardRef &card : {oneRef, a1Ref, l1Ref})
        EXPECT_FALSE(presents(card)) << card.id().toStdString();
    EXPECT_TRUE(presents(a2Ref));
    EXPECT_FALSE(figures.figureSelections().value(scenes).contains(oneEntry));
    EXPECT_FALSE(focusOf(scenes));
    for (const AnalysisCardRef &card : {oneRef, a1Ref, l1Ref})
        EXPECT_TRUE(appState.containsCard(card));

    undo.undo();
    EXPECT_EQ(sceneEntries(), (Refs {oneRef, twoRef}));
    EXPECT_EQ(layerCards(), (Refs {a2Ref, a1Ref, b2Ref, l1Ref, f2Ref}));
    EXPECT_EQ(figure(scenes).layerPresentation.parentOrder, before.layerPresentation.parentOrder);
    EXPECT_TRUE(figures.figureSelections().value(scenes).contains(oneEntry));
    EXPECT_EQ(focusOf(scenes), (FigureLayerID {scenes, a1Ref, OutputKind::primary}));
    EXPECT_FALSE(state::FigureLayerVisibilityLookup::of(scenes, appState)->isVisible(l1Ref, OutputKind::primary));
}

TEST_F(Plot3DSceneRemovalTest, LayerCardsDeletedMeanwhileStayOutAndTheOthersFindTheirPlaces)
{
    // Scene two's layers stood at 0, 2 and 4; b2 is deleted and the list has become shorter.
    removeScene(two);
    ASSERT_EQ(layerCards(), (Refs {a1Ref, l1Ref}));
    appState.deletePlot3DChildGlobally(b2Ref);
    undo.undo();
    EXPECT_EQ(layerCards(), (Refs {a2Ref, a1Ref, l1Ref, f2Ref}));
    EXPECT_TRUE(undo.canRedo());

    // A figure that held no layer card of the scene and had no list gets an empty list back.
    const QUuid bare = addFigure(model::AnalysisWorkspaceMode::plot3D);
    appState.attachPlot3DCard(one.id, bare);
    edit(bare, [](model::Figure &changed) { changed.supplementalCardEntries.reset(); });
    appState.removeFigureLayer({bare, oneRef, std::nullopt}, &undo);
    EXPECT_TRUE(figure(bare).cardEntries.isEmpty());
    EXPECT_FALSE(figure(bare).supplementalCardEntries);
    undo.undo();
    EXPECT_EQ(figure(bare).cardEntries.size(), 1);
    EXPECT_EQ(figure(bare).supplementalCardEntries, QList<model::AnalysisFigureCardEntry>());
}

TEST_F(Plot3DSceneRemovalTest, AnUndoFindingNoFigureNoSceneOrTheSceneBackChangesNothingAndOffersNoRedo)
{
    struct Case
    {
        const char *name;
        std::function<void()> meanwhile;
    };
    const Case cases[] = {
        {"scene deleted", [&] { appState.plot3DCards.set({two}); }},
        {"scene shown again", [&] { appState.attachPlot3DCard(one.id, scenes); }},
        {"figure deleted", [&] { figures.deleteFigure(scenes); }},
    };
    const QList<model::Figure> kept = figures.figures();
    for (const Case &row : cases) {
        SCOPED_TRACE(row.name);
        figures.setFigures(kept);
        appState.plot3DCards.set({one, two});
        removeScene(one);
        row.meanwhile();
        const QByteArray before = content();
        undo.undo();
        EXPECT_EQ(content(), before);
        EXPECT_FALSE(undo.canRedo());
    }
}

TEST_F(Plot3DSceneRemovalTest, OnlyTheStoresFocusCountsAndTheRecordedOneWinsOverALaterFocus)
{
    // A scene the figure does not show: nothing changes and nothing is registered.
    const QByteArray untouched = content();
    appState.removeFigureLayer({figureId, oneRef, std::nullopt}, &undo);
    EXPECT_EQ(content(), untouched);
    EXPECT_FALSE(undo.canUndo());

    // The figure's own field alone is neither cleared by the removal nor restored.
    appState.clearFigureLayerFocus(scenes);
    const FigureLayerID ownField {scenes, l1Ref, OutputKind::primary};
    edit(scenes, [&](model::Figure &changed) { changed.focusedLayer = ownField; });
    removeScene(one);
    EXPECT_EQ(figure(scenes).focusedLayer, ownField);
    EXPECT_FALSE(focusOf(scenes));
    undo.undo();
    EXPECT_FALSE(focusOf(scenes));

    // A scene listed twice loses both entries and gets the first back.
    edit(scenes, [&](model::Figure &changed) { changed.cardEntries.append(changed.cardEntries.first()); });
    appState.focusFigureLayer({scenes, oneRef, std::nullopt});
    removeScene(one);
    EXPECT_EQ(sceneEntries(), Refs {twoRef});
    appState.focusFigureLayer({scenes, twoRef, std::nullopt});
    undo.undo();
    EXPECT_EQ(sceneEntries(), (Refs {oneRef, twoRef}));
    EXPECT_EQ(focusOf(scenes), (FigureLayerID {scenes, oneRef, std::nullopt}));
}

} // namespace
