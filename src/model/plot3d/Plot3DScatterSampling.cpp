// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/plot3d/Plot3DScatterSampling.h"

#include <algorithm>
#include <cmath>

namespace korvane::model::Plot3DScatterSampling {

QList<qsizetype> sampledIndices(const QList<double> &xValues, const QList<double> &yValues,
    const QList<double> &zValues, qint64 maxPoints, qint64 cap, const std::function<double(double)> &scaledZ,
    const std::function<bool(double, double, double)> &isIncluded)
{
    const qsizetype n = std::min({xValues.size(), yValues.size(), zValues.size()});
    const auto qualifies = [&](qsizetype i) {
        const double x = xValues[i];
        const double y = yValues[i];
        const double z = scaledZ(zValues[i]);
        return std::isfinite(x) && std::isfinite(y) && std::isfinite(z) && isIncluded(x, y, z);
    };
    const qint64 budget = maxPoints < 1 ? 1 : std::min(maxPoints, std::max<qint64>(cap, 1));
    QList<qsizetype> picks;
    if (budget >= n) {
        for (qsizetype i = 0; i < n; ++i) {
            if (qualifies(i))
                picks.append(i);
        }
        return picks;
    }
    qsizetype next = 0;
    for (qint64 i = 0; i < budget; ++i) {
        const double exact = budget == 1 ? 0.0 : double(n - 1) * double(i) / double(budget - 1);
        const auto target = std::clamp<qsizetype>(qsizetype(std::round(exact)), 0, n - 1);
        qsizetype index = std::max(target, next);
        while (index < n && !qualifies(index))
            ++index;
        if (index >= n)
            break;
        picks.append(index);
        next = index + 1;
        if (budget == 1)
            break;
    }
    return picks;
}

} // namespace korvane::model::Plot3DScatterSampling
