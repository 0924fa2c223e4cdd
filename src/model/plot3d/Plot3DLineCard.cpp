// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/plot3d/Plot3DLineCard.h"

#include "model/coding/Json.h"
#include "model/style/NamedColor.h"

#include <algorithm>

namespace korvane::model {

Plot3DLineCard::Plot3DLineCard(std::optional<QUuid> sourcePlot3DCardId, QString title)
    : id(QUuid::createUuid())
    , sourcePlot3DCardId(sourcePlot3DCardId)
    , title(std::move(title))
    , lineColorData(namedColor(NamedColor::white))
    , markerColorData(namedColor(NamedColor::white))
{ }

void encode(Json &out, const Plot3DLineCard &value)
{
    KeyedEncoder e;
    e.put("id", value.id);
    e.putIfPresent("sourcePlot3DCardId", value.sourcePlot3DCardId);
    e.put("title", value.title);
    e.putIfPresent("xVariableId", value.xVariableId);
    e.putIfPresent("yVariableId", value.yVariableId);
    e.putIfPresent("zVariableId", value.zVariableId);
    e.put("isVisible", value.isVisible);
    e.put("lineColorData", value.lineColorData);
    e.put("lineWidth", value.lineWidth);
    e.put("lineOpacity", value.lineOpacity);
    e.put("showMarkers", value.showMarkers);
    e.put("markerColorData", value.markerColorData);
    e.put("markerSize", value.markerSize);
    e.put("markerDensity", value.markerDensity);
    e.put("markerPointSymbol", value.markerPointSymbol);
    e.put("maxPoints", value.maxPoints);
    e.put("lineColorMode", value.lineColorMode);
    e.putIfPresent("lineColorVariableId", value.lineColorVariableId);
    e.put("lineGradientStyle", value.lineGradientStyle);
    out = e.take();
}

void decode(const Json &in, Plot3DLineCard &value)
{
    const KeyedDecoder d(in, "Plot3DLineCard");
    Plot3DLineCard card;
    d.read("id", card.id);
    card.sourcePlot3DCardId = d.optional<QUuid>("sourcePlot3DCardId");
    d.read("title", card.title);
    card.xVariableId = d.optional<QUuid>("xVariableId");
    card.yVariableId = d.optional<QUuid>("yVariableId");
    card.zVariableId = d.optional<QUuid>("zVariableId");
    d.read("isVisible", card.isVisible);
    d.read("lineColorData", card.lineColorData);
    d.read("lineWidth", card.lineWidth);
    d.read("lineOpacity", card.lineOpacity);
    d.read("showMarkers", card.showMarkers);
    d.read("markerColorData", card.markerColorData);
    d.read("markerSize", card.markerSize);
    d.read("markerDensity", card.markerDensity);
    d.read("markerPointSymbol", card.markerPointSymbol);
    d.read("maxPoints", card.maxPoints);
    card.maxPoints = std::clamp<qint64>(card.maxPoints, 200, 500000);
    d.read("lineColorMode", card.lineColorMode);
    card.lineColorVariableId = d.optional<QUuid>("lineColorVariableId");
    d.read("lineGradientStyle", card.lineGradientStyle);
    value = std::move(card);
}

} // namespace korvane::model
