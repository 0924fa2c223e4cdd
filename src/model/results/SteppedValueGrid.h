// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtCore/QList>

#include <optional>

namespace korvane::model {

/// Snapping slider and field values onto the steps of a range.
namespace SteppedValueGrid {

/// The fewest decimals (0...8) that write every value exactly to within 1e-7; none when eight
/// do not suffice; 0 for no values.
std::optional<int> decimalDigits(const QList<double> &values);
/// @p value on the nearest step lower + i * step within [lower, upper], rounded to the decimals
/// of lower and step; clamped into the range when there is no positive step (or so many steps
/// that they cannot be counted); lower for NaN.
double snapped(double value, double lower, double upper, std::optional<double> step);

} // namespace SteppedValueGrid

} // namespace korvane::model
