// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "render/heatmap/HeatMapFitSurfaceTask.h"

#include "model/heatmap/HeatMapFitContourLevels.h"
#include "model/heatmap/HeatMapFitSurfaceImages.h"
#include "render/heatmap/SequentialRun.h"
#include "state/trace/PythonExecutionTraceEntryFactory.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace korvane::render::HeatMapFitSurfaceTask {

namespace {

/// The loop over the custom cards; it lives as long as some answer may still continue it.
struct SurfaceRunner : SequentialRun<Work, Calls, Outcome>, std::enable_shared_from_this<SurfaceRunner>
{
    qsizetype next = 0;

    void step()
    {
        if (cancelled())
            return;
        if (next >= work.customs.size()) {
            finished(std::move(outcome));
            return;
        }
        const CustomWork &custom = work.customs.at(next++);
        const qint64 n = model::HeatMapFitContourLevels::customGridResolution(custom.card.contourGridResolution);
        calls.evaluateCustomSurface2DGrid(custom.result, work.grid, n,
            [self = shared_from_this(), card = custom.card, n](std::optional<QList<double>> z) {
                // A failed evaluation leaves the card without image, range and entry.
                if (z && z->size() == n * n)
                    self->keep(card, n, *z);
                self->step();
            });
    }

    void keep(const model::HeatMapCustomFitCard &card, qint64 n, const QList<double> &z)
    {
        const auto finite = std::count_if(z.cbegin(), z.cend(), [](double v) { return std::isfinite(v); });
        if (!work.isExport) {
            outcome.trace.append(state::PythonExecutionTraceEntryFactory::heatMapSupportExecution(card.id,
                state::PythonExecutionTraceKind::heatMapSurface, QStringLiteral("heatmap-custom-surface"),
                QStringLiteral("Heat map custom fit surface grid"), QStringLiteral("evaluateCustomSurface2DGrid"),
                work.traceVariables, {}, n, z.size(),
                QStringLiteral("Evaluated %1 custom surface grid point(s); %2 finite value(s).")
                    .arg(z.size())
                    .arg(finite)));
        }
        if (const auto range = model::HeatMapFitSurfaceImages::finiteRange(z))
            outcome.customRanges.insert(card.id, *range);
        if (auto image = model::HeatMapFitSurfaceImages::customFitImage(card, z, static_cast<int>(n)))
            outcome.customImages.insert(card.id, std::move(*image));
    }
};

} // namespace

QHash<QUuid, model::HeatMapImage> fitImages(const QList<GaussianWork> &gaussians, const model::HeatMapData &grid)
{
    QHash<QUuid, model::HeatMapImage> images;
    for (const GaussianWork &fit : gaussians) {
        if (auto image = model::HeatMapFitSurfaceImages::gaussianFitImage(fit.card, fit.single, fit.mixture, grid))
            images.insert(fit.card.id, std::move(*image));
    }
    return images;
}

void run(Work work, Calls calls, std::function<bool()> isCancelled, std::function<void(Outcome)> finished)
{
    auto runner = SequentialRun<Work, Calls, Outcome>::make<SurfaceRunner>(
        std::move(work), std::move(calls), std::move(isCancelled), std::move(finished));
    runner->calls.computeFitImages(runner->work, [runner](QHash<QUuid, model::HeatMapImage> images) {
        runner->outcome.fitImages = std::move(images);
        runner->step();
    });
}

} // namespace korvane::render::HeatMapFitSurfaceTask
