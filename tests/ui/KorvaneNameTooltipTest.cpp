// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/controls/KorvaneNameTooltip.h"

#include "FakeScheduler.h"
#include "common/TestSupport.h"

#include <QtGui/QEnterEvent>
#include <QtGui/QGuiApplication>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>

using namespace korvane::ui;
using namespace std::chrono_literals;

namespace {

// A shown window with two chips that carry name tooltips.
struct TooltipFixture
{
    TooltipFixture()
        : presenter(scheduler)
    {
        auto *row = new QHBoxLayout(&window);
        row->addWidget(&first);
        row->addWidget(&second);
        korvaneNameTooltip(&first, QStringLiteral("first-data-file.csv"), presenter);
        korvaneNameTooltip(&second, QStringLiteral("second-data-file.csv"), presenter);
        window.show();
        window.activateWindow();
        shown = QTest::qWaitForWindowExposed(&window);
    }

    static void enter(QWidget *element)
    {
        QEnterEvent event(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
        QApplication::sendEvent(element, &event);
    }

    static void leave(QWidget *element)
    {
        QEvent event(QEvent::Leave);
        QApplication::sendEvent(element, &event);
    }

    korvane::test::FakeScheduler scheduler;
    KorvaneNameTooltipPresenter presenter;
    QWidget window;
    QLabel first {QStringLiteral("first…")};
    QLabel second {QStringLiteral("second…")};
    bool shown = false;
};

} // namespace

TEST(KorvaneNameTooltip, ShowsAfterTheColdDelayAndNotForAPassingPointer)
{
    TooltipFixture f;
    ASSERT_TRUE(f.shown);
    f.enter(&f.first);
    f.scheduler.advance(100ms);
    f.leave(&f.first);
    f.scheduler.advance(1s);
    EXPECT_FALSE(f.presenter.visibleText().has_value());
    EXPECT_FALSE(f.presenter.isWarm());

    f.enter(&f.first);
    f.scheduler.advance(119ms);
    EXPECT_FALSE(f.presenter.visibleText().has_value());
    f.scheduler.advance(1ms);
    EXPECT_EQ(f.presenter.visibleText(), QStringLiteral("first-data-file.csv"));
    ASSERT_NE(f.presenter.panel(), nullptr);
    EXPECT_TRUE(f.presenter.panel()->isVisible());
    EXPECT_EQ(f.presenter.panel()->parentWidget(), &f.window);
}

TEST(KorvaneNameTooltip, ShowsAtOnceWhileWarmAndColdAgainAfterHalfASecond)
{
    TooltipFixture f;
    ASSERT_TRUE(f.shown);
    f.enter(&f.first);
    f.scheduler.advance(120ms);
    // Entering B before leaving A moves the bubble at once; leaving A then changes nothing.
    f.enter(&f.second);
    EXPECT_EQ(f.presenter.visibleText(), QStringLiteral("second-data-file.csv"));
    f.leave(&f.first);
    EXPECT_EQ(f.presenter.visibleText(), QStringLiteral("second-data-file.csv"));

    f.leave(&f.second);
    EXPECT_FALSE(f.presenter.visibleText().has_value());
    EXPECT_FALSE(f.presenter.panel()->isVisible());
    EXPECT_TRUE(f.presenter.isWarm());
    f.scheduler.advance(499ms);
    f.enter(&f.first);
    EXPECT_EQ(f.presenter.visibleText(), QStringLiteral("first-data-file.csv"));

    f.leave(&f.first);
    f.scheduler.advance(500ms);
    EXPECT_FALSE(f.presenter.isWarm());
    f.enter(&f.second);
    EXPECT_FALSE(f.presenter.visibleText().has_value());
    f.scheduler.advance(120ms);
    EXPECT_EQ(f.presenter.visibleText(), QStringLiteral("second-data-file.csv"));
}

TEST(KorvaneNameTooltip, AClickHidesAndWarmsWhileDeactivationDismissesForGood)
{
    TooltipFixture f;
    ASSERT_TRUE(f.shown);
    f.enter(&f.first);
    f.scheduler.advance(120ms);
    QTest::keyClick(f.window.windowHandle(), Qt::Key_A);
    EXPECT_FALSE(f.presenter.visibleText().has_value());
    EXPECT_TRUE(f.presenter.isWarm());

    f.enter(&f.second);
    EXPECT_TRUE(f.presenter.visibleText().has_value());
    f.presenter.dismiss();
    EXPECT_FALSE(f.presenter.visibleText().has_value());
    EXPECT_FALSE(f.presenter.isWarm());
    EXPECT_EQ(f.scheduler.waiting(), 0);
}

TEST(KorvaneNameTooltip, AnElementLeavingItsWindowHidesItsBubble)
{
    TooltipFixture f;
    ASSERT_TRUE(f.shown);
    f.enter(&f.second);
    f.scheduler.advance(120ms);
    ASSERT_TRUE(f.presenter.visibleText().has_value());
    f.second.hide();
    EXPECT_FALSE(f.presenter.visibleText().has_value());
}

TEST(KorvaneNameTooltip, BubbleSizeWrapsLongNames)
{
    const QSizeF shortName = KorvaneNameTooltipPresenter::bubbleSize(QStringLiteral("a.csv"));
    EXPECT_LT(shortName.width(), 100.0);
    const QSizeF longName = KorvaneNameTooltipPresenter::bubbleSize(QString(1000, QLatin1Char('x')));
    EXPECT_EQ(longName.width(), 420.0);
    EXPECT_GT(longName.height(), 5 * shortName.height());
}

TEST(KorvaneNameTooltip, BubbleFrameStaysInsideTheVisibleArea)
{
    const QRectF area(0, 25, 1000, 700); // y grows downwards; the area's bottom is at 725
    const QSizeF size(100, 20);
    struct Case
    {
        const char *name;
        QRectF anchor;
        QPointF origin;
    };
    const Case cases[] = {
        {"below, centred", QRectF(400, 100, 60, 20), QPointF(380, 124)},
        {"at the left edge", QRectF(0, 100, 40, 20), QPointF(8, 124)},
        {"at the right edge", QRectF(960, 100, 40, 20), QPointF(892, 124)},
        {"2 points from the bottom: above", QRectF(400, 703, 60, 20), QPointF(380, 679)},
        {"above but kept inside the top", QRectF(400, 20, 60, 700), QPointF(380, 33)},
    };
    for (const Case &c : cases)
        EXPECT_EQ(KorvaneNameTooltipPresenter::bubbleFrame(c.anchor, area, size).topLeft(), c.origin) << c.name;
    // Wider than the area: the right-hand limit wins.
    EXPECT_EQ(
        KorvaneNameTooltipPresenter::bubbleFrame(QRectF(10, 100, 20, 20), QRectF(0, 0, 80, 600), size).left(), -28.0);
}
