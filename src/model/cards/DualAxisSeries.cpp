// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/cards/DualAxisSeries.h"

#include "model/cards/ColorFollow.h"
#include "model/coding/Json.h"

namespace korvane::model {

void DualAxisSeries::setColorData(const CodableColor &color)
{
    assignFollowedColor(m_colorData, symbolColorData, color);
}

void encode(Json &out, const DualAxisSeries &value)
{
    KeyedEncoder e;
    e.put("id", value.id);
    e.putIfPresent("xVariableId", value.xVariableId);
    e.putIfPresent("yVariableId", value.yVariableId);
    e.putIfPresent("yFunctionId", value.yFunctionId);
    e.put("axisSide", value.axisSide);
    e.put("colorData", value.colorData());
    e.put("symbolColorData", value.symbolColorData);
    e.put("showLine", value.showLine);
    e.put("showSymbol", value.showSymbol);
    e.put("lineWidth", value.lineWidth);
    e.put("lineStyle", value.lineStyle);
    e.put("symbolType", value.symbolType);
    e.put("symbolSize", value.symbolSize);
    e.put("dataLabel", value.dataLabel);
    e.put("downsample", value.downsample);
    e.put("maxPoints", value.maxPoints);
    out = e.take();
}

void decode(const Json &in, DualAxisSeries &value)
{
    const KeyedDecoder d(in, "DualAxisSeries");
    DualAxisSeries series;
    series.id = d.required<QUuid>("id");
    series.xVariableId = d.optional<QUuid>("xVariableId");
    series.yVariableId = d.optional<QUuid>("yVariableId");
    series.yFunctionId = d.optional<QUuid>("yFunctionId");
    series.axisSide = d.required<TimeSeriesPlotSettings::AxisSide>("axisSide");
    series.m_colorData = d.required<CodableColor>("colorData");
    series.symbolColorData = d.required<CodableColor>("symbolColorData");
    series.showLine = d.required<bool>("showLine");
    series.showSymbol = d.required<bool>("showSymbol");
    series.lineWidth = d.required<double>("lineWidth");
    series.lineStyle = d.required<LineStyle>("lineStyle");
    series.symbolType = d.required<PlotSymbolType>("symbolType");
    series.symbolSize = d.required<double>("symbolSize");
    series.dataLabel = d.required<QString>("dataLabel");
    series.downsample = d.required<bool>("downsample");
    series.maxPoints = d.required<int>("maxPoints");
    value = std::move(series);
}

} // namespace korvane::model
