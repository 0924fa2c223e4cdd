// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/plot3d/Plot3DScatterCard.h"

#include "model/coding/Json.h"
#include "model/style/NamedColor.h"

#include <algorithm>

namespace korvane::model {

Plot3DScatterCard::Plot3DScatterCard(std::optional<QUuid> sourcePlot3DCardId, QString title)
    : id(QUuid::createUuid())
    , sourcePlot3DCardId(sourcePlot3DCardId)
    , title(std::move(title))
    , colorData(namedColor(NamedColor::orange))
    , projectionColorData(namedColor(NamedColor::cyan))
{ }

qint64 Plot3DScatterCard::effectiveMaxPoints() const
{
    return usesAllPoints ? 2147483647 : std::clamp<qint64>(maxPoints, 1, 2147483647);
}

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
    e.put("opacity", value.opacity);
    e.put("symbol", value.symbol);
    e.put("symbolSize", value.symbolSize);
    e.put("maxPoints", value.maxPoints);
    e.put("usesAllPoints", value.usesAllPoints);
    e.put("projectionVisible", value.projectionVisible);
    e.put("projectionColorData", value.projectionColorData);
    e.put("projectionSymbol", value.projectionSymbol);
    e.put("projectionSymbolSize", value.projectionSymbolSize);
    e.put("projectionOpacity", value.projectionOpacity);
    e.put("stemVisible", value.stemVisible);
    e.put("stemOpacity", value.stemOpacity);
    e.put("scalarColorStyle", value.scalarColorStyle);
    e.put("colorRangeMode", value.colorRangeMode);
    e.putIfPresent("manualColorMinimum", value.manualColorMinimum);
    e.putIfPresent("manualColorMaximum", value.manualColorMaximum);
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
    d.read("opacity", card.opacity);
    d.read("symbol", card.symbol);
    d.read("symbolSize", card.symbolSize);
    d.read("maxPoints", card.maxPoints);
    d.read("usesAllPoints", card.usesAllPoints);
    d.read("projectionVisible", card.projectionVisible);
    card.maxPoints = std::clamp<qint64>(card.maxPoints, 1, 2147483647);
    d.read("projectionColorData", card.projectionColorData);
    d.read("projectionSymbol", card.projectionSymbol);
    d.read("projectionSymbolSize", card.projectionSymbolSize);
    d.read("projectionOpacity", card.projectionOpacity);
    d.read("stemVisible", card.stemVisible);
    d.read("stemOpacity", card.stemOpacity);
    d.read("scalarColorStyle", card.scalarColorStyle);
    d.read("colorRangeMode", card.colorRangeMode);
    card.manualColorMinimum = d.optional<double>("manualColorMinimum");
    card.manualColorMaximum = d.optional<double>("manualColorMaximum");
    card.animatedSource = d.optional<AnimatedParticleSource>("animatedSource");
    d.read("usesScalarColor", card.usesScalarColor);
    card.colorVariableId = d.optional<QUuid>("colorVariableId");
    d.read("isAnimatedParticleCard", card.isAnimatedParticleCard);
    value = std::move(card);
}

} // namespace korvane::model
