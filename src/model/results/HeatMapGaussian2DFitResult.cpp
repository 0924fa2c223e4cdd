// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/results/HeatMapGaussian2DFitResult.h"

#include "model/coding/Json.h"
#include "model/results/CNumberFormat.h"

namespace korvane::model {

namespace {

// The parameters a single Gaussian and a mixture component share, in their stored order.
template <typename Gaussian> void putGaussianParameters(KeyedEncoder &encoder, const Gaussian &value)
{
    encoder.put("amplitude", value.amplitude);
    encoder.putIfPresent("amplitudeErr", value.amplitudeErr);
    encoder.put("x0", value.x0);
    encoder.putIfPresent("x0Err", value.x0Err);
    encoder.put("y0", value.y0);
    encoder.putIfPresent("y0Err", value.y0Err);
    encoder.put("sigmaX", value.sigmaX);
    encoder.putIfPresent("sigmaXErr", value.sigmaXErr);
    encoder.put("sigmaY", value.sigmaY);
    encoder.putIfPresent("sigmaYErr", value.sigmaYErr);
    encoder.put("theta", value.theta);
    encoder.putIfPresent("thetaErr", value.thetaErr);
}

template <typename Gaussian> void readGaussianParameters(const KeyedDecoder &decoder, Gaussian &value)
{
    value.amplitude = decoder.required<double>("amplitude");
    value.amplitudeErr = decoder.optional<double>("amplitudeErr");
    value.x0 = decoder.required<double>("x0");
    value.x0Err = decoder.optional<double>("x0Err");
    value.y0 = decoder.required<double>("y0");
    value.y0Err = decoder.optional<double>("y0Err");
    value.sigmaX = decoder.required<double>("sigmaX");
    value.sigmaXErr = decoder.optional<double>("sigmaXErr");
    value.sigmaY = decoder.required<double>("sigmaY");
    value.sigmaYErr = decoder.optional<double>("sigmaYErr");
    value.theta = decoder.required<double>("theta");
    value.thetaErr = decoder.optional<double>("thetaErr");
}

} // namespace

QString HeatMapGaussian2DFitResult::formattedR2() const
{
    return formatNumber(r2, 'f', 4);
}

QString HeatMapGaussian2DFitResult::formattedCenter() const
{
    return QLatin1Char('(') + formatNumber(x0, 'g', 4) + QStringLiteral(", ") + formatNumber(y0, 'g', 4)
        + QLatin1Char(')');
}

QString HeatMapGaussianMixture2DFitResult::formattedR2() const
{
    return formatNumber(r2, 'f', 4);
}

void encode(Json &out, const HeatMapGaussian2DFitResult &value)
{
    KeyedEncoder encoder;
    encoder.put("id", value.id);
    encoder.put("sourceHeatMapCardId", value.sourceHeatMapCardId);
    encoder.put("fitCardId", value.fitCardId);
    putGaussianParameters(encoder, value);
    encoder.put("offset", value.offset);
    encoder.putIfPresent("offsetErr", value.offsetErr);
    encoder.put("r2", value.r2);
    encoder.put("nPoints", value.nPoints);
    out = encoder.take();
}

void decode(const Json &in, HeatMapGaussian2DFitResult &value)
{
    const KeyedDecoder decoder(in, "HeatMapGaussian2DFitResult");
    value.id = decoder.required<QUuid>("id");
    value.sourceHeatMapCardId = decoder.required<QUuid>("sourceHeatMapCardId");
    value.fitCardId = decoder.required<QUuid>("fitCardId");
    readGaussianParameters(decoder, value);
    value.offset = decoder.required<double>("offset");
    value.offsetErr = decoder.optional<double>("offsetErr");
    value.r2 = decoder.required<double>("r2");
    value.nPoints = decoder.required<qint64>("nPoints");
}

void encode(Json &out, const HeatMapGaussianMixture2DFitResult::Component &value)
{
    KeyedEncoder encoder;
    encoder.put("id", value.id);
    putGaussianParameters(encoder, value);
    out = encoder.take();
}

void decode(const Json &in, HeatMapGaussianMixture2DFitResult::Component &value)
{
    const KeyedDecoder decoder(in, "HeatMapGaussianMixture2DFitResult.Component");
    value.id = decoder.required<QUuid>("id");
    readGaussianParameters(decoder, value);
}

void encode(Json &out, const HeatMapGaussianMixture2DFitResult &value)
{
    KeyedEncoder encoder;
    encoder.put("id", value.id);
    encoder.put("sourceHeatMapCardId", value.sourceHeatMapCardId);
    encoder.put("fitCardId", value.fitCardId);
    encoder.put("components", value.components);
    encoder.put("offset", value.offset);
    encoder.putIfPresent("offsetErr", value.offsetErr);
    encoder.put("r2", value.r2);
    encoder.put("nPoints", value.nPoints);
    out = encoder.take();
}

void decode(const Json &in, HeatMapGaussianMixture2DFitResult &value)
{
    const KeyedDecoder decoder(in, "HeatMapGaussianMixture2DFitResult");
    value.id = decoder.required<QUuid>("id");
    value.sourceHeatMapCardId = decoder.required<QUuid>("sourceHeatMapCardId");
    value.fitCardId = decoder.required<QUuid>("fitCardId");
    value.components = decoder.required<QList<HeatMapGaussianMixture2DFitResult::Component>>("components");
    value.offset = decoder.required<double>("offset");
    value.offsetErr = decoder.optional<double>("offsetErr");
    value.r2 = decoder.required<double>("r2");
    value.nPoints = decoder.required<qint64>("nPoints");
}

} // namespace korvane::model
