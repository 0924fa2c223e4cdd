// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/shell/docking/AssistantWorkspaceArea.h"

#include "state/core/AppStateTestSupport.h"
#include "ui/shell/docking/AssistantSurfacePlaceholder.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QToolButton>

using korvane::state::AppModalOwner;
using korvane::state::AppMode;
using korvane::ui::AIAssistantCloseReason;
using korvane::ui::AssistantWorkspaceArea;
using korvane::ui::AssistantWorkspaceLayout;

namespace {

struct DockingBench
{
    DockingBench()
    {
        services.show = [this](korvane::state::AppState &) { calls.append(QStringLiteral("show")); };
        services.closeForDocking = [this](korvane::state::AppState &state) {
            calls.append(QStringLiteral("closeForDocking"));
            state.isAssistantVisible.set(true);
            state.isAssistantPinned.set(true);
        };
        services.closeAndCancel
            = [this](korvane::state::AppState &) { calls.append(QStringLiteral("closeAndCancel")); };
        services.cancelForUserClose
            = [this](korvane::state::AppState &) { calls.append(QStringLiteral("cancelForUserClose")); };
    }

    korvane::test::StateHarness harness;
    korvane::state::AppState &state = harness.make();
    korvane::ui::AssistantWindowServices services;
    QStringList calls;
};

} // namespace

TEST(AssistantDockingLayout, TheFloatingCardWinsThenTheDockedColumn)
{
    struct Case
    {
        bool visible, pinned, ephemeral, tourStep;
        AssistantWorkspaceLayout layout;
    };
    const Case cases[] {
        {true, true, true, true, AssistantWorkspaceLayout::floatingOnboarding},
        {true, false, true, true, AssistantWorkspaceLayout::floatingOnboarding},
        {true, true, false, true, AssistantWorkspaceLayout::docked},
        {true, true, true, false, AssistantWorkspaceLayout::docked},
        {true, false, false, false, AssistantWorkspaceLayout::mainContentOnly},
        {false, true, true, true, AssistantWorkspaceLayout::mainContentOnly},
    };
    for (const Case &c : cases)
        EXPECT_EQ(korvane::ui::assistantWorkspaceLayout(c.visible, c.pinned, c.ephemeral, c.tourStep), c.layout)
            << c.visible << c.pinned << c.ephemeral << c.tourStep;
}

TEST(AssistantDockingLayout, TheColumnAndTheCardTakeTheirShareOfTheArea)
{
    for (const auto &[width, assistant] : {std::pair {1200.0, 408.0}, {2000.0, 500.0}, {300.0, 300.0}, {1632.0, 408.0}})
        EXPECT_EQ(korvane::ui::dockedAssistantWidth(width), assistant) << width;
    for (const auto &[area, card] : {std::pair {QSizeF(1444, 800), QSizeF(760, 660)},
             {QSizeF(800, 600), QSizeF(728, 528)}, {QSizeF(60, 60), QSizeF(0, 0)}})
        EXPECT_EQ(korvane::ui::floatingAssistantCardSize(area), card) << area.width();
}

TEST(AssistantDockingController, EachRequestMovesTheAssistantAsAsked)
{
    struct Case
    {
        AIAssistantCloseReason reason;
        QStringList calls;
        std::optional<AppMode> mode;
        bool visible;
        bool pinned;
    };
    // Before each request the assistant is docked: visible, pinned, in the AI mode.
    const Case cases[] {
        {AIAssistantCloseReason::dockTransition, {"closeForDocking"}, AppMode::aiAssistant, true, true},
        {AIAssistantCloseReason::undockTransition, {"show"}, AppMode::basic, true, false},
        {AIAssistantCloseReason::userClosedWindow, {"cancelForUserClose", "closeAndCancel"}, AppMode::basic, true,
            true},
        {AIAssistantCloseReason::userClosedDockedPanel, {"cancelForUserClose"}, AppMode::basic, false, true},
        {AIAssistantCloseReason::appShutdown, {"cancelForUserClose"}, AppMode::aiAssistant, true, true},
    };
    for (const Case &c : cases) {
        DockingBench bench;
        bench.state.isAssistantVisible.set(true);
        bench.state.isAssistantPinned.set(true);
        bench.state.appMode.set(AppMode::aiAssistant);
        korvane::ui::AssistantDockingController(bench.state, bench.services).handleAssistantLifecycleRequest(c.reason);
        EXPECT_EQ(bench.calls, c.calls) << int(c.reason);
        EXPECT_EQ(bench.state.appMode(), c.mode) << int(c.reason);
        EXPECT_EQ(bench.state.isAssistantVisible(), c.visible) << int(c.reason);
        EXPECT_EQ(bench.state.isAssistantPinned(), c.pinned) << int(c.reason);
    }
}

TEST(AssistantDockingController, WithoutTheAssistantWindowTheFlagsStillMove)
{
    DockingBench bench;
    korvane::ui::AssistantDockingController controller(bench.state, {});
    QSignalSpy windowRequests(&bench.state, &korvane::state::AppState::assistantWindowRequested);
    controller.handleAssistantLifecycleRequest(AIAssistantCloseReason::dockTransition);
    EXPECT_TRUE(bench.state.isAssistantVisible() && bench.state.isAssistantPinned());
    controller.handleAssistantLifecycleRequest(AIAssistantCloseReason::undockTransition);
    EXPECT_FALSE(bench.state.isAssistantPinned());
    EXPECT_EQ(windowRequests.count(), 1);

    bench.state.accountAuthPresentationOwner.set(AppModalOwner::assistant);
    bench.state.accountAuthPresentation.set(korvane::state::AccountAuthPresentation {});
    bench.state.setIsThinking(true);
    controller.handleAssistantLifecycleRequest(AIAssistantCloseReason::userClosedWindow);
    EXPECT_FALSE(bench.state.isAssistantVisible() || bench.state.isAssistantPinned());
    EXPECT_FALSE(bench.state.accountAuthPresentation().has_value()) << "the assistant's sheet goes with it";
    EXPECT_FALSE(bench.state.isThinking());

    bench.state.accountAuthPresentationOwner.set(AppModalOwner::main);
    bench.state.accountAuthPresentation.set(korvane::state::AccountAuthPresentation {});
    controller.handleAssistantLifecycleRequest(AIAssistantCloseReason::appShutdown);
    EXPECT_TRUE(bench.state.accountAuthPresentation().has_value()) << "the main window's sheet stays";
}

TEST(AssistantWorkspaceArea, APinnedAssistantDocksAsAColumnAndItsCloseControlHidesIt)
{
    DockingBench bench;
    AssistantWorkspaceArea area(bench.state, bench.services);
    auto *main = new QWidget;
    area.setMainContent(main);
    area.resize(1200, 700);
    area.show();
    EXPECT_EQ(area.currentLayout(), AssistantWorkspaceLayout::mainContentOnly);
    EXPECT_EQ(main->geometry(), QRect(0, 0, 1200, 700));

    bench.state.isAssistantPinned.set(true);
    EXPECT_EQ(area.currentLayout(), AssistantWorkspaceLayout::mainContentOnly) << "pinned but not visible";
    bench.state.isAssistantVisible.set(true);
    ASSERT_EQ(area.currentLayout(), AssistantWorkspaceLayout::docked);
    EXPECT_EQ(main->geometry(), QRect(0, 0, 792, 700));
    EXPECT_EQ(area.assistantSurface()->geometry(), QRect(792, 0, 408, 700));
    EXPECT_TRUE(main->isEnabled());

    auto *surface = qobject_cast<korvane::ui::AssistantSurfacePlaceholder *>(area.assistantSurface());
    ASSERT_NE(surface, nullptr);
    EXPECT_TRUE(surface->isDocked());
    QPointer<QWidget> closed = surface;
    surface->closeButton()->click();
    EXPECT_FALSE(bench.state.isAssistantVisible());
    EXPECT_TRUE(bench.state.isAssistantPinned());
    EXPECT_EQ(area.currentLayout(), AssistantWorkspaceLayout::mainContentOnly);
    EXPECT_EQ(main->geometry(), QRect(0, 0, 1200, 700));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(closed.isNull());
}

TEST(AssistantWorkspaceArea, TheTourStepFloatsTheAssistantOverTheInertDemoWorkspace)
{
    DockingBench bench;
    bool onAssistantStep = true;
    bench.state.isEphemeralOnboardingWorkspace.set(true);
    AssistantWorkspaceArea area(bench.state, bench.services);
    area.isOnboardingAssistantStepActive = [&onAssistantStep] { return onAssistantStep; };
    auto *main = new QWidget;
    area.setMainContent(main);
    area.resize(1444, 800);
    area.show();
    EXPECT_FALSE(main->isEnabled()) << "the demo workspace is never worked in";
    EXPECT_TRUE(main->testAttribute(Qt::WA_TransparentForMouseEvents));

    bench.state.isAssistantVisible.set(true);
    ASSERT_EQ(area.currentLayout(), AssistantWorkspaceLayout::floatingOnboarding);
    EXPECT_EQ(area.floatingCard()->geometry(), QRect(342, 70, 760, 660));
    EXPECT_EQ(main->geometry(), QRect(0, 0, 1444, 800));
    auto *surface = qobject_cast<korvane::ui::AssistantSurfacePlaceholder *>(area.assistantSurface());
    ASSERT_NE(surface, nullptr);
    EXPECT_FALSE(surface->isDocked());
    EXPECT_FALSE(surface->pinButton()->isEnabled()) << "no pinning in the demo workspace";

    onAssistantStep = false;
    area.refreshLayout();
    EXPECT_EQ(area.currentLayout(), AssistantWorkspaceLayout::mainContentOnly);
    EXPECT_EQ(area.floatingCard(), nullptr);
    EXPECT_FALSE(main->isEnabled());
}
