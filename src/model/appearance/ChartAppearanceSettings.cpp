// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/appearance/ChartAppearanceSettings.h"

#include "model/coding/Json.h"
#include "model/style/NamedColor.h"

namespace korvane::model {

ChartAppearanceSettings::ChartAppearanceSettings()
    : ChartAppearanceSettings(QStringLiteral("x"), QStringLiteral("y"))
{ }

ChartAppearanceSettings::ChartAppearanceSettings(QString xLabel, QString yLabel)
    : xAxisLabel(std::move(xLabel))
    , yAxisLabel(std::move(yLabel))
    , tickLabelColorData(namedColor(NamedColor::primary))
    , borderColorData(namedColor(NamedColor::primary))
    , plotBackgroundColorData(namedColor(NamedColor::clear))
    , tickColorData(namedColor(NamedColor::primary))
    , minorTickColorData(namedColor(NamedColor::secondary))
{ }

void ChartAppearanceSettings::clearLegendFractions()
{
    legendFractionX.reset();
    legendFractionY.reset();
}

void ChartAppearanceSettings::setLegendPosition(const QString &position)
{
    if (position == legendPosition)
        return;
    legendPosition = position;
    clearLegendFractions();
}

void ChartAppearanceSettings::setLegendInside(bool inside)
{
    if (inside == legendInside)
        return;
    legendInside = inside;
    clearLegendFractions();
}

void ChartAppearanceSettings::setLegendXOffset(double offset)
{
    if (offset == legendXOffset)
        return;
    legendXOffset = offset;
    clearLegendFractions();
}

void ChartAppearanceSettings::setLegendYOffset(double offset)
{
    if (offset == legendYOffset)
        return;
    legendYOffset = offset;
    clearLegendFractions();
}

void ChartAppearanceSettings::applyStyle(const ChartAppearanceSettings &other)
{
    const ChartAppearanceSettings kept = *this;
    *this = other;
    xAxisLabel = kept.xAxisLabel;
    yAxisLabel = kept.yAxisLabel;
    xMin = kept.xMin;
    xMax = kept.xMax;
    yMin = kept.yMin;
    yMax = kept.yMax;
    autoAxisRange = kept.autoAxisRange;
    xLogScale = kept.xLogScale;
    yLogScale = kept.yLogScale;
}

void encode(Json &out, const ChartAppearanceSettings &v)
{
    KeyedEncoder e;
    e.put("xAxisLabel", v.xAxisLabel);
    e.put("yAxisLabel", v.yAxisLabel);
    e.put("xAxisLabelFontSize", v.xAxisLabelFontSize);
    e.put("yAxisLabelFontSize", v.yAxisLabelFontSize);
    e.put("tickLabelFontSize", v.tickLabelFontSize);
    e.put("tickLabelColorData", v.tickLabelColorData);
    e.put("legendFontSize", v.legendFontSize);
    e.put("xAxisLabelRotation", v.xAxisLabelRotation);
    e.put("yAxisLabelRotation", v.yAxisLabelRotation);
    e.put("yAxisLabelRightRotation", v.yAxisLabelRightRotation);
    e.put("xAxisLabelXOffset", v.xAxisLabelXOffset);
    e.put("xAxisLabelYOffset", v.xAxisLabelYOffset);
    e.put("yAxisLabelXOffset", v.yAxisLabelXOffset);
    e.put("yAxisLabelYOffset", v.yAxisLabelYOffset);
    e.put("tickLabelRotation", v.tickLabelRotation);
    e.put("fontName", v.fontName);
    e.put("isBold", v.isBold);
    e.put("isItalic", v.isItalic);
    e.put("showGridX", v.showGridX);
    e.put("showGridY", v.showGridY);
    e.put("showTicksX", v.showTicksX);
    e.put("showTicksY", v.showTicksY);
    e.put("ticksInside", v.ticksInside);
    e.put("tickLength", v.tickLength);
    e.put("xTickCount", v.xTickCount);
    e.put("yTickCount", v.yTickCount);
    e.put("showLegend", v.showLegend);
    e.put("legendPosition", v.legendPosition);
    e.put("legendInside", v.legendInside);
    e.put("showBorder", v.showBorder);
    e.put("borderThickness", v.borderThickness);
    e.put("borderColorData", v.borderColorData);
    e.put("plotBackgroundColorData", v.plotBackgroundColorData);
    e.put("tickColorData", v.tickColorData);
    e.put("tickThickness", v.tickThickness);
    e.put("minorTickCount", v.minorTickCount);
    e.put("minorTickLength", v.minorTickLength);
    e.put("minorTickColorData", v.minorTickColorData);
    e.put("minorTickThickness", v.minorTickThickness);
    e.put("xMin", v.xMin);
    e.put("xMax", v.xMax);
    e.put("yMin", v.yMin);
    e.put("yMax", v.yMax);
    e.put("autoAxisRange", v.autoAxisRange);
    e.put("legendXOffset", v.legendXOffset);
    e.put("legendYOffset", v.legendYOffset);
    e.putIfPresent("legendFractionX", v.legendFractionX);
    e.putIfPresent("legendFractionY", v.legendFractionY);
    e.put("plotWidth", v.plotWidth);
    e.put("plotHeight", v.plotHeight);
    e.put("plotAspectLocked", v.plotAspectLocked);
    e.put("useActiveRendering", v.useActiveRendering);
    e.put("xLogScale", v.xLogScale);
    e.put("yLogScale", v.yLogScale);
    out = e.take();
}

void decode(const Json &in, ChartAppearanceSettings &value)
{
    const KeyedDecoder d(in, "ChartAppearanceSettings");
    ChartAppearanceSettings v(d.required<QString>("xAxisLabel"), d.required<QString>("yAxisLabel"));
    d.read("xAxisLabelFontSize", v.xAxisLabelFontSize);
    d.read("yAxisLabelFontSize", v.yAxisLabelFontSize);
    d.read("tickLabelFontSize", v.tickLabelFontSize);
    d.read("tickLabelColorData", v.tickLabelColorData);
    d.read("legendFontSize", v.legendFontSize);
    d.read("xAxisLabelRotation", v.xAxisLabelRotation);
    d.read("yAxisLabelRotation", v.yAxisLabelRotation);
    d.read("yAxisLabelRightRotation", v.yAxisLabelRightRotation);
    d.read("xAxisLabelXOffset", v.xAxisLabelXOffset);
    d.read("xAxisLabelYOffset", v.xAxisLabelYOffset);
    d.read("yAxisLabelXOffset", v.yAxisLabelXOffset);
    d.read("yAxisLabelYOffset", v.yAxisLabelYOffset);
    d.read("tickLabelRotation", v.tickLabelRotation);
    d.read("fontName", v.fontName);
    d.read("isBold", v.isBold);
    d.read("isItalic", v.isItalic);
    d.read("showGridX", v.showGridX);
    d.read("showGridY", v.showGridY);
    d.read("showTicksX", v.showTicksX);
    d.read("showTicksY", v.showTicksY);
    d.read("ticksInside", v.ticksInside);
    d.read("tickLength", v.tickLength);
    d.read("xTickCount", v.xTickCount);
    d.read("yTickCount", v.yTickCount);
    d.read("showLegend", v.showLegend);
    d.read("legendPosition", v.legendPosition);
    d.read("legendInside", v.legendInside);
    d.read("showBorder", v.showBorder);
    d.read("borderThickness", v.borderThickness);
    d.read("borderColorData", v.borderColorData);
    d.read("plotBackgroundColorData", v.plotBackgroundColorData);
    d.read("tickColorData", v.tickColorData);
    d.read("tickThickness", v.tickThickness);
    d.read("minorTickCount", v.minorTickCount);
    d.read("minorTickLength", v.minorTickLength);
    d.read("minorTickColorData", v.minorTickColorData);
    d.read("minorTickThickness", v.minorTickThickness);
    v.xMin = d.required<double>("xMin");
    v.xMax = d.required<double>("xMax");
    v.yMin = d.required<double>("yMin");
    v.yMax = d.required<double>("yMax");
    d.read("autoAxisRange", v.autoAxisRange);
    d.read("legendXOffset", v.legendXOffset);
    d.read("legendYOffset", v.legendYOffset);
    v.legendFractionX = d.optional<double>("legendFractionX");
    v.legendFractionY = d.optional<double>("legendFractionY");
    d.read("plotWidth", v.plotWidth);
    d.read("plotHeight", v.plotHeight);
    d.read("plotAspectLocked", v.plotAspectLocked);
    d.read("useActiveRendering", v.useActiveRendering);
    d.read("xLogScale", v.xLogScale);
    d.read("yLogScale", v.yLogScale);
    value = std::move(v);
}

} // namespace korvane::model
