// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/coding/StoredEnum.h"
#include "state/onboarding/OnboardingTargetRegistry.h"

#include <gtest/gtest.h>

#include <limits>

using korvane::state::OnboardingTargetRegistry;
using korvane::state::OnboardingTourTargetID;

TEST(OnboardingTargetRegistry, KeepsTheLatestFrameAndWithdrawsItOnlyForItsOwner)
{
    OnboardingTargetRegistry registry;
    int framesChanged = 0;
    QObject::connect(&registry, &OnboardingTargetRegistry::framesChanged, [&] { ++framesChanged; });
    const QUuid first = QUuid::createUuid();
    const QUuid second = QUuid::createUuid();
    const double infinity = std::numeric_limits<double>::infinity();

    registry.registerFrame(OnboardingTourTargetID::importDropZone, first, QRectF(0, infinity, 10, 10));
    registry.registerFrame(OnboardingTourTargetID::importDropZone, first, QRectF(0, 0, infinity, 10));
    registry.registerFrame(OnboardingTourTargetID::importDropZone, first, QRectF(qQNaN(), 0, 1, 1));
    EXPECT_TRUE(registry.frames().empty()) << "no frame at all is ignored";
    EXPECT_EQ(framesChanged, 0);

    registry.registerFrame(OnboardingTourTargetID::importDropZone, first, QRectF(5, 6, 0, 0));
    EXPECT_EQ(registry.frame(OnboardingTourTargetID::importDropZone), QRectF(5, 6, 0, 0)) << "zero size is stored";
    registry.registerFrame(OnboardingTourTargetID::importDropZone, first, QRectF(5, 6, 0, 0));
    EXPECT_EQ(framesChanged, 2) << "an unchanged frame still notifies";

    // A second reporter of the same target wins; the first one going away leaves its frame.
    registry.registerFrame(OnboardingTourTargetID::importDropZone, second, QRectF(1, 2, 30, 40));
    registry.unregister(OnboardingTourTargetID::importDropZone, first);
    EXPECT_EQ(registry.frame(OnboardingTourTargetID::importDropZone), QRectF(1, 2, 30, 40));
    registry.unregister(OnboardingTourTargetID::createVariablesAction, second);
    EXPECT_EQ(framesChanged, 3);
    registry.unregister(OnboardingTourTargetID::importDropZone, second);
    EXPECT_EQ(registry.frame(OnboardingTourTargetID::importDropZone), std::nullopt);
}

TEST(OnboardingTargetRegistry, InvalidatingEmptiesRaisesTheGenerationAndAsksEveryReporter)
{
    OnboardingTargetRegistry registry;
    const QUuid token = QUuid::createUuid();
    registry.registerFrame(OnboardingTourTargetID::createVariablesAction, token, QRectF(1, 1, 2, 2));
    int asked = 0;
    registry.setRefreshHandler(token, [&] {
        EXPECT_TRUE(registry.frames().empty()) << "frames go before the reporters are asked";
        ++asked;
    });
    registry.invalidateAll();
    registry.invalidateAll();
    EXPECT_EQ(registry.refreshGeneration(), 2);
    EXPECT_EQ(asked, 2) << "handlers stay registered";
    // The frame went with its token: a late withdrawal by the old owner changes nothing.
    registry.registerFrame(OnboardingTourTargetID::createVariablesAction, QUuid::createUuid(), QRectF(0, 0, 3, 3));
    registry.unregister(OnboardingTourTargetID::createVariablesAction, token);
    EXPECT_EQ(registry.frame(OnboardingTourTargetID::createVariablesAction), QRectF(0, 0, 3, 3));
    registry.removeRefreshHandler(token);
    registry.invalidateAll();
    EXPECT_EQ(asked, 2);
}

TEST(OnboardingTourTargetID, RawValuesAreTheCaseNames)
{
    using korvane::model::storedText;
    const std::pair<OnboardingTourTargetID, const char *> table[] = {
        {OnboardingTourTargetID::workspaceContentTop, "workspaceContentTop"},
        {OnboardingTourTargetID::fullscreenAppBar, "fullscreenAppBar"},
        {OnboardingTourTargetID::workspaceTitleToolbar, "workspaceTitleToolbar"},
        {OnboardingTourTargetID::phaseGroup, "phaseGroup"},
        {OnboardingTourTargetID::importValueFlow, "importValueFlow"},
        {OnboardingTourTargetID::importDropZone, "importDropZone"},
        {OnboardingTourTargetID::createVariablesAction, "createVariablesAction"},
        {OnboardingTourTargetID::workspaceModeSelector, "workspaceModeSelector"},
        {OnboardingTourTargetID::editableCardAndFigure, "editableCardAndFigure"},
        {OnboardingTourTargetID::singleFigureExport, "singleFigureExport"},
        {OnboardingTourTargetID::composeBoard, "composeBoard"},
        {OnboardingTourTargetID::commandLBadge, "commandLBadge"},
        {OnboardingTourTargetID::pinnedAssistant, "pinnedAssistant"},
        {OnboardingTourTargetID::assistantPinButton, "assistantPinButton"},
    };
    for (const auto &[id, text] : table)
        EXPECT_EQ(storedText(id), QString::fromLatin1(text));
}
