// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/coding/JsonFwd.h"
#include "model/coding/StoredEnum.h"
#include "model/style/CodableColor.h"

#include <array>
#include <optional>

namespace korvane::model {

/// The colour scale of field values; logarithmic takes effect only where every value allows it.
enum class AnimatedFieldScaleMode { linear, logarithmic };
/// What a cell without a finite value shows.
enum class AnimatedFieldMissingCellTreatment { plotBackground, customColor };
/// The side of the plot area the colourbar stands on.
enum class AnimatedFieldColorbarPlacement { trailing, leading, top, bottom };
/// The dash of contour lines.
enum class AnimatedFieldContourLineStyle { solid, dashed, dotted };
/// Contour lines in the contour colour, or each in the colour scheme's colour at its level.
enum class AnimatedFieldContourColorPolicy { fixed, palette };
/// The corner of the plot area the time label stands in.
enum class AnimatedFieldTimeAnnotationPlacement { topLeading, topTrailing, bottomLeading, bottomTrailing };
/// The system font weights of these names.
enum class AnimatedFieldFontWeight { regular, medium, semibold, bold };

// Every case, in the order the editors' pickers list them.
inline constexpr std::array<AnimatedFieldScaleMode, 2> allAnimatedFieldScaleModes {
    AnimatedFieldScaleMode::linear, AnimatedFieldScaleMode::logarithmic};
inline constexpr std::array<AnimatedFieldMissingCellTreatment, 2> allAnimatedFieldMissingCellTreatments {
    AnimatedFieldMissingCellTreatment::plotBackground, AnimatedFieldMissingCellTreatment::customColor};
inline constexpr std::array<AnimatedFieldColorbarPlacement, 4> allAnimatedFieldColorbarPlacements {
    AnimatedFieldColorbarPlacement::trailing, AnimatedFieldColorbarPlacement::leading,
    AnimatedFieldColorbarPlacement::top, AnimatedFieldColorbarPlacement::bottom};
inline constexpr std::array<AnimatedFieldContourLineStyle, 3> allAnimatedFieldContourLineStyles {
    AnimatedFieldContourLineStyle::solid, AnimatedFieldContourLineStyle::dashed, AnimatedFieldContourLineStyle::dotted};
inline constexpr std::array<AnimatedFieldContourColorPolicy, 2> allAnimatedFieldContourColorPolicies {
    AnimatedFieldContourColorPolicy::fixed, AnimatedFieldContourColorPolicy::palette};
inline constexpr std::array<AnimatedFieldTimeAnnotationPlacement, 4> allAnimatedFieldTimeAnnotationPlacements {
    AnimatedFieldTimeAnnotationPlacement::topLeading, AnimatedFieldTimeAnnotationPlacement::topTrailing,
    AnimatedFieldTimeAnnotationPlacement::bottomLeading, AnimatedFieldTimeAnnotationPlacement::bottomTrailing};
inline constexpr std::array<AnimatedFieldFontWeight, 4> allAnimatedFieldFontWeights {AnimatedFieldFontWeight::regular,
    AnimatedFieldFontWeight::medium, AnimatedFieldFontWeight::semibold, AnimatedFieldFontWeight::bold};

template <> struct StoredEnum<AnimatedFieldScaleMode>
{
    static constexpr const char *name = "AnimatedFieldScaleMode";
    static constexpr EnumText<AnimatedFieldScaleMode> texts[] = {
        {AnimatedFieldScaleMode::linear, "linear"},
        {AnimatedFieldScaleMode::logarithmic, "logarithmic"},
    };
};

template <> struct StoredEnum<AnimatedFieldMissingCellTreatment>
{
    static constexpr const char *name = "AnimatedFieldMissingCellTreatment";
    static constexpr EnumText<AnimatedFieldMissingCellTreatment> texts[] = {
        {AnimatedFieldMissingCellTreatment::plotBackground, "plotBackground"},
        {AnimatedFieldMissingCellTreatment::customColor, "customColor"},
    };
};

template <> struct StoredEnum<AnimatedFieldColorbarPlacement>
{
    static constexpr const char *name = "AnimatedFieldColorbarPlacement";
    static constexpr EnumText<AnimatedFieldColorbarPlacement> texts[] = {
        {AnimatedFieldColorbarPlacement::trailing, "trailing"},
        {AnimatedFieldColorbarPlacement::leading, "leading"},
        {AnimatedFieldColorbarPlacement::top, "top"},
        {AnimatedFieldColorbarPlacement::bottom, "bottom"},
    };
};

template <> struct StoredEnum<AnimatedFieldContourLineStyle>
{
    static constexpr const char *name = "AnimatedFieldContourLineStyle";
    static constexpr EnumText<AnimatedFieldContourLineStyle> texts[] = {
        {AnimatedFieldContourLineStyle::solid, "solid"},
        {AnimatedFieldContourLineStyle::dashed, "dashed"},
        {AnimatedFieldContourLineStyle::dotted, "dotted"},
    };
};

template <> struct StoredEnum<AnimatedFieldContourColorPolicy>
{
    static constexpr const char *name = "AnimatedFieldContourColorPolicy";
    static constexpr EnumText<AnimatedFieldContourColorPolicy> texts[] = {
        {AnimatedFieldContourColorPolicy::fixed, "fixed"},
        {AnimatedFieldContourColorPolicy::palette, "palette"},
    };
};

template <> struct StoredEnum<AnimatedFieldTimeAnnotationPlacement>
{
    static constexpr const char *name = "AnimatedFieldTimeAnnotationPlacement";
    static constexpr EnumText<AnimatedFieldTimeAnnotationPlacement> texts[] = {
        {AnimatedFieldTimeAnnotationPlacement::topLeading, "topLeading"},
        {AnimatedFieldTimeAnnotationPlacement::topTrailing, "topTrailing"},
        {AnimatedFieldTimeAnnotationPlacement::bottomLeading, "bottomLeading"},
        {AnimatedFieldTimeAnnotationPlacement::bottomTrailing, "bottomTrailing"},
    };
};

template <> struct StoredEnum<AnimatedFieldFontWeight>
{
    static constexpr const char *name = "AnimatedFieldFontWeight";
    static constexpr EnumText<AnimatedFieldFontWeight> texts[] = {
        {AnimatedFieldFontWeight::regular, "regular"},
        {AnimatedFieldFontWeight::medium, "medium"},
        {AnimatedFieldFontWeight::semibold, "semibold"},
        {AnimatedFieldFontWeight::bold, "bold"},
    };
};

/// The finer settings of an animated field heat map. It exists only as the optional
/// `advanced` member of the visual configuration, made with these defaults when one of them is
/// first written. Values are stored as given; the view clamps them where it uses them.
struct AnimatedFieldAdvancedVisualConfiguration
{
    AnimatedFieldScaleMode scaleMode = AnimatedFieldScaleMode::linear;
    /// Used clamped to 0...1.
    double heatMapOpacity = 1.0;
    AnimatedFieldMissingCellTreatment missingCellTreatment = AnimatedFieldMissingCellTreatment::plotBackground;
    CodableColor missingCellColor {0.75, 0.75, 0.75, 1.0};
    AnimatedFieldFontWeight titleFontWeight = AnimatedFieldFontWeight::semibold;
    AnimatedFieldFontWeight subtitleFontWeight = AnimatedFieldFontWeight::regular;
    AnimatedFieldFontWeight axisLabelFontWeight = AnimatedFieldFontWeight::regular;
    /// The subtitle's own colour; absent means the title colour.
    std::optional<CodableColor> subtitleColor;
    bool showsXAxisTicks = true;
    bool showsYAxisTicks = true;
    /// Drawn as max(2, min(12, value)) ticks.
    qint64 xAxisTickCount = 5;
    qint64 yAxisTickCount = 5;
    double xAxisLabelXOffset = 0.0;
    double xAxisLabelYOffset = 0.0;
    double yAxisLabelXOffset = 0.0;
    double yAxisLabelYOffset = 0.0;
    AnimatedFieldColorbarPlacement colorbarPlacement = AnimatedFieldColorbarPlacement::trailing;
    /// Used clamped to 6...40.
    double colorbarThickness = 14.0;
    /// Used clamped to 0.25...1.
    double colorbarLengthFraction = 1.0;
    double colorbarOffsetX = 0.0;
    double colorbarOffsetY = 0.0;
    /// Labelled values, both ends included; drawn as max(2, min(12, value)).
    qint64 colorbarTickCount = 2;
    AnimatedFieldFontWeight colorbarFontWeight = AnimatedFieldFontWeight::medium;
    bool showsColorbarBorder = true;
    /// The colourbar frame's own colour; absent means the plot border colour.
    std::optional<CodableColor> colorbarBorderColor;
    double colorbarBorderWidth = 0.75;
    AnimatedFieldContourLineStyle contourLineStyle = AnimatedFieldContourLineStyle::solid;
    AnimatedFieldContourColorPolicy contourColorPolicy = AnimatedFieldContourColorPolicy::fixed;
    bool showsContourLabels = false;
    double contourLabelFontSize = 9.0;
    /// The contour labels' own colour; absent means the contour colour.
    std::optional<CodableColor> contourLabelColor;
    AnimatedFieldTimeAnnotationPlacement timePlacement = AnimatedFieldTimeAnnotationPlacement::topLeading;
    AnimatedFieldFontWeight timeFontWeight = AnimatedFieldFontWeight::medium;

    friend bool operator==(
        const AnimatedFieldAdvancedVisualConfiguration &, const AnimatedFieldAdvancedVisualConfiguration &)
        = default;
};

size_t qHash(const AnimatedFieldAdvancedVisualConfiguration &value, size_t seed = 0) noexcept;

/// All keys in field order, the three optional colours only when present; every other key is
/// required on reading.
void encode(Json &out, const AnimatedFieldAdvancedVisualConfiguration &value);
void decode(const Json &in, AnimatedFieldAdvancedVisualConfiguration &value);

} // namespace korvane::model
