// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/animation/AnimatedParticlePointSafety.h"

#include <gtest/gtest.h>

#include <limits>

using korvane::model::AnimatedParticlePointSafety::currentMaximumDrawnBytes;

TEST(AnimatedParticlePointSafetyTest, DrawnBytesLimitIsTheSmallestBound)
{
    constexpr quint64 gib = quint64(1) << 30;
    struct Case
    {
        std::optional<qint64> device;
        quint64 memory;
        qint64 expected;
    };
    const Case cases[] = {
        {std::nullopt, 0, 1},
        {std::nullopt, 79, 1},
        {qint64(1) << 40, 79, 1},
        {std::nullopt, 80, 1},
        {std::nullopt, 4 * gib, 53'687'091},
        {qint64(1) << 40, 4 * gib, 53'687'091},
        {std::nullopt, 8 * gib, 81'788'928},
        {std::nullopt, std::numeric_limits<quint64>::max(), 81'788'928},
        {32'000'000, 8 * gib, 32'000'000},
        {0, 8 * gib, 1},
        {-5, 8 * gib, 1},
    };
    for (const Case &each : cases) {
        EXPECT_EQ(currentMaximumDrawnBytes(each.device, each.memory, nullptr), each.expected)
            << "memory " << each.memory << " device " << each.device.value_or(-1);
    }
}
