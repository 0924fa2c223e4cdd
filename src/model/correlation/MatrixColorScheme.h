// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/coding/StoredEnum.h"

#include <QtCore/QList>
#include <QtCore/QLocale>
#include <QtCore/QString>

#include <optional>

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
    static constexpr EnumText<MatrixColorScheme> titles[] = {
        {MatrixColorScheme::balanced, "Balanced"},
        {MatrixColorScheme::coolWarm, "Cool-Warm"},
        {MatrixColorScheme::viridis, "Viridis"},
        {MatrixColorScheme::magma, "Magma"},
        {MatrixColorScheme::plasma, "Plasma"},
        {MatrixColorScheme::inferno, "Inferno"},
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

/// The scheme's name in the card editor: "Balanced", "Cool-Warm", "Viridis" and so on.
QString matrixColorSchemeDisplayName(MatrixColorScheme scheme);
/// The scheme a person's wording names: letters and digits of @p name, lower-cased, against
/// those of each stored text and display name; the first match in case order, else none.
std::optional<MatrixColorScheme> matrixColorSchemeNamed(const QString &name);
/// The colourbar: 17 colours from r = +1 down to r = -1 in steps of 0.125.
QList<MatrixColorComponents> legendGradientColors(MatrixColorScheme scheme, bool dark);

/// The rules of a correlogram tile.
namespace CorrelogramTileStyle {

/// WCAG relative luminance of an sRGB colour, 0...1.
double relativeLuminance(const MatrixColorComponents &color);
/// 1 when |r| reaches the threshold clamped to 0...1, else 0.58; NaN is never strong.
double tileOpacity(double correlation, double threshold);
/// 0.08 of the cell, between 2 and 4 points.
double cornerRadius(double cellSize);

} // namespace CorrelogramTileStyle

namespace CorrelationValueFormat {

/// @p value rounded half away from zero to @p fractionDigits decimals, written with exactly
/// that many; a result of zero carries no sign.
QString text(double value, int fractionDigits, const QLocale &locale);

} // namespace CorrelationValueFormat

} // namespace korvane::model
