// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/layers/LayerTestSupport.h"

using namespace korvane;
using namespace korvane::test;
using Order = QList<AnalysisCardRef>;

namespace {

/// The cards "A", "B", ... of an order written as letters; the same letter is the same card.
Order cards(const char *letters)
{
    static const QUuid space = QUuid::createUuid();
    Order order;
    for (const char *letter = letters; *letter; ++letter)
        order.append({AnalysisCardKind::xy, QUuid::createUuidV5(space, QByteArray(1, *letter))});
    return order;
}

QSet<AnalysisCardRef> group(const char *letters)
{
    const Order order = cards(letters);
    return QSet<AnalysisCardRef>(order.cbegin(), order.cend());
}

} // namespace

/// The figure's members are A (the XY card), B (the CDF card) and C (a second XY card), and it
/// has no stored order.
class LayerOrderTest : public LayerTest
{
protected:
    LayerOrderTest()
    {
        appState.xyPlotCards.edit([&](auto &list) { list.append(third); });
        appState.addCardToFigure(figureId, {model::FigureCardKind::xy, third.id});
        edit([](model::Figure &changed) { changed.layerPresentation.parentOrder.reset(); });
    }

    std::optional<Order> order(const QUuid &id) const { return figure(id).layerPresentation.parentOrder; }
    std::optional<Order> order() const { return order(figureId); }

    const model::XYPlotCard third;
    const AnalysisCardRef a = xyRef;
    const AnalysisCardRef b = cdfRef;
    const AnalysisCardRef c {AnalysisCardKind::xy, third.id};
};

TEST_F(LayerOrderTest, ARequestIsCompletedWithTheOtherMembersAndUndoneToNoStoredOrder)
{
    const QByteArray unordered = document();
    appState.reorderFigureLayers(figureId, {c}, &undo);
    EXPECT_EQ(order(), (Order {c, a, b}));
    EXPECT_EQ(undo.undoMenuItemTitle(), QStringLiteral("Undo Reorder Layers"));
    const QByteArray ordered = document();

    undo.undo();
    EXPECT_FALSE(order());
    EXPECT_EQ(document(), unordered);
    undo.redo();
    EXPECT_EQ(document(), ordered);
    undo.undo();
    EXPECT_EQ(document(), unordered);
    EXPECT_EQ(undo.redoActionName(), QStringLiteral("Reorder Layers"));
}

TEST_F(LayerOrderTest, CardsOutsideTheFigureAndRepeatsAreDroppedAndAnUnchangedOrderIsNoStep)
{
    const AnalysisCardRef outside {AnalysisCardKind::cdf, QUuid::createUuid()};
    appState.reorderFigureLayers(figureId, {b, outside, b, a}, &undo);
    EXPECT_EQ(order(), (Order {b, a, c}));
    undo.undo();
    ASSERT_FALSE(undo.canUndo());

    undo.redo();
    appState.reorderFigureLayers(figureId, {b, a}, &undo);
    undo.undo();
    EXPECT_FALSE(undo.canUndo());
}

TEST_F(LayerOrderTest, A3DFigureKeepsEachSceneWithItsLayers)
{
    const model::Plot3DCard s1;
    const model::Plot3DCard s2;
    const model::Plot3DScatterCard layerA(s1.id);
    const model::Plot3DScatterCard layerB(s1.id);
    const model::Plot3DScatterCard layerC(s2.id);
    appState.plot3DCards.set({s1, s2});
    appState.plot3DScatterCards.set({layerA, layerB, layerC});
    const QUuid scenes = addFigure(model::AnalysisWorkspaceMode::plot3D);
    edit(scenes, [](model::Figure &changed) { changed.supplementalCardEntries.reset(); });
    appState.attachPlot3DCard(s1.id, scenes);
    appState.attachPlot3DCard(s2.id, scenes);
    appState.normalizeFigureLayers(scenes);
    const auto scatter = [](const model::Plot3DScatterCard &card) {
        return AnalysisCardRef {AnalysisCardKind::plot3DScatter, card.id};
    };
    const AnalysisCardRef scene1 {AnalysisCardKind::plot3D, s1.id};
    const AnalysisCardRef scene2 {AnalysisCardKind::plot3D, s2.id};

    appState.reorderFigureLayers(scenes, {scatter(layerC), scatter(layerB), scene1}, &undo);

    EXPECT_EQ(order(scenes), (Order {scene2, scatter(layerC), scene1, scatter(layerB), scatter(layerA)}));
}

TEST_F(LayerOrderTest, UndoingTheReorderOfADeletedFigureStillOffersRedo)
{
    const QUuid other = addFigure(model::AnalysisWorkspaceMode::xy);
    appState.addCardToFigure(other, {model::FigureCardKind::xy, xy.id});
    edit(other, [](model::Figure &changed) { changed.layerPresentation.parentOrder.reset(); });
    appState.reorderFigureLayers(other, {}, &undo);
    appState.reorderFigureLayers(QUuid::createUuid(), {a}, &undo);
    figures.deleteFigure(other);
    const QByteArray remaining = document();

    undo.undo();
    EXPECT_EQ(document(), remaining);
    EXPECT_TRUE(undo.canRedo());
    EXPECT_FALSE(undo.canUndo());
}

TEST_F(LayerOrderTest, AttachingGivesEachKindItsEntryOnce)
{
    const model::CorrelationMatrixCard matrix;
    const model::HeatMapCard heatMap;
    const model::XYPlotCard added;
    appState.correlationMatrixCards.set({matrix});
    appState.heatMapCards.set({heatMap});
    appState.xyPlotCards.edit([&](auto &list) { list.append(added); });
    const AnalysisCardRef matrixRef {AnalysisCardKind::correlationMatrix, matrix.id};
    edit([&](model::Figure &changed) {
        changed.layerPresentation.parentOrder = Order {a, b};
        changed.supplementalCardEntries.reset();
    });

    const QByteArray unattached = document();
    appState.attachFigureLayer({AnalysisCardKind::pieDonutChart, QUuid::createUuid()}, figureId);
    EXPECT_EQ(document(), unattached);

    appState.attachFigureLayer({AnalysisCardKind::heatMap, heatMap.id}, figureId);
    EXPECT_EQ(figure().supplementalCardEntries, QList<model::AnalysisFigureCardEntry>());

    appState.attachFigureLayer(matrixRef, figureId);
    const model::Figure attached = figure();
    ASSERT_EQ(attached.supplementalCardEntries->size(), 1);
    EXPECT_EQ(attached.supplementalCardEntries->first().ref, matrixRef);
    EXPECT_TRUE(attached.supplementalCardEntries->first().isVisible);
    EXPECT_EQ(attached.layerPresentation.parentOrder, (Order {matrixRef, a, b}));
    appState.attachFigureLayer(matrixRef, figureId);
    EXPECT_EQ(figure(), attached);

    appState.attachFigureLayer({AnalysisCardKind::xy, added.id}, figureId);
    EXPECT_EQ(figure().cardEntries.last().ref, (model::FigureCardRef {model::FigureCardKind::xy, added.id}));
    ASSERT_FALSE(harness.analytics.events().isEmpty());
    EXPECT_EQ(harness.analytics.events().last().name, QStringLiteral("figure_card_created"));
    EXPECT_FALSE(undo.canUndo());
}

TEST(RestoringPlot3DGroupOrder, TheGroupReturnsBesideItsNearestSurvivingNeighbours)
{
    struct Case
    {
        std::optional<Order> current;
        std::optional<Order> original;
        const char *group;
        std::optional<Order> restored;
    };
    const Case cases[] = {
        {cards("AB"), std::nullopt, "A", cards("AB")},
        {std::nullopt, std::nullopt, "A", std::nullopt},
        {std::nullopt, cards("ABC"), "AC", cards("AC")},
        {cards("DAC"), cards("ABCD"), "B", cards("DABC")},
        {cards("CA"), cards("AB"), "B", cards("CAB")},
        {cards("XYZ"), cards("B"), "B", cards("BXYZ")},
        {cards("U"), cards("STU"), "ST", cards("STU")},
        {cards("QA"), cards("A"), "Q", cards("A")},
    };
    for (const Case &row : cases) {
        SCOPED_TRACE(row.group);
        EXPECT_EQ(
            state::AppState::restoringPlot3DGroupOrder(row.current, row.original, group(row.group)), row.restored);
    }
}
