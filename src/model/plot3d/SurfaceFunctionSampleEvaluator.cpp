// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/plot3d/SurfaceFunctionSampleEvaluator.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QThread>

#include <limits>

namespace korvane::model::SurfaceFunctionSampleEvaluator {

std::optional<PreparedSurfaceFunctionSamples> evaluate(
    const SurfaceFunctionSampleRequest &request, std::stop_token stop)
{
    QElapsedTimer clock;
    clock.start();
    const QCoreApplication *application = QCoreApplication::instance();
    const bool onMainThread = application && QThread::currentThread() == application->thread();

    const qint64 count = request.key.sampleCount;
    QList<double> zValues;
    zValues.reserve(count);
    for (qint64 i = 0; i < count; ++i) {
        if (i % 256 == 0 && stop.stop_requested())
            return std::nullopt;
        zValues.append(request.plan.evaluate(request.xValues[i], request.yValues[i])
                           .value_or(std::numeric_limits<double>::quiet_NaN()));
    }
    return PreparedSurfaceFunctionSamples {
        .requestKey = request.key,
        .functionName = request.functionName,
        .sourceDescription = request.sourceDescription,
        .xValues = request.xValues,
        .yValues = request.yValues,
        .zValues = std::move(zValues),
        .evaluatedOnMainThread = onMainThread,
        .elapsedSeconds = double(clock.nsecsElapsed()) / 1e9,
    };
}

} // namespace korvane::model::SurfaceFunctionSampleEvaluator
