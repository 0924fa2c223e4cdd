// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/onboarding/OnboardingTargetReporter.h"

#include "state/onboarding/OnboardingTourCoordinator.h"
#include "ui/workspace/WorkspaceTitleToolbar.h"

#include <QtTest/QTest>
#include <QtWidgets/QVBoxLayout>

#include <gtest/gtest.h>

using namespace korvane;
using namespace korvane::ui;
using Target = state::OnboardingTourTargetID;

namespace {

void nextTurns()
{
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

} // namespace

TEST(OnboardingTargetReporter, ReportsItsWindowFrameOnlyWhileInAShownWindow)
{
    state::OnboardingTargetRegistry registry;
    QWidget window;
    auto *column = new QVBoxLayout(&window);
    column->setContentsMargins(20, 30, 20, 30);
    auto *target = new QWidget;
    target->setFixedSize(200, 40);
    column->addWidget(target, 0, Qt::AlignLeft | Qt::AlignTop);
    auto *reporter = new OnboardingTargetReporter(Target::singleFigureExport, registry, target);
    reporter->resize(target->size());
    EXPECT_EQ(reporter->objectName(), QStringLiteral("onboarding-target-singleFigureExport"));
    EXPECT_TRUE(reporter->testAttribute(Qt::WA_TransparentForMouseEvents));
    nextTurns();
    EXPECT_TRUE(registry.frames().isEmpty());

    window.resize(400, 300);
    window.show();
    nextTurns();
    EXPECT_EQ(registry.frames().value(Target::singleFigureExport), QRectF(20, 30, 200, 40));

    registry.invalidateAll();
    EXPECT_TRUE(registry.frames().isEmpty());
    nextTurns();
    EXPECT_EQ(registry.frames().value(Target::singleFigureExport), QRectF(20, 30, 200, 40));

    delete reporter;
    EXPECT_TRUE(registry.frames().isEmpty());
}

TEST(OnboardingTargetReporter, TheTitleToolbarReportsOnlyUnderATour)
{
    state::OnboardingTourCoordinator coordinator;
    for (const bool touring : {false, true}) {
        SCOPED_TRACE(touring);
        QWidget window;
        if (touring)
            setOnboardingCoordinator(window, &coordinator);
        auto *bar = new WorkspaceTitleToolbar(
            QStringLiteral("Untitled Workspace"), QString(), std::nullopt, nullptr, nullptr);
        (new QVBoxLayout(&window))->addWidget(bar);
        window.resize(600, 200);
        window.show();
        nextTurns();
        EXPECT_EQ(bar->tourTargetReporter() != nullptr, touring);
        EXPECT_EQ(coordinator.targetRegistry().frames().contains(Target::workspaceTitleToolbar), touring);
        if (touring) {
            EXPECT_EQ(
                coordinator.targetRegistry().frames().value(Target::workspaceTitleToolbar).size(), QSizeF(bar->size()));
        }
    }
    // The bar went with its window and withdrew its frame.
    EXPECT_FALSE(coordinator.targetRegistry().frames().contains(Target::workspaceTitleToolbar));
}
