// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/animation/AnimatedFieldAdvancedVisualConfiguration.h"
#include "model/coding/JsonFwd.h"
#include "model/coding/StoredEnum.h"
#include "model/style/CodableColor.h"

#include <QtCore/QSet>
#include <QtCore/QString>

#include <array>
#include <optional>

namespace korvane::model {

/// How the colour range of an animation is chosen: over all frames, per frame, or manually.
enum class AnimatedFieldColorRangeMode { global, perFrame, manual };
/// How the axis ranges of an animated 3D surface are chosen: over all frames, per frame, or
/// from the 3D card's clip limits.
enum class AnimatedSurfaceGeometryRangeMode { global, perFrame, manual };

inline constexpr std::array<AnimatedFieldColorRangeMode, 3> allAnimatedFieldColorRangeModes {
    AnimatedFieldColorRangeMode::global, AnimatedFieldColorRangeMode::perFrame, AnimatedFieldColorRangeMode::manual};
inline constexpr std::array<AnimatedSurfaceGeometryRangeMode, 3> allAnimatedSurfaceGeometryRangeModes {
    AnimatedSurfaceGeometryRangeMode::global, AnimatedSurfaceGeometryRangeMode::perFrame,
    AnimatedSurfaceGeometryRangeMode::manual};

template <> struct StoredEnum<AnimatedFieldColorRangeMode>
{
    static constexpr const char *name = "AnimatedFieldColorRangeMode";
    static constexpr EnumText<AnimatedFieldColorRangeMode> texts[] = {
        {AnimatedFieldColorRangeMode::global, "global"},
        {AnimatedFieldColorRangeMode::perFrame, "perFrame"},
        {AnimatedFieldColorRangeMode::manual, "manual"},
    };
};

template <> struct StoredEnum<AnimatedSurfaceGeometryRangeMode>
{
    static constexpr const char *name = "AnimatedSurfaceGeometryRangeMode";
    static constexpr EnumText<AnimatedSurfaceGeometryRangeMode> texts[] = {
        {AnimatedSurfaceGeometryRangeMode::global, "global"},
        {AnimatedSurfaceGeometryRangeMode::perFrame, "perFrame"},
        {AnimatedSurfaceGeometryRangeMode::manual, "manual"},
    };
};

/// The parts of an animated field plot whose colour the structural-colour operations set.
/// Five are base roles; subtitle, colorbarText, time, contourLabel and colorbarBorder inherit
/// the colour of a base role while they have none of their own.
enum class AnimatedFieldStructuralColorRole {
    title,
    subtitle,
    axis,
    tick,
    colorbarText,
    time,
    contour,
    contourLabel,
    border,
    colorbarBorder,
};

template <> struct StoredEnum<AnimatedFieldStructuralColorRole>
{
    static constexpr const char *name = "AnimatedFieldStructuralColorRole";
    static constexpr EnumText<AnimatedFieldStructuralColorRole> texts[] = {
        {AnimatedFieldStructuralColorRole::title, "title"},
        {AnimatedFieldStructuralColorRole::subtitle, "subtitle"},
        {AnimatedFieldStructuralColorRole::axis, "axis"},
        {AnimatedFieldStructuralColorRole::tick, "tick"},
        {AnimatedFieldStructuralColorRole::colorbarText, "colorbarText"},
        {AnimatedFieldStructuralColorRole::time, "time"},
        {AnimatedFieldStructuralColorRole::contour, "contour"},
        {AnimatedFieldStructuralColorRole::contourLabel, "contourLabel"},
        {AnimatedFieldStructuralColorRole::border, "border"},
        {AnimatedFieldStructuralColorRole::colorbarBorder, "colorbarBorder"},
    };
};

size_t qHash(AnimatedFieldStructuralColorRole role, size_t seed = 0) noexcept;

/// How the animated field of a card is drawn. The finer settings live in `advanced`, absent
/// until one of them is first written; their accessors below read the defaults meanwhile.
/// Values are stored as given; the view clamps them where it uses them.
struct AnimatedFieldVisualConfiguration
{
    using Advanced = AnimatedFieldAdvancedVisualConfiguration;
    using Role = AnimatedFieldStructuralColorRole;

    QString subtitle;
    /// May hold TeX.
    QString xAxisLabel = QStringLiteral("x");
    QString yAxisLabel = QStringLiteral("y");
    QString colorbarLabel = QStringLiteral("u(x, y, t)");
    /// A heat-map colour scheme name, stored as given and resolved by its readers.
    QString colorScheme = QStringLiteral("viridis");
    bool showsColorbar = true;
    bool showsGrid = false;
    bool showsContours = false;
    /// Drawn as n = max(2, min(30, value)) levels.
    qint64 contourCount = 10;
    AnimatedFieldColorRangeMode colorRangeMode = AnimatedFieldColorRangeMode::global;
    double manualColorMinimum = 0.0;
    double manualColorMaximum = 1.0;
    bool usesManualXYRange = false;
    double manualXMinimum = 0.0;
    double manualXMaximum = 1.0;
    double manualYMinimum = 0.0;
    double manualYMaximum = 1.0;
    double titleFontSize = 18.0;
    double subtitleFontSize = 13.0;
    double axisLabelFontSize = 14.0;
    double tickFontSize = 11.0;
    double colorbarFontSize = 11.0;
    double timeFontSize = 12.0;
    CodableColor titleColor {0.0, 0.0, 0.0, 1.0};
    CodableColor axisColor {0.0, 0.0, 0.0, 1.0};
    CodableColor tickColor {0.0, 0.0, 0.0, 1.0};
    /// Absent means the tick colour.
    std::optional<CodableColor> colorbarTextColor;
    /// Absent means the tick colour.
    std::optional<CodableColor> timeColor;
    CodableColor contourColor {0.0, 0.0, 0.0, 0.9};
    double contourLineWidth = 1.5;
    double contourOpacity = 0.9;
    CodableColor plotBackground {1.0, 1.0, 1.0, 1.0};
    bool showsBorder = true;
    CodableColor borderColor {0.2, 0.2, 0.2, 1.0};
    /// The roles whose colour the user chose; absent and empty are different values.
    std::optional<QSet<AnimatedFieldStructuralColorRole>> explicitStructuralColorRoles;
    double borderWidth = 0.75;
    bool showsTime = true;
    /// Put before the time with one blank between.
    QString timePrefix = QStringLiteral("t =");
    /// Significant digits of the time; used as max(1, min(10, value)).
    qint64 timePrecision = 4;
    double plotWidth = 760.0;
    double plotHeight = 560.0;
    std::optional<Advanced> advanced;

    // The settings of `advanced`: its value when present, else its default. Setting one makes
    // `advanced` with every default first when it is absent.
    AnimatedFieldScaleMode scaleMode() const { return advancedOrDefaults().scaleMode; }
    void setScaleMode(AnimatedFieldScaleMode value) { setAdvanced(&Advanced::scaleMode, value); }
    double heatMapOpacity() const { return advancedOrDefaults().heatMapOpacity; }
    void setHeatMapOpacity(double value) { setAdvanced(&Advanced::heatMapOpacity, value); }
    AnimatedFieldMissingCellTreatment missingCellTreatment() const { return advancedOrDefaults().missingCellTreatment; }
    void setMissingCellTreatment(AnimatedFieldMissingCellTreatment value)
    {
        setAdvanced(&Advanced::missingCellTreatment, value);
    }
    CodableColor missingCellColor() const { return advancedOrDefaults().missingCellColor; }
    void setMissingCellColor(const CodableColor &value) { setAdvanced(&Advanced::missingCellColor, value); }
    AnimatedFieldFontWeight titleFontWeight() const { return advancedOrDefaults().titleFontWeight; }
    void setTitleFontWeight(AnimatedFieldFontWeight value) { setAdvanced(&Advanced::titleFontWeight, value); }
    AnimatedFieldFontWeight subtitleFontWeight() const { return advancedOrDefaults().subtitleFontWeight; }
    void setSubtitleFontWeight(AnimatedFieldFontWeight value) { setAdvanced(&Advanced::subtitleFontWeight, value); }
    AnimatedFieldFontWeight axisLabelFontWeight() const { return advancedOrDefaults().axisLabelFontWeight; }
    void setAxisLabelFontWeight(AnimatedFieldFontWeight value) { setAdvanced(&Advanced::axisLabelFontWeight, value); }
    bool showsXAxisTicks() const { return advancedOrDefaults().showsXAxisTicks; }
    void setShowsXAxisTicks(bool value) { setAdvanced(&Advanced::showsXAxisTicks, value); }
    bool showsYAxisTicks() const { return advancedOrDefaults().showsYAxisTicks; }
    void setShowsYAxisTicks(bool value) { setAdvanced(&Advanced::showsYAxisTicks, value); }
    qint64 xAxisTickCount() const { return advancedOrDefaults().xAxisTickCount; }
    void setXAxisTickCount(qint64 value) { setAdvanced(&Advanced::xAxisTickCount, value); }
    qint64 yAxisTickCount() const { return advancedOrDefaults().yAxisTickCount; }
    void setYAxisTickCount(qint64 value) { setAdvanced(&Advanced::yAxisTickCount, value); }
    double xAxisLabelXOffset() const { return advancedOrDefaults().xAxisLabelXOffset; }
    void setXAxisLabelXOffset(double value) { setAdvanced(&Advanced::xAxisLabelXOffset, value); }
    double xAxisLabelYOffset() const { return advancedOrDefaults().xAxisLabelYOffset; }
    void setXAxisLabelYOffset(double value) { setAdvanced(&Advanced::xAxisLabelYOffset, value); }
    double yAxisLabelXOffset() const { return advancedOrDefaults().yAxisLabelXOffset; }
    void setYAxisLabelXOffset(double value) { setAdvanced(&Advanced::yAxisLabelXOffset, value); }
    double yAxisLabelYOffset() const { return advancedOrDefaults().yAxisLabelYOffset; }
    void setYAxisLabelYOffset(double value) { setAdvanced(&Advanced::yAxisLabelYOffset, value); }
    AnimatedFieldColorbarPlacement colorbarPlacement() const { return advancedOrDefaults().colorbarPlacement; }
    void setColorbarPlacement(AnimatedFieldColorbarPlacement value)
    {
        setAdvanced(&Advanced::colorbarPlacement, value);
    }
    double colorbarThickness() const { return advancedOrDefaults().colorbarThickness; }
    void setColorbarThickness(double value) { setAdvanced(&Advanced::colorbarThickness, value); }
    double colorbarLengthFraction() const { return advancedOrDefaults().colorbarLengthFraction; }
    void setColorbarLengthFraction(double value) { setAdvanced(&Advanced::colorbarLengthFraction, value); }
    double colorbarOffsetX() const { return advancedOrDefaults().colorbarOffsetX; }
    void setColorbarOffsetX(double value) { setAdvanced(&Advanced::colorbarOffsetX, value); }
    double colorbarOffsetY() const { return advancedOrDefaults().colorbarOffsetY; }
    void setColorbarOffsetY(double value) { setAdvanced(&Advanced::colorbarOffsetY, value); }
    qint64 colorbarTickCount() const { return advancedOrDefaults().colorbarTickCount; }
    void setColorbarTickCount(qint64 value) { setAdvanced(&Advanced::colorbarTickCount, value); }
    AnimatedFieldFontWeight colorbarFontWeight() const { return advancedOrDefaults().colorbarFontWeight; }
    void setColorbarFontWeight(AnimatedFieldFontWeight value) { setAdvanced(&Advanced::colorbarFontWeight, value); }
    bool showsColorbarBorder() const { return advancedOrDefaults().showsColorbarBorder; }
    void setShowsColorbarBorder(bool value) { setAdvanced(&Advanced::showsColorbarBorder, value); }
    double colorbarBorderWidth() const { return advancedOrDefaults().colorbarBorderWidth; }
    void setColorbarBorderWidth(double value) { setAdvanced(&Advanced::colorbarBorderWidth, value); }
    AnimatedFieldContourColorPolicy contourColorPolicy() const { return advancedOrDefaults().contourColorPolicy; }
    void setContourColorPolicy(AnimatedFieldContourColorPolicy value)
    {
        setAdvanced(&Advanced::contourColorPolicy, value);
    }
    bool showsContourLabels() const { return advancedOrDefaults().showsContourLabels; }
    void setShowsContourLabels(bool value) { setAdvanced(&Advanced::showsContourLabels, value); }
    double contourLabelFontSize() const { return advancedOrDefaults().contourLabelFontSize; }
    void setContourLabelFontSize(double value) { setAdvanced(&Advanced::contourLabelFontSize, value); }
    AnimatedFieldTimeAnnotationPlacement timePlacement() const { return advancedOrDefaults().timePlacement; }
    void setTimePlacement(AnimatedFieldTimeAnnotationPlacement value) { setAdvanced(&Advanced::timePlacement, value); }
    AnimatedFieldFontWeight timeFontWeight() const { return advancedOrDefaults().timeFontWeight; }
    void setTimeFontWeight(AnimatedFieldFontWeight value) { setAdvanced(&Advanced::timeFontWeight, value); }

    /// The colour of @p role: its own colour, or while it has none the colour it inherits.
    CodableColor structuralColor(Role role) const;
    /// Whether the colour of @p role is the user's choice: the role is marked, or (for an
    /// inheriting role) it has its own colour or the role it inherits from is marked.
    bool isStructuralColorExplicit(Role role) const;
    /// Sets the own colour of @p role and marks the role; nothing ever unmarks one.
    void setStructuralColor(const CodableColor &color, Role role);

    friend bool operator==(const AnimatedFieldVisualConfiguration &, const AnimatedFieldVisualConfiguration &)
        = default;

private:
    const Advanced &advancedOrDefaults() const;

    template <typename T> void setAdvanced(T Advanced::*member, const T &value)
    {
        if (!advanced)
            advanced.emplace();
        (*advanced).*member = value;
    }
};

size_t qHash(const AnimatedFieldVisualConfiguration &value, size_t seed = 0) noexcept;

/// Every key in field order, the four optional fields only when present (the role set as an
/// array of role texts); all other keys are required on reading.
void encode(Json &out, const AnimatedFieldVisualConfiguration &value);
void decode(const Json &in, AnimatedFieldVisualConfiguration &value);

} // namespace korvane::model
