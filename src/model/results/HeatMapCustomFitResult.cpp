// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/results/HeatMapCustomFitResult.h"

#include "model/coding/Json.h"
#include "model/text/NumberText.h"

#include <QtCore/QMap>

#include <algorithm>
#include <cmath>
#include <optional>

namespace korvane::model {

QString HeatMapCustomFitResult::formattedR2() const
{
    return formatNumber(r2, 'f', 4);
}

PlotPoints HeatMapCustomFitResult::detectedCenters() const
{
    struct Center
    {
        std::optional<double> x;
        std::optional<double> y;
    };
    // Keyed by the text after "x0"/"y0" ("0" for the plain names); QMap orders keys by
    // character code.
    QMap<QString, Center> centers;
    const qsizetype count = std::min(paramNames.size(), paramValues.size());
    for (qsizetype i = 0; i < count; ++i) {
        const QString &name = paramNames[i];
        const double value = paramValues[i];
        const bool isX = name.startsWith(QLatin1String("x0"));
        if (!isX && !name.startsWith(QLatin1String("y0")))
            continue;
        Center &center = centers[name.size() == 2 ? QStringLiteral("0") : name.mid(2)];
        (isX ? center.x : center.y) = value;
    }
    PlotPoints points;
    for (const Center &center : std::as_const(centers)) {
        if (center.x && center.y && std::isfinite(*center.x) && std::isfinite(*center.y))
            points.push_back({*center.x, *center.y});
    }
    return points;
}

void encode(Json &out, const HeatMapCustomFitResult &value)
{
    KeyedEncoder encoder;
    encoder.put("id", value.id);
    encoder.put("sourceHeatMapCardId", value.sourceHeatMapCardId);
    encoder.put("fitCardId", value.fitCardId);
    encoder.put("formula", value.formula);
    encoder.put("paramNames", value.paramNames);
    encoder.put("paramValues", value.paramValues);
    encoder.put("paramErrors", value.paramErrors);
    encoder.put("r2", value.r2);
    encoder.put("nPoints", value.nPoints);
    out = encoder.take();
}

void decode(const Json &in, HeatMapCustomFitResult &value)
{
    const KeyedDecoder decoder(in, "HeatMapCustomFitResult");
    value.id = decoder.required<QUuid>("id");
    value.sourceHeatMapCardId = decoder.required<QUuid>("sourceHeatMapCardId");
    value.fitCardId = decoder.required<QUuid>("fitCardId");
    value.formula = decoder.required<QString>("formula");
    value.paramNames = decoder.required<QStringList>("paramNames");
    value.paramValues = decoder.required<QList<double>>("paramValues");
    value.paramErrors = decoder.required<QList<double>>("paramErrors");
    value.r2 = decoder.required<double>("r2");
    value.nPoints = decoder.required<qint64>("nPoints");
}

} // namespace korvane::model
