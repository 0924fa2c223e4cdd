// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/heatmap/HeatMapOverlaySeries.h"

#include "model/cards/ColorFollow.h"
#include "model/coding/Json.h"

namespace korvane::model {

void HeatMapOverlaySeries::setLineColorData(const CodableColor &color)
{
    assignFollowedColor(m_lineColorData, colorData, color);
}

void encode(Json &out, const HeatMapOverlaySeries &value)
{
    KeyedEncoder encoder;
    encoder.put("id", value.id);
    encoder.putIfPresent("xVariableId", value.xVariableId);
    encoder.putIfPresent("yVariableId", value.yVariableId);
    encoder.put("label", value.label);
    encoder.put("colorData", value.colorData);
    encoder.put("symbolType", value.symbolType);
    encoder.put("symbolSize", value.symbolSize);
    encoder.put("showSymbols", value.showSymbols);
    encoder.put("showLine", value.showLine);
    encoder.put("lineColorData", value.lineColorData());
    encoder.put("lineWidth", value.lineWidth);
    encoder.put("interpolate", value.interpolate);
    encoder.put("isVisible", value.isVisible);
    encoder.put("labelColorData", value.labelColorData);
    encoder.put("lineStyle", value.lineStyle);
    out = encoder.take();
}

void decode(const Json &in, HeatMapOverlaySeries &value)
{
    const KeyedDecoder decoder(in, "HeatMapOverlaySeries");
    HeatMapOverlaySeries series;
    series.id = decoder.required<QUuid>("id");
    series.xVariableId = decoder.optional<QUuid>("xVariableId");
    series.yVariableId = decoder.optional<QUuid>("yVariableId");
    series.label = decoder.required<QString>("label");
    series.colorData = decoder.required<CodableColor>("colorData");
    series.symbolType = decoder.required<PlotSymbolType>("symbolType");
    series.symbolSize = decoder.required<double>("symbolSize");
    series.showSymbols = decoder.required<bool>("showSymbols");
    series.showLine = decoder.required<bool>("showLine");
    series.m_lineColorData = decoder.required<CodableColor>("lineColorData");
    series.lineWidth = decoder.required<double>("lineWidth");
    series.interpolate = decoder.required<bool>("interpolate");
    series.isVisible = decoder.required<bool>("isVisible");
    series.labelColorData = decoder.required<CodableColor>("labelColorData");
    series.lineStyle = decoder.required<LineStyle>("lineStyle");
    value = std::move(series);
}

} // namespace korvane::model
