// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/style/CodableColor.h"

namespace korvane::model {

/// A colour as hue, saturation and brightness (the HSB or HSV model), each 0...1, with its
/// opacity.
struct HsbColor
{
    double hue = 0.0;
    double saturation = 0.0;
    double brightness = 0.0;
    double alpha = 1.0;

    /// The sRGB components of @p color (held to 0...1) read as HSB; grey has hue 0.
    static HsbColor fromRgb(const CodableColor &color);
    /// The sRGB colour of these components (hue taken modulo 1, the others held to 0...1).
    CodableColor toRgb() const;

    friend bool operator==(const HsbColor &, const HsbColor &) = default;
};

} // namespace korvane::model
