// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/coding/StoredEnum.h"

namespace korvane::model {

/// The colour maps of correlation values, stored as the case name.
enum class MatrixColorScheme { balanced, coolWarm, viridis, magma, plasma, inferno };

template <> struct StoredEnum<MatrixColorScheme>
{
    static constexpr const char *name = "MatrixColorScheme";
    static constexpr EnumText<MatrixColorScheme> texts[] = {
        {MatrixColorScheme::balanced, "balanced"},
        {MatrixColorScheme::coolWarm, "coolWarm"},
        {MatrixColorScheme::viridis, "viridis"},
        {MatrixColorScheme::magma, "magma"},
        {MatrixColorScheme::plasma, "plasma"},
        {MatrixColorScheme::inferno, "inferno"},
    };
};

} // namespace korvane::model
