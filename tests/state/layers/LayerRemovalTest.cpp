// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/layers/LayerRemovalTestSupport.h"

using namespace korvane;
using namespace korvane::test;
using Order = QList<AnalysisCardRef>;
using model::FigureCardKind;

/// The XY figure holds A (the XY card), B (the CDF card), C and D (two more XY cards).
class LayerRemovalTest : public RemovalTest
{
protected:
    LayerRemovalTest()
    {
        appState.xyPlotCards.edit([&](auto &list) { list += {third, fourth}; });
        appState.addCardToFigure(figureId, {FigureCardKind::xy, third.id});
        appState.addCardToFigure(figureId, {FigureCardKind::xy, fourth.id});
    }

    QList<AnalysisCardRef> entries() const
    {
        QList<AnalysisCardRef> refs;
        for (const model::FigureCardEntry &entry : figure().cardEntries)
            refs.append(entry.ref.analysisRef());
        return refs;
    }
    void setOrder(const std::optional<Order> &order)
    {
        edit([&](model::Figure &changed) { changed.layerPresentation.parentOrder = order; });
    }
    void remove(const AnalysisCardRef &card) { appState.removeFigureLayer({figureId, card, std::nullopt}, &undo); }

    /// A figure in @p mode showing the cards as layers.
    QUuid supplementalFigure(model::AnalysisWorkspaceMode mode, const QList<AnalysisCardRef> &cards)
    {
        const QUuid id = addFigure(mode);
        for (const AnalysisCardRef &card : cards)
            appState.attachFigureLayer(card, id);
        return id;
    }
    bool holds(const QUuid &id, const AnalysisCardRef &card) const
    {
        const QList<model::AnalysisFigureCardEntry> held
            = figure(id).supplementalCardEntries.value_or(QList<model::AnalysisFigureCardEntry>());
        return std::any_of(
            held.cbegin(), held.cend(), [&](const model::AnalysisFigureCardEntry &entry) { return entry.ref == card; });
    }

    const model::XYPlotCard third;
    const model::XYPlotCard fourth;
    const AnalysisCardRef a = xyRef;
    const AnalysisCardRef b = cdfRef;
    const AnalysisCardRef c {AnalysisCardKind::xy, third.id};
    const AnalysisCardRef d {AnalysisCardKind::xy, fourth.id};
};

TEST_F(LayerRemovalTest, APrimaryCardLeavesItsFigureAndItsUndoPutsBackEntryPresentationSelectionAndFocus)
{
    const model::FigureCardRef removed {FigureCardKind::xy, third.id};
    edit([&](model::Figure &changed) {
        changed.cardEntries[2].isVisible = false;
        changed.layerPresentation.setParentVisibility(false, c);
        changed.layerPresentation.setVisibility(false, c, OutputKind::primary);
        changed.layerPresentation.parentOrder = Order {d, c, a, b};
    });
    figures.setFigureSelections({{figureId, {removed}}});
    appState.focusFigureLayer({figureId, c, OutputKind::primary});

    changesAndUndoes([&] { remove(c); }, "Remove Layer");

    undo.redo();
    EXPECT_EQ(entries(), (Order {a, b, d}));
    EXPECT_EQ(figure().layerPresentation.parentOrder, (Order {d, a, b}));
    EXPECT_FALSE(focusOf(figureId));
    EXPECT_FALSE(figures.figureSelections().value(figureId).contains(removed));
    EXPECT_TRUE(appState.containsCard(c));
    undo.undo();
    EXPECT_EQ(entries(), (Order {a, b, c, d}));
    EXPECT_FALSE(figure().cardEntries[2].isVisible);
    EXPECT_EQ(focusOf(figureId), (FigureLayerID {figureId, c, OutputKind::primary}));
}

TEST_F(LayerRemovalTest, TheUndoPutsTheCardBesideItsNearestSurvivingNeighbours)
{
    struct Case
    {
        const char *name;
        std::optional<Order> recorded;
        AnalysisCardRef removed;
        std::function<void()> meanwhile;
        Order entries;
        std::optional<Order> order;
    };
    const auto dropWithoutUndo = [&](QList<AnalysisCardRef> cards) {
        return [this, cards] {
            for (const AnalysisCardRef &card : cards)
                appState.removeFigureLayer({figureId, card, std::nullopt}, nullptr);
        };
    };
    const Case cases[] = {
        {"before the following card", Order {a, b, c, d}, c, dropWithoutUndo({b}), {a, d, c}, Order {a, c, d}},
        {"after the preceding card", Order {a, b, c, d}, d, dropWithoutUndo({}), {a, b, c, d}, Order {a, b, c, d}},
        {"no order stays none", std::nullopt, c, dropWithoutUndo({}), {a, b, c, d}, std::nullopt},
        {"to the end of a shorter list", Order {a, b, c, d}, c, dropWithoutUndo({a, b}), {d, c}, Order {c, d}},
        {"beside the neighbours around its entry's index in an order that lacked it", Order {d, a, b}, c,
            dropWithoutUndo({a}), {b, d, c}, Order {d, c, b}},
        {"at the entry's index without a recorded order", std::nullopt, c,
            [&] {
                setOrder(Order {d, b, a});
            },
            {a, b, c, d}, Order {d, b, c, a}},
    };
    const QList<model::Figure> kept = figures.figures();
    for (const Case &row : cases) {
        SCOPED_TRACE(row.name);
        figures.setFigures(kept);
        setOrder(row.recorded);
        remove(row.removed);
        row.meanwhile();
        undo.undo();
        EXPECT_EQ(entries(), row.entries);
        EXPECT_EQ(figure().layerPresentation.parentOrder, row.order);
    }
}

TEST_F(LayerRemovalTest, AnUndoWhoseCardIsGoneOrBackAlreadyChangesNothingAndOffersNoRedo)
{
    const std::function<void()> cases[] = {
        [&] {
            appState.deleteCardGlobally({FigureCardKind::xy, third.id});
        },
        [&] {
            appState.addCardToFigure(figureId, {FigureCardKind::xy, third.id});
        },
        [&] { figures.deleteFigure(figureId); },
    };
    const QList<model::Figure> kept = figures.figures();
    const QList<model::XYPlotCard> cards = appState.xyPlotCards();
    for (const auto &meanwhile : cases) {
        figures.setFigures(kept);
        appState.xyPlotCards.set(cards);
        remove(c);
        meanwhile();
        const QByteArray before = content();
        undo.undo();
        EXPECT_EQ(content(), before);
        EXPECT_FALSE(undo.canRedo());
    }
}

TEST_F(LayerRemovalTest, AFocusSetMeanwhileOutlivesTheUndoAndOutputsOtherThanOverlaysStay)
{
    appState.focusFigureLayer({figureId, c, std::nullopt});
    remove(c);
    appState.focusFigureLayer({figureId, a, std::nullopt});
    undo.undo();
    EXPECT_EQ(focusOf(figureId)->card, a);

    const QByteArray before = content();
    appState.removeFigureLayer({figureId, b, OutputKind::fit}, &undo);
    EXPECT_EQ(content(), before);
    EXPECT_FALSE(undo.canUndo());
}

TEST_F(LayerRemovalTest, ASupplementalCardLeavesOnlyThatFigureAndComesBackAsItWas)
{
    const model::PieDonutChartCard pie;
    const model::PieDonutChartCard otherPie;
    model::CorrelationMatrixCard matrix;
    model::Plot3DCard scene;
    const model::Plot3DScatterCard scatter(scene.id);
    appState.pieDonutChartCards.set({pie, otherPie});
    appState.correlationMatrixCards.set({matrix});
    appState.plot3DCards.set({scene});
    appState.plot3DScatterCards.set({scatter});
    const AnalysisCardRef pieRef {AnalysisCardKind::pieDonutChart, pie.id};
    const AnalysisCardRef otherPieRef {AnalysisCardKind::pieDonutChart, otherPie.id};
    const AnalysisCardRef matrixRef {AnalysisCardKind::correlationMatrix, matrix.id};
    const AnalysisCardRef scatterRef {AnalysisCardKind::plot3DScatter, scatter.id};
    const QUuid charts = supplementalFigure(model::AnalysisWorkspaceMode::charts, {otherPieRef, pieRef});
    const QUuid alsoCharts = supplementalFigure(model::AnalysisWorkspaceMode::charts, {pieRef});
    const QUuid correlations = supplementalFigure(model::AnalysisWorkspaceMode::correlations, {matrixRef});
    appState.setFigureLayerVisibility({correlations, matrixRef, std::nullopt}, false, nullptr);
    const QUuid scenes = addFigure(model::AnalysisWorkspaceMode::plot3D);
    appState.attachPlot3DCard(scene.id, scenes);
    appState.attachFigureLayer(scatterRef, scenes);
    appState.reorderFigureLayers(charts, {pieRef, otherPieRef}, nullptr);
    appState.focusFigureLayer({charts, pieRef, std::nullopt});

    struct Case
    {
        QUuid figure;
        AnalysisCardRef card;
    };
    for (const Case &row : {Case {charts, pieRef}, Case {correlations, matrixRef}, Case {scenes, scatterRef}}) {
        SCOPED_TRACE(row.card.id().toStdString());
        const QByteArray untouched = compact(model::toJson(figure(alsoCharts)));
        changesAndUndoes(
            [&] {
                appState.removeFigureLayer({row.figure, row.card, std::nullopt}, &undo);
            },
            "Remove Layer");
        undo.redo();
        EXPECT_TRUE(appState.containsCard(row.card));
        EXPECT_FALSE(holds(row.figure, row.card));
        EXPECT_EQ(compact(model::toJson(figure(alsoCharts))), untouched);
        undo.undo();
        EXPECT_TRUE(holds(row.figure, row.card));
    }
    EXPECT_EQ(appState.resolvedChartCards(charts).size(), 2);
    EXPECT_FALSE(appState.visibleCorrelationCard(correlations));

    // An undo into a figure that lost its list meanwhile makes one with only that entry.
    appState.removeFigureLayer({charts, pieRef, std::nullopt}, &undo);
    EXPECT_EQ(appState.resolvedChartCards(charts).size(), 1);
    edit(charts, [](model::Figure &changed) { changed.supplementalCardEntries.reset(); });
    undo.undo();
    ASSERT_EQ(figure(charts).supplementalCardEntries->size(), 1);
    EXPECT_EQ(figure(charts).supplementalCardEntries->first().ref, pieRef);
}

TEST_F(LayerRemovalTest, AFocusOnAnotherCardIsLeftAloneByTheUndo)
{
    const model::PieDonutChartCard pie;
    const model::PieDonutChartCard otherPie;
    appState.pieDonutChartCards.set({pie, otherPie});
    const AnalysisCardRef pieRef {AnalysisCardKind::pieDonutChart, pie.id};
    const AnalysisCardRef otherPieRef {AnalysisCardKind::pieDonutChart, otherPie.id};
    const QUuid charts = supplementalFigure(model::AnalysisWorkspaceMode::charts, {pieRef, otherPieRef});
    appState.focusFigureLayer({charts, otherPieRef, std::nullopt});
    appState.removeFigureLayer({charts, pieRef, std::nullopt}, &undo);
    appState.clearFigureLayerFocus(charts);
    undo.undo();
    EXPECT_FALSE(focusOf(charts));
}

TEST_F(LayerRemovalTest, AnAnimatedFieldLeavesItsWorkspaceForTheNextPlotAndAFitLeavesTheProject)
{
    model::AnimatedFieldCard field;
    const model::HeatMapCard heatMap;
    const QUuid heatMaps = addHeatMapFigure({heatMap});
    appState.animatedFieldCards.set({field});
    const HeatMapPlotRef fieldPlot {PlotKind::animatedField, field.id};
    appState.heatMapWorkspaces.edit([&](QList<model::HeatMapWorkspace> &list) {
        model::HeatMapWorkspace &changed = list[*model::indexWithId(list, heatMaps)];
        changed.plotRefs = {fieldPlot, staticPlot(heatMap.id), fieldPlot};
        changed.activePlotRef = fieldPlot;
    });
    appState.syncHeatMapCardVisibility();
    appState.normalizeFigureLayers(heatMaps);
    const AnalysisCardRef fieldRef {AnalysisCardKind::animatedField, field.id};
    appState.focusFigureLayer({heatMaps, fieldRef, std::nullopt});
    ASSERT_TRUE(appState.animatedFieldCards().first().isVisible);

    appState.removeFigureLayer({heatMaps, fieldRef, std::nullopt}, &undo);

    EXPECT_EQ(workspace(heatMaps).plotRefs, QList<HeatMapPlotRef> {staticPlot(heatMap.id)});
    EXPECT_EQ(workspace(heatMaps).activePlotRef, staticPlot(heatMap.id));
    EXPECT_FALSE(appState.animatedFieldCards().first().isVisible);
    EXPECT_TRUE(appState.heatMapCards().first().isVisible);
    EXPECT_FALSE(focusOf(heatMaps));
    EXPECT_FALSE(undo.canUndo());

    const model::HeatMapFitCard fit;
    appState.heatMapFitCards.set({fit});
    appState.removeFigureLayer({heatMaps, {AnalysisCardKind::heatMapFit, fit.id}, std::nullopt}, &undo);
    EXPECT_TRUE(appState.heatMapFitCards().isEmpty());
    EXPECT_FALSE(undo.canUndo());
}
