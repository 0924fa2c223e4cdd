// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/core/DistributionChannel.h"

namespace korvane::state {

QString distributionChannelRawValue(DistributionChannel channel)
{
    switch (channel) {
    case DistributionChannel::development:
        return QStringLiteral("development");
    case DistributionChannel::direct:
        return QStringLiteral("direct");
    case DistributionChannel::macAppStore:
        return QStringLiteral("mac-app-store");
    }
    return QStringLiteral("direct");
}

DistributionChannel resolveDistributionChannel(
    const std::optional<QVariantMap> &infoDictionary, DistributionChannel fallback)
{
    if (!infoDictionary)
        return fallback;
    const QVariant declared = infoDictionary->value(QString::fromLatin1(distributionChannelInfoKey));
    // A number or a Boolean never names a channel, even where it would convert to text.
    if (declared.typeId() != QMetaType::QString)
        return fallback;
    for (DistributionChannel channel :
        {DistributionChannel::development, DistributionChannel::direct, DistributionChannel::macAppStore}) {
        if (declared.toString() == distributionChannelRawValue(channel))
            return channel;
    }
    return fallback;
}

bool resolveNativeAppleSignInAvailability(
    const std::optional<QVariantMap> &infoDictionary, DistributionChannel fallbackChannel)
{
    if (infoDictionary) {
        const QVariant declared = infoDictionary->value(QString::fromLatin1(nativeAppleSignInInfoKey));
        if (declared.typeId() == QMetaType::Bool)
            return declared.toBool();
    }
    return fallbackChannel != DistributionChannel::direct;
}

} // namespace korvane::state
