// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/heatmap/HeatMapCard.h"

#include <QtCore/QList>
#include <QtCore/QLocale>
#include <QtCore/QString>

/// The heat map's axis ticks: where they stand and what their labels say.
namespace korvane::model::HeatMapChart {

/// One tick: its place as a fraction 0...1 of the axis range and the value its label shows.
struct AxisTick
{
    double position = 0.0;
    double value = 0.0;
    friend bool operator==(const AxisTick &, const AxisTick &) = default;
};

/// The ticks of both axes.
struct AxisTicks
{
    QList<AxisTick> x;
    QList<AxisTick> y;
};

/// The card's ticks over the ranges: none with ticks off or an empty range; round values for a
/// spectrogram (no negative frequencies under automatic ranges), the range divided evenly
/// otherwise, both ends included.
AxisTicks axisTicks(const HeatMapCard &card, double xMin, double xMax, double yMin, double yMax);

/// Round tick values (1, 2 or 5 times a power of ten) covering [@p min, @p max] in about
/// @p targetIntervals steps, ascending; from 0 when @p clampNonNegative and the range spans 0.
/// Values are the nearest doubles to their decimals (0.3, not 0.30000000000000004).
QList<double> spectrogramNiceTicks(double min, double max, qint64 targetIntervals, bool clampNonNegative);

/// "0" for zero, "%.1e" from 1000 or below 0.01 in magnitude, else "%.2f" without trailing
/// fraction zeros; in @p locale.
QString formatTickValue(double value, const QLocale &locale);

} // namespace korvane::model::HeatMapChart
