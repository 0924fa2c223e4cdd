// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/onboarding/OnboardingTargetRegistry.h"
#include "ui/onboarding/OnboardingTargetReporter.h"

#include <QtTest/QTest>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include <gtest/gtest.h>

using korvane::state::OnboardingTargetRegistry;
using korvane::state::OnboardingTourTargetID;
using korvane::ui::OnboardingTargetReporter;

namespace {

struct Window
{
    Window()
    {
        window.resize(300, 200);
        auto *column = new QVBoxLayout(&window);
        column->setContentsMargins(20, 30, 20, 30);
        column->addWidget(target);
    }

    QWidget window;
    QPushButton *target = new QPushButton(QStringLiteral("Create Variables"));
};

} // namespace

TEST(OnboardingTargetReporter, ReportsTheTargetsFrameInTheWindowOnTheNextTurn)
{
    OnboardingTargetRegistry registry;
    Window w;
    auto *reporter = new OnboardingTargetReporter(OnboardingTourTargetID::createVariablesAction, &registry, w.target);
    EXPECT_EQ(reporter->objectName(), QStringLiteral("onboarding-target-createVariablesAction"));
    QCoreApplication::processEvents();
    EXPECT_TRUE(registry.frames().empty()) << "outside a shown window nothing is reported";

    w.window.show();
    EXPECT_TRUE(registry.frames().empty()) << "never inside the layout pass";
    QTRY_VERIFY(registry.frame(OnboardingTourTargetID::createVariablesAction).has_value());
    const QRectF shown = *registry.frame(OnboardingTourTargetID::createVariablesAction);
    EXPECT_EQ(shown.topLeft(), QPointF(w.target->mapTo(&w.window, QPoint(0, 0))));
    EXPECT_EQ(shown.size(), QSizeF(w.target->size()));

    // Clicks reach the target through the reporter.
    int clicks = 0;
    QObject::connect(w.target, &QPushButton::clicked, [&] { ++clicks; });
    QTest::mouseClick(w.target, Qt::LeftButton, {}, w.target->rect().center());
    EXPECT_EQ(clicks, 1);

    registry.invalidateAll();
    EXPECT_TRUE(registry.frames().empty());
    QTRY_VERIFY(registry.frame(OnboardingTourTargetID::createVariablesAction).has_value());

    w.window.resize(500, 260);
    QTRY_COMPARE(registry.frame(OnboardingTourTargetID::createVariablesAction)->width(), 460.0);

    // Re-bound, it withdraws the old target at once and reports the new one later.
    reporter->update(OnboardingTourTargetID::importDropZone, &registry);
    EXPECT_FALSE(registry.frame(OnboardingTourTargetID::createVariablesAction).has_value());
    QTRY_VERIFY(registry.frame(OnboardingTourTargetID::importDropZone).has_value());

    w.target->hide();
    EXPECT_FALSE(registry.frame(OnboardingTourTargetID::importDropZone).has_value()) << "hidden, it withdraws";
    registry.invalidateAll();
    QCoreApplication::processEvents();
    EXPECT_TRUE(registry.frames().empty()) << "a hidden target stays absent";
}

TEST(OnboardingTargetReporter, GoingAwayLeavesANewerReportersFrame)
{
    OnboardingTargetRegistry registry;
    Window w;
    auto *older = new OnboardingTargetReporter(OnboardingTourTargetID::importDropZone, &registry, w.target);
    w.window.show();
    QTRY_VERIFY(registry.frame(OnboardingTourTargetID::importDropZone).has_value());
    auto *newer = new OnboardingTargetReporter(OnboardingTourTargetID::importDropZone, &registry, &w.window);
    newer->show();
    QTRY_COMPARE(registry.frame(OnboardingTourTargetID::importDropZone)->size(), QSizeF(w.window.size()));
    delete older;
    ASSERT_TRUE(registry.frame(OnboardingTourTargetID::importDropZone).has_value());
    delete newer;
    EXPECT_FALSE(registry.frame(OnboardingTourTargetID::importDropZone).has_value());
}
