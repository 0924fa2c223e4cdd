// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/coding/StoredEnum.h"
#include "model/style/CodableColor.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <span>

namespace korvane::model {

/// The colour maps of heat maps, fit surfaces and animated fields. Cards store the raw text and
/// resolve it with namedHeatMapColorScheme().
enum class HeatMapColorScheme {
    viridis,
    plasma,
    inferno,
    magma,
    cividis,
    turbo,
    coolWarm,
    redYellowBlue,
    redYellowBlueReversed,
    spectral,
    grayscale,
};

template <> struct StoredEnum<HeatMapColorScheme>
{
    static constexpr const char *name = "HeatMapColorScheme";
    static constexpr EnumText<HeatMapColorScheme> texts[] = {
        {HeatMapColorScheme::viridis, "viridis"},
        {HeatMapColorScheme::plasma, "plasma"},
        {HeatMapColorScheme::inferno, "inferno"},
        {HeatMapColorScheme::magma, "magma"},
        {HeatMapColorScheme::cividis, "cividis"},
        {HeatMapColorScheme::turbo, "turbo"},
        {HeatMapColorScheme::coolWarm, "coolWarm"},
        {HeatMapColorScheme::redYellowBlue, "redYellowBlue"},
        {HeatMapColorScheme::redYellowBlueReversed, "redYellowBlueReversed"},
        {HeatMapColorScheme::spectral, "spectral"},
        {HeatMapColorScheme::grayscale, "grayscale"},
    };
    /// The display names of the formatting controls.
    static constexpr EnumText<HeatMapColorScheme> titles[] = {
        {HeatMapColorScheme::viridis, "Viridis"},
        {HeatMapColorScheme::plasma, "Plasma"},
        {HeatMapColorScheme::inferno, "Inferno"},
        {HeatMapColorScheme::magma, "Magma"},
        {HeatMapColorScheme::cividis, "Cividis"},
        {HeatMapColorScheme::turbo, "Turbo"},
        {HeatMapColorScheme::coolWarm, "Cool-Warm"},
        {HeatMapColorScheme::redYellowBlue, "RdYlBu"},
        {HeatMapColorScheme::redYellowBlueReversed, "RdYlBu Reversed"},
        {HeatMapColorScheme::spectral, "Spectral"},
        {HeatMapColorScheme::grayscale, "Grayscale"},
    };
};

/// One stop of a colour table: a position in 0...1 and the sRGB colour there.
struct ColorStop
{
    double position;
    double red;
    double green;
    double blue;
};

/// The scheme whose raw text or display name equals @p name when case and everything but
/// letters and digits are ignored ("cool_warm", "RdYlBu Reversed"); viridis when none does.
HeatMapColorScheme namedHeatMapColorScheme(QStringView name);

/// The opaque colour of @p scheme at fraction @p t, which callers normalise and clamp to 0...1.
CodableColor heatMapColor(HeatMapColorScheme scheme, double t);

/// Linear interpolation in a colour table at @p t (clamped to 0...1, not-a-number read as 0);
/// the accent colour for an empty table.
CodableColor interpolatedColor(std::span<const ColorStop> stops, double t);

/// The sampleCount + 1 evenly spaced positions from 0 to 1 (at least [0, 1]) at which colour
/// bars place their gradient stops, from 1 down to 0 when @p highValueFirst.
QList<double> normalizedGradientStops(int sampleCount, bool highValueFirst);

} // namespace korvane::model
