// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtCore/QtGlobal>

#include <optional>

class QSettings;

namespace korvane::model {

/// How much one drawn particle frame may allocate on this machine, so its buffers stay within
/// what the graphics device and the memory can hold.
namespace AnimatedParticlePointSafety {

/// The bytes one drawn frame may take: 1 below 80 bytes of memory, else the smallest of the
/// device's largest buffer (at least 1; no bound without a device), one eightieth of
/// @p physicalMemory and 78 MiB. @p settings is not read: no setting changes the limit.
qint64 currentMaximumDrawnBytes(
    std::optional<qint64> deviceMaximumBufferLength, quint64 physicalMemory, const QSettings *settings);

} // namespace AnimatedParticlePointSafety

} // namespace korvane::model
