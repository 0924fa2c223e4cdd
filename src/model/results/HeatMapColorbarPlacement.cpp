// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/results/HeatMapColorbarPlacement.h"

#include "model/coding/Json.h"

namespace korvane::model {

namespace {

// The two placement records share their stored form.
template <typename Point> void encodePoint(Json &out, const Point &value)
{
    KeyedEncoder encoder;
    encoder.put("x", value.x);
    encoder.put("y", value.y);
    out = encoder.take();
}

template <typename Point> void decodePoint(const Json &in, Point &value, const char *recordName)
{
    const KeyedDecoder decoder(in, recordName);
    value.x = decoder.required<double>("x");
    value.y = decoder.required<double>("y");
}

} // namespace

size_t qHash(const HeatMapColorbarPlacement &placement, size_t seed) noexcept
{
    return qHashMulti(seed, placement.x, placement.y);
}

size_t qHash(const HeatMapOverlayLegendPosition &position, size_t seed) noexcept
{
    return qHashMulti(seed, position.x, position.y);
}

size_t qHash(const ComposeHeatMapColorbarPlacement &placement, size_t seed) noexcept
{
    return qHashMulti(seed, placement.sourceKey, placement.placement.x, placement.placement.y);
}

void encode(Json &out, const HeatMapColorbarPlacement &value)
{
    encodePoint(out, value);
}

void decode(const Json &in, HeatMapColorbarPlacement &value)
{
    decodePoint(in, value, "HeatMapColorbarPlacement");
}

void encode(Json &out, const HeatMapOverlayLegendPosition &value)
{
    encodePoint(out, value);
}

void decode(const Json &in, HeatMapOverlayLegendPosition &value)
{
    decodePoint(in, value, "HeatMapOverlayLegendPosition");
}

void encode(Json &out, const ComposeHeatMapColorbarPlacement &value)
{
    KeyedEncoder encoder;
    encoder.put("sourceKey", value.sourceKey);
    encoder.put("placement", value.placement);
    out = encoder.take();
}

void decode(const Json &in, ComposeHeatMapColorbarPlacement &value)
{
    const KeyedDecoder decoder(in, "ComposeHeatMapColorbarPlacement");
    value.sourceKey = decoder.required<QString>("sourceKey");
    value.placement = decoder.required<HeatMapColorbarPlacement>("placement");
}

} // namespace korvane::model
