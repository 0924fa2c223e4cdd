// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
// Distribution fits and histograms: what reaches the module, how its answers are read, and
// which error and console line end a failed call.
#include "AnalysisTestSupport.h"

#include <cmath>

namespace korvane::test {
namespace {

using python::PowerLawFitResult;
using python::PythonEngineError;
using python::PythonOutcome;
using python::TruncatedPowerLawFitResult;
using Case = PythonEngineError::Case;
using model::BinningType;

const QString someBins = QStringLiteral("{'centers': [1.0, 2.0, 4.0], 'densities': [0.5, 0.25, 0.1], "
                                        "'edges': [0.7, 1.4, 2.8, 5.6], 'counts': [5, 3, 1]}");
const QString powerLawAnswer
    = QStringLiteral("{'A': 2.0, 'A_err': math.inf, 'alpha': 1.5, 'alpha_err': None, 'r2': 0.99, "
                     "'xmin': 1.0, 'xmax': 4.0}");
const QString truncatedAnswer
    = QStringLiteral("{'A': 2.0, 'epsilon': 1.2, 'lambda': 0.01, 'r2': 0.9, 'xmin': 1.0, 'xmax': 4.0, "
                     "'A_err': 0.1, 'epsilon_err': None, 'lambda_err': 'n/a'}");
const QString formulaAnswer = QStringLiteral(
    "{'fit_x': [1.0, 2.0], 'fit_y': [3.0, 4.0], 'r2': 0.8, 'param_values': [1.5, 2.5], 'param_errors': [0.1, 0.2], "
    "'param_names': [None, 'b']}");

class PythonEngineDistributionFitsTest : public AnalysisTest
{
protected:
    PythonOutcome<PowerLawFitResult> fitPowerLaw(const QList<double> &data, BinningType binning,
        std::optional<double> xmin, std::optional<QList<double>> centers = {},
        std::optional<QList<double>> densities = {})
    {
        return runOperation<PowerLawFitResult>([&](auto done) {
            return engine.fitPowerLaw(data, 10, binning, xmin, std::nullopt, centers, densities, &engine, done);
        });
    }

    PythonOutcome<TruncatedPowerLawFitResult> fitTruncated()
    {
        return runOperation<TruncatedPowerLawFitResult>([&](auto done) {
            return engine.fitTruncatedPowerLaw(
                {1, 2, 3}, 5, BinningType::linear, std::nullopt, 8.0, std::nullopt, std::nullopt, &engine, done);
        });
    }

    PythonOutcome<model::HistogramBinnedData> histogram(const QList<double> &data)
    {
        return runOperation<model::HistogramBinnedData>(
            [&](auto done) { return engine.computeHistogram(data, 7, 0.5, std::nullopt, &engine, done); });
    }

    PythonOutcome<model::GaussianFitResult> gaussianMixture(const QList<double> &centers)
    {
        return runOperation<model::GaussianFitResult>([&](auto done) {
            return engine.fitGaussianMixture(centers, {0.1, 0.2, 0.3}, 3, &engine, done);
        });
    }

    PythonOutcome<model::CustomFitResult> customFormula()
    {
        return runOperation<model::CustomFitResult>([&](auto done) {
            return engine.fitCustomFormula(
                {0.5, 5.0, 20.0}, {3, 2, 1}, QStringLiteral("a*x**b"), 1.0, 10.0, std::nullopt, &engine, done);
        });
    }

    PythonOutcome<model::BinFitCustomResult> customLogLog(std::optional<double> xmin, std::optional<double> xmax)
    {
        return runOperation<model::BinFitCustomResult>([&](auto done) {
            return engine.fitCustomFormulaLogLog({1, 2, 3, 4}, 6, BinningType::logarithmic, QStringLiteral("A*x**(-a)"),
                xmin, xmax, QStringLiteral("A=1, a=2"), std::nullopt, std::nullopt, &engine, done);
        });
    }
};

TEST_F(PythonEngineDistributionFitsTest, PowerLawBinsTheSampleAndReadsTheFit)
{
    scriptAnswer(engine, "compute_binning", someBins);
    scriptAnswer(engine, "fit_power_law", powerLawAnswer);
    ConsoleCapture console;
    const auto outcome = fitPowerLaw({1, 2, 3, 4}, BinningType::logarithmic, 1.0);
    EXPECT_EQ(console.lines(), QStringList {QStringLiteral("🔧 PythonEngine.fitPowerLaw called with 4 points")});
    ASSERT_TRUE(outcome.isSuccess()) << outcome.error().what();

    const PowerLawFitResult &fit = outcome.value();
    EXPECT_EQ(fit.A, 2.0);
    EXPECT_FALSE(fit.AErr.has_value()); // infinity
    EXPECT_EQ(fit.alpha, 1.5);
    EXPECT_FALSE(fit.alphaErr.has_value());
    EXPECT_EQ(fit.r2, 0.99);
    EXPECT_EQ(fit.xmin, 1.0);
    EXPECT_EQ(fit.xmax, 4.0);
    EXPECT_EQ(fit.centers, (QList<double> {1, 2, 4}));
    EXPECT_EQ(fit.densities, (QList<double> {0.5, 0.25, 0.1}));
    EXPECT_EQ(fit.edges, (QList<double> {0.7, 1.4, 2.8, 5.6}));
    EXPECT_EQ(recordedCalls(engine),
        (QStringList {
            QStringLiteral("compute_binning(ndarray[float64 read-only](1.0, 2.0, 3.0, 4.0), n_bins=10, "
                           "binning_type='log')"),
            QStringLiteral("fit_power_law(centers=ndarray[float64 read-only](1.0, 2.0, 4.0), "
                           "densities=ndarray[float64 read-only](0.5, 0.25, 0.1), xmin_val=1.0, xmax_val=None)"),
        }));
}

TEST_F(PythonEngineDistributionFitsTest, BothPreBinnedArraysReplaceTheBinning)
{
    scriptAnswer(engine, "compute_binning", someBins);
    scriptAnswer(engine, "fit_power_law", powerLawAnswer);
    // Unchecked: lengths that differ are passed on as they are.
    const auto given = fitPowerLaw({9}, BinningType::linear, std::nullopt, QList<double> {1, 2}, QList<double> {3});
    ASSERT_TRUE(given.isSuccess()) << given.error().what();
    EXPECT_TRUE(given.value().edges.isEmpty());
    EXPECT_EQ(given.value().centers, (QList<double> {1, 2}));
    EXPECT_EQ(recordedCalls(engine),
        QStringList {QStringLiteral("fit_power_law(centers=ndarray[float64 read-only](1.0, 2.0), "
                                    "densities=ndarray[float64 read-only](3.0), xmin_val=None, xmax_val=None)")});

    // One of the two alone is ignored.
    resetFakeModule(engine);
    scriptAnswer(engine, "compute_binning", someBins);
    scriptAnswer(engine, "fit_power_law", powerLawAnswer);
    const auto half = fitPowerLaw({9}, BinningType::linear, std::nullopt, QList<double> {1, 2});
    ASSERT_TRUE(half.isSuccess()) << half.error().what();
    EXPECT_EQ(half.value().centers, (QList<double> {1, 2, 4}));
    EXPECT_TRUE(recordedCalls(engine).first().startsWith(QStringLiteral("compute_binning(")));
}

TEST_F(PythonEngineDistributionFitsTest, BinningFailures)
{
    struct Row
    {
        const char *binning;
        Case error;
        QStringList console;
    };
    const QString called = QStringLiteral("🔧 PythonEngine.fitPowerLaw called with 1 points");
    const Row rows[] = {
        {"ValueError('All values are equal\\nsecond line')", Case::binningFailed,
            {called, QStringLiteral("❌ Python compute_binning failed: ValueError: All values are equal")}},
        {"None", Case::binningFailed, {called}},
        {"{'centers': [1.0], 'densities': None, 'edges': [0.0, 2.0]}", Case::conversionFailed, {called}},
        {"{'densities': [1.0], 'edges': [0.0, 2.0]}", Case::conversionFailed, {called}},
        {"{'centers': [1.0, 'x'], 'densities': [1.0, 2.0]}", Case::conversionFailed, {called}},
    };
    for (const Row &row : rows) {
        resetFakeModule(engine);
        scriptAnswer(engine, "compute_binning", QString::fromUtf8(row.binning));
        scriptAnswer(engine, "fit_power_law", powerLawAnswer);
        ConsoleCapture console;
        const auto outcome = fitPowerLaw({1}, BinningType::linear, std::nullopt);
        // The error's description may go on over further lines.
        const QStringList lines = console.lines();
        EXPECT_TRUE(failedWith(outcome, row.error)) << row.binning;
        EXPECT_EQ(lines.mid(0, row.console.size()), row.console) << row.binning;
        EXPECT_EQ(recordedCalls(engine).size(), 1) << "the fit ran after " << row.binning;
    }

    // Edges that do not convert are left empty.
    resetFakeModule(engine);
    scriptAnswer(engine, "compute_binning", QStringLiteral("{'centers': [1.0], 'densities': [2.0], 'edges': None}"));
    scriptAnswer(engine, "fit_power_law", powerLawAnswer);
    const auto outcome = fitPowerLaw({1}, BinningType::linear, std::nullopt);
    ASSERT_TRUE(outcome.isSuccess()) << outcome.error().what();
    EXPECT_TRUE(outcome.value().edges.isEmpty());
}

// The engine runs one job at a time and queues the others: a fit started while the xmin sweep
// runs waits for it and then succeeds; it is never refused as busy.
TEST_F(PythonEngineDistributionFitsTest, AFitStartedDuringAnXminSweepIsQueuedAndSucceeds)
{
    scriptAnswer(engine, "compute_xmin_vs_ks",
        QStringLiteral("sleep_then_return(0.4, {'xmins': [1.0, 2.0], 'Ds': [0.1, 0.05], 'best_xmin': 2.0, "
                       "'best_alpha': 2.4, 'best_sigma': 0.05, 'power_law_alpha': 2.4, 'truncated_alpha': 2.1, "
                       "'truncated_lambda': 0.01, 'comparison_p': 0.2, 'n_tail': 120, 'hard_xmax': None})"));
    scriptAnswer(engine, "fit_power_law", powerLawAnswer);
    const QString marker = markDebugLog(engine);

    auto sweep = std::make_shared<std::optional<PythonOutcome<model::XminTestResult>>>();
    engine.computeXminVsKS(QUuid::createUuid(), QStringLiteral("size"), {1, 2, 3}, QStringLiteral("power_law"),
        std::nullopt, std::nullopt, false, &engine,
        [sweep](PythonOutcome<model::XminTestResult> outcome) { sweep->emplace(std::move(outcome)); });
    ASSERT_TRUE(waitFor([this] {
        return engine.currentOperation().value_or(QString()).startsWith(QStringLiteral("computeXminVsKS("));
    }));
    const auto fit
        = fitPowerLaw({1, 2, 3}, BinningType::linear, 1.0, QList<double> {1, 2, 4}, QList<double> {0.5, 0.25, 0.1});

    ASSERT_TRUE(fit.isSuccess()) << fit.error().what();
    EXPECT_EQ(fit.value().alpha, 1.5);
    ASSERT_TRUE(sweep->has_value()) << "the sweep ends before the fit";
    ASSERT_TRUE((*sweep)->isSuccess()) << (*sweep)->error().what();
    EXPECT_EQ((*sweep)->value().bestXmin, 2.0);
    const QStringList lines = debugMessagesAfter(engine, marker);
    const auto lineOf = [&lines](const QString &opening) {
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (lines[i].startsWith(opening))
                return i;
        }
        return qsizetype(-1);
    };
    const qsizetype sweepDone = lineOf(QStringLiteral("DONE: 'computeXminVsKS("));
    EXPECT_GE(sweepDone, 0) << lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_LT(sweepDone, lineOf(QStringLiteral("START: 'fitPowerLaw(")));
    EXPECT_TRUE(lines.filter(QStringLiteral("BUSY")).isEmpty()) << lines.join(QLatin1Char('\n')).toStdString();
}

TEST_F(PythonEngineDistributionFitsTest, PowerLawValuesMustBeFiniteNumbers)
{
    struct Row
    {
        const char *answer;
        bool succeeds;
    };
    const Row rows[] = {
        {"{'A': 2.0, 'alpha': math.nan, 'r2': 1.0, 'xmin': 1.0, 'xmax': 2.0}", false},
        {"{'A': 2.0, 'alpha': None, 'r2': 1.0, 'xmin': 1.0, 'xmax': 2.0}", false},
        {"{'A': 2.0, 'r2': 1.0, 'xmin': 1.0, 'xmax': 2.0}", false},
        {"{'A': 2.0, 'alpha': '1.5', 'r2': 1.0, 'xmin': 1.0, 'xmax': 2.0}", false},
        {"{'A': 2.0, 'alpha': True, 'r2': 1.0, 'xmin': 1.0, 'xmax': 2.0}", false},
        {"{'A': -math.inf, 'alpha': 1.5, 'r2': 1.0, 'xmin': 1.0, 'xmax': 2.0}", false},
        {"[1.0, 2.0]", false},
        // Integers and NumPy numbers are numbers; errors that are not finite are absent.
        {"{'A': 2, 'alpha': np.float32(1.5), 'r2': np.int64(1), 'xmin': 1.0, 'xmax': 2.0, 'alpha_err': math.nan}",
            true},
    };
    for (const Row &row : rows) {
        resetFakeModule(engine);
        scriptAnswer(engine, "fit_power_law", QString::fromUtf8(row.answer));
        const auto outcome = fitPowerLaw({}, BinningType::linear, std::nullopt, QList<double> {1}, QList<double> {1});
        if (row.succeeds) {
            ASSERT_TRUE(outcome.isSuccess()) << row.answer << ": " << outcome.error().what();
            EXPECT_EQ(outcome.value().A, 2.0);
            EXPECT_EQ(outcome.value().alpha, 1.5);
            EXPECT_EQ(outcome.value().r2, 1.0);
            EXPECT_FALSE(outcome.value().alphaErr.has_value());
        } else {
            EXPECT_TRUE(failedWith(outcome, Case::conversionFailed)) << row.answer;
        }
    }
}

TEST_F(PythonEngineDistributionFitsTest, FitFunctionFailuresPrintTheirLine)
{
    for (const char *answer : {"ValueError('too few bins')", "None"}) {
        resetFakeModule(engine);
        scriptAnswer(engine, "fit_power_law", QString::fromUtf8(answer));
        scriptAnswer(engine, "fit_truncated_power_law", QString::fromUtf8(answer));
        ConsoleCapture console;
        const auto power = fitPowerLaw({}, BinningType::linear, std::nullopt, QList<double> {1}, QList<double> {1});
        const auto truncated = runOperation<TruncatedPowerLawFitResult>([&](auto done) {
            return engine.fitTruncatedPowerLaw({}, 5, BinningType::linear, std::nullopt, std::nullopt,
                QList<double> {1}, QList<double> {1}, &engine, done);
        });
        const QStringList lines = console.lines();
        EXPECT_TRUE(failedWith(power, Case::fittingFailed)) << answer;
        EXPECT_TRUE(failedWith(truncated, Case::fittingFailed)) << answer;
        const bool raised = QByteArray(answer) != "None";
        EXPECT_EQ(lines.contains(QStringLiteral("❌ Python fit_power_law failed: ValueError: too few bins")), raised);
        EXPECT_EQ(lines.contains(QStringLiteral("❌ Python fit_truncated_power_law failed: ValueError: too few bins")),
            raised);
    }
}

TEST_F(PythonEngineDistributionFitsTest, TruncatedPowerLawKeepsNonFiniteValues)
{
    scriptAnswer(engine, "compute_binning", someBins);
    scriptAnswer(engine, "fit_truncated_power_law",
        QStringLiteral("{'A': 2.0, 'epsilon': 1.2, 'lambda': math.nan, 'r2': -math.inf, 'xmin': 1.0, 'xmax': 4.0, "
                       "'A_err': 0.1, 'epsilon_err': None, 'lambda_err': 'n/a'}"));
    const auto outcome = fitTruncated();
    ASSERT_TRUE(outcome.isSuccess()) << outcome.error().what();
    const TruncatedPowerLawFitResult &fit = outcome.value();
    EXPECT_TRUE(std::isnan(fit.lambda));
    EXPECT_EQ(fit.r2, -std::numeric_limits<double>::infinity());
    EXPECT_EQ(fit.epsilon, 1.2);
    EXPECT_EQ(fit.AErr, 0.1);
    EXPECT_FALSE(fit.epsilonErr.has_value());
    EXPECT_FALSE(fit.lambdaErr.has_value());
    EXPECT_EQ(fit.edges.size(), 4);
    EXPECT_EQ(recordedCalls(engine).last(),
        QStringLiteral("fit_truncated_power_law(centers=ndarray[float64 read-only](1.0, 2.0, 4.0), "
                       "densities=ndarray[float64 read-only](0.5, 0.25, 0.1), xmin_val=None, xmax_val=8.0)"));

    for (const char *answer : {"{'A': 2.0, 'epsilon': None, 'lambda': 0.1, 'r2': 0.9, 'xmin': 1.0, 'xmax': 4.0}",
             "{'A': 2.0, 'epsilon': 1.0, 'lambda': 0.1, 'r2': 0.9, 'xmin': 1.0}"}) {
        scriptAnswer(engine, "fit_truncated_power_law", QString::fromUtf8(answer));
        EXPECT_TRUE(failedWith(fitTruncated(), Case::conversionFailed)) << answer;
    }
}

TEST_F(PythonEngineDistributionFitsTest, HistogramReadsBothBinSetsWithFallbacks)
{
    scriptAnswer(engine, "compute_histogram",
        QStringLiteral("{'centers': [1.0, 2.0], 'densities': [0.1, 0.2], 'edges': [0.5, 1.5, 2.5, 3.5], "
                       "'all_centers': [1.0, 2.0, 3.0], 'all_densities': [0.1, 0.2, 0.3], 'data_min': 0.6, "
                       "'data_max': 3.4, 'n_points': 40}"));
    const auto outcome = histogram({1, 2, 3});
    ASSERT_TRUE(outcome.isSuccess()) << outcome.error().what();
    const model::HistogramBinnedData &bins = outcome.value();
    EXPECT_EQ(bins.allCenters, (QList<double> {1, 2, 3}));
    EXPECT_EQ(bins.edges.size(), 4);
    EXPECT_EQ(bins.dataMin, 0.6);
    EXPECT_EQ(bins.dataMax, 3.4);
    EXPECT_EQ(bins.nPoints, 40);
    EXPECT_EQ(recordedCalls(engine),
        QStringList {QStringLiteral("compute_histogram(ndarray[float64 read-only](1.0, 2.0, 3.0), n_bins=7, "
                                    "xmin_val=0.5, xmax_val=None)")});

    // Without the range and the count: the centres' range, else 0 and 1; the sample's count.
    scriptAnswer(engine, "compute_histogram",
        QStringLiteral("{'centers': [3.0, 1.0, 2.0], 'densities': [], 'edges': [], 'all_centers': [], "
                       "'all_densities': [], 'data_min': None, 'n_points': 4.0}"));
    const auto fallbacks = histogram({1, 2, 3});
    ASSERT_TRUE(fallbacks.isSuccess()) << fallbacks.error().what();
    EXPECT_EQ(fallbacks.value().dataMin, 1.0);
    EXPECT_EQ(fallbacks.value().dataMax, 3.0);
    EXPECT_EQ(fallbacks.value().nPoints, 3);
    scriptAnswer(engine, "compute_histogram",
        QStringLiteral("{'centers': [], 'densities': [], 'edges': [], 'all_centers': [], 'all_densities': []}"));
    const auto empty = histogram({});
    ASSERT_TRUE(empty.isSuccess()) << empty.error().what();
    EXPECT_EQ(empty.value().dataMin, 0.0);
    EXPECT_EQ(empty.value().dataMax, 1.0);
    EXPECT_EQ(empty.value().nPoints, 0);

    const std::pair<const char *, Case> failures[] = {
        {"None", Case::binningFailed},
        {"ValueError('No values fall inside the histogram range')", Case::binningFailed},
        {"{'centers': [], 'densities': [], 'edges': None, 'all_centers': [], 'all_densities': []}",
            Case::conversionFailed},
        {"{'centers': [], 'densities': [], 'edges': []}", Case::conversionFailed},
    };
    for (const auto &[answer, error] : failures) {
        scriptAnswer(engine, "compute_histogram", QString::fromUtf8(answer));
        EXPECT_TRUE(failedWith(histogram({1}), error)) << answer;
    }
}

TEST_F(PythonEngineDistributionFitsTest, GaussianMixtureKeepsTheRequestedCount)
{
    scriptAnswer(engine, "fit_gaussian_mixture",
        QStringLiteral("{'fit_x': [0.0, 1.0], 'fit_y': [0.5, 0.6], 'r2': 0.97, 'components': ["
                       "{'mu': 1.0, 'sigma': 0.5, 'amp': 2.0, 'mu_err': 0.1, 'sigma_err': 0.2, 'amp_err': 0.3}, "
                       "{'mu': 3.0, 'sigma': None, 'amp': np.float64(1.0), 'mu_err': 'x'}]}"));
    const auto outcome = gaussianMixture({4.0, 1.0, 2.0});
    ASSERT_TRUE(outcome.isSuccess()) << outcome.error().what();
    const model::GaussianFitResult &fit = outcome.value();
    EXPECT_EQ(fit.nComponents, 3);
    ASSERT_EQ(fit.components.size(), 2);
    EXPECT_EQ(fit.components[0].ampErr, 0.3);
    EXPECT_EQ(fit.components[1].mu, 3.0);
    EXPECT_EQ(fit.components[1].sigma, 0.0);
    EXPECT_EQ(fit.components[1].amp, 1.0);
    EXPECT_EQ(fit.components[1].muErr, 0.0);
    EXPECT_EQ(fit.xmin, 1.0);
    EXPECT_EQ(fit.xmax, 4.0);
    EXPECT_TRUE(fit.variableName.isEmpty());
    EXPECT_EQ(fit.r2, 0.97);
    EXPECT_EQ(recordedCalls(engine),
        QStringList {QStringLiteral("fit_gaussian_mixture(ndarray[float64 read-only](4.0, 1.0, 2.0), "
                                    "ndarray[float64 read-only](0.1, 0.2, 0.3), n_components=3)")});

    scriptAnswer(
        engine, "fit_gaussian_mixture", QStringLiteral("{'fit_x': [], 'fit_y': [], 'r2': 0.5, 'components': None}"));
    const auto none = gaussianMixture({});
    ASSERT_TRUE(none.isSuccess()) << none.error().what();
    EXPECT_TRUE(none.value().components.isEmpty());
    EXPECT_EQ(none.value().xmin, 0.0);
    EXPECT_EQ(none.value().xmax, 1.0);

    const std::pair<const char *, Case> failures[] = {
        {"None", Case::fittingFailed},
        {"RuntimeError('did not converge')", Case::fittingFailed},
        {"{'fit_x': [], 'fit_y': [], 'components': []}", Case::conversionFailed},
    };
    for (const auto &[answer, error] : failures) {
        scriptAnswer(engine, "fit_gaussian_mixture", QString::fromUtf8(answer));
        EXPECT_TRUE(failedWith(gaussianMixture({1}), error)) << answer;
    }
}

TEST_F(PythonEngineDistributionFitsTest, CustomFormulaNamesItsParametersAndSpansTheGivenBins)
{
    scriptAnswer(engine, "fit_custom_formula", formulaAnswer);
    const auto outcome = customFormula();
    ASSERT_TRUE(outcome.isSuccess()) << outcome.error().what();
    const model::CustomFitResult &fit = outcome.value();
    EXPECT_EQ(fit.paramNames, (QStringList {QStringLiteral("p0"), QStringLiteral("b")}));
    EXPECT_EQ(fit.paramValues, (QList<double> {1.5, 2.5}));
    EXPECT_EQ(fit.formula, QStringLiteral("a*x**b"));
    // The limits do not enter.
    EXPECT_EQ(fit.xmin, 0.5);
    EXPECT_EQ(fit.xmax, 20.0);
    EXPECT_EQ(fit.fitY, (QList<double> {3, 4}));
    EXPECT_EQ(recordedCalls(engine),
        QStringList {QStringLiteral("fit_custom_formula(centers=ndarray[float64 read-only](0.5, 5.0, 20.0), "
                                    "densities=ndarray[float64 read-only](3.0, 2.0, 1.0), formula='a*x**b', "
                                    "xmin_val=1.0, xmax_val=10.0, user_guesses=None)")});

    scriptAnswer(engine, "fit_custom_formula", QStringLiteral("ValueError('Names not allowed: os')"));
    ConsoleCapture console;
    const auto raised = customFormula();
    const QStringList lines = console.lines();
    EXPECT_TRUE(failedWith(raised, Case::fittingFailed));
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.first(),
        QStringLiteral("Python engine caught error during fit_custom_formula: ValueError: Names not allowed: os"));

    for (const char *answer : {"{'fit_x': [], 'fit_y': [], 'param_values': [], 'param_errors': []}",
             "{'fit_x': [], 'fit_y': [], 'r2': 1.0, 'param_values': [None], 'param_errors': []}"}) {
        scriptAnswer(engine, "fit_custom_formula", QString::fromUtf8(answer));
        EXPECT_TRUE(failedWith(customFormula(), Case::conversionFailed)) << answer;
    }
    scriptAnswer(engine, "fit_custom_formula", QStringLiteral("None"));
    EXPECT_TRUE(failedWith(customFormula(), Case::fittingFailed));
}

TEST_F(PythonEngineDistributionFitsTest, AStopInterruptsACustomFormulaFit)
{
    clearProgressText(engine);
    // A fit that never polls: only the interrupt raised in its thread ends it.
    scriptAnswer(engine, "fit_custom_formula", QStringLiteral("custom_formula_spin(30.0)"));
    ConsoleCapture console;
    python::PythonCall call;
    const auto outcome = runOperation<model::CustomFitResult>([&](auto done) {
        call = engine.fitCustomFormula(
            {1}, {1}, QStringLiteral("a*x"), std::nullopt, std::nullopt, QStringLiteral("a=1"), &engine, done);
        EXPECT_TRUE(waitForPublishedFitThread(engine));
        call.cancel();
        return call;
    });
    const QStringList lines = console.lines();
    EXPECT_TRUE(failedWith(outcome, Case::fittingFailed));
    EXPECT_FALSE(lines.filter(QStringLiteral("Python engine caught error during fit_custom_formula: KeyboardInterrupt"))
                     .isEmpty())
        << lines.join(QLatin1Char('\n')).toStdString();
}

TEST_F(PythonEngineDistributionFitsTest, LogLogFormulaTakesTheLimitsAndFallsBackOnItsTexts)
{
    scriptAnswer(engine, "compute_binning", someBins);
    scriptAnswer(engine, "fit_custom_formula_loglog", formulaAnswer.chopped(1) + QStringLiteral(", 'is_linear': 1}"));
    const auto outcome = customLogLog(1.0, 10.0);
    ASSERT_TRUE(outcome.isSuccess()) << outcome.error().what();
    const model::BinFitCustomResult &fit = outcome.value();
    EXPECT_EQ(fit.xmin, 1.0);
    EXPECT_EQ(fit.xmax, 10.0);
    EXPECT_EQ(fit.logFormulaStr, QStringLiteral("log10(A*x**(-a))"));
    EXPECT_FALSE(fit.isLinear);
    EXPECT_EQ(fit.originalFitX, fit.fitX);
    EXPECT_EQ(fit.originalFitY, fit.fitY);
    EXPECT_EQ(fit.centers, (QList<double> {1, 2, 4}));
    EXPECT_EQ(fit.paramNames, (QStringList {QStringLiteral("p0"), QStringLiteral("b")}));
    EXPECT_EQ(recordedCalls(engine).last(),
        QStringLiteral("fit_custom_formula_loglog(centers=ndarray[float64 read-only](1.0, 2.0, 4.0), "
                       "densities=ndarray[float64 read-only](0.5, 0.25, 0.1), formula='A*x**(-a)', xmin_val=1.0, "
                       "xmax_val=10.0, user_guesses='A=1, a=2')"));

    scriptAnswer(engine, "fit_custom_formula_loglog",
        formulaAnswer.chopped(1) + QStringLiteral(", 'is_linear': True, 'log_formula_str': 'log10(A) - a*log10(x)'}"));
    const auto withTexts = customLogLog(std::nullopt, std::nullopt);
    ASSERT_TRUE(withTexts.isSuccess()) << withTexts.error().what();
    EXPECT_TRUE(withTexts.value().isLinear);
    EXPECT_EQ(withTexts.value().logFormulaStr, QStringLiteral("log10(A) - a*log10(x)"));
    EXPECT_EQ(withTexts.value().xmin, 1.0);
    EXPECT_EQ(withTexts.value().xmax, 4.0);

    // A raising fit prints nothing.
    scriptAnswer(engine, "fit_custom_formula_loglog", QStringLiteral("ValueError('no')"));
    ConsoleCapture console;
    const auto raised = customLogLog(std::nullopt, std::nullopt);
    EXPECT_TRUE(console.lines().isEmpty());
    EXPECT_TRUE(failedWith(raised, Case::fittingFailed));
}

// ---- The real module ------------------------------------------------------------------------

TEST_F(PythonEngineDistributionFitsTest, RealModuleFitsAParetoSample)
{
    useRealMathLogic(engine);
    // A Pareto sample with density ~ x^-2.5 above 1, from evenly spaced quantiles.
    QList<double> sample;
    for (int index = 0; index < 4000; ++index)
        sample.append(std::pow(1.0 - (index + 0.5) / 4000.0, -1.0 / 1.5));

    const auto power = fitPowerLaw(sample, BinningType::logarithmic, std::nullopt);
    ASSERT_TRUE(power.isSuccess()) << power.error().what();
    EXPECT_NEAR(power.value().alpha, 2.5, 0.15);
    EXPECT_EQ(power.value().edges.size(), 11);
    EXPECT_GT(power.value().r2, 0.95);

    const auto bins = runOperation<model::HistogramBinnedData>(
        [&](auto done) { return engine.computeHistogram(sample, 20, 1.0, 5.0, &engine, done); });
    ASSERT_TRUE(bins.isSuccess()) << bins.error().what();
    EXPECT_EQ(bins.value().centers.size(), 20);
    EXPECT_EQ(bins.value().nPoints, 4000);
    EXPECT_EQ(bins.value().edges.size(), bins.value().allDensities.size() + 1);

    const auto formula = runOperation<model::BinFitCustomResult>([&](auto done) {
        return engine.fitCustomFormulaLogLog(sample, 10, BinningType::logarithmic, QStringLiteral("A*x**(-a)"),
            std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, &engine, done);
    });
    ASSERT_TRUE(formula.isSuccess()) << formula.error().what();
    const qsizetype exponent = formula.value().paramNames.indexOf(QStringLiteral("a"));
    ASSERT_GE(exponent, 0);
    EXPECT_NEAR(formula.value().paramValues.value(exponent), 2.5, 0.15);
    EXPECT_TRUE(formula.value().isLinear);

    // A formula outside the allowed language fails the fit.
    const auto refused = runOperation<model::CustomFitResult>([&](auto done) {
        return engine.fitCustomFormula({1, 2, 3}, {1, 2, 3}, QStringLiteral("__import__('os').getcwd() + a*x"),
            std::nullopt, std::nullopt, std::nullopt, &engine, done);
    });
    EXPECT_TRUE(failedWith(refused, Case::fittingFailed));
}

} // namespace
} // namespace korvane::test
