// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/style/CodableColor.h"

namespace korvane::model {

/// The named colours records use as defaults. Each has one fixed sRGB value (the light
/// appearance of the desktop palette these names come from), so stored documents always
/// hold fixed components.
enum class NamedColor {
    red,
    orange,
    yellow,
    green,
    mint,
    teal,
    cyan,
    blue,
    indigo,
    purple,
    pink,
    brown,
    gray,
    white,
    black,
    primary,   ///< primary text colour
    secondary, ///< secondary text colour
    clear,
};

/// The fixed sRGB components of a named colour.
CodableColor namedColor(NamedColor name);

} // namespace korvane::model
