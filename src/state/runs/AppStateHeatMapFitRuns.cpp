// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
// Surfaces z = f(x, y) fitted to the binned grid of a heat map: one rotated Gaussian, a mixture
// of them, or a formula. The callers store and trace the records.
#include "state/core/AppState.h"
#include "state/runs/AnalysisRunFrame_p.h"

#include <QtCore/QPointer>

#include <cmath>
#include <limits>

namespace korvane::state {

namespace {

using python::PythonCallError;
using python::PythonEngine;

/// The cells of a grid as samples in data units, in the order of the cells.
struct SurfaceSample
{
    QList<double> x;
    QList<double> y;
    QList<double> z;
};

/// An inclusive window in data units.
struct RegionOfInterest
{
    double xMin = 0.0;
    double xMax = 0.0;
    double yMin = 0.0;
    double yMax = 0.0;
};

template <typename Card> std::optional<RegionOfInterest> regionOf(const Card &card)
{
    if (!card.useROI)
        return std::nullopt;
    return RegionOfInterest {card.roiXMin, card.roiXMax, card.roiYMin, card.roiYMax};
}

/// The finite cells of @p grid inside @p region (the whole grid without one).
SurfaceSample sampleOf(const model::HeatMapData &grid, const std::optional<RegionOfInterest> &region)
{
    const double xSpan = grid.xMax - grid.xMin;
    const double ySpan = grid.yMax - grid.yMin;
    SurfaceSample sample;
    for (const model::HeatMapData::DataPoint &cell : grid.cells) {
        if (!std::isfinite(cell.value))
            continue;
        const double x = grid.xMin + xSpan * cell.x;
        const double y = grid.yMin + ySpan * cell.y;
        if (region && !(region->xMin <= x && x <= region->xMax && region->yMin <= y && y <= region->yMax))
            continue;
        sample.x.append(x);
        sample.y.append(y);
        sample.z.append(cell.value);
    }
    return sample;
}

/// A run's own error; its description is what the user reads.
PythonCallError surfaceFitError(const QString &description)
{
    return PythonCallError::other(description);
}

/// "Too few points for <fit> (<n>)" when @p n is below @p required.
std::optional<PythonCallError> tooFewPoints(qsizetype n, qint64 required, const char *fit)
{
    if (n >= required)
        return std::nullopt;
    return surfaceFitError(QStringLiteral("Too few points for ") + QLatin1String(fit) + QStringLiteral(" (")
        + QString::number(n) + QLatin1Char(')'));
}

/// The common steps of the three fits: the frame, the grid, the sample and its count, then the
/// engine call (@p call gets the sample) and the record (@p convert gets the sample's size).
template <typename Answer, typename Result, typename Call, typename Convert>
void runSurfaceFit(const AnalysisRunFrame &frame, const AnalysisRunTask &task, const model::HeatMapCard &sourceCard,
    std::optional<RegionOfInterest> region, std::function<std::optional<PythonCallError>(qsizetype)> countCheck,
    Call call, Convert convert, AnalysisRunCompletion<Result> done)
{
    AppState &state = frame.state();
    frame.begin();
    auto failed = [frame, done](const PythonCallError &error) {
        frame.fail(error);
        done(error);
    };
    if (task.isCancelled()) {
        failed(cancelledBeforeEngine());
        return;
    }
    if (!state.heatMapGridPreparation) {
        failed(surfaceFitError(QStringLiteral("The heat-map grid cannot be prepared.")));
        return;
    }
    const QPointer<AppState> alive(&state);
    // The variables and functions as they are now; grid preparation works on these copies.
    state.heatMapGridPreparation(
        sourceCard, state.variables(), state.derivedFunctions(), std::nullopt, [=](const model::HeatMapData &grid) {
            if (!alive)
                return;
            if (grid.xMax - grid.xMin == 0.0 || grid.yMax - grid.yMin == 0.0) {
                failed(surfaceFitError(QStringLiteral("Invalid heatmap axis range")));
                return;
            }
            const SurfaceSample sample = sampleOf(grid, region);
            const qsizetype n = sample.z.size();
            if (std::optional<PythonCallError> error = countCheck(n)) {
                failed(*error);
                return;
            }
            finishWithEngineCall<Answer>(
                frame, task,
                [call, sample](PythonEngine &engine, QObject *context, auto answer) {
                    return call(engine, context, sample, std::move(answer));
                },
                [convert, n](Answer answer) { return convert(std::move(answer), n); }, done);
        });
}

const char *const gaussianFitPrefix = "Heatmap fit failed: ";

/// A record of the fit card's fit of the source card's grid. It takes the fit card's id, so a
/// refit replaces the card's record.
template <typename Record> Record surfaceRecord(const QUuid &fitCardId, const QUuid &sourceCardId)
{
    Record record;
    record.id = fitCardId;
    record.sourceHeatMapCardId = sourceCardId;
    record.fitCardId = fitCardId;
    return record;
}

/// The shape of one rotated Gaussian with its errors, from the engine's fit to a record.
template <typename Fitted, typename Stored> void copyRotatedGaussian(const Fitted &fitted, Stored &stored)
{
    stored.amplitude = fitted.amplitude;
    stored.amplitudeErr = fitted.amplitudeErr;
    stored.x0 = fitted.x0;
    stored.x0Err = fitted.x0Err;
    stored.y0 = fitted.y0;
    stored.y0Err = fitted.y0Err;
    stored.sigmaX = fitted.sigmaX;
    stored.sigmaXErr = fitted.sigmaXErr;
    stored.sigmaY = fitted.sigmaY;
    stored.sigmaYErr = fitted.sigmaYErr;
    stored.theta = fitted.theta;
    stored.thetaErr = fitted.thetaErr;
}

} // namespace

void AppState::fitHeatMapGaussian2D(const model::HeatMapFitCard &fitCard, const model::HeatMapCard &sourceCard,
    AnalysisRunCompletion<model::HeatMapGaussian2DFitResult> done, const AnalysisRunTask &task)
{
    runSurfaceFit<python::Gaussian2DFitResult>(
        AnalysisRunFrame(*this, {}, QString::fromLatin1(gaussianFitPrefix)), task, sourceCard, regionOf(fitCard),
        [](qsizetype n) { return tooFewPoints(n, 20, "2D fit"); },
        [](PythonEngine &engine, QObject *context, const SurfaceSample &sample, auto answer) {
            return engine.fitGaussian2D(sample.x, sample.y, sample.z, context, std::move(answer));
        },
        [fitId = fitCard.id, sourceId = sourceCard.id](python::Gaussian2DFitResult fit, qsizetype) {
            auto result = surfaceRecord<model::HeatMapGaussian2DFitResult>(fitId, sourceId);
            copyRotatedGaussian(fit, result);
            result.offset = fit.offset;
            result.offsetErr = fit.offsetErr;
            result.r2 = fit.r2;
            result.nPoints = fit.nPoints;
            return result;
        },
        std::move(done));
}

void AppState::fitHeatMapGaussianMixture2D(const model::HeatMapFitCard &fitCard, const model::HeatMapCard &sourceCard,
    AnalysisRunCompletion<model::HeatMapGaussianMixture2DFitResult> done, const AnalysisRunTask &task)
{
    const qint64 peaks = std::max<qint64>(fitCard.peakCount, 2);
    // 25 cells per peak asked for, before the cap; a count past the integer range asks for
    // more cells than any grid holds.
    constexpr qint64 cellsPerPeak = 25;
    const qint64 required = peaks > std::numeric_limits<qint64>::max() / cellsPerPeak
        ? std::numeric_limits<qint64>::max()
        : peaks * cellsPerPeak;
    const qint64 components = std::min<qint64>(peaks, 6);
    runSurfaceFit<python::Gaussian2DMixtureFitResult>(
        AnalysisRunFrame(*this, {}, QString::fromLatin1(gaussianFitPrefix)), task, sourceCard, regionOf(fitCard),
        [required](qsizetype n) { return tooFewPoints(n, required, "multi-peak 2D fit"); },
        [components](PythonEngine &engine, QObject *context, const SurfaceSample &sample, auto answer) {
            return engine.fitGaussian2DMixture(sample.x, sample.y, sample.z, components, context, std::move(answer));
        },
        [fitId = fitCard.id, sourceId = sourceCard.id](python::Gaussian2DMixtureFitResult fit, qsizetype) {
            auto result = surfaceRecord<model::HeatMapGaussianMixture2DFitResult>(fitId, sourceId);
            for (const python::Gaussian2DMixtureFitComponent &fitted : fit.components) {
                model::HeatMapGaussianMixture2DFitResult::Component component;
                component.id = QUuid::createUuid();
                copyRotatedGaussian(fitted, component);
                result.components.append(component);
            }
            result.offset = fit.offset;
            result.offsetErr = fit.offsetErr;
            result.r2 = fit.r2;
            result.nPoints = fit.nPoints;
            return result;
        },
        std::move(done));
}

void AppState::fitHeatMapCustom2D(const model::HeatMapCustomFitCard &fitCard, const model::HeatMapCard &sourceCard,
    AnalysisRunCompletion<model::HeatMapCustomFitResult> done, const AnalysisRunTask &task)
{
    const QString formula = fitCard.fittedFormula();
    const std::optional<RegionOfInterest> region = regionOf(fitCard);
    // Passed as the card holds it, also when empty; the engine reads both texts.
    const QString initialGuesses = fitCard.initialGuesses;
    runSurfaceFit<python::CustomSurface2DFitResult>(
        AnalysisRunFrame(*this, {}, QStringLiteral("Heatmap custom fit failed: ")), task, sourceCard, region,
        [](qsizetype n) { return tooFewPoints(n, 20, "custom 2D fit"); },
        [formula, region, initialGuesses](
            PythonEngine &engine, QObject *context, const SurfaceSample &sample, auto answer) {
            auto bound = [&](double RegionOfInterest::*member) {
                return region ? std::optional<double>((*region).*member) : std::nullopt;
            };
            return engine.fitCustomSurface2D(sample.x, sample.y, sample.z, formula, bound(&RegionOfInterest::xMin),
                bound(&RegionOfInterest::xMax), bound(&RegionOfInterest::yMin), bound(&RegionOfInterest::yMax),
                initialGuesses, context, std::move(answer));
        },
        [fitId = fitCard.id, sourceId = sourceCard.id, formula](python::CustomSurface2DFitResult fit, qsizetype n) {
            auto result = surfaceRecord<model::HeatMapCustomFitResult>(fitId, sourceId);
            // The text sent, whatever the engine echoes.
            result.formula = formula;
            result.paramNames = std::move(fit.paramNames);
            result.paramValues = std::move(fit.paramValues);
            result.paramErrors = std::move(fit.paramErrors);
            result.r2 = fit.r2;
            result.nPoints = n;
            return result;
        },
        std::move(done));
}

} // namespace korvane::state
