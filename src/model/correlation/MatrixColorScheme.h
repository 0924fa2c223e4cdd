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

/// A colour of a scheme: sRGB red, green and blue in 0...1, without alpha.
struct MatrixColorComponents
{
    double r = 0.0;
    double g = 0.0;
    double b = 0.0;
};

/// The colour of @p correlation (clamped to -1...1; not finite counts as 0) in @p scheme, for
/// the light or @p dark appearance.
MatrixColorComponents colorComponents(MatrixColorScheme scheme, double correlation, bool dark);

} // namespace korvane::model
