// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/plot3d/SurfaceFunctionSampleRequest.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <optional>
#include <stop_token>

namespace korvane::model {

/// The heights of one surface function at a request's points.
struct PreparedSurfaceFunctionSamples
{
    SurfaceFunctionSampleRequestKey requestKey;
    QString functionName;
    QString sourceDescription;
    QList<double> xValues;
    QList<double> yValues;
    /// One per point, NaN where the function gives no value.
    QList<double> zValues;
    bool evaluatedOnMainThread = false;
    /// Wall time of the evaluation on a monotonic clock.
    double elapsedSeconds = 0.0;
};

namespace SurfaceFunctionSampleEvaluator {

/// Evaluates @p request at every point, in order. Reads nothing but the request, so it may run
/// on any thread. @p stop is polled before every 256th point; a stop requested gives none.
std::optional<PreparedSurfaceFunctionSamples> evaluate(
    const SurfaceFunctionSampleRequest &request, std::stop_token stop = {});

} // namespace SurfaceFunctionSampleEvaluator

} // namespace korvane::model
