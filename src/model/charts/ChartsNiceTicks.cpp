// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/charts/ChartsNiceTicks.h"

#include "model/charts/ChartsNumberFormat.h"

#include <algorithm>
#include <cmath>

namespace korvane::model {

bool ChartsTickSet::usesCompactNotation() const
{
    double largest = 0.0;
    for (const double value : values)
        largest = std::max(largest, std::fabs(value));
    if (!values.isEmpty() && largest >= 1'000'000.0)
        return true;
    return step > 0.0 && step < 0.001;
}

QString ChartsTickSet::label(double value, const QLocale &locale) const
{
    if (usesCompactNotation())
        return ChartsNumberFormat::compact(value, 3, locale);
    return ChartsNumberFormat::string(value, fractionDigits, fractionDigits, locale);
}

namespace ChartsNiceTicks {

namespace {

constexpr int chartsMaximumTicks = 64;

// Halves away from zero.
double chartsRoundHalfAway(double value)
{
    return std::round(value);
}

} // namespace

QList<double> tickValues(double lower, double upper, double step)
{
    QList<double> values;
    if (!(step > 0.0))
        return values;
    const double tolerance = step * 1e-9;
    double v = step * std::ceil(lower / step - 1e-9);
    if (v > upper + tolerance)
        return values;
    while (values.size() < chartsMaximumTicks) {
        if (v >= lower - tolerance)
            values.append(v);
        v += step;
        if (v > upper + tolerance)
            break;
    }
    return values;
}

int fractionDigitsForStep(double step)
{
    if (!(step > 0.0) || !std::isfinite(step))
        return 0;
    return std::max(0, int(-std::floor(std::log10(step) + 1e-9)));
}

int fractionDigitsForValue(double value)
{
    if (value == 0.0 || !std::isfinite(value))
        return 0;
    const int e = int(std::floor(std::log10(std::fabs(value))));
    return std::min(std::max(2 - e, 0), 6);
}

ChartsTickSet ticks(double lower, double upper, int targetCount)
{
    if (!std::isfinite(lower) || !std::isfinite(upper))
        return {};
    const double span = upper - lower;
    if (!(span > 0.0) || !std::isfinite(span))
        return {{lower}, fractionDigitsForValue(lower), 0.0};

    const double raw = span / double(std::max(targetCount - 1, 1));
    double step = 1.0;
    if (raw > 0.0 && std::isfinite(raw)) {
        const double p = std::pow(10.0, std::floor(std::log10(raw)));
        const double m = raw / p;
        const double multiplier = m < 1.5 ? 1.0 : m < 3.0 ? 2.0 : m < 7.0 ? 5.0 : 10.0;
        step = p * multiplier;
    }
    QList<double> values = tickValues(lower, upper, step);
    while (values.size() < 3 && step > span * 1e-6) {
        const double p = std::pow(10.0, std::floor(std::log10(step) + 1e-9));
        const double m = chartsRoundHalfAway(step / p);
        step = m >= 5.0 ? 2.0 * p : m >= 2.0 ? p : 0.5 * p;
        values = step > 0.0 ? tickValues(lower, upper, step) : QList<double> {};
    }

    const int digits = fractionDigitsForStep(step);
    const double scale = std::pow(10.0, digits);
    for (double &value : values) {
        value = chartsRoundHalfAway(value * scale) / scale;
        value += 0.0; // a negative zero becomes +0; nothing else changes
    }
    return {values, digits, step};
}

} // namespace ChartsNiceTicks

} // namespace korvane::model
