// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtCore/QByteArray>

#include <optional>

namespace korvane::python {

/// Reads the value of "TALVERN_FIT_THREAD": an unsigned decimal thread id, optionally after a
/// plus sign. Empty, non-numeric, negative, overflowing and zero values name no thread.
std::optional<quint64> parseFitThreadId(const QByteArray &value);

} // namespace korvane::python
