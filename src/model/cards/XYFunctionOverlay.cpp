// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/cards/XYFunctionOverlay.h"

#include "model/coding/Json.h"

namespace korvane::model {

void encode(Json &out, const XYFunctionOverlay &value)
{
    KeyedEncoder e;
    e.put("id", value.id);
    e.putIfPresent("functionId", value.functionId);
    e.put("isEnabled", value.isEnabled);
    e.put("axisSide", value.axisSide);
    e.put("useFunctionDomain", value.useFunctionDomain);
    e.putIfPresent("xMin", value.xMin);
    e.putIfPresent("xMax", value.xMax);
    e.put("sampleCount", value.sampleCount);
    e.put("colorData", value.colorData);
    e.put("lineWidth", value.lineWidth);
    e.put("lineStyle", value.lineStyle);
    e.put("showInLegend", value.showInLegend);
    e.put("label", value.label);
    out = e.take();
}

void decode(const Json &in, XYFunctionOverlay &value)
{
    const KeyedDecoder d(in, "XYFunctionOverlay");
    XYFunctionOverlay overlay;
    overlay.id = d.required<QUuid>("id");
    overlay.functionId = d.optional<QUuid>("functionId");
    overlay.isEnabled = d.required<bool>("isEnabled");
    overlay.axisSide = d.required<TimeSeriesPlotSettings::AxisSide>("axisSide");
    overlay.useFunctionDomain = d.required<bool>("useFunctionDomain");
    overlay.xMin = d.optional<double>("xMin");
    overlay.xMax = d.optional<double>("xMax");
    overlay.sampleCount = d.required<int>("sampleCount");
    overlay.colorData = d.required<CodableColor>("colorData");
    overlay.lineWidth = d.required<double>("lineWidth");
    overlay.lineStyle = d.required<LineStyle>("lineStyle");
    overlay.showInLegend = d.required<bool>("showInLegend");
    overlay.label = d.required<QString>("label");
    value = std::move(overlay);
}

} // namespace korvane::model
