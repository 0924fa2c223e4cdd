// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/results/PlotPoint.h"

#include <cmath>

namespace korvane::model {

PlotPoints alignedPoints(const QList<double> &xs, const QList<double> &ys, double yOffset)
{
    PlotPoints points;
    if (xs.isEmpty() || xs.size() != ys.size())
        return points;
    points.reserve(xs.size());
    for (qsizetype i = 0; i < xs.size(); ++i) {
        const double x = xs[i];
        const double y = ys[i] + yOffset;
        if (std::isfinite(x) && std::isfinite(y))
            points.push_back({x, y});
    }
    return points;
}

} // namespace korvane::model
