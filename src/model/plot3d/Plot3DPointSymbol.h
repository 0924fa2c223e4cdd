// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/coding/StoredEnum.h"

namespace korvane::model {

/// The solid symbols of points in 3D scenes.
enum class Plot3DPointSymbol { sphere, cylinder, cone, cube };

template <> struct StoredEnum<Plot3DPointSymbol>
{
    static constexpr const char *name = "Plot3DPointSymbol";
    static constexpr EnumText<Plot3DPointSymbol> texts[] = {
        {Plot3DPointSymbol::sphere, "Sphere"},
        {Plot3DPointSymbol::cylinder, "Cylinder"},
        {Plot3DPointSymbol::cone, "Cone"},
        {Plot3DPointSymbol::cube, "Cube"},
    };
};

} // namespace korvane::model
