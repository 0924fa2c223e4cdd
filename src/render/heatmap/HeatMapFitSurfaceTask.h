// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/data/Variable.h"
#include "model/heatmap/HeatMapCustomFitCard.h"
#include "model/heatmap/HeatMapFitCard.h"
#include "model/heatmap/HeatMapImage.h"
#include "model/results/HeatMapColorbarDescriptor.h"
#include "model/results/HeatMapCustomFitResult.h"
#include "model/results/HeatMapData.h"
#include "model/results/HeatMapGaussian2DFitResult.h"
#include "state/trace/PythonExecutionTraceEntry.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QUuid>

#include <functional>
#include <optional>

namespace korvane::render {

/// One run of the fit-surface computation: the images of the shown Gaussian fits (built off the
/// main thread), then each custom surface evaluated by the engine in turn, its image, value range
/// and trace entry. The work is reached through callbacks, as in the fit-contour task.
namespace HeatMapFitSurfaceTask {

struct GaussianWork
{
    model::HeatMapFitCard card;
    std::optional<model::HeatMapGaussian2DFitResult> single;
    std::optional<model::HeatMapGaussianMixture2DFitResult> mixture;
};

struct CustomWork
{
    model::HeatMapCustomFitCard card;
    model::HeatMapCustomFitResult result;
};

/// Everything a run reads, copied on the main thread when it starts.
struct Work
{
    model::HeatMapData grid;
    QList<GaussianWork> gaussians;
    QList<CustomWork> customs;
    bool isExport = false;
    QList<model::Variable> traceVariables;
};

struct Outcome
{
    QHash<QUuid, model::HeatMapImage> fitImages;
    QHash<QUuid, model::HeatMapImage> customImages;
    QHash<QUuid, model::HeatMapColorbarRange> customRanges;
    QList<state::PythonExecutionTraceEntry> trace;
};

/// The Gaussian fits' images by card id; pure, for any thread.
QHash<QUuid, model::HeatMapImage> fitImages(const QList<GaussianWork> &gaussians, const model::HeatMapData &grid);

using ImagesDone = std::function<void(QHash<QUuid, model::HeatMapImage>)>;
using SurfaceDone = std::function<void(std::optional<QList<double>>)>;

struct Calls
{
    /// Builds fitImages() (normally on a worker) and answers on the main thread.
    std::function<void(const Work &, ImagesDone)> computeFitImages;
    /// The custom surface on n × n cell centres of the grid's bounds, rows from the smallest y.
    std::function<void(const model::HeatMapCustomFitResult &, const model::HeatMapData &, qint64 n, SurfaceDone)>
        evaluateCustomSurface2DGrid;
};

/// Builds the images, then evaluates the custom cards one after another. @p isCancelled is asked
/// after every wait; once it holds the run stops and @p finished is never called.
void run(Work work, Calls calls, std::function<bool()> isCancelled, std::function<void(Outcome)> finished);

} // namespace HeatMapFitSurfaceTask

} // namespace korvane::render
