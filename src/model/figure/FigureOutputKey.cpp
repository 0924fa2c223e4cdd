// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/figure/FigureOutputKey.h"

#include "model/coding/Json.h"

namespace korvane::model {

namespace {

using K = FigureOutputKey::Kind;

const std::initializer_list<std::string_view> caseNames {"primary", "data", "fit", "additionalSeries", "heatMapOverlay",
    "functionOverlay", "operation", "runningAverage", "fssSeries", "fssMaster", "peakComponents", "peakMarkers"};

// The stable key of each case: the full key without payload, the prefix before the UUID with one.
constexpr EnumText<K> stableKeys[] = {
    {K::primary, "primary"},
    {K::data, "data"},
    {K::fit, "fit"},
    {K::additionalSeries, "series:"},
    {K::heatMapOverlay, "heatMapOverlay:"},
    {K::functionOverlay, "function:"},
    {K::operation, "operation:"},
    {K::runningAverage, "runningAverage"},
    {K::fssSeries, "fss:"},
    {K::fssMaster, "fssMaster"},
    {K::peakComponents, "peakComponents"},
    {K::peakMarkers, "peakMarkers"},
};

} // namespace

bool FigureOutputKey::hasPayload(Kind kind)
{
    switch (kind) {
    case K::additionalSeries:
    case K::heatMapOverlay:
    case K::functionOverlay:
    case K::operation:
    case K::fssSeries:
        return true;
    default:
        return false;
    }
}

QString FigureOutputKey::stableKey() const
{
    const QString key = enumText(stableKeys, kind);
    return hasPayload(kind) ? key + uuidText(item) : key;
}

size_t qHash(const FigureOutputKey &key, size_t seed) noexcept
{
    if (FigureOutputKey::hasPayload(key.kind))
        return qHashMulti(seed, static_cast<int>(key.kind), key.item);
    return qHashMulti(seed, static_cast<int>(key.kind));
}

void encode(Json &out, const FigureOutputKey &value)
{
    KeyedEncoder payload;
    if (FigureOutputKey::hasPayload(value.kind))
        payload.put("_0", value.item);
    out = encodeCase(caseNames.begin()[static_cast<std::size_t>(value.kind)], payload.take());
}

void decode(const Json &in, FigureOutputKey &value)
{
    const auto [which, payload] = decodeCase(in, caseNames);
    const auto kind = static_cast<K>(which);
    if (!FigureOutputKey::hasPayload(kind)) {
        value = FigureOutputKey(kind);
        return;
    }
    const KeyedDecoder decoder(*payload, "FigureOutputKey");
    const QUuid item = decoder.withKey(caseNames.begin()[which], [&] { return decoder.required<QUuid>("_0"); });
    value = FigureOutputKey(kind, item);
}

} // namespace korvane::model
