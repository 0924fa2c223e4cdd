// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "python/AssistantCodeRequest.h"
#include "python/AssistantPythonExecutionResult.h"
#include "python/CustomSurface2DFitResult.h"
#include "python/FSSCollapseInput.h"
#include "python/Gaussian2DContours.h"
#include "python/Gaussian2DFitResult.h"
#include "python/Gaussian2DMixtureFitResult.h"
#include "python/NumPyArchiveArray.h"
#include "python/PowerLawFitResult.h"
#include "python/PythonCall.h"
#include "python/PythonCallError.h"
#include "python/PythonDebugLog.h"
#include "python/PythonEngineSettings.h"
#include "python/PythonOutcome.h"
#include "python/PythonRuntime.h"

#include "model/cards/CDFCard.h"
#include "model/cards/FSSCollapseCard.h"
#include "model/cards/PSDCard.h"
#include "model/cards/PeakFitCard.h"
#include "model/cards/SpectrogramConfig.h"
#include "model/cards/XminDiagnosticCard.h"
#include "model/results/CustomFitResult.h"
#include "model/results/DetectedPeakCandidate.h"
#include "model/results/ESScalingResult.h"
#include "model/results/FitResult.h"
#include "model/results/GaussianFitResult.h"
#include "model/results/HistogramBinnedData.h"
#include "model/results/PSDResult.h"
#include "model/results/PeakDeconvolutionResult.h"
#include "model/results/SpectrogramResult.h"

#include <QtCore/QDateTime>
#include <QtCore/QMap>
#include <QtCore/QObject>
#include <QtCore/QPointer>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

namespace korvane::python {

class PythonModules;
class PythonEngineCore;

/// The one way the application reaches Python: an embedded interpreter that lives on the
/// engine's own worker thread ("PythonPersistentWorker", 8 MiB stack), where every analysis
/// runs one call at a time, and the assistant's child processes.
///
/// The application makes one engine and hands it to whoever needs it; the interpreter can be
/// started only once per process, so a second engine in the same process fails its start-up.
/// The engine lives on the thread that made it (the main thread): results are delivered there,
/// by queued calls, and that thread never waits for Python.
class PythonEngine : public QObject
{
    Q_OBJECT

public:
    explicit PythonEngine(PythonEngineSettings settings = {}, QObject *parent = nullptr);
    ~PythonEngine() override;

    /// Starts the worker thread and its start-up job, once; returns at once. Calls made before
    /// start-up has ended wait for it. The first call starts the engine when nobody has.
    void start();
    /// True once start() was called (start-up may still be running).
    bool isStarted() const;
    /// True once the start-up job has ended, successfully or not (see startupFinished()).
    bool isStartupFinished() const;
    /// True once start-up completed every step.
    bool isInitialized() const;
    /// The error that ended start-up early, if any. Never retried.
    std::optional<PythonCallError> initError() const;
    /// The runtime and module folder start-up chose (none before that or when it found none).
    std::optional<PythonRuntime> pythonRuntime() const;
    std::optional<QString> pythonScriptsPath() const;

    /// A call owns the worker (also while a timed-out body still runs).
    bool isTaskRunning() const;
    std::optional<QString> currentOperation() const;
    std::optional<QString> currentOperationLocation() const;
    std::optional<QDateTime> currentOperationStartedAt() const;

    /// Records a debug event and prints its "[PythonEngine] " line.
    void debugLog(const QString &message);
    /// The latest debug events (at most 200), oldest first.
    QList<DebugEvent> debugEvents() const;

    /// The text the running analysis last published with korvane_engine.set_progress().
    QString progressText() const;
    /// The stop flag the running analysis polls (korvane_engine.cancel_requested()): raised by
    /// interruptFitting(), cleared when the next call is admitted.
    bool stopRequested() const;
    /// The time limit every engine operation passes for its Python work (60 s by default).
    std::chrono::milliseconds operationTimeout() const;

    /// Runs @p body on the worker thread, one call at a time in submission order, and hands its
    /// value or error to @p done exactly once, on the engine's thread, unless @p context is gone
    /// by then. @p body receives the imported modules (python/PythonModules.h) and may throw
    /// PythonEngineError, PythonCallError or a Python error; it returns a plain value (no Python
    /// objects). @p timeout counts from the hand-off to the worker: past it the caller gets
    /// timedOut, the running Python is asked to stop, and the engine stays busy (every call
    /// that comes up meanwhile fails with engineBusy) until the body returns.
    template <typename Body, typename Done>
    PythonCall runWithPythonLockAndLargeStack(const QString &operation, const QString &file, int line,
        std::chrono::milliseconds timeout, QObject *context, Body body, Done done);

    /// Asks the running Python code to stop: raises the stop flag that the analysis module polls
    /// and, for an operation whose name contains "custom" or "formula" in any letter case, also
    /// raises KeyboardInterrupt in the Python thread the module named. Any thread; never blocks.
    void interruptFitting();

    // ---- Analyses ----------------------------------------------------------------------------
    // Each runs one call of the analysis module on the worker (operationTimeout(), labelled with
    // its own signature) and delivers a record, or the failure, to @p done on the engine's thread.
    // The engine does no numeric work of its own: binning, fitting and the rest are the module's.

    /// A power law fitted to the sample's binned density, or to the given bins when both
    /// pre-binned arrays are given.
    PythonCall fitPowerLaw(const QList<double> &data, qint64 nBins, model::BinningType binningType,
        std::optional<double> xmin, std::optional<double> xmax, const std::optional<QList<double>> &preBinnedCenters,
        const std::optional<QList<double>> &preBinnedDensities, QObject *context,
        std::function<void(PythonOutcome<PowerLawFitResult>)> done);
    /// As fitPowerLaw, for a truncated power law.
    PythonCall fitTruncatedPowerLaw(const QList<double> &data, qint64 nBins, model::BinningType binningType,
        std::optional<double> xmin, std::optional<double> xmax, const std::optional<QList<double>> &preBinnedCenters,
        const std::optional<QList<double>> &preBinnedDensities, QObject *context,
        std::function<void(PythonOutcome<TruncatedPowerLawFitResult>)> done);
    /// The density histogram of a sample over the range (the data's own range where a limit is absent).
    PythonCall computeHistogram(const QList<double> &data, qint64 nBins, std::optional<double> xmin,
        std::optional<double> xmax, QObject *context,
        std::function<void(PythonOutcome<model::HistogramBinnedData>)> done);
    /// A sum of @p nComponents Gaussians fitted to bins.
    PythonCall fitGaussianMixture(const QList<double> &centers, const QList<double> &densities, qint64 nComponents,
        QObject *context, std::function<void(PythonOutcome<model::GaussianFitResult>)> done);
    /// A formula in x fitted to bins. A stop request also interrupts it.
    PythonCall fitCustomFormula(const QList<double> &centers, const QList<double> &densities, const QString &formula,
        std::optional<double> xmin, std::optional<double> xmax, const std::optional<QString> &initialGuesses,
        QObject *context, std::function<void(PythonOutcome<model::CustomFitResult>)> done);
    /// A formula fitted in log-log space to the sample's binned density (or the given bins). A stop
    /// request also interrupts it.
    PythonCall fitCustomFormulaLogLog(const QList<double> &data, qint64 nBins, model::BinningType binningType,
        const QString &formula, std::optional<double> xmin, std::optional<double> xmax,
        const std::optional<QString> &initialGuesses, const std::optional<QList<double>> &preBinnedCenters,
        const std::optional<QList<double>> &preBinnedDensities, QObject *context,
        std::function<void(PythonOutcome<model::BinFitCustomResult>)> done);

    /// The empirical complementary distribution of the sample with a tail fit of @p fitMode.
    PythonCall computeCDF(const QUuid &variableId, const QString &variableName, const QList<double> &data,
        std::optional<double> xmin, std::optional<double> xmax, model::CDFCard::FitMode fitMode, QObject *context,
        std::function<void(PythonOutcome<model::CDFFitResult>)> done);
    /// The Kolmogorov-Smirnov distance of the tail fit for each candidate xmin, the best one and
    /// the comparison of the fitted models. A stop ends it with xminDiagnosticCancelled.
    PythonCall computeXminVsKS(const QUuid &variableId, const QString &variableName, const QList<double> &data,
        const QString &distributionType, std::optional<std::pair<double, double>> xminRange, std::optional<double> xmax,
        bool detailedSweep, QObject *context, std::function<void(PythonOutcome<model::XminTestResult>)> done);

    /// The finite-size-scaling collapse of the datasets (one per system size).
    PythonCall computeFSSCollapse(const QList<FSSCollapseInput> &datasets, qint64 defaultBins, double tauMin,
        double tauMax, qint64 tauSteps, double dMin, double dMax, qint64 dSteps, bool useFineSearch, qint64 fineSteps,
        qint64 interpolationPoints, double minimumOverlap, QObject *context,
        std::function<void(PythonOutcome<model::FSSCollapseResult>)> done);
    /// The power law E = A * S^gamma of paired samples, optionally on binned data. Without
    /// binning at most 1,000,000 pairs.
    PythonCall esScalingFit(const QList<double> &sData, const QList<double> &eData, bool doBinning, qint64 nBins,
        std::optional<double> sMin, std::optional<double> sMax, QObject *context,
        std::function<void(PythonOutcome<model::ESScalingResult>)> done);

    /// The power spectral density of a signal and, when asked, its power-law fit. Method, window,
    /// detrend and scaling are the module's texts ("welch", "hann", "constant", "density"...).
    PythonCall computePSD(const QList<double> &yData, const std::optional<QList<double>> &tData, double samplingRate,
        const QString &method, const QString &window, std::optional<qint64> nperseg, double overlapFraction,
        const QString &detrend, const QString &scaling, std::optional<double> fitFMin, std::optional<double> fitFMax,
        bool logBinBeforeFit, qint64 logBinCount, bool enableFit, QObject *context,
        std::function<void(PythonOutcome<model::PSDResult>)> done);
    /// The short-time Fourier spectrogram of a signal of at least 16 samples.
    PythonCall computeSpectrogram(const QList<double> &yData, const std::optional<QList<double>> &tData,
        double samplingRate, model::SpectralWindow window, std::optional<qint64> nperseg, double overlapFraction,
        qint64 nfftPaddingFactor, model::PSDDetrend detrend, model::SpectrogramScaleMode scaleMode,
        double dynamicRangeDb, std::optional<double> fMin, std::optional<double> fMax, QObject *context,
        std::function<void(PythonOutcome<model::SpectrogramResult>)> done);

    /// Peak candidates of an XY series of at least 5 points, in the module's order.
    PythonCall detectPeaks(const QList<double> &xData, const QList<double> &yData, std::optional<double> xMin,
        std::optional<double> xMax, model::PeakPolarity polarity, model::PeakBaselineMode baselineMode,
        std::optional<double> prominence, std::optional<double> minWidth, std::optional<double> maxWidth,
        std::optional<double> minDistance, std::optional<double> heightThreshold, qint64 maxPeaks, QObject *context,
        std::function<void(PythonOutcome<QList<model::DetectedPeakCandidate>>)> done);
    /// Peaks of the seeds' shapes over a baseline fitted to an XY series of at least 5 points.
    /// Every seed passed is fitted (the caller leaves out the disabled ones).
    PythonCall fitMultiPeakDeconvolution(const QList<double> &xData, const QList<double> &yData,
        const QList<model::PeakSeed> &seeds, std::optional<double> xMin, std::optional<double> xMax,
        model::PeakPolarity polarity, model::PeakBaselineMode baselineMode, QObject *context,
        std::function<void(PythonOutcome<model::PeakDeconvolutionResult>)> done);
    /// The shape named by @p text, in any letter case and with surrounding blanks; throws
    /// PythonEngineError::conversionFailed for none or another name.
    static model::PeakComponentShape parsePeakComponentShape(const std::optional<QString> &text);

    /// One rotated Gaussian fitted to samples z(x, y).
    PythonCall fitGaussian2D(const QList<double> &x, const QList<double> &y, const QList<double> &z, QObject *context,
        std::function<void(PythonOutcome<Gaussian2DFitResult>)> done);
    /// @p nComponents rotated Gaussians over a shared offset fitted to samples z(x, y).
    PythonCall fitGaussian2DMixture(const QList<double> &x, const QList<double> &y, const QList<double> &z,
        qint64 nComponents, QObject *context, std::function<void(PythonOutcome<Gaussian2DMixtureFitResult>)> done);
    /// A formula in x and y fitted to the samples inside the window. A stop request also interrupts it.
    PythonCall fitCustomSurface2D(const QList<double> &x, const QList<double> &y, const QList<double> &z,
        const QString &formula, std::optional<double> xmin, std::optional<double> xmax, std::optional<double> ymin,
        std::optional<double> ymax, const std::optional<QString> &initialGuesses, QObject *context,
        std::function<void(PythonOutcome<CustomSurface2DFitResult>)> done);
    /// A fitted formula on an nx by ny grid over the window, in the order the module gives
    /// (rows of constant y); the caller checks the count.
    PythonCall evaluateCustomSurface2DGrid(const QString &formula, const QStringList &paramNames,
        const QList<double> &paramValues, double xMin, double xMax, double yMin, double yMax, qint64 nx, qint64 ny,
        QObject *context, std::function<void(PythonOutcome<QList<double>>)> done);
    /// A fitted formula at the points (xValues[i], yValues[i]).
    PythonCall evaluateCustomSurface2DPoints(const QString &formula, const QStringList &paramNames,
        const QList<double> &paramValues, const QList<double> &xValues, const QList<double> &yValues, QObject *context,
        std::function<void(PythonOutcome<QList<double>>)> done);

    /// Contour lines of a rotated Gaussian at the finite @p levels (sorted ascending), traced on an
    /// nx by ny grid over the window.
    PythonCall gaussian2DContours(double amplitude, double x0, double y0, double sigmaX, double sigmaY, double theta,
        double offset, double xMin, double xMax, double yMin, double yMax, const QList<double> &levels, qint64 nx,
        qint64 ny, QObject *context, std::function<void(PythonOutcome<Gaussian2DContours>)> done);
    /// As gaussian2DContours, for a mixture (one entry per component in each list).
    PythonCall gaussian2DMixtureContours(const QList<double> &amplitudes, const QList<double> &x0s,
        const QList<double> &y0s, const QList<double> &sigmaXs, const QList<double> &sigmaYs,
        const QList<double> &thetas, double offset, double xMin, double xMax, double yMin, double yMax,
        const QList<double> &levels, qint64 nx, qint64 ny, QObject *context,
        std::function<void(PythonOutcome<Gaussian2DContours>)> done);
    /// Contour lines of a gridded surface given as its nx by ny nodes, flattened alike in the
    /// three lists.
    PythonCall gridContours(const QList<double> &xFlat, const QList<double> &yFlat, const QList<double> &zFlat,
        qint64 nx, qint64 ny, const QList<double> &levels, QObject *context,
        std::function<void(PythonOutcome<Gaussian2DContours>)> done);

    /// Writes the arrays into a compressed NumPy archive at @p path, members in ascending name order.
    PythonCall writeCompressedNumPyArchive(const QMap<QString, NumPyArchiveArray> &arrays, const QString &path,
        QObject *context, std::function<void(PythonOutcome<void>)> done);
    /// Compiles the package's script without running it and reads every array of its archive back.
    PythonCall validateMatplotlibExportPackage(const QString &scriptPath, const QString &dataPath, QObject *context,
        std::function<void(PythonOutcome<void>)> done);

    /// Runs the assistant's code in a child Python process (not on the worker, so it runs beside
    /// an analysis) and reads its reply. Cancelling terminates the child's process group.
    PythonCall executeAssistantCode(const AssistantCodeRequest &request, QObject *context,
        std::function<void(PythonOutcome<AssistantPythonExecutionResult>)> done);

Q_SIGNALS:
    /// Start-up has ended; isInitialized() and initError() tell how.
    void startupFinished();

private:
    using ErasedBody = std::function<void(const PythonModules &)>;
    using ErasedDone = std::function<void(std::optional<PythonCallError>)>;

    PythonCall submitCall(const QString &operation, const QString &file, int line, std::chrono::milliseconds timeout,
        QObject *context, ErasedBody body, ErasedDone done);
    /// Runs @p work on the engine's thread once start-up has ended (at once when it has).
    void whenStartupFinished(std::function<void()> work);
    void handleStartupFinished();

    std::shared_ptr<PythonEngineCore> m_core;
    QList<std::function<void()>> m_waitingForStartup;

    friend class PythonEngineCore;
};

template <typename Body, typename Done>
PythonCall PythonEngine::runWithPythonLockAndLargeStack(const QString &operation, const QString &file, int line,
    std::chrono::milliseconds timeout, QObject *context, Body body, Done done)
{
    using T = std::invoke_result_t<Body &, const PythonModules &>;
    if constexpr (std::is_void_v<T>) {
        return submitCall(
            operation, file, line, timeout, context,
            [body = std::move(body)](const PythonModules &modules) mutable { body(modules); },
            [done = std::move(done)](std::optional<PythonCallError> error) mutable {
                done(error ? PythonOutcome<void>(std::move(*error)) : PythonOutcome<void>());
            });
    } else {
        // The worker writes the value before the outcome is delivered; only then is it read.
        auto value = std::make_shared<std::optional<T>>();
        return submitCall(
            operation, file, line, timeout, context,
            [value, body = std::move(body)](const PythonModules &modules) mutable { value->emplace(body(modules)); },
            [value, done = std::move(done)](std::optional<PythonCallError> error) mutable {
                if (error)
                    done(PythonOutcome<T>(std::move(*error)));
                else
                    done(PythonOutcome<T>(std::move(**value)));
            });
    }
}

} // namespace korvane::python
