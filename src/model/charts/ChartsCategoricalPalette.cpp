// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
// The colours of the categorical charts (pies, donuts, stacked bars). Distribution charts
// colour their groups from tables of their own (ChartPalette.cpp).
#include "model/charts/ChartsCategoricalDataResolver.h"

#include "model/style/NamedColor.h"

namespace korvane::model::ChartsCategoricalDataResolver {

namespace {

constexpr CodableColor categoricalRgb(double red, double green, double blue)
{
    return {red, green, blue, 1.0};
}

/// The platform's named colour with its opacity multiplied by @p opacity.
CodableColor categoricalNamed(NamedColor name, double opacity = 1.0)
{
    CodableColor color = namedColor(name);
    color.a *= opacity;
    return color;
}

constexpr CodableColor categoricalGrey(double level)
{
    return {level, level, level, 1.0};
}

QList<CodableColor> categoricalBaseColors(ChartPalette palette)
{
    const auto rgb = categoricalRgb;
    const auto gray = [](double opacity) { return categoricalNamed(NamedColor::gray, opacity); };
    switch (palette) {
    case ChartPalette::modern:
        return {rgb(0.259, 0.412, 0.816), rgb(0.937, 0.694, 0.094), rgb(1.0, 0.447, 0.361), rgb(0.424, 0.773, 0.69),
            rgb(0.235, 0.663, 0.318), rgb(1.0, 0.541, 0.718), rgb(0.643, 0.388, 0.949), rgb(0.592, 0.733, 0.961),
            rgb(0.612, 0.42, 0.306), rgb(0.58, 0.596, 0.627)};
    case ChartPalette::scientificMuted:
        return {rgb(0.22, 0.44, 0.67), rgb(0.82, 0.41, 0.33), rgb(0.3, 0.62, 0.46), rgb(0.74, 0.63, 0.28),
            rgb(0.48, 0.42, 0.71), rgb(0.35, 0.6, 0.69)};
    case ChartPalette::pastel:
        return {categoricalNamed(NamedColor::pink, 0.85), categoricalNamed(NamedColor::mint, 0.85),
            categoricalNamed(NamedColor::blue, 0.75), categoricalNamed(NamedColor::orange, 0.75),
            categoricalNamed(NamedColor::purple, 0.75), categoricalNamed(NamedColor::teal, 0.75)};
    case ChartPalette::vivid:
        return {categoricalNamed(NamedColor::red), categoricalNamed(NamedColor::orange),
            categoricalNamed(NamedColor::yellow), categoricalNamed(NamedColor::green),
            categoricalNamed(NamedColor::blue), categoricalNamed(NamedColor::purple),
            categoricalNamed(NamedColor::pink)};
    case ChartPalette::grayscale:
        return {categoricalNamed(NamedColor::black), gray(0.85), gray(0.7), gray(0.55), gray(0.4), gray(0.25)};
    case ChartPalette::colorblindSafe:
        return {rgb(0.0, 0.45, 0.7), rgb(0.87, 0.56, 0.02), rgb(0.01, 0.62, 0.45), rgb(0.84, 0.37, 0.0),
            rgb(0.8, 0.47, 0.65), rgb(0.34, 0.71, 0.91)};
    case ChartPalette::okabeIto:
        return {rgb(0.0, 0.45, 0.7), rgb(0.9, 0.62, 0.0), rgb(0.0, 0.62, 0.45), rgb(0.84, 0.37, 0.0),
            rgb(0.8, 0.47, 0.65), rgb(0.94, 0.89, 0.26), rgb(0.34, 0.71, 0.91), categoricalNamed(NamedColor::black)};
    case ChartPalette::paulTolBright:
        return {rgb(0.27, 0.51, 0.71), rgb(0.87, 0.37, 0.0), rgb(0.0, 0.62, 0.45), rgb(0.8, 0.47, 0.65),
            rgb(0.95, 0.9, 0.25), rgb(0.33, 0.71, 0.91), categoricalGrey(0.7)};
    case ChartPalette::paulTolMuted:
        return {rgb(0.2, 0.4, 0.55), rgb(0.4, 0.6, 0.2), rgb(0.65, 0.47, 0.17), rgb(0.52, 0.43, 0.64),
            rgb(0.61, 0.67, 0.22), rgb(0.43, 0.6, 0.78)};
    case ChartPalette::paulTolVibrant:
        return {rgb(0.0, 0.47, 0.7), rgb(0.8, 0.37, 0.0), rgb(0.0, 0.62, 0.45), rgb(0.84, 0.15, 0.16),
            rgb(0.58, 0.4, 0.74), rgb(0.95, 0.9, 0.25), rgb(0.27, 0.71, 0.91)};
    case ChartPalette::tableauColorBlind10:
        return {rgb(0.0, 0.42, 0.64), rgb(1.0, 0.5, 0.05), rgb(0.17, 0.63, 0.17), rgb(0.84, 0.15, 0.16),
            rgb(0.58, 0.4, 0.74), rgb(0.55, 0.34, 0.29), rgb(0.89, 0.47, 0.76), categoricalGrey(0.5),
            rgb(0.74, 0.74, 0.13), rgb(0.09, 0.75, 0.81)};
    }
    return categoricalBaseColors(ChartPalette::modern);
}

} // namespace

QList<CodableColor> paletteColors(ChartPalette palette, int count)
{
    const QList<CodableColor> base = categoricalBaseColors(palette);
    QList<CodableColor> colors;
    for (int i = 0; i < count; ++i)
        colors.append(base[i % base.size()]);
    return colors;
}

} // namespace korvane::model::ChartsCategoricalDataResolver
