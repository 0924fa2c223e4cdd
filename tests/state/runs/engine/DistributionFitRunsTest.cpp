// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
// The runs that hand a record back: which flags each touches, its failure prefix, the bin
// clamp, cancellation before and during the engine call, and the records they build.
#include "AnalysisRunTestSupport.h"

namespace korvane::test {
namespace {

using model::BinningType;
using state::AnalysisRunTask;
using state::AppState;
using Field = state::AppStateField;

const QString someBins = QStringLiteral("{'centers': [1.0, 2.0], 'densities': [0.5, 0.25], 'edges': [0.5, 1.5, 2.5]}");
const QString powerLawAnswer
    = QStringLiteral("{'A': 2.0, 'A_err': None, 'alpha': 1.5, 'alpha_err': 0.1, 'r2': 0.99, 'xmin': 1.0, 'xmax': 4.0}");
const QString truncatedAnswer
    = QStringLiteral("{'A': 2.0, 'epsilon': 1.2, 'lambda': 0.01, 'r2': 0.9, 'xmin': 1.0, 'xmax': 4.0, 'A_err': 0.1}");
const QString logLogAnswer = QStringLiteral(
    "{'fit_x': [0.0, 0.5], 'fit_y': [1.0, 0.25], 'r2': 0.8, 'param_values': [1.5], 'param_errors': [0.1], "
    "'param_names': ['a'], 'formula': 'x**-a', 'log_formula_str': '-a*t'}");
const QString cdfAnswer = QStringLiteral(
    "{'x_values': [1.0, 2.0], 'cdf_values': [1.0, 0.5], 'alpha': 2.5, 'xmin': 1.0, 'xmax': 9.0, 'sigma': 0.02}");
const QString sweepAnswer = QStringLiteral(
    "{'xmins': [1.0, 2.0], 'Ds': [0.1, 0.05], 'best_xmin': 2.0, 'best_alpha': 2.4, 'best_sigma': 0.05}");
const QString scalingAnswer = QStringLiteral(
    "{'fit': {'gamma': 1.5, 'gamma_err': 0.1, 'A': 2.0, 'r2': 0.9, 'n_points': 2}, 'binned_data': None}");
const QString histogramAnswer
    = QStringLiteral("{'centers': [1.0], 'densities': [0.1], 'edges': [0.5, 1.5], 'all_centers': [1.0], "
                     "'all_densities': [0.1], 'data_min': 0.6, 'data_max': 1.4, 'n_points': 3}");

const QUuid customCard = QUuid::fromString(QStringLiteral("{C0C0C0C0-0000-4000-8000-000000000001}"));

/// One run of the table: how to start it, the flags its frame touches and its prefix.
struct FramedRun
{
    const char *name;
    /// Scripts the module and starts the run; the outcome's error text, or empty on success.
    std::function<void(python::PythonEngine &, AppState &, const AnalysisRunTask &, std::function<void(QString)>)>
        start;
    bool setsLoading;
    bool clearsStopping;
    bool clearsErrorMessage;
    const char *prefix;
};

template <typename T> std::function<void(state::AnalysisRunOutcome<T>)> errorText(std::function<void(QString)> done)
{
    return [done](state::AnalysisRunOutcome<T> outcome) {
        done(outcome.isSuccess() ? QString() : outcome.error().description());
    };
}

const model::Variable sample = runVariable("aaaa0001", "Size", {1, 2, 3, 4});

QList<FramedRun> framedRuns()
{
    return {
        {"power law",
            [](python::PythonEngine &engine, AppState &state, const AnalysisRunTask &task,
                std::function<void(QString)> done) {
                scriptAnswer(engine, "compute_binning", someBins);
                scriptAnswer(engine, "fit_power_law", powerLawAnswer);
                state.fitPowerLaw(sample, 10, BinningType::linear, std::nullopt, std::nullopt, std::nullopt,
                    std::nullopt, errorText<model::FitResult>(done), task);
            },
            true, true, true, "Fit failed: "},
        {"truncated power law",
            [](python::PythonEngine &engine, AppState &state, const AnalysisRunTask &task,
                std::function<void(QString)> done) {
                scriptAnswer(engine, "compute_binning", someBins);
                scriptAnswer(engine, "fit_truncated_power_law", truncatedAnswer);
                state.fitTruncatedPowerLaw(sample, 10, BinningType::linear, std::nullopt, std::nullopt, std::nullopt,
                    std::nullopt, errorText<model::TruncatedFitResult>(done), task);
            },
            true, true, true, "Truncated fit failed: "},
        {"custom formula",
            [](python::PythonEngine &engine, AppState &state, const AnalysisRunTask &task,
                std::function<void(QString)> done) {
                scriptAnswer(engine, "compute_binning", someBins);
                scriptAnswer(engine, "fit_custom_formula_loglog", logLogAnswer);
                state.fitBinFitCustom(customCard, sample, 10, BinningType::logarithmic, QStringLiteral("x**-a"),
                    std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                    errorText<model::BinFitCustomResult>(done), task);
            },
            true, true, true, "Custom formula fit failed: "},
        {"CDF",
            [](python::PythonEngine &engine, AppState &state, const AnalysisRunTask &task,
                std::function<void(QString)> done) {
                scriptAnswer(engine, "compute_cdf", cdfAnswer);
                state.computeCDF(sample, std::nullopt, std::nullopt, model::CDFCard::FitMode::powerLaw,
                    errorText<model::CDFFitResult>(done), task);
            },
            true, true, true, "CDF computation failed: "},
        {"xmin sweep",
            [](python::PythonEngine &engine, AppState &state, const AnalysisRunTask &task,
                std::function<void(QString)> done) {
                scriptAnswer(engine, "compute_xmin_vs_ks", sweepAnswer);
                state.computeXminTest(sample, QStringLiteral("power_law"), std::nullopt, std::nullopt, false,
                    errorText<model::XminTestResult>(done), task);
            },
            true, true, false, "Xmin test failed: "},
        {"energy-size fit",
            [](python::PythonEngine &engine, AppState &state, const AnalysisRunTask &task,
                std::function<void(QString)> done) {
                scriptAnswer(engine, "es_scaling_fit", scalingAnswer);
                state.esScalingFit(sample, sample, true, 10, std::nullopt, std::nullopt,
                    errorText<model::ESScalingResult>(done), task);
            },
            true, false, true, "E-S scaling fit failed: "},
        {"histogram",
            [](python::PythonEngine &engine, AppState &state, const AnalysisRunTask &task,
                std::function<void(QString)> done) {
                scriptAnswer(engine, "compute_histogram", histogramAnswer);
                state.computeHistogramBins(
                    sample, 10, std::nullopt, std::nullopt, errorText<model::HistogramBinnedData>(done), task);
            },
            false, false, true, "Histogram computation failed: "},
    };
}

/// Runs @p run to its end and returns the error text it reported, empty after a success.
QString errorOf(python::PythonEngine &engine, AppState &state, const FramedRun &run, const AnalysisRunTask &task)
{
    std::optional<QString> error;
    run.start(engine, state, task, [&error](const QString &text) { error = text; });
    EXPECT_TRUE(waitFor([&] { return error.has_value(); })) << "the run never ended";
    return error.value_or(QStringLiteral("no answer"));
}

} // namespace

// Each run against the same starting state (a stop request and an older error left by another
// run), once through the engine and once with a task cancelled before it starts.
TEST_F(AnalysisRunTest, FlagsAndPrefixOfEveryRecordRun)
{
    const QString older = QStringLiteral("An older error");
    const QString cancelledText = QStringLiteral("The Python call was cancelled before it started.");
    for (const FramedRun &run : framedRuns()) {
        SCOPED_TRACE(run.name);
        for (const bool cancelled : {false, true}) {
            resetFakeModule(engine);
            appState.isLoading.set(false);
            appState.isStopping.set(true);
            appState.errorMessage.set(older);
            FieldRecorder fields(appState);
            AnalysisRunTask task;
            if (cancelled)
                task.cancel();
            const QString error = errorOf(engine, appState, run, task);

            EXPECT_FALSE(appState.isLoading());
            EXPECT_EQ(fields.count(Field::isLoading), run.setsLoading ? 2 : 0);
            EXPECT_EQ(appState.isStopping(), !run.clearsStopping);
            if (!cancelled) {
                EXPECT_EQ(error, QString());
                EXPECT_EQ(appState.errorMessage(), run.clearsErrorMessage ? std::nullopt : std::optional(older));
                EXPECT_FALSE(recordedCalls(engine).isEmpty());
            } else {
                EXPECT_EQ(error, cancelledText);
                EXPECT_EQ(appState.errorMessage(), QLatin1String(run.prefix) + cancelledText);
                EXPECT_TRUE(recordedCalls(engine).isEmpty());
            }
        }
    }
}

TEST_F(AnalysisRunTest, BinCountsAreClampedToOneThousand)
{
    scriptAnswer(engine, "compute_binning", someBins);
    scriptAnswer(engine, "fit_power_law", powerLawAnswer);
    scriptAnswer(engine, "es_scaling_fit", scalingAnswer);
    scriptAnswer(engine, "compute_histogram", histogramAnswer);
    const std::pair<qint64, const char *> cases[] = {{0, "n_bins=1,"}, {-5, "n_bins=1,"}, {1000, "n_bins=1000,"},
        {5000, "n_bins=1000,"}, {2000, "n_bins=1000,"}, {1001, "n_bins=1000,"}};
    for (const auto &[requested, sent] : cases) {
        SCOPED_TRACE(requested);
        resetFakeModule(engine);
        scriptAnswer(engine, "compute_binning", someBins);
        scriptAnswer(engine, "fit_power_law", powerLawAnswer);
        scriptAnswer(engine, "es_scaling_fit", scalingAnswer);
        scriptAnswer(engine, "compute_histogram", histogramAnswer);
        ASSERT_TRUE(finish<model::FitResult>([&](auto done) {
            appState.fitPowerLaw(
                sample, requested, BinningType::linear, std::nullopt, std::nullopt, std::nullopt, std::nullopt, done);
        }).isSuccess());
        // Also without binning, the energy-size fit gets the clamped count.
        ASSERT_TRUE(finish<model::ESScalingResult>([&](auto done) {
            appState.esScalingFit(sample, sample, false, requested, std::nullopt, std::nullopt, done);
        }).isSuccess());
        ASSERT_TRUE(finish<model::HistogramBinnedData>([&](auto done) {
            appState.computeHistogramBins(sample, requested, std::nullopt, std::nullopt, done);
        }).isSuccess());
        const QStringList calls = recordedCalls(engine);
        ASSERT_EQ(calls.size(), 4);
        EXPECT_TRUE(calls[0].startsWith(QStringLiteral("compute_binning(")) && calls[0].contains(QLatin1String(sent)))
            << calls[0].toStdString();
        EXPECT_TRUE(calls[2].contains(QLatin1String(sent))) << calls[2].toStdString();
        EXPECT_TRUE(calls[3].contains(QLatin1String(sent))) << calls[3].toStdString();
    }
}

TEST_F(AnalysisRunTest, DensityFitsBuildTheirRecords)
{
    scriptAnswer(engine, "compute_binning", someBins);
    scriptAnswer(engine, "fit_power_law", powerLawAnswer);
    scriptAnswer(engine, "fit_custom_formula_loglog", logLogAnswer);
    // Pre-binned arrays are fitted in place of the sample, and the record still names the variable.
    const auto powerLaw = finish<model::FitResult>([&](auto done) {
        appState.fitPowerLaw(
            sample, 10, BinningType::linear, 0.5, std::nullopt, QList<double> {1, 2}, QList<double> {3, 4}, done);
    });
    ASSERT_TRUE(powerLaw.isSuccess()) << powerLaw.error().what();
    const model::FitResult &fit = powerLaw.value();
    EXPECT_FALSE(fit.id.isNull());
    EXPECT_NE(fit.id, sample.id);
    EXPECT_EQ(fit.type, model::FitType::powerLaw);
    EXPECT_EQ(fit.variableName, QStringLiteral("Size"));
    EXPECT_EQ(fit.variableId, sample.id);
    EXPECT_EQ(fit.alpha, 1.5);
    EXPECT_EQ(fit.alphaErr, 0.1);
    EXPECT_FALSE(fit.AErr.has_value());
    EXPECT_EQ(recordedCalls(engine).first(),
        QStringLiteral("fit_power_law(centers=ndarray[float64 read-only](1.0, 2.0), "
                       "densities=ndarray[float64 read-only](3.0, 4.0), xmin_val=0.5, xmax_val=None)"));

    // The custom fit is the card's record: a refit keeps its id and takes a new date.
    auto customFit = [&] {
        return finish<model::BinFitCustomResult>([&](auto done) {
            appState.fitBinFitCustom(customCard, sample, 10, BinningType::logarithmic, QStringLiteral("x**-a"),
                std::nullopt, std::nullopt, QStringLiteral("a=1"), std::nullopt, std::nullopt, done);
        });
    };
    const auto first = customFit();
    QTest::qWait(5);
    const auto second = customFit();
    ASSERT_TRUE(first.isSuccess() && second.isSuccess());
    EXPECT_EQ(first.value().id, customCard);
    EXPECT_EQ(second.value().id, customCard);
    EXPECT_LT(first.value().createdAt, second.value().createdAt);
    EXPECT_EQ(second.value().variableId, sample.id);
    EXPECT_EQ(second.value().originalFitX, second.value().fitX);
    EXPECT_EQ(second.value().originalFitY, (QList<double> {1.0, 0.25}));
}

TEST_F(AnalysisRunTest, CDFPassesAbsentBoundsAndReturnsTheEnginesRecord)
{
    scriptAnswer(engine, "compute_cdf", cdfAnswer);
    const auto outcome = finish<model::CDFFitResult>([&](auto done) {
        appState.computeCDF(sample, std::nullopt, std::nullopt, model::CDFCard::FitMode::logNormal, done);
    });
    ASSERT_TRUE(outcome.isSuccess()) << outcome.error().what();
    EXPECT_EQ(outcome.value().variableId, sample.id);
    EXPECT_EQ(outcome.value().alpha, 2.5);
    EXPECT_EQ(recordedCalls(engine),
        QStringList {QStringLiteral("compute_cdf(data=ndarray[float64 read-only](1.0, 2.0, 3.0, 4.0), xmin=None, "
                                    "xmax=None, fit_type='log_normal')")});
    EXPECT_FALSE(appState.errorMessage().has_value());
}

TEST_F(AnalysisRunTest, EngineFailuresReachErrorMessageBehindThePrefix)
{
    // Busy with another job: the frame still clears its flags.
    occupyEngine(1.0);
    const auto busy = finish<model::FitResult>([&](auto done) {
        appState.fitPowerLaw(
            sample, 10, BinningType::linear, std::nullopt, std::nullopt, std::nullopt, std::nullopt, done);
    });
    ASSERT_FALSE(busy.isSuccess());
    EXPECT_TRUE(busy.error().isEngineError(python::PythonEngineError::Case::engineBusy));
    EXPECT_EQ(appState.errorMessage(),
        QStringLiteral("Fit failed: Python engine is busy with another task. Please wait and try again."));
    EXPECT_FALSE(appState.isLoading());
    ASSERT_TRUE(waitFor([this] { return !engine.isTaskRunning(); }));

    // The engine's own checks of the pairs.
    const model::Variable nine = runVariable("aaaa0002", "E", {1, 2, 3, 4, 5, 6, 7, 8, 9});
    const model::Variable ten = runVariable("aaaa0003", "S", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    const auto mismatched = finish<model::ESScalingResult>(
        [&](auto done) { appState.esScalingFit(ten, nine, false, 10, std::nullopt, std::nullopt, done); });
    ASSERT_FALSE(mismatched.isSuccess());
    EXPECT_EQ(appState.errorMessage(),
        QStringLiteral("E-S scaling fit failed: S and E data arrays must have the same length."));
    EXPECT_FALSE(appState.isLoading());

    // A state without an engine fails as an engine that never started.
    StateHarness bare;
    AppState &withoutEngine = bare.make();
    const auto unavailable = finish<model::HistogramBinnedData>(
        [&](auto done) { withoutEngine.computeHistogramBins(sample, 10, std::nullopt, std::nullopt, done); });
    ASSERT_FALSE(unavailable.isSuccess());
    EXPECT_EQ(withoutEngine.errorMessage(),
        QStringLiteral("Histogram computation failed: Python engine not initialized. Install Debian's python3 with "
                       "python3-numpy, python3-scipy, python3-pandas and python3-matplotlib (scripts/install-deps "
                       "does this), then restart Korvane."));
}

TEST_F(AnalysisRunTest, CancellingDuringTheEngineCallStopsThePythonJob)
{
    // A module function that polls the stop flag, like a long analysis.
    scriptAnswer(engine, "compute_cdf", QStringLiteral("polling_loop(20.0)"));
    AnalysisRunTask task;
    std::optional<state::AnalysisRunOutcome<model::CDFFitResult>> outcome;
    appState.computeCDF(
        sample, std::nullopt, std::nullopt, model::CDFCard::FitMode::powerLaw,
        [&](auto delivered) { outcome.emplace(delivered); }, task);
    ASSERT_TRUE(waitFor([this] { return engine.currentOperation().value_or(QString()).startsWith(u"computeCDF"); }));
    EXPECT_TRUE(appState.isLoading());
    task.cancel();
    ASSERT_TRUE(waitFor([&] { return outcome.has_value(); }, 10s));
    ASSERT_FALSE(outcome->isSuccess());
    EXPECT_EQ(appState.errorMessage(),
        QStringLiteral("CDF computation failed: Failed to fit model to data. Insufficient data points or poor fit."));
    EXPECT_FALSE(appState.isLoading());
}

} // namespace korvane::test
