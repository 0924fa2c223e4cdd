// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/results/HistogramBinnedData.h"

#include "model/coding/Json.h"
#include "model/results/NumericEquality.h"

namespace korvane::model {

bool operator==(const HistogramBinnedData &a, const HistogramBinnedData &b)
{
    return numericallyEqual(a.centers, b.centers) && numericallyEqual(a.densities, b.densities)
        && numericallyEqual(a.edges, b.edges) && numericallyEqual(a.allCenters, b.allCenters)
        && numericallyEqual(a.allDensities, b.allDensities) && a.dataMin == b.dataMin && a.dataMax == b.dataMax
        && a.nPoints == b.nPoints;
}

void encode(Json &out, const HistogramBinnedData &value)
{
    KeyedEncoder encoder;
    encoder.put("centers", value.centers);
    encoder.put("densities", value.densities);
    encoder.put("edges", value.edges);
    encoder.put("allCenters", value.allCenters);
    encoder.put("allDensities", value.allDensities);
    encoder.put("dataMin", value.dataMin);
    encoder.put("dataMax", value.dataMax);
    encoder.put("nPoints", value.nPoints);
    out = encoder.take();
}

void decode(const Json &in, HistogramBinnedData &value)
{
    const KeyedDecoder decoder(in, "HistogramBinnedData");
    value.centers = decoder.required<QList<double>>("centers");
    value.densities = decoder.required<QList<double>>("densities");
    value.edges = decoder.required<QList<double>>("edges");
    value.allCenters = decoder.required<QList<double>>("allCenters");
    value.allDensities = decoder.required<QList<double>>("allDensities");
    value.dataMin = decoder.required<double>("dataMin");
    value.dataMax = decoder.required<double>("dataMax");
    value.nPoints = decoder.required<qint64>("nPoints");
}

} // namespace korvane::model
