// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/core/DistributionChannel.h"

#include <gtest/gtest.h>

using korvane::state::DistributionChannel;

namespace {

std::optional<QVariantMap> declaring(const QVariant &channel)
{
    return QVariantMap {{QStringLiteral("KorvaneDistributionChannel"), channel}};
}

} // namespace

TEST(DistributionChannel, ResolvesOnlyExactRawValues)
{
    struct Case
    {
        std::optional<QVariantMap> info;
        DistributionChannel fallback;
        DistributionChannel expected;
    };
    const Case cases[] = {
        {declaring(QStringLiteral("development")), DistributionChannel::direct, DistributionChannel::development},
        {declaring(QStringLiteral("direct")), DistributionChannel::development, DistributionChannel::direct},
        {declaring(QStringLiteral("mac-app-store")), DistributionChannel::direct, DistributionChannel::macAppStore},
        {declaring(QStringLiteral("Direct")), DistributionChannel::macAppStore, DistributionChannel::macAppStore},
        {declaring(QStringLiteral(" development")), DistributionChannel::direct, DistributionChannel::direct},
        {declaring(QStringLiteral("macAppStore")), DistributionChannel::direct, DistributionChannel::direct},
        {declaring(1), DistributionChannel::direct, DistributionChannel::direct},
        {declaring(true), DistributionChannel::direct, DistributionChannel::direct},
        {QVariantMap {}, DistributionChannel::direct, DistributionChannel::direct},
        {QVariantMap {{QStringLiteral("Other"), QStringLiteral("development")}}, DistributionChannel::direct,
            DistributionChannel::direct},
        {std::nullopt, DistributionChannel::development, DistributionChannel::development},
    };
    for (const Case &c : cases)
        EXPECT_EQ(korvane::state::resolveDistributionChannel(c.info, c.fallback), c.expected)
            << c.info.value_or(QVariantMap {})
                   .value(QStringLiteral("KorvaneDistributionChannel"))
                   .toString()
                   .toStdString();
}

TEST(DistributionChannel, NativeAppleSignInFollowsTheDeclarationElseTheChannel)
{
    const QString key = QStringLiteral("KorvaneUsesNativeAppleSignIn");
    using korvane::state::resolveNativeAppleSignInAvailability;
    EXPECT_TRUE(resolveNativeAppleSignInAvailability(QVariantMap {{key, true}}, DistributionChannel::direct));
    EXPECT_FALSE(resolveNativeAppleSignInAvailability(QVariantMap {{key, false}}, DistributionChannel::macAppStore));
    EXPECT_TRUE(resolveNativeAppleSignInAvailability(std::nullopt, DistributionChannel::development));
    EXPECT_TRUE(resolveNativeAppleSignInAvailability(QVariantMap {}, DistributionChannel::macAppStore));
    EXPECT_FALSE(resolveNativeAppleSignInAvailability(std::nullopt, DistributionChannel::direct));
    // A Boolean written as text is no declaration.
    EXPECT_FALSE(
        resolveNativeAppleSignInAvailability(QVariantMap {{key, QStringLiteral("true")}}, DistributionChannel::direct));
}

TEST(DistributionChannel, RawValuesAreTheDeclaredTexts)
{
    EXPECT_EQ(distributionChannelRawValue(DistributionChannel::development), QStringLiteral("development"));
    EXPECT_EQ(distributionChannelRawValue(DistributionChannel::direct), QStringLiteral("direct"));
    EXPECT_EQ(distributionChannelRawValue(DistributionChannel::macAppStore), QStringLiteral("mac-app-store"));
}
