// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/plot3d/Plot3DCard.h"

#include "model/coding/Json.h"
#include "model/style/NamedColor.h"

namespace korvane::model {

Plot3DCard::Plot3DCard(
    std::optional<QUuid> xVariableId, std::optional<QUuid> yVariableId, std::optional<QUuid> zVariableId)
    : id(QUuid::createUuid())
    , xVariableId(xVariableId)
    , yVariableId(yVariableId)
    , zVariableId(zVariableId)
    , pointColorData(namedColor(NamedColor::orange))
{ }

void encode(Json &out, const Plot3DCard &value)
{
    KeyedEncoder e;
    e.put("id", value.id);
    e.put("title", value.title);
    e.putIfPresent("xVariableId", value.xVariableId);
    e.putIfPresent("yVariableId", value.yVariableId);
    e.putIfPresent("zVariableId", value.zVariableId);
    e.putIfPresent("zFunctionId", value.zFunctionId);
    e.putIfPresent("clipXMin", value.clipXMin);
    e.putIfPresent("clipXMax", value.clipXMax);
    e.putIfPresent("clipYMin", value.clipYMin);
    e.putIfPresent("clipYMax", value.clipYMax);
    e.putIfPresent("clipZMin", value.clipZMin);
    e.putIfPresent("clipZMax", value.clipZMax);
    e.put("showSurface", value.showSurface);
    e.put("sceneContentKind", value.sceneContentKind);
    e.putIfPresent("animatedSurface", value.animatedSurface);
    e.put("isVisible", value.isVisible);
    e.put("pointColorData", value.pointColorData);
    e.put("pointOpacity", value.pointOpacity);
    e.putIfPresent("pointColorVariableId", value.pointColorVariableId);
    out = e.take();
}

void decode(const Json &in, Plot3DCard &value)
{
    const KeyedDecoder d(in, "Plot3DCard");
    Plot3DCard card;
    d.read("id", card.id);
    d.read("title", card.title);
    card.xVariableId = d.optional<QUuid>("xVariableId");
    card.yVariableId = d.optional<QUuid>("yVariableId");
    card.zVariableId = d.optional<QUuid>("zVariableId");
    card.zFunctionId = d.optional<QUuid>("zFunctionId");
    card.clipXMin = d.optional<double>("clipXMin");
    card.clipXMax = d.optional<double>("clipXMax");
    card.clipYMin = d.optional<double>("clipYMin");
    card.clipYMax = d.optional<double>("clipYMax");
    card.clipZMin = d.optional<double>("clipZMin");
    card.clipZMax = d.optional<double>("clipZMax");
    d.read("showSurface", card.showSurface);
    d.read("sceneContentKind", card.sceneContentKind);
    card.animatedSurface = d.optional<Plot3DAnimatedSurfaceConfiguration>("animatedSurface");
    d.read("isVisible", card.isVisible);
    d.read("pointColorData", card.pointColorData);
    d.read("pointOpacity", card.pointOpacity);
    card.pointColorVariableId = d.optional<QUuid>("pointColorVariableId");
    value = std::move(card);
}

} // namespace korvane::model
