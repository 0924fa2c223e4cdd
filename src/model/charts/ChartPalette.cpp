// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/charts/ChartPalette.h"

#include <span>

namespace korvane::model {

namespace {

struct Rgb
{
    double red, green, blue;
};

constexpr Rgb modern[]
    = {{0.259, 0.412, 0.816}, {0.937, 0.694, 0.094}, {1.0, 0.447, 0.361}, {0.424, 0.773, 0.69}, {0.235, 0.663, 0.318},
        {1.0, 0.541, 0.718}, {0.643, 0.388, 0.949}, {0.592, 0.733, 0.961}, {0.612, 0.42, 0.306}, {0.58, 0.596, 0.627}};
constexpr Rgb scientificMuted[] = {{0.22, 0.44, 0.67}, {0.82, 0.41, 0.33}, {0.3, 0.62, 0.46}, {0.74, 0.63, 0.28},
    {0.48, 0.42, 0.71}, {0.35, 0.6, 0.69}};
constexpr Rgb pastel[] = {{1.0, 0.55, 0.72}, {0.42, 0.82, 0.68}, {0.48, 0.68, 0.92}, {0.96, 0.67, 0.38},
    {0.7, 0.56, 0.88}, {0.35, 0.72, 0.75}};
constexpr Rgb vivid[] = {
    {0.95, 0.1, 0.12}, {0.1, 0.35, 0.95}, {0.96, 0.48, 0.08}, {0.1, 0.65, 0.32}, {0.5, 0.2, 0.82}, {0.92, 0.18, 0.58}};
// Not sorted by lightness: neighbouring groups stay apart.
constexpr Rgb grayscale[] = {{0.15, 0.15, 0.15}, {0.55, 0.55, 0.55}, {0.32, 0.32, 0.32}, {0.62, 0.62, 0.62},
    {0.75, 0.75, 0.75}, {0.88, 0.88, 0.88}};
// Also the Okabe-Ito palette.
constexpr Rgb colorblindSafe[] = {{0.0, 0.45, 0.7}, {0.9, 0.62, 0.0}, {0.0, 0.62, 0.45}, {0.84, 0.37, 0.0},
    {0.8, 0.47, 0.65}, {0.34, 0.71, 0.91}, {0.94, 0.89, 0.26}, {0.0, 0.0, 0.0}};
constexpr Rgb paulTolBright[] = {{0.27, 0.51, 0.71}, {0.87, 0.37, 0.0}, {0.0, 0.62, 0.45}, {0.8, 0.47, 0.65},
    {0.95, 0.9, 0.25}, {0.33, 0.71, 0.91}, {0.7, 0.7, 0.7}};
constexpr Rgb paulTolMuted[] = {
    {0.2, 0.4, 0.55}, {0.65, 0.47, 0.17}, {0.4, 0.6, 0.2}, {0.52, 0.43, 0.64}, {0.61, 0.67, 0.22}, {0.43, 0.6, 0.78}};
constexpr Rgb paulTolVibrant[] = {{0.0, 0.47, 0.7}, {0.8, 0.37, 0.0}, {0.0, 0.62, 0.45}, {0.84, 0.15, 0.16},
    {0.58, 0.4, 0.74}, {0.95, 0.9, 0.25}, {0.27, 0.71, 0.91}};
constexpr Rgb tableauColorBlind10[] = {{0.0, 0.42, 0.64}, {1.0, 0.5, 0.05}, {0.17, 0.63, 0.17}, {0.84, 0.15, 0.16},
    {0.58, 0.4, 0.74}, {0.55, 0.34, 0.29}, {0.89, 0.47, 0.76}, {0.5, 0.5, 0.5}, {0.74, 0.74, 0.13}, {0.09, 0.75, 0.81}};

std::span<const Rgb> colorsOf(ChartPalette palette)
{
    switch (palette) {
    case ChartPalette::modern:
        return modern;
    case ChartPalette::scientificMuted:
        return scientificMuted;
    case ChartPalette::pastel:
        return pastel;
    case ChartPalette::vivid:
        return vivid;
    case ChartPalette::grayscale:
        return grayscale;
    case ChartPalette::colorblindSafe:
    case ChartPalette::okabeIto:
        return colorblindSafe;
    case ChartPalette::paulTolBright:
        return paulTolBright;
    case ChartPalette::paulTolMuted:
        return paulTolMuted;
    case ChartPalette::paulTolVibrant:
        return paulTolVibrant;
    case ChartPalette::tableauColorBlind10:
        return tableauColorBlind10;
    }
    return modern;
}

} // namespace

QList<CodableColor> distributionColors(ChartPalette palette, int count)
{
    const std::span<const Rgb> colors = colorsOf(palette);
    QList<CodableColor> result;
    if (count <= 0)
        return result;
    result.reserve(count);
    for (int i = 0; i < count; ++i) {
        const Rgb &color = colors[static_cast<std::size_t>(i) % colors.size()];
        result.push_back({color.red, color.green, color.blue, 1.0});
    }
    return result;
}

} // namespace korvane::model
