// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/plot3d/Plot3DScatterCard.h"

#include "model/coding/Json.h"
#include "model/style/NamedColor.h"

namespace korvane::model {

Plot3DScatterCard::Plot3DScatterCard(std::optional<QUuid> sourcePlot3DCardId, QString title)
    : id(QUuid::createUuid())
    , sourcePlot3DCardId(sourcePlot3DCardId)
    , title(std::move(title))
    , colorData(namedColor(NamedColor::orange))
    , projectionColorData(namedColor(NamedColor::cyan))
{ }

void encode(Json &out, const Plot3DScatterCard &value)
{
    KeyedEncoder e;
    e.put("id", value.id);
    e.putIfPresent("sourcePlot3DCardId", value.sourcePlot3DCardId);
    e.put("title", value.title);
    e.putIfPresent("xVariableId", value.xVariableId);
    e.putIfPresent("yVariableId", value.yVariableId);
    e.putIfPresent("zVariableId", value.zVariableId);
    e.put("isVisible", value.isVisible);
    e.put("colorData", value.colorData);
    e.put("projectionColorData", value.projectionColorData);
    e.putIfPresent("animatedSource", value.animatedSource);
    e.put("usesScalarColor", value.usesScalarColor);
    e.putIfPresent("colorVariableId", value.colorVariableId);
    e.put("isAnimatedParticleCard", value.isAnimatedParticleCard);
    out = e.take();
}

void decode(const Json &in, Plot3DScatterCard &value)
{
    const KeyedDecoder d(in, "Plot3DScatterCard");
    Plot3DScatterCard card;
    d.read("id", card.id);
    card.sourcePlot3DCardId = d.optional<QUuid>("sourcePlot3DCardId");
    d.read("title", card.title);
    card.xVariableId = d.optional<QUuid>("xVariableId");
    card.yVariableId = d.optional<QUuid>("yVariableId");
    card.zVariableId = d.optional<QUuid>("zVariableId");
    d.read("isVisible", card.isVisible);
    d.read("colorData", card.colorData);
    d.read("projectionColorData", card.projectionColorData);
    card.animatedSource = d.optional<AnimatedParticleSource>("animatedSource");
    d.read("usesScalarColor", card.usesScalarColor);
    card.colorVariableId = d.optional<QUuid>("colorVariableId");
    d.read("isAnimatedParticleCard", card.isAnimatedParticleCard);
    value = std::move(card);
}

} // namespace korvane::model
