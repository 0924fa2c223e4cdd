// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
// The colour of a correlation value in each scheme.
#include "model/correlation/MatrixColorScheme.h"

#include "model/charts/ChartsNumberFormat.h"

#include <algorithm>
#include <cmath>

namespace korvane::model {

namespace {

struct MatrixColorStop
{
    double position;
    MatrixColorComponents color;
};

constexpr MatrixColorStop balancedLightStops[] = {{-1.0, {0.16, 0.36, 0.70}}, {-0.5, {0.47, 0.64, 0.88}},
    {0.0, {0.91, 0.905, 0.895}}, {0.5, {0.92, 0.54, 0.46}}, {1.0, {0.72, 0.20, 0.16}}};
constexpr MatrixColorStop balancedDarkStops[] = {{-1.0, {0.36, 0.58, 0.98}}, {-0.5, {0.23, 0.36, 0.60}},
    {0.0, {0.22, 0.225, 0.235}}, {0.5, {0.58, 0.30, 0.26}}, {1.0, {0.98, 0.45, 0.36}}};
constexpr MatrixColorStop viridisStops[] = {{0.0, {0.267, 0.004, 0.329}}, {0.33, {0.191, 0.407, 0.556}},
    {0.66, {0.208, 0.719, 0.473}}, {1.0, {0.993, 0.906, 0.144}}};
constexpr MatrixColorStop magmaStops[] = {{0.0, {0.001, 0.0, 0.014}}, {0.35, {0.316, 0.071, 0.485}},
    {0.70, {0.792, 0.278, 0.470}}, {1.0, {0.987, 0.991, 0.749}}};
constexpr MatrixColorStop plasmaStops[] = {{0.0, {0.050, 0.030, 0.528}}, {0.40, {0.489, 0.010, 0.659}},
    {0.75, {0.902, 0.365, 0.286}}, {1.0, {0.940, 0.975, 0.131}}};
constexpr MatrixColorStop infernoStops[] = {{0.0, {0.001, 0.0, 0.014}}, {0.35, {0.341, 0.061, 0.429}},
    {0.70, {0.822, 0.270, 0.235}}, {1.0, {0.988, 0.998, 0.645}}};

template <std::size_t N> MatrixColorComponents interpolated(double v, const MatrixColorStop (&stops)[N])
{
    if (v <= stops[0].position)
        return stops[0].color;
    if (v >= stops[N - 1].position)
        return stops[N - 1].color;
    for (std::size_t k = 1; k < N; ++k) {
        if (stops[k].position >= v) {
            const MatrixColorStop &lower = stops[k - 1];
            const MatrixColorStop &upper = stops[k];
            const double f = (v - lower.position) / std::max(upper.position - lower.position, 0.0001);
            return {lower.color.r + (upper.color.r - lower.color.r) * f,
                lower.color.g + (upper.color.g - lower.color.g) * f,
                lower.color.b + (upper.color.b - lower.color.b) * f};
        }
    }
    // A NaN passes none of the comparisons.
    return stops[0].color;
}

} // namespace

MatrixColorComponents colorComponents(MatrixColorScheme scheme, double correlation, bool dark)
{
    const double r = std::isfinite(correlation) ? std::clamp(correlation, -1.0, 1.0) : 0.0;
    const double t = (r + 1.0) * 0.5;
    switch (scheme) {
    case MatrixColorScheme::balanced:
        return dark ? interpolated(r, balancedDarkStops) : interpolated(r, balancedLightStops);
    case MatrixColorScheme::coolWarm:
        if (r >= 0)
            return {0.94, 0.32 + 0.36 * t, 0.30 + 0.22 * t};
        return {0.22 + 0.18 * (1.0 - t), 0.45 + 0.18 * t, 0.90};
    case MatrixColorScheme::viridis:
        return interpolated(t, viridisStops);
    case MatrixColorScheme::magma:
        return interpolated(t, magmaStops);
    case MatrixColorScheme::plasma:
        return interpolated(t, plasmaStops);
    case MatrixColorScheme::inferno:
        return interpolated(t, infernoStops);
    }
    return interpolated(t, viridisStops);
}

QString matrixColorSchemeDisplayName(MatrixColorScheme scheme)
{
    return storedTitle(scheme);
}

namespace {

QString schemeKey(const QString &text)
{
    QString key;
    for (const QChar character : text.toLower()) {
        if (character.isLetterOrNumber())
            key.append(character);
    }
    return key;
}

} // namespace

std::optional<MatrixColorScheme> matrixColorSchemeNamed(const QString &name)
{
    const QString key = schemeKey(name);
    if (key.isEmpty())
        return std::nullopt;
    for (const MatrixColorScheme scheme : storedCases<MatrixColorScheme>()) {
        if (key == schemeKey(storedText(scheme)) || key == schemeKey(matrixColorSchemeDisplayName(scheme)))
            return scheme;
    }
    return std::nullopt;
}

QList<MatrixColorComponents> legendGradientColors(MatrixColorScheme scheme, bool dark)
{
    QList<MatrixColorComponents> colors;
    for (int step = 0; step <= 16; ++step)
        colors.append(colorComponents(scheme, 1.0 - 0.125 * step, dark));
    return colors;
}

double CorrelogramTileStyle::relativeLuminance(const MatrixColorComponents &color)
{
    const auto linear
        = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(color.r) + 0.7152 * linear(color.g) + 0.0722 * linear(color.b);
}

double CorrelogramTileStyle::tileOpacity(double correlation, double threshold)
{
    const double limit = std::clamp(threshold, 0.0, 1.0);
    return std::abs(correlation) >= limit ? 1.0 : 0.58;
}

double CorrelogramTileStyle::cornerRadius(double cellSize)
{
    return std::clamp(0.08 * cellSize, 2.0, 4.0);
}

QString CorrelationValueFormat::text(double value, int fractionDigits, const QLocale &locale)
{
    const double scale = std::pow(10.0, fractionDigits);
    // std::round rounds halves away from zero; adding 0 turns -0 into +0.
    const double rounded = std::round(value * scale) / scale + 0.0;
    return ChartsNumberFormat::string(rounded, fractionDigits, fractionDigits, locale);
}

} // namespace korvane::model
