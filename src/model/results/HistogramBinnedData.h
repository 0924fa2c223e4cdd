// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/coding/JsonFwd.h"

#include <QtCore/QList>

namespace korvane::model {

/// The histogram of one variable as the engine bins it: the bins inside the requested range
/// (centers, densities, edges) and all bins (allCenters, allDensities).
struct HistogramBinnedData
{
    QList<double> centers;
    QList<double> densities;
    QList<double> edges;
    QList<double> allCenters;
    QList<double> allDensities;
    double dataMin = 0.0;
    double dataMax = 1.0;
    qint64 nPoints = 0;

    /// Every field equal, doubles compared as numbers.
    friend bool operator==(const HistogramBinnedData &a, const HistogramBinnedData &b);
};

/// All eight keys are required on reading.
void encode(Json &out, const HistogramBinnedData &value);
void decode(const Json &in, HistogramBinnedData &value);

} // namespace korvane::model
