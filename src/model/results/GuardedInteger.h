// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtCore/QtGlobal>

#include <algorithm>
#include <cmath>

namespace korvane::model {

/// @p value truncated toward zero into [@p lower, @p upper], clamped while still a double so
/// that the conversion is always defined; @p fallback for a value that is not a number.
/// Stored numbers reach integer indices and counts through this one door.
inline qint64 guardedInteger(double value, qint64 lower, qint64 upper, qint64 fallback)
{
    if (std::isnan(value))
        return fallback;
    // The bounds as doubles may round outward (2^63 - 1 becomes 2^63), so the clamped double
    // is checked against them again after truncation.
    const double clamped = std::clamp(std::trunc(value), double(lower), double(upper));
    if (clamped >= 9223372036854775807.0)
        return upper;
    return std::clamp(static_cast<qint64>(clamped), lower, upper);
}

} // namespace korvane::model
