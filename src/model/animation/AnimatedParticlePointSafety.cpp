// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/animation/AnimatedParticlePointSafety.h"

#include <algorithm>

namespace korvane::model::AnimatedParticlePointSafety {

qint64 currentMaximumDrawnBytes(
    std::optional<qint64> deviceMaximumBufferLength, quint64 physicalMemory, const QSettings *)
{
    constexpr qint64 ceiling = 81'788'928; // 78 MiB
    if (physicalMemory < 80)
        return 1;
    qint64 limit = std::min<qint64>(qint64(physicalMemory / 80), ceiling);
    if (deviceMaximumBufferLength)
        limit = std::min(limit, std::max<qint64>(*deviceMaximumBufferLength, 1));
    return limit;
}

} // namespace korvane::model::AnimatedParticlePointSafety
