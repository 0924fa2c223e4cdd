// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/core/AppStateTestSupport.h"
#include "state/undo/UndoManager.h"

#include "common/ModelTestSupport.h"

using namespace korvane;
using namespace korvane::test;
using model::CorrelationCanvasOffset;

namespace {

/// One correlation card without a stored legend position, bar height 150, laid out live as a
/// 60 × 200 legend at (250, 8) on a 320 × 320 canvas unless a test says otherwise.
class CorrelationLegendTest : public AppStateTest
{
protected:
    CorrelationLegendTest()
    {
        appState.correlationMatrixCards.set({card});
        appState.correlationLiveLegendLayout
            = [this](const model::CorrelationMatrixCard &, const auto &) { return live; };
    }

    const model::CorrelationMatrixCard &stored() const { return appState.correlationMatrixCards().first(); }
    void move(std::optional<double> x, std::optional<double> y, state::UndoManager *manager)
    {
        appState.setCorrelationLegendAxes(card.id, x, y, manager);
    }

    const model::CorrelationMatrixCard card;
    model::CorrelationLiveLegendLayout live {{{250.0, 8.0}, {60.0, 200.0}, std::nullopt}, {320.0, 320.0}};
    state::UndoManager &undo = appState.undoManager();
};

TEST_F(CorrelationLegendTest, TheLegendMovesWithinHalfItsSizeOfTheCanvas)
{
    struct Case
    {
        const char *name;
        QSizeF canvas;
        std::optional<double> x;
        std::optional<double> y;
        CorrelationCanvasOffset stored;
    };
    const Case cases[] = {
        {"x only keeps the automatic y", {320, 320}, 100.0, std::nullopt, {100, 8}},
        {"y only keeps the automatic x", {320, 320}, std::nullopt, 40.0, {250, 40}},
        {"beyond the right edge", {320, 320}, 1000.0, std::nullopt, {290, 8}},
        {"far to the left", {320, 320}, -1000.0, std::nullopt, {-30, 8}},
        {"below the bottom edge", {320, 320}, std::nullopt, 1000.0, {250, 220}},
        {"above the top edge", {320, 320}, std::nullopt, -1000.0, {250, -100}},
        {"a canvas narrower than the legend", {40, 320}, 50.0, std::nullopt, {10, 8}},
        {"a canvas narrower than the legend, far left", {40, 320}, -50.0, std::nullopt, {-30, 8}},
    };
    for (const Case &row : cases) {
        SCOPED_TRACE(row.name);
        appState.correlationMatrixCards.set({card});
        live.canvasSize = row.canvas;
        move(row.x, row.y, nullptr);
        EXPECT_EQ(stored().legendPosition, row.stored);
        EXPECT_EQ(stored().legendHeight, 150.0);
    }
    EXPECT_FALSE(undo.canUndo());
}

TEST_F(CorrelationLegendTest, AMoveIsUndoneToTheAbsentPositionAndOldHeightAndRedoneUnderOneName)
{
    live.resolution.barHeightOverride = 120.0;
    move(100.0, 50.0, &undo);
    EXPECT_EQ(stored().legendPosition, (CorrelationCanvasOffset {100, 50}));
    EXPECT_EQ(stored().legendHeight, 120.0);
    EXPECT_EQ(undo.undoActionName(), QStringLiteral("Move Correlation Colorbar"));

    for (int round = 0; round < 2; ++round) {
        undo.undo();
        EXPECT_EQ(stored().legendPosition, std::nullopt);
        EXPECT_EQ(stored().legendHeight, 150.0);
        EXPECT_EQ(undo.redoActionName(), QStringLiteral("Move Correlation Colorbar"));
        undo.redo();
        EXPECT_EQ(stored().legendPosition, (CorrelationCanvasOffset {100, 50}));
        EXPECT_EQ(stored().legendHeight, 120.0);
    }
}

TEST_F(CorrelationLegendTest, NothingToMoveRegistersNothing)
{
    move(100.0, 50.0, &undo);
    undo.undo();
    undo.redo();
    ASSERT_TRUE(undo.canUndo());
    const QByteArray before = compact(model::toJson(appState.correlationMatrixCards()));
    const QString name = undo.undoMenuItemTitle();

    const std::function<void()> cases[] = {
        [&] { move(std::nullopt, std::nullopt, &undo); },
        [&] { appState.setCorrelationLegendAxes(QUuid::createUuid(), 10.0, 10.0, &undo); },
        [&] { move(100.0, 50.0, &undo); },
        [&] {
            appState.restoreCorrelationLegendGeometry(card.id, CorrelationCanvasOffset {100, 50}, 150.0, &undo);
        },
    };
    for (const auto &change : cases) {
        change();
        EXPECT_EQ(compact(model::toJson(appState.correlationMatrixCards())), before);
        EXPECT_FALSE(undo.canRedo());
        EXPECT_EQ(undo.undoMenuItemTitle(), name);
    }
    undo.undo();
    EXPECT_EQ(stored().legendPosition, std::nullopt);
    EXPECT_FALSE(undo.canUndo());
}

} // namespace
