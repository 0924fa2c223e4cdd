// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/animation/AnimatedFieldVisualConfiguration.h"

#include "model/animation/PayloadEnumCoding.h"

#include <algorithm>

namespace korvane::model {

namespace {

using Role = AnimatedFieldStructuralColorRole;

// The base role an inheriting role takes its colour from; a base role is its own.
Role baseRole(Role role)
{
    switch (role) {
    case Role::subtitle:
        return Role::title;
    case Role::colorbarText:
    case Role::time:
        return Role::tick;
    case Role::contourLabel:
        return Role::contour;
    case Role::colorbarBorder:
        return Role::border;
    default:
        return role;
    }
}

} // namespace

size_t qHash(AnimatedFieldStructuralColorRole role, size_t seed) noexcept
{
    return ::qHash(qToUnderlying(role), seed);
}

const AnimatedFieldAdvancedVisualConfiguration &AnimatedFieldVisualConfiguration::advancedOrDefaults() const
{
    static const Advanced defaults;
    return advanced ? *advanced : defaults;
}

CodableColor AnimatedFieldVisualConfiguration::structuralColor(Role role) const
{
    const Advanced &a = advancedOrDefaults();
    switch (role) {
    case Role::title:
        return titleColor;
    case Role::subtitle:
        return a.subtitleColor.value_or(titleColor);
    case Role::axis:
        return axisColor;
    case Role::tick:
        return tickColor;
    case Role::colorbarText:
        return colorbarTextColor.value_or(tickColor);
    case Role::time:
        return timeColor.value_or(tickColor);
    case Role::contour:
        return contourColor;
    case Role::contourLabel:
        return a.contourLabelColor.value_or(contourColor);
    case Role::border:
        return borderColor;
    case Role::colorbarBorder:
        return a.colorbarBorderColor.value_or(borderColor);
    }
    return titleColor;
}

bool AnimatedFieldVisualConfiguration::isStructuralColorExplicit(Role role) const
{
    const auto marked
        = [this](Role r) { return explicitStructuralColorRoles && explicitStructuralColorRoles->contains(r); };
    if (marked(role))
        return true;
    const Role base = baseRole(role);
    if (base == role)
        return false;
    const Advanced &a = advancedOrDefaults();
    bool hasOwnColor = false;
    switch (role) {
    case Role::subtitle:
        hasOwnColor = a.subtitleColor.has_value();
        break;
    case Role::colorbarText:
        hasOwnColor = colorbarTextColor.has_value();
        break;
    case Role::time:
        hasOwnColor = timeColor.has_value();
        break;
    case Role::contourLabel:
        hasOwnColor = a.contourLabelColor.has_value();
        break;
    case Role::colorbarBorder:
        hasOwnColor = a.colorbarBorderColor.has_value();
        break;
    default:
        break;
    }
    return hasOwnColor || marked(base);
}

void AnimatedFieldVisualConfiguration::setStructuralColor(const CodableColor &color, Role role)
{
    switch (role) {
    case Role::title:
        titleColor = color;
        break;
    case Role::subtitle:
        setAdvanced(&Advanced::subtitleColor, std::optional<CodableColor>(color));
        break;
    case Role::axis:
        axisColor = color;
        break;
    case Role::tick:
        tickColor = color;
        break;
    case Role::colorbarText:
        colorbarTextColor = color;
        break;
    case Role::time:
        timeColor = color;
        break;
    case Role::contour:
        contourColor = color;
        break;
    case Role::contourLabel:
        setAdvanced(&Advanced::contourLabelColor, std::optional<CodableColor>(color));
        break;
    case Role::border:
        borderColor = color;
        break;
    case Role::colorbarBorder:
        setAdvanced(&Advanced::colorbarBorderColor, std::optional<CodableColor>(color));
        break;
    }
    if (!explicitStructuralColorRoles)
        explicitStructuralColorRoles.emplace();
    explicitStructuralColorRoles->insert(role);
}

size_t qHash(const AnimatedFieldVisualConfiguration &v, size_t seed) noexcept
{
    seed = qHashMulti(seed, v.subtitle, v.xAxisLabel, v.yAxisLabel, v.colorbarLabel, v.colorScheme, v.showsColorbar,
        v.showsGrid, v.showsContours, v.contourCount, qToUnderlying(v.colorRangeMode), v.manualColorMinimum,
        v.manualColorMaximum, v.usesManualXYRange, v.manualXMinimum, v.manualXMaximum, v.manualYMinimum,
        v.manualYMaximum, v.titleFontSize, v.subtitleFontSize, v.axisLabelFontSize, v.tickFontSize, v.colorbarFontSize,
        v.timeFontSize, v.titleColor, v.axisColor, v.tickColor);
    seed = hashOptional(v.colorbarTextColor, seed);
    seed = hashOptional(v.timeColor, seed);
    seed = qHashMulti(
        seed, v.contourColor, v.contourLineWidth, v.contourOpacity, v.plotBackground, v.showsBorder, v.borderColor);
    seed = hashOptional(v.explicitStructuralColorRoles, seed);
    seed = qHashMulti(seed, v.borderWidth, v.showsTime, v.timePrefix, v.timePrecision, v.plotWidth, v.plotHeight);
    return hashOptional(v.advanced, seed);
}

namespace {

Json encodeRoles(const QSet<Role> &roles)
{
    // Readers take the roles in any order; case order keeps the text stable.
    QList<Role> ordered(roles.cbegin(), roles.cend());
    std::sort(ordered.begin(), ordered.end());
    return toJson(ordered);
}

} // namespace

void encode(Json &out, const AnimatedFieldVisualConfiguration &v)
{
    KeyedEncoder e;
    e.put("subtitle", v.subtitle);
    e.put("xAxisLabel", v.xAxisLabel);
    e.put("yAxisLabel", v.yAxisLabel);
    e.put("colorbarLabel", v.colorbarLabel);
    e.put("colorScheme", v.colorScheme);
    e.put("showsColorbar", v.showsColorbar);
    e.put("showsGrid", v.showsGrid);
    e.put("showsContours", v.showsContours);
    e.put("contourCount", v.contourCount);
    e.put("colorRangeMode", v.colorRangeMode);
    e.put("manualColorMinimum", v.manualColorMinimum);
    e.put("manualColorMaximum", v.manualColorMaximum);
    e.put("usesManualXYRange", v.usesManualXYRange);
    e.put("manualXMinimum", v.manualXMinimum);
    e.put("manualXMaximum", v.manualXMaximum);
    e.put("manualYMinimum", v.manualYMinimum);
    e.put("manualYMaximum", v.manualYMaximum);
    e.put("titleFontSize", v.titleFontSize);
    e.put("subtitleFontSize", v.subtitleFontSize);
    e.put("axisLabelFontSize", v.axisLabelFontSize);
    e.put("tickFontSize", v.tickFontSize);
    e.put("colorbarFontSize", v.colorbarFontSize);
    e.put("timeFontSize", v.timeFontSize);
    e.put("titleColor", v.titleColor);
    e.put("axisColor", v.axisColor);
    e.put("tickColor", v.tickColor);
    e.putIfPresent("colorbarTextColor", v.colorbarTextColor);
    e.putIfPresent("timeColor", v.timeColor);
    e.put("contourColor", v.contourColor);
    e.put("contourLineWidth", v.contourLineWidth);
    e.put("contourOpacity", v.contourOpacity);
    e.put("plotBackground", v.plotBackground);
    e.put("showsBorder", v.showsBorder);
    e.put("borderColor", v.borderColor);
    if (v.explicitStructuralColorRoles)
        e.putJson("explicitStructuralColorRoles", encodeRoles(*v.explicitStructuralColorRoles));
    e.put("borderWidth", v.borderWidth);
    e.put("showsTime", v.showsTime);
    e.put("timePrefix", v.timePrefix);
    e.put("timePrecision", v.timePrecision);
    e.put("plotWidth", v.plotWidth);
    e.put("plotHeight", v.plotHeight);
    e.putIfPresent("advanced", v.advanced);
    out = e.take();
}

void decode(const Json &in, AnimatedFieldVisualConfiguration &v)
{
    const KeyedDecoder d(in, "AnimatedFieldVisualConfiguration");
    v.subtitle = d.required<QString>("subtitle");
    v.xAxisLabel = d.required<QString>("xAxisLabel");
    v.yAxisLabel = d.required<QString>("yAxisLabel");
    v.colorbarLabel = d.required<QString>("colorbarLabel");
    v.colorScheme = d.required<QString>("colorScheme");
    v.showsColorbar = d.required<bool>("showsColorbar");
    v.showsGrid = d.required<bool>("showsGrid");
    v.showsContours = d.required<bool>("showsContours");
    v.contourCount = d.required<qint64>("contourCount");
    v.colorRangeMode = d.required<AnimatedFieldColorRangeMode>("colorRangeMode");
    v.manualColorMinimum = d.required<double>("manualColorMinimum");
    v.manualColorMaximum = d.required<double>("manualColorMaximum");
    v.usesManualXYRange = d.required<bool>("usesManualXYRange");
    v.manualXMinimum = d.required<double>("manualXMinimum");
    v.manualXMaximum = d.required<double>("manualXMaximum");
    v.manualYMinimum = d.required<double>("manualYMinimum");
    v.manualYMaximum = d.required<double>("manualYMaximum");
    v.titleFontSize = d.required<double>("titleFontSize");
    v.subtitleFontSize = d.required<double>("subtitleFontSize");
    v.axisLabelFontSize = d.required<double>("axisLabelFontSize");
    v.tickFontSize = d.required<double>("tickFontSize");
    v.colorbarFontSize = d.required<double>("colorbarFontSize");
    v.timeFontSize = d.required<double>("timeFontSize");
    v.titleColor = d.required<CodableColor>("titleColor");
    v.axisColor = d.required<CodableColor>("axisColor");
    v.tickColor = d.required<CodableColor>("tickColor");
    v.colorbarTextColor = d.optional<CodableColor>("colorbarTextColor");
    v.timeColor = d.optional<CodableColor>("timeColor");
    v.contourColor = d.required<CodableColor>("contourColor");
    v.contourLineWidth = d.required<double>("contourLineWidth");
    v.contourOpacity = d.required<double>("contourOpacity");
    v.plotBackground = d.required<CodableColor>("plotBackground");
    v.showsBorder = d.required<bool>("showsBorder");
    v.borderColor = d.required<CodableColor>("borderColor");
    if (const auto roles = d.optional<QList<Role>>("explicitStructuralColorRoles"))
        v.explicitStructuralColorRoles = QSet<Role>(roles->cbegin(), roles->cend());
    else
        v.explicitStructuralColorRoles.reset();
    v.borderWidth = d.required<double>("borderWidth");
    v.showsTime = d.required<bool>("showsTime");
    v.timePrefix = d.required<QString>("timePrefix");
    v.timePrecision = d.required<qint64>("timePrecision");
    v.plotWidth = d.required<double>("plotWidth");
    v.plotHeight = d.required<double>("plotHeight");
    v.advanced = d.optional<AnimatedFieldAdvancedVisualConfiguration>("advanced");
}

} // namespace korvane::model
