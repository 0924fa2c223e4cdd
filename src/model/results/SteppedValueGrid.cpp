// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/results/SteppedValueGrid.h"

#include <algorithm>
#include <cmath>

namespace korvane::model::SteppedValueGrid {

namespace {

// Step counts beyond this are not counted: the step is below the resolution of the range.
constexpr double stepCountLimit = 4611686018427387904.0; // 2^62

double clamped(double value, double lower, double upper)
{
    return std::min(std::max(value, lower), upper);
}

} // namespace

std::optional<int> decimalDigits(const QList<double> &values)
{
    for (int digits = 0; digits <= 8; ++digits) {
        const double scale = std::pow(10.0, digits);
        const bool exact = std::all_of(values.cbegin(), values.cend(), [scale](double value) {
            const double scaled = value * scale;
            return std::fabs(scaled - std::round(scaled)) < 1e-7;
        });
        if (exact)
            return digits;
    }
    return std::nullopt;
}

double snapped(double value, double lower, double upper, std::optional<double> step)
{
    if (std::isnan(value))
        return lower;
    if (!step || !(*step > 0.0))
        return clamped(value, lower, upper);
    const double steps = std::floor((upper - lower) / *step + 1e-9);
    if (!(std::fabs(steps) <= stepCountLimit))
        return clamped(value, lower, upper);
    const double lastIndex = std::max(steps, 0.0);
    // The index stays a double: a value far outside the range would not fit an integer.
    const double index = std::clamp(std::round((value - lower) / *step), 0.0, lastIndex);
    const double result = lower + index * *step;
    if (const std::optional<int> digits = decimalDigits({lower, *step})) {
        const double scale = std::pow(10.0, *digits);
        return std::round(result * scale) / scale;
    }
    return result;
}

} // namespace korvane::model::SteppedValueGrid
