// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtCore/QVariantMap>

#include <optional>

namespace korvane::state {

/// How this build reaches its users; decides whether usage analytics may be sent and whether
/// the update check exists. A build declares it under "KorvaneDistributionChannel" in its
/// information dictionary.
enum class DistributionChannel { development, direct, macAppStore };

/// The information-dictionary keys a build may declare.
inline constexpr char distributionChannelInfoKey[] = "KorvaneDistributionChannel";
inline constexpr char nativeAppleSignInInfoKey[] = "KorvaneUsesNativeAppleSignIn";

/// The raw value a build writes: "development", "direct" or "mac-app-store".
QString distributionChannelRawValue(DistributionChannel channel);

/// The declared channel; @p fallback when there is no dictionary, no declaration, a value that
/// is not text, or text other than an exact raw value (no case folding, no trimming).
DistributionChannel resolveDistributionChannel(
    const std::optional<QVariantMap> &infoDictionary, DistributionChannel fallback);

/// Whether the build offers native Sign in with Apple: the declared Boolean when there is one,
/// otherwise every channel but `direct`.
bool resolveNativeAppleSignInAvailability(
    const std::optional<QVariantMap> &infoDictionary, DistributionChannel fallbackChannel);

} // namespace korvane::state
