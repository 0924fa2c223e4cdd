// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "render/heatmap/HeatMapFitContourTask.h"

#include "model/heatmap/HeatMapFitContourLevels.h"
#include "model/heatmap/HeatMapFitSurfaceImages.h"
#include "render/heatmap/SequentialRun.h"
#include "state/trace/PythonExecutionTraceEntryFactory.h"

#include <memory>

namespace korvane::render::HeatMapFitContourTask {

namespace {

namespace Levels = model::HeatMapFitContourLevels;

qint64 pathCount(const python::Gaussian2DContours &contours)
{
    qint64 paths = 0;
    for (const auto &level : contours.segments)
        paths += level.size();
    return paths;
}

/// The loop over the cards; it lives as long as some engine answer may still continue it.
struct ContourRunner : SequentialRun<Work, Calls, Outcome>, std::enable_shared_from_this<ContourRunner>
{
    qsizetype nextGaussian = 0;
    qsizetype nextCustom = 0;

    void status(const QUuid &cardId, const QString &text) { outcome.statuses.append({cardId, text}); }

    void trace(const QUuid &cardId, const QString &suffix, const QString &title, const QString &operation,
        const python::Gaussian2DContours &contours, qint64 n, const QString &summaryNoun)
    {
        if (work.isExport)
            return;
        const qint64 paths = pathCount(contours);
        outcome.trace.append(state::PythonExecutionTraceEntryFactory::heatMapSupportExecution(cardId,
            state::PythonExecutionTraceKind::heatMapContour, suffix, title, operation, work.traceVariables,
            contours.levels, n, paths,
            QStringLiteral("Generated %1 %2 and %3 path(s).").arg(contours.levels.size()).arg(summaryNoun).arg(paths)));
    }

    /// Starts the next engine call, or finishes; cards that need no call are settled on the way.
    void step()
    {
        for (;;) {
            if (cancelled())
                return;
            if (nextGaussian < work.gaussians.size()) {
                if (startGaussian(work.gaussians.at(nextGaussian++)))
                    return;
                continue;
            }
            if (nextCustom < work.customs.size()) {
                startCustom(work.customs.at(nextCustom++));
                return;
            }
            finished(std::move(outcome));
            return;
        }
    }

    bool startGaussian(const GaussianWork &card)
    {
        const QList<double> levels
            = Levels::gaussianLevels(card.mode, card.sigmaMax, card.levelsText, card.single, card.mixture);
        if (levels.isEmpty()) {
            status(card.cardId, QStringLiteral("Matplotlib: no valid levels \u2192 fallback"));
            return false;
        }
        const qint64 n = Levels::gaussianGridResolution(card.gridResolution);
        const bool single = card.single.has_value();
        ContoursDone done = [self = shared_from_this(), cardId = card.cardId, n, single](
                                std::optional<python::Gaussian2DContours> result) {
            if (!result) {
                self->status(cardId, QStringLiteral("Matplotlib: failed (install matplotlib) \u2192 fallback"));
            } else {
                self->status(cardId, QStringLiteral("Matplotlib: OK (%1 levels, %2 paths)")
                                         .arg(result->levels.size())
                                         .arg(pathCount(*result)));
                self->trace(cardId, QStringLiteral("heatmap-contours"), QStringLiteral("Heat map fit contours"),
                    single ? QStringLiteral("gaussian2DContours") : QStringLiteral("gaussian2DMixtureContours"), *result,
                    n, QStringLiteral("contour level(s)"));
                self->outcome.gaussianContours.insert(cardId, std::move(*result));
            }
            self->step();
        };
        if (single)
            calls.gaussian2DContours(*card.single, work.bounds, levels, n, std::move(done));
        else
            calls.gaussian2DMixtureContours(*card.mixture, work.bounds, levels, n, std::move(done));
        return true;
    }

    void startCustom(const CustomWork &card)
    {
        const qint64 n = Levels::customGridResolution(card.gridResolution);
        calls.evaluateCustomSurface2DGrid(card.result, work.bounds, n,
            [self = shared_from_this(), card, n](std::optional<QList<double>> z) {
                // A grid of another size cannot be placed on the sample points.
                if (!z || z->size() != n * n) {
                    self->status(card.cardId, QStringLiteral("Grid contour: failed"));
                    self->step();
                    return;
                }
                self->contourCustom(card, n, std::move(*z));
            });
    }

    void contourCustom(const CustomWork &card, qint64 n, QList<double> z)
    {
        const std::optional<model::HeatMapColorbarRange> range = model::HeatMapFitSurfaceImages::finiteRange(z);
        if (!range) {
            status(card.cardId, QStringLiteral("Grid contour: invalid z-range"));
            step();
            return;
        }
        const double zMin = range->min;
        const double zMax = range->max;
        const QList<double> levels = Levels::customLevels(card.mode, card.sigmaMax, card.levelsText, zMin, zMax);
        if (levels.isEmpty()) {
            status(card.cardId, QStringLiteral("Grid contour: no valid levels"));
            step();
            return;
        }
        // Cell centres of an n × n division of the bounds, rows along y from the smallest up.
        const Bounds &b = work.bounds;
        QList<double> xFlat(n * n);
        QList<double> yFlat(n * n);
        for (qint64 i = 0; i < n; ++i) {
            const double y = b.yMin + (static_cast<double>(i) + 0.5) / static_cast<double>(n) * (b.yMax - b.yMin);
            for (qint64 j = 0; j < n; ++j) {
                xFlat[i * n + j] = b.xMin + (static_cast<double>(j) + 0.5) / static_cast<double>(n) * (b.xMax - b.xMin);
                yFlat[i * n + j] = y;
            }
        }
        calls.gridContours(xFlat, yFlat, z, n, levels,
            [self = shared_from_this(), cardId = card.cardId, n](std::optional<python::Gaussian2DContours> result) {
                if (!result) {
                    self->status(cardId, QStringLiteral("Grid contour: failed"));
                } else {
                    self->status(cardId, QStringLiteral("Grid contour: OK (%1 levels)").arg(result->levels.size()));
                    self->trace(cardId, QStringLiteral("heatmap-custom-contours"),
                        QStringLiteral("Heat map custom fit contours"),
                        QStringLiteral("evaluateCustomSurface2DGrid + gridContours"), *result, n,
                        QStringLiteral("custom contour level(s)"));
                    self->outcome.customContours.insert(cardId, std::move(*result));
                }
                self->step();
            });
    }
};

} // namespace

void run(Work work, Calls calls, std::function<bool()> isCancelled, std::function<void(Outcome)> finished)
{
    auto runner = SequentialRun<Work, Calls, Outcome>::make<ContourRunner>(
        std::move(work), std::move(calls), std::move(isCancelled), std::move(finished));
    runner->step();
}

} // namespace korvane::render::HeatMapFitContourTask
