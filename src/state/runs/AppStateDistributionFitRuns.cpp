// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
// The runs of one sample's distribution: density fits in log space, the CCDF, the energy-size
// scaling fit and the histogram. They hand their records back; the callers store and trace them.
#include "state/core/AppState.h"
#include "state/runs/AnalysisRunFrame_p.h"

namespace korvane::state {

namespace {

using python::PythonEngine;

const AnalysisRunFlags fullFrame {};

/// The fields a density fit's record shares with the other density fit's: a fresh id, the
/// variable, the amplitude, the quality and range, the bins, made now.
template <typename Result, typename Fit> Result densityFitRecord(Fit &fit, const model::Variable &variable)
{
    Result result;
    result.id = QUuid::createUuid();
    result.variableName = variable.name;
    result.variableId = variable.id;
    result.A = fit.A;
    result.AErr = fit.AErr;
    result.r2 = fit.r2;
    result.xmin = fit.xmin;
    result.xmax = fit.xmax;
    result.centers = std::move(fit.centers);
    result.densities = std::move(fit.densities);
    result.edges = std::move(fit.edges);
    result.createdAt = QDateTime::currentDateTimeUtc();
    return result;
}

} // namespace

void AppState::fitPowerLaw(const model::Variable &variable, qint64 nBins, model::BinningType binningType,
    std::optional<double> xmin, std::optional<double> xmax, const std::optional<QList<double>> &preBinnedCenters,
    const std::optional<QList<double>> &preBinnedDensities, AnalysisRunCompletion<model::FitResult> done,
    const AnalysisRunTask &task)
{
    const AnalysisRunFrame frame(*this, fullFrame, QStringLiteral("Fit failed: "));
    frame.begin();
    finishWithEngineCall<python::PowerLawFitResult>(
        frame, task,
        [=, data = variable.data(), bins = clampedBinCount(nBins)](
            PythonEngine &engine, QObject *context, auto answer) {
            return engine.fitPowerLaw(
                data, bins, binningType, xmin, xmax, preBinnedCenters, preBinnedDensities, context, std::move(answer));
        },
        [variable](python::PowerLawFitResult fit) {
            auto result = densityFitRecord<model::FitResult>(fit, variable);
            result.type = model::FitType::powerLaw;
            result.alpha = fit.alpha;
            result.alphaErr = fit.alphaErr;
            return result;
        },
        std::move(done));
}

void AppState::fitTruncatedPowerLaw(const model::Variable &variable, qint64 nBins, model::BinningType binningType,
    std::optional<double> xmin, std::optional<double> xmax, const std::optional<QList<double>> &preBinnedCenters,
    const std::optional<QList<double>> &preBinnedDensities, AnalysisRunCompletion<model::TruncatedFitResult> done,
    const AnalysisRunTask &task)
{
    const AnalysisRunFrame frame(*this, fullFrame, QStringLiteral("Truncated fit failed: "));
    frame.begin();
    finishWithEngineCall<python::TruncatedPowerLawFitResult>(
        frame, task,
        [=, data = variable.data(), bins = clampedBinCount(nBins)](
            PythonEngine &engine, QObject *context, auto answer) {
            return engine.fitTruncatedPowerLaw(
                data, bins, binningType, xmin, xmax, preBinnedCenters, preBinnedDensities, context, std::move(answer));
        },
        [variable](python::TruncatedPowerLawFitResult fit) {
            auto result = densityFitRecord<model::TruncatedFitResult>(fit, variable);
            result.epsilon = fit.epsilon;
            result.epsilonErr = fit.epsilonErr;
            result.lambda = fit.lambda;
            result.lambdaErr = fit.lambdaErr;
            return result;
        },
        std::move(done));
}

void AppState::fitBinFitCustom(const QUuid &cardId, const model::Variable &variable, qint64 nBins,
    model::BinningType binningType, const QString &formula, std::optional<double> xmin, std::optional<double> xmax,
    const std::optional<QString> &initialGuesses, const std::optional<QList<double>> &preBinnedCenters,
    const std::optional<QList<double>> &preBinnedDensities, AnalysisRunCompletion<model::BinFitCustomResult> done,
    const AnalysisRunTask &task)
{
    const AnalysisRunFrame frame(*this, fullFrame, QStringLiteral("Custom formula fit failed: "));
    frame.begin();
    finishWithEngineCall<model::BinFitCustomResult>(
        frame, task,
        [=, data = variable.data(), bins = clampedBinCount(nBins)](
            PythonEngine &engine, QObject *context, auto answer) {
            return engine.fitCustomFormulaLogLog(data, bins, binningType, formula, xmin, xmax, initialGuesses,
                preBinnedCenters, preBinnedDensities, context, std::move(answer));
        },
        // The card's record: refitting the card replaces it under the same id.
        [cardId, name = variable.name, id = variable.id](model::BinFitCustomResult result) {
            result.id = cardId;
            result.variableName = name;
            result.variableId = id;
            result.originalFitX = result.fitX;
            result.originalFitY = result.fitY;
            result.createdAt = QDateTime::currentDateTimeUtc();
            return result;
        },
        std::move(done));
}

void AppState::computeCDF(const model::Variable &variable, std::optional<double> xmin, std::optional<double> xmax,
    model::CDFCard::FitMode fitType, AnalysisRunCompletion<model::CDFFitResult> done, const AnalysisRunTask &task)
{
    const AnalysisRunFrame frame(*this, fullFrame, QStringLiteral("CDF computation failed: "));
    frame.begin();
    finishWithEngineCall<model::CDFFitResult>(
        frame, task,
        [=, data = variable.data(), name = variable.name, id = variable.id](PythonEngine &engine, QObject *context,
            auto answer) { return engine.computeCDF(id, name, data, xmin, xmax, fitType, context, std::move(answer)); },
        [](model::CDFFitResult result) { return result; }, std::move(done));
}

void AppState::esScalingFit(const model::Variable &sVariable, const model::Variable &eVariable, bool doBinning,
    qint64 nBins, std::optional<double> sMin, std::optional<double> sMax,
    AnalysisRunCompletion<model::ESScalingResult> done, const AnalysisRunTask &task)
{
    // A stop request left by another run stays visible: this run does not clear it.
    const AnalysisRunFrame frame(*this, {.clearsStopping = false}, QStringLiteral("E-S scaling fit failed: "));
    frame.begin();
    finishWithEngineCall<model::ESScalingResult>(
        frame, task,
        [=, s = sVariable.data(), e = eVariable.data(), bins = clampedBinCount(nBins)](PythonEngine &engine,
            QObject *context,
            auto answer) { return engine.esScalingFit(s, e, doBinning, bins, sMin, sMax, context, std::move(answer)); },
        [](model::ESScalingResult result) { return result; }, std::move(done));
}

void AppState::computeHistogramBins(const model::Variable &variable, qint64 nBins, std::optional<double> xmin,
    std::optional<double> xmax, AnalysisRunCompletion<model::HistogramBinnedData> done, const AnalysisRunTask &task)
{
    // The lightest run: it neither raises the busy flag nor touches the stop flag.
    const AnalysisRunFrame frame(
        *this, {.setsLoading = false, .clearsStopping = false}, QStringLiteral("Histogram computation failed: "));
    frame.begin();
    finishWithEngineCall<model::HistogramBinnedData>(
        frame, task,
        [=, data = variable.data(), bins = clampedBinCount(nBins)](PythonEngine &engine, QObject *context,
            auto answer) { return engine.computeHistogram(data, bins, xmin, xmax, context, std::move(answer)); },
        [](model::HistogramBinnedData result) { return result; }, std::move(done));
}

} // namespace korvane::state
