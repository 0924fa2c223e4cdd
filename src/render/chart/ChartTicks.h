// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "render/chart/ChartScale.h"

#include <QtCore/QList>
#include <QtCore/QString>

namespace korvane::render::chart {

/// The automatic axis values of a chart: round numbers that a reader takes in at a glance.
namespace ChartTicks {

/// A desired count is held to 1...1000, so a stray setting cannot ask for millions of marks.
inline constexpr int maximumDesiredCount = 1000;

/// About @p desiredCount values spaced by 1, 2 or 5 times a power of ten, covering the
/// domain's bounds in either order, ascending. One value for a zero-span domain; none for a
/// domain that is not finite.
QList<double> linear(double bound1, double bound2, int desiredCount);
/// Values for a logarithmic axis, ascending: the powers of ten in the domain (every k-th
/// when there are many), with 2 and 5 or with every digit times each power when there are
/// few; a domain holding fewer than two of these gets the linear values instead. None for a
/// domain that is not finite and positive.
QList<double> logarithmic(double bound1, double bound2, int desiredCount);
/// The values for @p scale's domain and type.
QList<double> values(const ChartScale &scale, int desiredCount);

/// A value's label: the figures' axis tick text in their fixed locale; empty for a value that
/// is not a number.
QString text(double value);

} // namespace ChartTicks

} // namespace korvane::render::chart
