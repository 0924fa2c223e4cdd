// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/core/AppStatePlotStyleKey.h"

namespace korvane::state {

AppStatePlotStyleKey::AppStatePlotStyleKey(const model::ChartAppearanceSettings &s)
    : xAxisLabelFontSize(s.xAxisLabelFontSize)
    , yAxisLabelFontSize(s.yAxisLabelFontSize)
    , tickLabelFontSize(s.tickLabelFontSize)
    , tickLabelColorData(s.tickLabelColorData)
    , legendFontSize(s.legendFontSize)
    , xAxisLabelRotation(s.xAxisLabelRotation)
    , yAxisLabelRotation(s.yAxisLabelRotation)
    , tickLabelRotation(s.tickLabelRotation)
    , fontName(s.fontName)
    , isBold(s.isBold)
    , isItalic(s.isItalic)
    , showGridX(s.showGridX)
    , showGridY(s.showGridY)
    , showTicksX(s.showTicksX)
    , showTicksY(s.showTicksY)
    , ticksInside(s.ticksInside)
    , tickLength(s.tickLength)
    , xTickCount(s.xTickCount)
    , yTickCount(s.yTickCount)
    , showLegend(s.showLegend)
    , legendPosition(s.legendPosition)
    , legendInside(s.legendInside)
    , showBorder(s.showBorder)
    , borderThickness(s.borderThickness)
    , borderColorData(s.borderColorData)
    , tickColorData(s.tickColorData)
    , tickThickness(s.tickThickness)
    , minorTickCount(s.minorTickCount)
    , minorTickLength(s.minorTickLength)
    , minorTickColorData(s.minorTickColorData)
    , minorTickThickness(s.minorTickThickness)
    , legendXOffset(s.legendXOffset)
    , legendYOffset(s.legendYOffset)
    , useActiveRendering(s.useActiveRendering)
{ }

} // namespace korvane::state
