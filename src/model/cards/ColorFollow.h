// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/style/CodableColor.h"

namespace korvane::model {

/// Assigns @p newColor to a line colour whose symbol (or marker) colour follows it: the
/// follower moves along, opacity included, when its "#RRGGBB" text equals that of the old
/// line colour, so a follower the user set apart keeps its own colour.
inline void assignFollowedColor(CodableColor &line, CodableColor &follower, const CodableColor &newColor)
{
    if (follower.toHex() == line.toHex())
        follower = newColor;
    line = newColor;
}

} // namespace korvane::model
