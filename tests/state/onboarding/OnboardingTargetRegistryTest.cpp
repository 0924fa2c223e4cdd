// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/onboarding/OnboardingTargetRegistry.h"

#include <gtest/gtest.h>

#include <limits>

using namespace korvane::state;
using Target = OnboardingTourTargetID;

TEST(OnboardingTargetRegistry, KeepsTheLastFiniteFrameOfEachTargetWithItsReportersToken)
{
    OnboardingTargetRegistry registry;
    int told = 0;
    QObject::connect(&registry, &OnboardingTargetRegistry::framesChanged, &registry, [&] { ++told; });
    const QUuid first = QUuid::createUuid();
    const QUuid second = QUuid::createUuid();
    const double infinity = std::numeric_limits<double>::infinity();

    registry.registerFrame(Target::workspaceTitleToolbar, first, QRectF());
    registry.registerFrame(Target::workspaceTitleToolbar, first, QRectF(0, 0, infinity, 10));
    EXPECT_TRUE(registry.frames().isEmpty());
    EXPECT_EQ(told, 0);

    // A frame without height still counts; the same frame again is told again.
    registry.registerFrame(Target::workspaceTitleToolbar, first, QRectF(10, 60, 800, 0));
    registry.registerFrame(Target::workspaceTitleToolbar, first, QRectF(10, 60, 800, 0));
    EXPECT_EQ(told, 2);
    EXPECT_EQ(registry.frames().value(Target::workspaceTitleToolbar), QRectF(10, 60, 800, 0));

    // A later reporter of the same target takes it over; the earlier one cannot withdraw it.
    registry.registerFrame(Target::workspaceTitleToolbar, second, QRectF(10, 60, 800, 42));
    registry.unregisterFrame(Target::workspaceTitleToolbar, first);
    EXPECT_EQ(registry.registrationToken(Target::workspaceTitleToolbar), second);
    EXPECT_EQ(registry.frames().value(Target::workspaceTitleToolbar), QRectF(10, 60, 800, 42));
    registry.unregisterFrame(Target::workspaceTitleToolbar, second);
    EXPECT_TRUE(registry.frames().isEmpty());
    EXPECT_TRUE(registry.registrationToken(Target::workspaceTitleToolbar).isNull());
}

TEST(OnboardingTargetRegistry, InvalidatingForgetsEveryFrameAndAsksEveryReporterAgain)
{
    OnboardingTargetRegistry registry;
    const QUuid token = QUuid::createUuid();
    int asked = 0;
    registry.setRefreshHandler(token, [&] { ++asked; });
    registry.registerFrame(Target::composeBoard, token, QRectF(0, 0, 10, 10));
    registry.invalidateAll();
    EXPECT_TRUE(registry.frames().isEmpty());
    EXPECT_TRUE(registry.registrationToken(Target::composeBoard).isNull());
    EXPECT_EQ(registry.refreshGeneration(), 1);
    EXPECT_EQ(asked, 1);
    registry.removeRefreshHandler(token);
    registry.invalidateAll();
    EXPECT_EQ(registry.refreshGeneration(), 2);
    EXPECT_EQ(asked, 1);
}
