// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/controls/ScrollWheelFocusBridge.h"

#include "common/TestSupport.h"

#include <QtTest/QTest>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QVBoxLayout>

namespace korvane::test {
namespace {

namespace Policy = ui::ScrollWheelFocusRoutingPolicy;

QScrollArea *area(QWidget *content, QSize size)
{
    auto *made = new QScrollArea;
    made->setWidget(content);
    made->setFixedSize(size);
    made->setFrameShape(QFrame::NoFrame);
    made->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    made->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return made;
}

// A board that scrolls vertically holding a strip that scrolls horizontally.
struct Board
{
    Board()
    {
        auto *stripContent = new QWidget;
        stripContent->setFixedSize(600, 50);
        strip = area(stripContent, {200, 50});
        auto *boardContent = new QWidget;
        boardContent->setFixedSize(200, 1000);
        auto *column = new QVBoxLayout(boardContent);
        column->setContentsMargins(0, 0, 0, 0);
        column->addWidget(strip);
        column->addStretch(1);
        board = area(boardContent, {200, 300});
        auto *layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(board);
        bridge = new ui::ScrollWheelFocusBridge(&window);
        bridge->setGeometry(0, 0, 200, 300);
        window.show();
        bridge->raise();
        QCoreApplication::processEvents();
    }
    QPoint overStrip() const { return strip->viewport()->mapTo(&window, QPoint(10, 10)); }

    QWidget window;
    QScrollArea *strip;
    QScrollArea *board;
    ui::ScrollWheelFocusBridge *bridge;
};

TEST(ScrollWheelFocusRoutingPolicy, TheInnermostAreaThatCanMoveAlongTheGestureWins)
{
    Board board;
    EXPECT_EQ(Policy::targetScrollView(&board.window, board.overStrip(), 0, -120), board.board);
    EXPECT_EQ(Policy::targetScrollView(&board.window, board.overStrip(), -120, 0), board.strip);
    EXPECT_EQ(Policy::targetScrollView(&board.window, board.overStrip(), 0.01, -0.01), nullptr);
    EXPECT_EQ(Policy::scrollViewCandidates(board.strip->viewport()), (QList<QAbstractScrollArea *> {board.strip, board.board}));

    // Content no more than half a point larger does not count.
    board.strip->widget()->setFixedSize(200, 50);
    EXPECT_FALSE(Policy::canScroll(board.strip, -120, 0));
    EXPECT_TRUE(Policy::canScroll(board.board, 0, 1));
}

TEST(ScrollWheelFocusBridge, AWheelOverTheStripScrollsTheBoardAndTheMonitorFollowsTheWindow)
{
    Board board;
    EXPECT_TRUE(board.bridge->hasScrollWheelMonitor());
    QWheelEvent wheel(QPointF(10, 10), board.strip->viewport()->mapToGlobal(QPointF(10, 10)), QPoint(0, -60),
        QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(board.strip->viewport(), &wheel);
    EXPECT_GT(board.board->verticalScrollBar()->value(), 0);
    EXPECT_EQ(board.strip->horizontalScrollBar()->value(), 0);

    board.bridge->hide();
    EXPECT_FALSE(board.bridge->hasScrollWheelMonitor());
    board.bridge->show();
    EXPECT_TRUE(board.bridge->hasScrollWheelMonitor());
}

} // namespace
} // namespace korvane::test
