// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "render/chart/ChartTicks.h"

#include "model/text/FigureNumeralFormat.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace korvane::render::chart::ChartTicks {

namespace {

int heldCount(int desiredCount)
{
    return std::clamp(desiredCount, 1, maximumDesiredCount);
}

// Ticks are counted by index and never exceed this, whatever rounding does to the step.
constexpr double maximumTickCount = 20000;

void appendDistinct(QList<double> &values, double value)
{
    if (std::isfinite(value) && (values.isEmpty() || values.last() != value))
        values.append(value);
}

} // namespace

QList<double> linear(double bound1, double bound2, int desiredCount)
{
    if (!std::isfinite(bound1) || !std::isfinite(bound2))
        return {};
    const double lower = std::min(bound1, bound2);
    const double upper = std::max(bound1, bound2);
    if (lower == upper)
        return {lower};
    const int count = heldCount(desiredCount);
    // Halved so that the span of a domain across most of the double range stays finite.
    const double rawStep = (upper * 0.5 - lower * 0.5) / count * 2;
    if (!std::isfinite(rawStep) || rawStep <= 0)
        return {lower, upper};
    const double power = std::floor(std::log10(rawStep));
    double step = std::pow(10.0, power);
    const double error = rawStep / step;
    if (error >= std::sqrt(50.0))
        step *= 10;
    else if (error >= std::sqrt(10.0))
        step *= 5;
    else if (error >= std::sqrt(2.0))
        step *= 2;
    if (!std::isfinite(step) || step <= 0)
        return {lower, upper};

    // Below 1 the values are i / inverse, which keeps 0.1, 0.3 ... exact as decimal texts.
    const bool fractional = step < 1;
    const double inverse = fractional ? std::round(1 / step) : 0;
    const double first = fractional ? std::ceil(lower * inverse) : std::ceil(lower / step);
    const double last = fractional ? std::floor(upper * inverse) : std::floor(upper / step);
    if (!std::isfinite(first) || !std::isfinite(last) || last - first > maximumTickCount)
        return {};
    QList<double> values;
    values.reserve(static_cast<qsizetype>(std::max(0.0, last - first)) + 1);
    for (double i = first; i <= last; i += 1) {
        const double value = fractional ? i / inverse : i * step;
        appendDistinct(values, value == 0 ? 0.0 : value);
        if (i + 1 == i) // beyond 2^53 the index no longer moves
            break;
    }
    return values;
}

QList<double> logarithmic(double bound1, double bound2, int desiredCount)
{
    if (!std::isfinite(bound1) || !std::isfinite(bound2) || bound1 <= 0 || bound2 <= 0)
        return {};
    const double lower = std::min(bound1, bound2);
    const double upper = std::max(bound1, bound2);
    const int count = heldCount(desiredCount);
    // Compared with a little slack, since log10 of a power of ten may miss it by an ulp.
    const auto inside = [&](double value) { return value >= lower * (1 - 1e-12) && value <= upper * (1 + 1e-12); };
    const double firstDecade = std::floor(std::log10(lower));
    const double lastDecade = std::ceil(std::log10(upper));
    const double decades = lastDecade - firstDecade;

    static constexpr std::array<double, 1> ones {1};
    static constexpr std::array<double, 3> oneTwoFive {1, 2, 5};
    static constexpr std::array<double, 9> digits {1, 2, 3, 4, 5, 6, 7, 8, 9};
    const auto collect = [&](auto multipliers, double stride) {
        QList<double> values;
        for (double e = firstDecade; e <= lastDecade; e += 1) {
            if (std::fmod(e, stride) != 0)
                continue;
            const double power = std::pow(10.0, e);
            for (const double m : multipliers) {
                const double value = m * power;
                if (inside(value))
                    appendDistinct(values, value);
            }
        }
        return values;
    };

    QList<double> values;
    if (decades > count) {
        values = collect(ones, std::ceil(decades / count));
    } else {
        values = collect(digits, 1);
        if (values.size() > count * 2)
            values = collect(oneTwoFive, 1);
        if (values.size() > count * 2)
            values = collect(ones, 1);
    }
    if (values.size() < 2) {
        QList<double> positive;
        for (const double value : linear(lower, upper, count)) {
            if (value > 0)
                positive.append(value);
        }
        return positive;
    }
    return values;
}

QList<double> values(const ChartScale &scale, int desiredCount)
{
    if (!scale.isValid())
        return {};
    return scale.type() == ScaleType::log ? logarithmic(scale.domainStart(), scale.domainEnd(), desiredCount)
                                          : linear(scale.domainStart(), scale.domainEnd(), desiredCount);
}

QString text(double value)
{
    if (std::isnan(value))
        return {};
    return model::FigureNumeralFormat::axisTick(value, model::FigureNumeralFormat::scientificLocale());
}

} // namespace korvane::render::chart::ChartTicks
