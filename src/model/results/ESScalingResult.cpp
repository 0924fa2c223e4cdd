// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/results/ESScalingResult.h"

#include "model/coding/Json.h"

#include <algorithm>
#include <cmath>

namespace korvane::model {

PlotPoints ESScalingResult::fitLine(
    int points, std::optional<double> overrideSmin, std::optional<double> overrideSmax) const
{
    PlotPoints line;
    Q_ASSERT(points >= 0);
    // "Not > 0" also catches NaN.
    if (points <= 0 || !(A > 0.0))
        return line;
    const double lower = overrideSmin.value_or(sMin);
    const double upper = overrideSmax.value_or(sMax);
    const double low = lower > 0.0 ? std::log10(lower) : -6.0;
    const double high = upper > 0.0 ? std::log10(upper) : 0.0;
    const double step = points > 1 ? (high - low) / (points - 1) : 0.0;
    const double logA = std::log10(A);
    line.reserve(points);
    for (int i = 0; i < points; ++i) {
        const double ls = low + step * i;
        const double le = logA + ls * gamma;
        if (std::isfinite(ls) && std::isfinite(le))
            line.push_back({ls, le});
    }
    return line;
}

PlotPoints ESScalingResult::rawPoints() const
{
    PlotPoints points;
    if (!rawS || !rawE)
        return points;
    const qsizetype count = std::min(rawS->size(), rawE->size());
    points.reserve(count);
    for (qsizetype i = 0; i < count; ++i)
        points.push_back({rawS->at(i), rawE->at(i)});
    return points;
}

QList<BinnedData::Point> BinnedData::points() const
{
    const qsizetype count = std::min({s.size(), eMean.size(), eStd.size()});
    QList<Point> result;
    result.reserve(count);
    for (qsizetype i = 0; i < count; ++i)
        result.append({s.at(i), eMean.at(i), eStd.at(i)});
    return result;
}

void encode(Json &out, const BinnedData &value)
{
    KeyedEncoder encoder;
    encoder.put("s", value.s);
    encoder.put("eMean", value.eMean);
    encoder.put("eStd", value.eStd);
    encoder.putIfPresent("binCounts", value.binCounts);
    out = encoder.take();
}

void decode(const Json &in, BinnedData &value)
{
    const KeyedDecoder decoder(in, "BinnedData");
    value.s = decoder.required<QList<double>>("s");
    value.eMean = decoder.required<QList<double>>("eMean");
    value.eStd = decoder.required<QList<double>>("eStd");
    value.binCounts = decoder.optional<QList<qint64>>("binCounts");
}

void encode(Json &out, const ESScalingResult &value)
{
    KeyedEncoder encoder;
    encoder.put("id", value.id);
    encoder.put("gamma", value.gamma);
    encoder.put("gammaErr", value.gammaErr);
    encoder.put("A", value.A);
    encoder.put("r2", value.r2);
    encoder.put("nPoints", value.nPoints);
    encoder.put("sMin", value.sMin);
    encoder.put("sMax", value.sMax);
    encoder.putIfPresent("binnedData", value.binnedData);
    encoder.putIfPresent("rawS", value.rawS);
    encoder.putIfPresent("rawE", value.rawE);
    encoder.put("createdAt", value.createdAt);
    out = encoder.take();
}

void decode(const Json &in, ESScalingResult &value)
{
    const KeyedDecoder decoder(in, "ESScalingResult");
    value.id = decoder.required<QUuid>("id");
    value.gamma = decoder.required<double>("gamma");
    value.gammaErr = decoder.required<double>("gammaErr");
    value.A = decoder.required<double>("A");
    value.r2 = decoder.required<double>("r2");
    value.nPoints = decoder.required<qint64>("nPoints");
    value.sMin = decoder.required<double>("sMin");
    value.sMax = decoder.required<double>("sMax");
    value.binnedData = decoder.optional<BinnedData>("binnedData");
    value.rawS = decoder.optional<QList<double>>("rawS");
    value.rawE = decoder.optional<QList<double>>("rawE");
    value.createdAt = decoder.required<QDateTime>("createdAt");
}

} // namespace korvane::model
