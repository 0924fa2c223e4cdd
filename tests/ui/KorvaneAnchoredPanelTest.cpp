// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/controls/KorvaneAnchoredPanel.h"

#include "common/TestSupport.h"

#include <QtGui/QGuiApplication>
#include <QtTest/QTest>
#include <QtWidgets/QPushButton>

using namespace korvane::ui;
using EventKind = KorvanePanelDismissalMonitor::EventKind;

namespace {

// A shown, active window with a button filling it.
struct ActiveWindow
{
    ActiveWindow()
    {
        button.resize(120, 40);
        button.show();
        button.activateWindow();
        waitedForActive = QTest::qWaitForWindowActive(&button);
    }

    QWindow *window() const { return button.windowHandle(); }

    QPushButton button {QStringLiteral("Target")};
    bool waitedForActive = false;
};

} // namespace

TEST(KorvanePanelDismissalMonitor, SeesOnlyTheWatchedKindsOfEvent)
{
    const QMouseEvent left(QEvent::MouseButtonPress, QPointF(), QPointF(), Qt::LeftButton, Qt::LeftButton, {});
    const QMouseEvent right(QEvent::MouseButtonPress, QPointF(), QPointF(), Qt::RightButton, Qt::RightButton, {});
    const QMouseEvent middle(QEvent::MouseButtonPress, QPointF(), QPointF(), Qt::MiddleButton, Qt::MiddleButton, {});
    const QMouseEvent move(QEvent::MouseMove, QPointF(), QPointF(), Qt::NoButton, Qt::NoButton, {});
    const QKeyEvent key(QEvent::KeyPress, Qt::Key_A, {});
    const QWheelEvent wheel(QPointF(), QPointF(), QPoint(), QPoint(0, 120), Qt::NoButton, {}, Qt::NoScrollPhase, false);
    const auto tooltip = KorvanePanelDismissalMonitor::nameTooltipEvents();
    const auto help = KorvanePanelDismissalMonitor::contextualHelpEvents();
    EXPECT_EQ(tooltip.toInt(), 0x1F);
    struct Case
    {
        const char *name;
        const QEvent &event;
        bool tooltip;
        bool help;
    };
    const Case cases[] = {
        {"left", left, true, true},
        {"right", right, true, true},
        {"other", middle, true, false},
        {"key", key, true, true},
        {"wheel", wheel, true, false},
        {"move", move, false, false},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(KorvanePanelDismissalMonitor::matches(tooltip, &c.event), c.tooltip) << c.name;
        EXPECT_EQ(KorvanePanelDismissalMonitor::matches(help, &c.event), c.help) << c.name;
    }
}

TEST(KorvanePanelDismissalMonitor, TheOwnerDecidesWhetherAClickGoesOn)
{
    ActiveWindow target;
    int clicks = 0;
    int seen = 0;
    bool passOn = true;
    QObject::connect(&target.button, &QPushButton::clicked, [&] { ++clicks; });
    KorvanePanelDismissalMonitor monitor(
        EventKind::leftMouseDown | EventKind::keyDown,
        [&](QEvent *) {
            ++seen;
            return passOn;
        },
        [] {});
    QTest::mouseClick(target.window(), Qt::LeftButton, {}, QPoint(60, 20));
    EXPECT_EQ(seen, 1);
    EXPECT_EQ(clicks, 1);
    passOn = false;
    QTest::mouseClick(target.window(), Qt::LeftButton, {}, QPoint(60, 20));
    EXPECT_EQ(seen, 2);
    EXPECT_EQ(clicks, 1);
    // Outside the mask: the right button is not watched.
    QTest::mouseClick(target.window(), Qt::RightButton, {}, QPoint(60, 20));
    EXPECT_EQ(seen, 2);

    monitor.invalidate();
    monitor.invalidate();
    EXPECT_FALSE(monitor.isInstalled());
    QTest::mouseClick(target.window(), Qt::LeftButton, {}, QPoint(60, 20));
    EXPECT_EQ(seen, 2);
    EXPECT_EQ(clicks, 2);
}

TEST(KorvanePanelDismissalMonitor, TellsOfTheApplicationLosingItsActiveStateOnALaterTurn)
{
    ActiveWindow target;
    ASSERT_TRUE(target.waitedForActive);
    ASSERT_EQ(QGuiApplication::applicationState(), Qt::ApplicationActive);
    int resigned = 0;
    KorvanePanelDismissalMonitor monitor(
        KorvanePanelDismissalMonitor::contextualHelpEvents(), [](QEvent *) { return true; }, [&] { ++resigned; });
    // The offscreen platform never deactivates the application: send its notification.
    const auto resign = [] { Q_EMIT qApp->applicationStateChanged(Qt::ApplicationInactive); };
    const auto activate = [] { Q_EMIT qApp->applicationStateChanged(Qt::ApplicationActive); };
    resign();
    EXPECT_EQ(resigned, 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return resigned == 1; }, 2000));
    // Once per resignation.
    resign();
    activate();
    resign();
    EXPECT_TRUE(QTest::qWaitFor([&] { return resigned == 2; }, 2000));

    // After invalidate() nothing is called any more.
    activate();
    monitor.invalidate();
    resign();
    QTest::qWait(20);
    EXPECT_EQ(resigned, 2);
    activate();
}
