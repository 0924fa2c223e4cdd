// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/heatmap/HeatMapFitCard.h"

#include "model/coding/Json.h"

namespace korvane::model {

void encode(Json &out, const HeatMapFitCard &value)
{
    KeyedEncoder encoder;
    encoder.put("id", value.id);
    encoder.put("fitDomain", value.fitDomain);
    encoder.put("model", value.model);
    encoder.put("peakCount", value.peakCount);
    encoder.put("isVisible", value.isVisible);
    encoder.put("showOverlay", value.showOverlay);
    encoder.put("showSurface", value.showSurface);
    encoder.put("surfaceColorScheme", value.surfaceColorScheme);
    encoder.put("showColorbar", value.showColorbar);
    encoder.put("pinColorbar", value.pinColorbar);
    encoder.put("colorbarX", value.colorbarX);
    encoder.put("colorbarY", value.colorbarY);
    encoder.put("colorbarTitle", value.colorbarTitle);
    out = encoder.take();
}

void decode(const Json &in, HeatMapFitCard &value)
{
    const KeyedDecoder decoder(in, "HeatMapFitCard");
    HeatMapFitCard card;
    card.id = decoder.value<QUuid>("id", QUuid::createUuid());
    decoder.read("fitDomain", card.fitDomain);
    decoder.read("model", card.model);
    card.peakCount = decoder.value<qint64>("peakCount", card.model == HeatMapFitModel::gaussian2DMixture ? 2 : 1);
    decoder.read("isVisible", card.isVisible);
    decoder.read("showOverlay", card.showOverlay);
    decoder.read("showSurface", card.showSurface);
    decoder.read("surfaceColorScheme", card.surfaceColorScheme);
    decoder.read("showColorbar", card.showColorbar);
    decoder.read("pinColorbar", card.pinColorbar);
    decoder.read("colorbarX", card.colorbarX);
    decoder.read("colorbarY", card.colorbarY);
    decoder.read("colorbarTitle", card.colorbarTitle);
    value = std::move(card);
}

} // namespace korvane::model
