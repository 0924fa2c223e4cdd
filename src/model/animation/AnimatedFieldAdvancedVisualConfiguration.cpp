// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/animation/AnimatedFieldAdvancedVisualConfiguration.h"

#include "model/animation/PayloadEnumCoding.h"

namespace korvane::model {

size_t qHash(const AnimatedFieldAdvancedVisualConfiguration &v, size_t seed) noexcept
{
    seed = qHashMulti(seed, qToUnderlying(v.scaleMode), v.heatMapOpacity, qToUnderlying(v.missingCellTreatment),
        v.missingCellColor, qToUnderlying(v.titleFontWeight), qToUnderlying(v.subtitleFontWeight),
        qToUnderlying(v.axisLabelFontWeight));
    seed = hashOptional(v.subtitleColor, seed);
    seed = qHashMulti(seed, v.showsXAxisTicks, v.showsYAxisTicks, v.xAxisTickCount, v.yAxisTickCount,
        v.xAxisLabelXOffset, v.xAxisLabelYOffset, v.yAxisLabelXOffset, v.yAxisLabelYOffset,
        qToUnderlying(v.colorbarPlacement), v.colorbarThickness, v.colorbarLengthFraction, v.colorbarOffsetX,
        v.colorbarOffsetY, v.colorbarTickCount, qToUnderlying(v.colorbarFontWeight), v.showsColorbarBorder);
    seed = hashOptional(v.colorbarBorderColor, seed);
    seed = qHashMulti(seed, v.colorbarBorderWidth, qToUnderlying(v.contourLineStyle),
        qToUnderlying(v.contourColorPolicy), v.showsContourLabels, v.contourLabelFontSize);
    seed = hashOptional(v.contourLabelColor, seed);
    return qHashMulti(seed, qToUnderlying(v.timePlacement), qToUnderlying(v.timeFontWeight));
}

void encode(Json &out, const AnimatedFieldAdvancedVisualConfiguration &v)
{
    KeyedEncoder e;
    e.put("scaleMode", v.scaleMode);
    e.put("heatMapOpacity", v.heatMapOpacity);
    e.put("missingCellTreatment", v.missingCellTreatment);
    e.put("missingCellColor", v.missingCellColor);
    e.put("titleFontWeight", v.titleFontWeight);
    e.put("subtitleFontWeight", v.subtitleFontWeight);
    e.put("axisLabelFontWeight", v.axisLabelFontWeight);
    e.putIfPresent("subtitleColor", v.subtitleColor);
    e.put("showsXAxisTicks", v.showsXAxisTicks);
    e.put("showsYAxisTicks", v.showsYAxisTicks);
    e.put("xAxisTickCount", v.xAxisTickCount);
    e.put("yAxisTickCount", v.yAxisTickCount);
    e.put("xAxisLabelXOffset", v.xAxisLabelXOffset);
    e.put("xAxisLabelYOffset", v.xAxisLabelYOffset);
    e.put("yAxisLabelXOffset", v.yAxisLabelXOffset);
    e.put("yAxisLabelYOffset", v.yAxisLabelYOffset);
    e.put("colorbarPlacement", v.colorbarPlacement);
    e.put("colorbarThickness", v.colorbarThickness);
    e.put("colorbarLengthFraction", v.colorbarLengthFraction);
    e.put("colorbarOffsetX", v.colorbarOffsetX);
    e.put("colorbarOffsetY", v.colorbarOffsetY);
    e.put("colorbarTickCount", v.colorbarTickCount);
    e.put("colorbarFontWeight", v.colorbarFontWeight);
    e.put("showsColorbarBorder", v.showsColorbarBorder);
    e.putIfPresent("colorbarBorderColor", v.colorbarBorderColor);
    e.put("colorbarBorderWidth", v.colorbarBorderWidth);
    e.put("contourLineStyle", v.contourLineStyle);
    e.put("contourColorPolicy", v.contourColorPolicy);
    e.put("showsContourLabels", v.showsContourLabels);
    e.put("contourLabelFontSize", v.contourLabelFontSize);
    e.putIfPresent("contourLabelColor", v.contourLabelColor);
    e.put("timePlacement", v.timePlacement);
    e.put("timeFontWeight", v.timeFontWeight);
    out = e.take();
}

void decode(const Json &in, AnimatedFieldAdvancedVisualConfiguration &v)
{
    const KeyedDecoder d(in, "AnimatedFieldAdvancedVisualConfiguration");
    v.scaleMode = d.required<AnimatedFieldScaleMode>("scaleMode");
    v.heatMapOpacity = d.required<double>("heatMapOpacity");
    v.missingCellTreatment = d.required<AnimatedFieldMissingCellTreatment>("missingCellTreatment");
    v.missingCellColor = d.required<CodableColor>("missingCellColor");
    v.titleFontWeight = d.required<AnimatedFieldFontWeight>("titleFontWeight");
    v.subtitleFontWeight = d.required<AnimatedFieldFontWeight>("subtitleFontWeight");
    v.axisLabelFontWeight = d.required<AnimatedFieldFontWeight>("axisLabelFontWeight");
    v.subtitleColor = d.optional<CodableColor>("subtitleColor");
    v.showsXAxisTicks = d.required<bool>("showsXAxisTicks");
    v.showsYAxisTicks = d.required<bool>("showsYAxisTicks");
    v.xAxisTickCount = d.required<qint64>("xAxisTickCount");
    v.yAxisTickCount = d.required<qint64>("yAxisTickCount");
    v.xAxisLabelXOffset = d.required<double>("xAxisLabelXOffset");
    v.xAxisLabelYOffset = d.required<double>("xAxisLabelYOffset");
    v.yAxisLabelXOffset = d.required<double>("yAxisLabelXOffset");
    v.yAxisLabelYOffset = d.required<double>("yAxisLabelYOffset");
    v.colorbarPlacement = d.required<AnimatedFieldColorbarPlacement>("colorbarPlacement");
    v.colorbarThickness = d.required<double>("colorbarThickness");
    v.colorbarLengthFraction = d.required<double>("colorbarLengthFraction");
    v.colorbarOffsetX = d.required<double>("colorbarOffsetX");
    v.colorbarOffsetY = d.required<double>("colorbarOffsetY");
    v.colorbarTickCount = d.required<qint64>("colorbarTickCount");
    v.colorbarFontWeight = d.required<AnimatedFieldFontWeight>("colorbarFontWeight");
    v.showsColorbarBorder = d.required<bool>("showsColorbarBorder");
    v.colorbarBorderColor = d.optional<CodableColor>("colorbarBorderColor");
    v.colorbarBorderWidth = d.required<double>("colorbarBorderWidth");
    v.contourLineStyle = d.required<AnimatedFieldContourLineStyle>("contourLineStyle");
    v.contourColorPolicy = d.required<AnimatedFieldContourColorPolicy>("contourColorPolicy");
    v.showsContourLabels = d.required<bool>("showsContourLabels");
    v.contourLabelFontSize = d.required<double>("contourLabelFontSize");
    v.contourLabelColor = d.optional<CodableColor>("contourLabelColor");
    v.timePlacement = d.required<AnimatedFieldTimeAnnotationPlacement>("timePlacement");
    v.timeFontWeight = d.required<AnimatedFieldFontWeight>("timeFontWeight");
}

} // namespace korvane::model
