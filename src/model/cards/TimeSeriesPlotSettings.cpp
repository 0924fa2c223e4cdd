// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/cards/TimeSeriesPlotSettings.h"

#include "model/coding/Json.h"

namespace korvane::model {

size_t qHash(TimeSeriesPlotSettings::AxisSide side, size_t seed) noexcept
{
    return qHash(storedText(side), seed);
}

size_t qHash(const TimeSeriesPlotSettings &settings, size_t seed) noexcept
{
    const CodableColor &color = settings.colorData;
    return qHashMulti(seed, settings.id, storedText(settings.axisSide), settings.showLine, settings.showSymbol, color.r,
        color.g, color.b, color.a, storedText(settings.symbolType), settings.symbolSize, settings.isVisible,
        settings.lineWidth, storedText(settings.lineStyle));
}

void encode(Json &out, const TimeSeriesPlotSettings &value)
{
    KeyedEncoder e;
    e.put("id", value.id);
    e.put("axisSide", value.axisSide);
    e.put("showLine", value.showLine);
    e.put("showSymbol", value.showSymbol);
    e.put("colorData", value.colorData);
    e.put("symbolType", value.symbolType);
    e.put("symbolSize", value.symbolSize);
    e.put("isVisible", value.isVisible);
    e.put("lineWidth", value.lineWidth);
    e.put("lineStyle", value.lineStyle);
    out = e.take();
}

void decode(const Json &in, TimeSeriesPlotSettings &value)
{
    const KeyedDecoder d(in, "TimeSeriesPlotSettings");
    TimeSeriesPlotSettings settings;
    settings.id = d.required<QUuid>("id");
    d.read("axisSide", settings.axisSide);
    d.read("showLine", settings.showLine);
    d.read("showSymbol", settings.showSymbol);
    d.read("colorData", settings.colorData);
    d.read("symbolType", settings.symbolType);
    d.read("symbolSize", settings.symbolSize);
    d.read("isVisible", settings.isVisible);
    d.read("lineWidth", settings.lineWidth);
    d.read("lineStyle", settings.lineStyle);
    value = std::move(settings);
}

} // namespace korvane::model
