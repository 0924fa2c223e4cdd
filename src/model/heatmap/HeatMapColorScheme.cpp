// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/heatmap/HeatMapColorScheme.h"

#include "model/style/NamedColor.h"
#include "model/text/NameKey.h"

#include <algorithm>
#include <cmath>

namespace korvane::model {

namespace {

// The positions are the three-decimal values of the published tables, not sevenths.
constexpr ColorStop viridisStops[] = {
    {0, 0.267, 0.005, 0.329},
    {0.143, 0.275, 0.195, 0.496},
    {0.286, 0.212, 0.36, 0.552},
    {0.429, 0.153, 0.497, 0.558},
    {0.571, 0.122, 0.633, 0.53},
    {0.714, 0.289, 0.758, 0.428},
    {0.857, 0.627, 0.855, 0.223},
    {1, 0.993, 0.906, 0.144},
};

constexpr ColorStop magmaStops[] = {
    {0, 0.001, 0, 0.014},
    {0.143, 0.092, 0.057, 0.239},
    {0.286, 0.258, 0.038, 0.407},
    {0.429, 0.473, 0.111, 0.428},
    {0.571, 0.702, 0.211, 0.352},
    {0.714, 0.904, 0.376, 0.267},
    {0.857, 0.992, 0.646, 0.392},
    {1, 0.987, 0.991, 0.749},
};

constexpr ColorStop cividisStops[] = {
    {0, 0, 0.126, 0.302},
    {0.143, 0, 0.216, 0.389},
    {0.286, 0.209, 0.304, 0.424},
    {0.429, 0.362, 0.394, 0.435},
    {0.571, 0.516, 0.489, 0.426},
    {0.714, 0.675, 0.59, 0.382},
    {0.857, 0.837, 0.704, 0.285},
    {1, 0.996, 0.909, 0.218},
};

constexpr ColorStop redYellowBlueStops[] = {
    {0, 0.647, 0, 0.149},
    {0.125, 0.843, 0.188, 0.153},
    {0.25, 0.957, 0.427, 0.263},
    {0.375, 0.992, 0.682, 0.38},
    {0.5, 0.996, 0.957, 0.647},
    {0.625, 0.878, 0.953, 0.973},
    {0.75, 0.671, 0.851, 0.914},
    {0.875, 0.455, 0.678, 0.82},
    {1, 0.192, 0.212, 0.584},
};

constexpr ColorStop spectralStops[] = {
    {0, 0.62, 0.004, 0.259},
    {0.125, 0.835, 0.243, 0.31},
    {0.25, 0.957, 0.427, 0.263},
    {0.375, 0.992, 0.682, 0.38},
    {0.5, 1, 1, 0.749},
    {0.625, 0.67, 0.867, 0.643},
    {0.75, 0.4, 0.761, 0.647},
    {0.875, 0.196, 0.533, 0.741},
    {1, 0.369, 0.31, 0.635},
};

// c0 + c1 t + c2 t² + c3 t³, the cube through pow as the published fits evaluate it.
struct Cubic
{
    double c0, c1, c2, c3;

    double operator()(double t) const { return c0 + c1 * t + c2 * (t * t) + c3 * std::pow(t, 3); }
};

CodableColor rgb(double red, double green, double blue)
{
    return {red, green, blue, 1.0};
}

CodableColor polynomialColor(const Cubic &red, const Cubic &green, const Cubic &blue, double t)
{
    return rgb(red(t), green(t), blue(t));
}

CodableColor turboColor(double t)
{
    const auto clamped = [](double v) { return std::min(std::max(v, 0.0), 1.0); };
    const CodableColor raw
        = polynomialColor({0.136, 2.488, -3.624, 2}, {0.232, 1.767, -0.999, 0}, {0.756, -1.512, 0.756, 0}, t);
    return rgb(clamped(raw.r), clamped(raw.g), clamped(raw.b));
}

CodableColor coolWarmColor(double t)
{
    const auto clamped = [](double v) { return std::max(std::min(v, 1.0), 0.0); };
    const CodableColor raw
        = polynomialColor({0.23, 0.299, 0.754, -0.283}, {0.299, 0.718, -1.017, 0}, {0.754, 0.283, -1.037, 0}, t);
    return rgb(clamped(raw.r), clamped(raw.g), clamped(raw.b));
}

} // namespace

HeatMapColorScheme namedHeatMapColorScheme(QStringView name)
{
    const QString key = nameKey(name);
    for (const HeatMapColorScheme scheme : storedCases<HeatMapColorScheme>()) {
        if (key == nameKey(storedText(scheme)) || key == nameKey(storedTitle(scheme)))
            return scheme;
    }
    return HeatMapColorScheme::viridis;
}

CodableColor heatMapColor(HeatMapColorScheme scheme, double t)
{
    switch (scheme) {
    case HeatMapColorScheme::viridis:
        return interpolatedColor(viridisStops, t);
    case HeatMapColorScheme::plasma:
        return polynomialColor({0.05, 0.917, -0.967, 1}, {0.03, 0.165, 0.805, 0}, {0.529, 0.471, -1, 0}, t);
    case HeatMapColorScheme::inferno:
        return polynomialColor({0.001, 0.865, -0.866, 1}, {0, 0.123, 0.877, 0}, {0.014, 1.408, -2.422, 1}, t);
    case HeatMapColorScheme::magma:
        return interpolatedColor(magmaStops, t);
    case HeatMapColorScheme::cividis:
        return interpolatedColor(cividisStops, t);
    case HeatMapColorScheme::turbo:
        return turboColor(t);
    case HeatMapColorScheme::coolWarm:
        return coolWarmColor(t);
    case HeatMapColorScheme::redYellowBlue:
        return interpolatedColor(redYellowBlueStops, t);
    case HeatMapColorScheme::redYellowBlueReversed:
        return interpolatedColor(redYellowBlueStops, 1.0 - t);
    case HeatMapColorScheme::spectral:
        return interpolatedColor(spectralStops, t);
    case HeatMapColorScheme::grayscale:
        break;
    }
    return rgb(t, t, t);
}

CodableColor interpolatedColor(std::span<const ColorStop> stops, double t)
{
    if (stops.empty())
        return namedColor(NamedColor::blue);
    const double clamped = std::isnan(t) ? 0.0 : std::clamp(t, 0.0, 1.0);
    const ColorStop &first = stops.front();
    const ColorStop &last = stops.back();
    if (clamped <= first.position)
        return rgb(first.red, first.green, first.blue);
    if (clamped >= last.position)
        return rgb(last.red, last.green, last.blue);
    for (std::size_t i = 0; i + 1 < stops.size(); ++i) {
        const ColorStop &low = stops[i];
        const ColorStop &high = stops[i + 1];
        if (low.position <= clamped && clamped <= high.position) {
            // Two stops at one position would divide by zero.
            constexpr double epsilon = 2.220446049250313e-16;
            const double span = std::max(high.position - low.position, epsilon);
            const double f = (clamped - low.position) / span;
            return rgb(low.red + f * (high.red - low.red), low.green + f * (high.green - low.green),
                low.blue + f * (high.blue - low.blue));
        }
    }
    // Unordered stops: no pair brackets t.
    return rgb(last.red, last.green, last.blue);
}

QList<double> normalizedGradientStops(int sampleCount, bool highValueFirst)
{
    const qsizetype n = sampleCount < 2 ? 1 : sampleCount;
    QList<double> positions;
    positions.reserve(n + 1);
    for (qsizetype i = 0; i <= n; ++i)
        positions.push_back(static_cast<double>(i) / static_cast<double>(n));
    if (highValueFirst)
        std::reverse(positions.begin(), positions.end());
    return positions;
}

} // namespace korvane::model
