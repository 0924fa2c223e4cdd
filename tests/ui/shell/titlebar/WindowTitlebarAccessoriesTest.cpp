// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/shell/titlebar/WindowTitlebarAccessories.h"

#include "TitlebarTestSupport.h"
#include "ui/shell/titlebar/FullScreenAppBar.h"
#include "ui/shell/titlebar/TitlebarAccessoryHost.h"
#include "ui/shell/titlebar/TitlebarTrailingControls.h"
#include "ui/shell/titlebar/TopLevelPhaseTabs.h"
#include "ui/shell/titlebar/WindowFullScreenObserver.h"

#include <QtCore/QPointer>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QBoxLayout>

using korvane::ui::FullScreenAppBar;
using korvane::ui::TitlebarAccessoryHost;
using korvane::ui::WindowFullScreenObserver;
using korvane::ui::WindowTitlebarAccessories;

namespace {

/// A window with the three places, each deleting what it held as the main window's do.
struct AccessoriesBench : korvane::test::TitlebarBench
{
    AccessoriesBench()
    {
        auto *column = new QVBoxLayout(&window);
        column->addWidget(&topBar);
        column->addWidget(&fullScreenPlace);
        new QHBoxLayout(&topBar);
        new QHBoxLayout(&fullScreenPlace);
    }

    std::function<void(QWidget *)> place(QWidget &parent, QPointer<QWidget> &held)
    {
        return [&parent, &held](QWidget *widget) {
            delete held.data();
            held = widget;
            if (widget)
                parent.layout()->addWidget(widget);
        };
    }

    korvane::ui::TitlebarSlots slots()
    {
        return {place(topBar, leading), place(topBar, trailing), place(fullScreenPlace, fullScreenBar)};
    }

    QWidget window;
    QWidget topBar;
    QWidget fullScreenPlace;
    QPointer<QWidget> leading;
    QPointer<QWidget> trailing;
    QPointer<QWidget> fullScreenBar;
};

} // namespace

TEST(TitlebarAccessoryHost, TheBoxesKeepTheirSizeAndBuildOncePerState)
{
    korvane::test::TitlebarBench bench;
    TitlebarAccessoryHost leading(TitlebarAccessoryHost::Edge::leading);
    TitlebarAccessoryHost trailing(TitlebarAccessoryHost::Edge::trailing);
    leading.installIfNeeded(bench.state, bench.environment);
    trailing.installIfNeeded(bench.state, bench.environment);
    EXPECT_EQ(leading.size(), QSize(658, 34));
    EXPECT_EQ(trailing.size(), QSize(650, 30));
    ASSERT_NE(qobject_cast<korvane::ui::TopLevelPhaseTabs *>(leading.hostedView()), nullptr);
    auto *controls = qobject_cast<korvane::ui::TitlebarTrailingControls *>(trailing.hostedView());
    ASSERT_NE(controls, nullptr);
    EXPECT_EQ(controls->geometry().right() + 1, 650 - 12) << "flush right, 12 points in";

    bench.profile = {QStringLiteral("A much longer account name than before"), std::nullopt};
    controls->refreshAccount();
    EXPECT_EQ(trailing.size(), QSize(650, 30));
    EXPECT_EQ(controls->geometry().right() + 1, 650 - 12);

    QPointer<QWidget> first = leading.hostedView();
    leading.installIfNeeded(bench.state, bench.environment);
    EXPECT_EQ(leading.hostedView(), first.data()) << "the same state object keeps its content";

    korvane::test::StateHarness demo;
    korvane::state::AppState &demoState = demo.make();
    leading.installIfNeeded(demoState, bench.environment);
    EXPECT_TRUE(first.isNull());
    QPointer<QWidget> second = leading.hostedView();
    leading.installIfNeeded(demoState, bench.environment);
    EXPECT_EQ(leading.hostedView(), second.data());
    EXPECT_EQ(leading.installedAppState(), &demoState);
}

TEST(WindowTitlebarAccessories, FullScreenSwapsTheBoxesForTheAppBarAndBack)
{
    AccessoriesBench bench;
    WindowTitlebarAccessories accessories(bench.state, bench.environment, bench.slots());
    ASSERT_TRUE(bench.leading && bench.trailing);
    EXPECT_FALSE(bench.fullScreenBar);
    QPointer<QWidget> oldLeading = bench.leading;

    accessories.setFullScreen(true);
    EXPECT_TRUE(oldLeading.isNull());
    EXPECT_FALSE(bench.leading || bench.trailing);
    ASSERT_TRUE(bench.fullScreenBar);
    EXPECT_EQ(bench.fullScreenBar->objectName(), QStringLiteral("fullscreen-app-bar"));
    EXPECT_EQ(bench.fullScreenBar->height(), 34);
    EXPECT_NE(bench.fullScreenBar->findChild<korvane::ui::TopLevelPhaseTabs *>(), nullptr);
    EXPECT_NE(bench.fullScreenBar->findChild<QWidget *>(QStringLiteral("topbar-ask-agent-field")), nullptr);

    QPointer<QWidget> bar = bench.fullScreenBar;
    accessories.setFullScreen(true);
    EXPECT_EQ(bench.fullScreenBar, bar) << "the same state again changes nothing";

    accessories.setFullScreen(false);
    EXPECT_TRUE(bar.isNull());
    ASSERT_TRUE(bench.leading && bench.trailing);
    EXPECT_EQ(bench.topBar.findChildren<TitlebarAccessoryHost *>().size(), 2) << "one box at each end";
}

TEST(WindowTitlebarAccessories, AnotherStateRebuildsTheContentInPlace)
{
    AccessoriesBench bench;
    WindowTitlebarAccessories accessories(bench.state, bench.environment, bench.slots());
    QPointer<QWidget> box = bench.leading;
    QPointer<QWidget> tabs = accessories.leadingAccessory()->hostedView();
    korvane::test::StateHarness demo;
    accessories.setAppState(demo.make());
    EXPECT_EQ(bench.leading, box) << "the box stays in the top bar";
    EXPECT_TRUE(tabs.isNull());
    EXPECT_EQ(accessories.trailingAccessory()->installedAppState(), demo.state.get());
}

TEST(WindowFullScreenObserver, ItFollowsTheWindowStateAndReportsWindowedWithoutAWindow)
{
    QWidget window;
    window.show();
    WindowFullScreenObserver observer;
    QSignalSpy changes(&observer, &WindowFullScreenObserver::isFullScreenChanged);
    observer.attach(&window);
    observer.attach(&window);
    EXPECT_FALSE(observer.isFullScreen());
    EXPECT_EQ(changes.count(), 0);

    window.setWindowState(Qt::WindowFullScreen);
    EXPECT_TRUE(observer.isFullScreen()) << "as soon as the window is asked";
    window.setWindowState(Qt::WindowNoState);
    EXPECT_FALSE(observer.isFullScreen());
    EXPECT_EQ(changes.count(), 2) << "one report per change, attaching twice watches once";

    window.setWindowState(Qt::WindowFullScreen);
    observer.attach(nullptr);
    EXPECT_FALSE(observer.isFullScreen());
    window.setWindowState(Qt::WindowNoState);
    window.setWindowState(Qt::WindowFullScreen);
    EXPECT_FALSE(observer.isFullScreen()) << "a window left behind reports nothing more";

    WindowFullScreenObserver late;
    late.attach(&window);
    EXPECT_TRUE(late.isFullScreen()) << "a window already in full screen";
}
