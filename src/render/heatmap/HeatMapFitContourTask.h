// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/data/Variable.h"
#include "model/heatmap/HeatMapFitCard.h"
#include "model/results/HeatMapCustomFitResult.h"
#include "model/results/HeatMapGaussian2DFitResult.h"
#include "python/Gaussian2DContours.h"
#include "state/trace/PythonExecutionTraceEntry.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QUuid>

#include <functional>
#include <optional>
#include <utility>

namespace korvane::render {

/// One run of the fit-contour computation: the levels of every shown fit, the contour lines
/// traced by the engine card after card, and what the chart keeps of it (lines, one status per
/// card, trace entries). The engine is reached through callbacks, so the run does not care
/// which thread answers or whether an answer comes at all.
namespace HeatMapFitContourTask {

struct Bounds
{
    double xMin = 0.0;
    double xMax = 0.0;
    double yMin = 0.0;
    double yMax = 0.0;
};

/// A Gaussian fit's contour settings and result, copied when the run starts.
struct GaussianWork
{
    QUuid cardId;
    model::HeatMapFitContourMode mode = model::HeatMapFitContourMode::sigma;
    qint64 sigmaMax = 3;
    QString levelsText;
    qint64 gridResolution = 256;
    std::optional<model::HeatMapGaussian2DFitResult> single;
    std::optional<model::HeatMapGaussianMixture2DFitResult> mixture;
};

struct CustomWork
{
    QUuid cardId;
    model::HeatMapFitContourMode mode = model::HeatMapFitContourMode::sigma;
    qint64 sigmaMax = 3;
    QString levelsText;
    qint64 gridResolution = 256;
    model::HeatMapCustomFitResult result;
};

/// Everything a run reads, taken on the main thread when it starts.
struct Work
{
    Bounds bounds;
    QList<GaussianWork> gaussians;
    QList<CustomWork> customs;
    bool isExport = false;
    QList<model::Variable> traceVariables;
};

/// What a finished run hands to the chart.
struct Outcome
{
    QHash<QUuid, python::Gaussian2DContours> gaussianContours;
    QHash<QUuid, python::Gaussian2DContours> customContours;
    /// One line per card of the work, in card order.
    QList<std::pair<QUuid, QString>> statuses;
    QList<state::PythonExecutionTraceEntry> trace;
};

using ContoursDone = std::function<void(std::optional<python::Gaussian2DContours>)>;
using SurfaceDone = std::function<void(std::optional<QList<double>>)>;

/// The engine's calls; each answers once with a result or none (failed). A call whose run is
/// no longer current may simply never answer.
struct Calls
{
    std::function<void(const model::HeatMapGaussian2DFitResult &, const Bounds &, const QList<double> &levels,
        qint64 n, ContoursDone)>
        gaussian2DContours;
    std::function<void(const model::HeatMapGaussianMixture2DFitResult &, const Bounds &, const QList<double> &levels,
        qint64 n, ContoursDone)>
        gaussian2DMixtureContours;
    std::function<void(const model::HeatMapCustomFitResult &, const Bounds &, qint64 n, SurfaceDone)>
        evaluateCustomSurface2DGrid;
    std::function<void(const QList<double> &xFlat, const QList<double> &yFlat, const QList<double> &zFlat, qint64 n,
        const QList<double> &levels, ContoursDone)>
        gridContours;
};

/// Works through the Gaussian cards, then the custom cards, one call at a time. @p isCancelled
/// is asked before each card and after the last; once it holds the run stops and @p finished
/// is never called.
void run(Work work, Calls calls, std::function<bool()> isCancelled, std::function<void(Outcome)> finished);

} // namespace HeatMapFitContourTask

} // namespace korvane::render
