// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/results/GaussianFitResult.h"

#include "model/coding/Json.h"
#include "model/text/NumberText.h"

namespace korvane::model {

QString GaussianFitResult::equation() const
{
    if (nComponents == 1 && !components.isEmpty()) {
        const GaussianComponent &first = components.first();
        return QStringLiteral("A\u00B7exp(-(x-\u03BC)\u00B2/(2\u03C3\u00B2))  \u03BC=") + formatNumber(first.mu, 'g', 3)
            + QStringLiteral(" \u03C3=") + formatNumber(first.sigma, 'g', 3);
    }
    return QString::number(nComponents) + QStringLiteral("-component Gaussian mixture");
}

void encode(Json &out, const GaussianComponent &value)
{
    KeyedEncoder encoder;
    encoder.put("mu", value.mu);
    encoder.put("sigma", value.sigma);
    encoder.put("amp", value.amp);
    encoder.put("muErr", value.muErr);
    encoder.put("sigmaErr", value.sigmaErr);
    encoder.put("ampErr", value.ampErr);
    out = encoder.take();
}

void decode(const Json &in, GaussianComponent &value)
{
    const KeyedDecoder decoder(in, "GaussianComponent");
    value.mu = decoder.required<double>("mu");
    value.sigma = decoder.required<double>("sigma");
    value.amp = decoder.required<double>("amp");
    value.muErr = decoder.required<double>("muErr");
    value.sigmaErr = decoder.required<double>("sigmaErr");
    value.ampErr = decoder.required<double>("ampErr");
}

void encode(Json &out, const GaussianFitResult &value)
{
    KeyedEncoder encoder;
    encoder.put("id", value.id);
    encoder.put("variableName", value.variableName);
    encoder.put("variableId", value.variableId);
    encoder.put("nComponents", value.nComponents);
    encoder.put("components", value.components);
    encoder.put("r2", value.r2);
    encoder.put("xmin", value.xmin);
    encoder.put("xmax", value.xmax);
    encoder.put("centers", value.centers);
    encoder.put("densities", value.densities);
    encoder.put("fitX", value.fitX);
    encoder.put("fitY", value.fitY);
    encoder.put("createdAt", value.createdAt);
    out = encoder.take();
}

void decode(const Json &in, GaussianFitResult &value)
{
    const KeyedDecoder decoder(in, "GaussianFitResult");
    value.id = decoder.required<QUuid>("id");
    value.variableName = decoder.required<QString>("variableName");
    value.variableId = decoder.required<QUuid>("variableId");
    value.nComponents = decoder.required<qint64>("nComponents");
    value.components = decoder.required<QList<GaussianComponent>>("components");
    value.r2 = decoder.required<double>("r2");
    value.xmin = decoder.required<double>("xmin");
    value.xmax = decoder.required<double>("xmax");
    value.centers = decoder.required<QList<double>>("centers");
    value.densities = decoder.required<QList<double>>("densities");
    value.fitX = decoder.required<QList<double>>("fitX");
    value.fitY = decoder.required<QList<double>>("fitY");
    value.createdAt = decoder.required<QDateTime>("createdAt");
}

} // namespace korvane::model
