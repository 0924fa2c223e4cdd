// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/layers/FigureLayerVisibilityLookup.h"
#include "state/layers/LayerTestSupport.h"

#include "model/figure/FigureState.h"

using namespace korvane;
using namespace korvane::test;

namespace {

/// 3D figure `first` shows scene one; 3D figures `b` and `c` show scene two. The scatter card
/// starts in scene one.
class Plot3DChildReconciliationTest : public LayerTest
{
protected:
    Plot3DChildReconciliationTest()
    {
        appState.plot3DCards.set({one, two});
        appState.plot3DScatterCards.set({scatter});
        appState.attachPlot3DCard(one.id, first);
        appState.attachPlot3DCard(two.id, b);
        appState.attachPlot3DCard(two.id, c);
    }

    void moveToSceneTwo()
    {
        appState.plot3DScatterCards.edit([&](auto &cards) { cards.first().sourcePlot3DCardId = two.id; });
    }
    std::optional<QUuid> reconcile(const std::optional<QUuid> &previous, std::optional<bool> requested = std::nullopt)
    {
        return appState.reconcileFigureOwnedPlot3DChild(scatterRef, previous, two.id, requested);
    }
    /// Whether the figure holds the card, and then whether its primary output is shown.
    std::optional<bool> shownIn(const QUuid &figure) const
    {
        const std::optional<state::FigureLayerVisibilityLookup> lookup
            = state::FigureLayerVisibilityLookup::of(figure, appState);
        if (!lookup || !lookup->memberVisibility.contains(scatterRef))
            return std::nullopt;
        return lookup->isVisible(scatterRef, OutputKind::primary);
    }

    const model::Plot3DCard one;
    const model::Plot3DCard two;
    const model::Plot3DScatterCard scatter {one.id};
    const AnalysisCardRef scatterRef {AnalysisCardKind::plot3DScatter, scatter.id};
    const QUuid first = addFigure(model::AnalysisWorkspaceMode::plot3D);
    const QUuid b = addFigure(model::AnalysisWorkspaceMode::plot3D);
    const QUuid c = addFigure(model::AnalysisWorkspaceMode::plot3D);
};

TEST_F(Plot3DChildReconciliationTest, ANewChildJoinsTheActiveOrFirstFigureShowingItsScene)
{
    struct Case
    {
        const char *name;
        bool activeC;
        std::optional<bool> requested;
        QUuid shownBy;
        bool visible;
    };
    const Case cases[] = {
        {"the active figure shows the scene", true, std::nullopt, c, true},
        {"the active figure does not", false, std::nullopt, b, true},
        {"a requested visibility", true, false, c, false},
    };
    moveToSceneTwo();
    const QList<model::Figure> kept = figures.figures();
    for (const Case &row : cases) {
        SCOPED_TRACE(row.name);
        figures.setFigures(kept);
        figures.setActiveFigureId(row.activeC ? c : figureId);
        EXPECT_EQ(reconcile(std::nullopt, row.requested), row.shownBy);
        EXPECT_EQ(shownIn(row.shownBy), row.visible);
        EXPECT_EQ(shownIn(row.shownBy == b ? c : b), std::nullopt);
        EXPECT_FALSE(appState.undoManager().canUndo());
    }
}

TEST_F(Plot3DChildReconciliationTest, FiguresThatHoldTheChildKeepItAndTheirVisibilityUnlessOneIsRequested)
{
    moveToSceneTwo();
    appState.attachFigureLayer(scatterRef, b);
    appState.setFigureLayerVisibility({b, scatterRef, OutputKind::primary}, false, nullptr);
    figures.setActiveFigureId(c);
    EXPECT_EQ(reconcile(one.id), b);
    EXPECT_EQ(shownIn(b), false);
    EXPECT_EQ(shownIn(c), std::nullopt);

    // A requested visibility reaches every figure that keeps the child; the active one answers.
    appState.attachFigureLayer(scatterRef, c);
    EXPECT_EQ(reconcile(two.id, true), c);
    EXPECT_EQ(shownIn(b), true);
    EXPECT_EQ(shownIn(c), true);
}

TEST_F(Plot3DChildReconciliationTest, ASceneNoFigureShowsMovesIntoTheActiveFigureWithItsChild)
{
    const model::Plot3DCard lonely;
    const model::Plot3DLineCard line(lonely.id);
    const AnalysisCardRef lineRef {AnalysisCardKind::plot3DLine, line.id};
    appState.plot3DCards.edit([&](auto &cards) { cards.append(lonely); });
    appState.plot3DLineCards.set({line});

    // Nothing to do: another kind, an unknown scene, or no figure to take the scene.
    const QByteArray before = document();
    figures.setActiveFigureId(QUuid::createUuid());
    EXPECT_FALSE(appState.reconcileFigureOwnedPlot3DChild(lineRef, std::nullopt, lonely.id, std::nullopt));
    EXPECT_FALSE(appState.reconcileFigureOwnedPlot3DChild(xyRef, std::nullopt, lonely.id, std::nullopt));
    EXPECT_FALSE(appState.reconcileFigureOwnedPlot3DChild(lineRef, std::nullopt, QUuid::createUuid(), std::nullopt));
    EXPECT_FALSE(appState.reconcileFigureOwnedPlot3DChild(lineRef, std::nullopt, std::nullopt, std::nullopt));
    EXPECT_EQ(document(), before);

    figures.setActiveFigureId(first);
    EXPECT_EQ(appState.reconcileFigureOwnedPlot3DChild(lineRef, std::nullopt, lonely.id, std::nullopt), first);
    EXPECT_TRUE(appState.plot3DCardIds(first).contains(lonely.id));
    const QList<model::AnalysisFigureCardEntry> held = *figure(first).supplementalCardEntries;
    EXPECT_TRUE(std::any_of(held.cbegin(), held.cend(), [&](const auto &entry) { return entry.ref == lineRef; }));
}

} // namespace
