// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/results/DetectedPeakCandidate.h"

#include "model/coding/Json.h"

namespace korvane::model {

size_t qHash(const DetectedPeakCandidate &candidate, size_t seed) noexcept
{
    return qHashMulti(seed, candidate.id, candidate.index, candidate.center, candidate.height, candidate.rawY,
        candidate.prominence, candidate.fwhmEstimate, candidate.areaEstimate);
}

void encode(Json &out, const DetectedPeakCandidate &value)
{
    KeyedEncoder encoder;
    encoder.put("id", value.id);
    encoder.put("index", value.index);
    encoder.put("center", value.center);
    encoder.put("height", value.height);
    encoder.put("rawY", value.rawY);
    encoder.put("prominence", value.prominence);
    encoder.put("fwhmEstimate", value.fwhmEstimate);
    encoder.put("areaEstimate", value.areaEstimate);
    out = encoder.take();
}

void decode(const Json &in, DetectedPeakCandidate &value)
{
    const KeyedDecoder decoder(in, "DetectedPeakCandidate");
    value.id = decoder.required<QUuid>("id");
    value.index = decoder.required<qint64>("index");
    value.center = decoder.required<double>("center");
    value.height = decoder.required<double>("height");
    value.rawY = decoder.required<double>("rawY");
    value.prominence = decoder.required<double>("prominence");
    value.fwhmEstimate = decoder.required<double>("fwhmEstimate");
    value.areaEstimate = decoder.required<double>("areaEstimate");
}

} // namespace korvane::model
