// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/style/NamedColor.h"

namespace korvane::model {

namespace {

constexpr CodableColor rgb255(int r, int g, int b, double a = 1.0)
{
    return {r / 255.0, g / 255.0, b / 255.0, a};
}

} // namespace

CodableColor namedColor(NamedColor name)
{
    switch (name) {
    case NamedColor::red:
        return rgb255(255, 59, 48);
    case NamedColor::orange:
        return rgb255(255, 149, 0);
    case NamedColor::yellow:
        return rgb255(255, 204, 0);
    case NamedColor::green:
        return rgb255(40, 205, 65);
    case NamedColor::mint:
        return rgb255(0, 199, 190);
    case NamedColor::teal:
        return rgb255(89, 173, 196);
    case NamedColor::cyan:
        return rgb255(85, 190, 240);
    case NamedColor::blue:
        return rgb255(0, 122, 255);
    case NamedColor::indigo:
        return rgb255(88, 86, 214);
    case NamedColor::purple:
        return rgb255(175, 82, 222);
    case NamedColor::pink:
        return rgb255(255, 45, 85);
    case NamedColor::brown:
        return rgb255(162, 132, 94);
    case NamedColor::gray:
        return rgb255(142, 142, 147);
    case NamedColor::white:
        return {1.0, 1.0, 1.0, 1.0};
    case NamedColor::black:
        return {0.0, 0.0, 0.0, 1.0};
    case NamedColor::primary:
        return {0.0, 0.0, 0.0, 0.85};
    case NamedColor::secondary:
        return {0.0, 0.0, 0.0, 0.5};
    case NamedColor::clear:
        return {0.0, 0.0, 0.0, 0.0};
    }
    return {};
}

} // namespace korvane::model
