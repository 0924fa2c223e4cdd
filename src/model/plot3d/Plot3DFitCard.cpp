// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/plot3d/Plot3DFitCard.h"

#include "model/coding/Json.h"

namespace korvane::model {

Plot3DFitCard::Plot3DFitCard()
    : id(QUuid::createUuid())
{ }

Plot3DCustomFitCard::Plot3DCustomFitCard()
    : id(QUuid::createUuid())
{ }

void encode(Json &out, const Plot3DFitCard &value)
{
    KeyedEncoder e;
    e.put("id", value.id);
    e.putIfPresent("sourcePlot3DCardId", value.sourcePlot3DCardId);
    e.put("title", value.title);
    e.put("isVisible", value.isVisible);
    e.put("overlayStyle", value.overlayStyle);
    e.put("overlayOpacity", value.overlayOpacity);
    out = e.take();
}

void decode(const Json &in, Plot3DFitCard &value)
{
    const KeyedDecoder d(in, "Plot3DFitCard");
    value.id = d.required<QUuid>("id");
    value.sourcePlot3DCardId = d.optional<QUuid>("sourcePlot3DCardId");
    value.title = d.required<QString>("title");
    value.isVisible = d.required<bool>("isVisible");
    value.overlayStyle = d.required<Plot3DSurfaceStyle>("overlayStyle");
    value.overlayOpacity = d.required<double>("overlayOpacity");
}

void encode(Json &out, const Plot3DCustomFitCard &value)
{
    KeyedEncoder e;
    e.put("id", value.id);
    e.putIfPresent("sourcePlot3DCardId", value.sourcePlot3DCardId);
    e.put("title", value.title);
    e.put("formula", value.formula);
    e.put("isVisible", value.isVisible);
    e.put("overlayStyle", value.overlayStyle);
    e.put("overlayOpacity", value.overlayOpacity);
    out = e.take();
}

void decode(const Json &in, Plot3DCustomFitCard &value)
{
    const KeyedDecoder d(in, "Plot3DCustomFitCard");
    value.id = d.required<QUuid>("id");
    value.sourcePlot3DCardId = d.optional<QUuid>("sourcePlot3DCardId");
    value.title = d.required<QString>("title");
    value.formula = d.required<QString>("formula");
    value.isVisible = d.required<bool>("isVisible");
    value.overlayStyle = d.required<Plot3DSurfaceStyle>("overlayStyle");
    value.overlayOpacity = d.required<double>("overlayOpacity");
}

} // namespace korvane::model
