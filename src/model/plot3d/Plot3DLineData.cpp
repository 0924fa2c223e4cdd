// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/plot3d/Plot3DLineData.h"

#include <algorithm>
#include <cmath>

namespace korvane::model::Plot3DLineData {

namespace {

QList<qsizetype> lineSourceIndices(qsizetype n, qint64 maxPoints)
{
    const qint64 budget = std::min<qint64>(std::max<qint64>(maxPoints, 2), 500000);
    QList<qsizetype> indices;
    if (budget >= n) {
        for (qsizetype i = 0; i < n; ++i)
            indices.append(i);
        return indices;
    }
    if (maxPoints < 3)
        return {0, n - 1};
    for (qint64 i = 0; i < budget; ++i) {
        const double exact = double(n - 1) * double(i) / double(budget - 1);
        const auto index = std::clamp<qsizetype>(qsizetype(std::round(exact)), 0, n - 1);
        if (indices.isEmpty() || indices.last() != index)
            indices.append(index);
    }
    if (indices.last() != n - 1)
        indices.append(n - 1);
    return indices;
}

} // namespace

QList<Plot3DLinePoint> points(const Variable &xSource, const Variable &ySource, const Variable &zSource,
    const std::optional<Variable> &colorSource, qint64 maxPoints, const std::function<double(double)> &scaledHeight,
    double liftedHeight, const std::function<bool(double, double, double)> &isInsideClip)
{
    const QList<double> &xs = xSource.data();
    const QList<double> &ys = ySource.data();
    const QList<double> &zs = zSource.data();
    const qsizetype n = std::min({xs.size(), ys.size(), zs.size()});
    QList<Plot3DLinePoint> result;
    if (n == 0)
        return result;
    for (const qsizetype index : lineSourceIndices(n, maxPoints)) {
        const double colorValue
            = colorSource && index < colorSource->data().size() ? colorSource->data()[index] : double(index);
        const double x = xs[index];
        const double y = ys[index];
        const double z = zs[index];
        const double h = scaledHeight(z);
        const double lifted = liftedHeight + h;
        const bool finite = std::isfinite(x) && std::isfinite(y) && std::isfinite(z) && std::isfinite(h)
            && std::isfinite(lifted) && std::isfinite(colorValue);
        if (finite && isInsideClip(x, y, h))
            result.append({index, x, y, lifted, z, colorValue});
    }
    return result;
}

} // namespace korvane::model::Plot3DLineData
