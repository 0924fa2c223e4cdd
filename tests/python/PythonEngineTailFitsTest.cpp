// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
// CDF fits and the xmin sweep: arguments, the reading of their answers, their failures and the
// cancelled sweep.
#include "AnalysisTestSupport.h"

#include "model/text/NumberText.h"

#include <cmath>

namespace korvane::test {
namespace {

using python::PythonEngineError;
using python::PythonOutcome;
using Case = PythonEngineError::Case;
using FitMode = model::CDFCard::FitMode;

const QUuid variableId = QUuid::fromString(QStringLiteral("{5C1E0A46-1C67-4E59-9E9A-0B1F1E2D3C4B}"));

const QString cdfAnswer = QStringLiteral(
    "{'x_values': [1.0, 2.0], 'cdf_values': [1.0, 0.5], 'alpha': 2.5, 'xmin': 1.0, 'xmax': 9.0, 'sigma': 0.02, "
    "'lambda': 0.3, 'normalization_factor': 0.8, 'fit_x': [1.0, 2.0], 'fit_y': [1.0, 0.4], 'n_tail': 120}");
const QString sweepAnswer = QStringLiteral(
    "{'xmins': [1.0, 2.0], 'Ds': [0.1, 0.05], 'best_xmin': 2.0, 'best_alpha': 2.4, 'best_sigma': 0.05, "
    "'power_law_alpha': 2.4, 'truncated_alpha': 2.1, 'truncated_lambda': np.float64(0.01), 'comparison_p': 0.2, "
    "'n_tail': 120, 'hard_xmax': None}");

class PythonEngineTailFitsTest : public AnalysisTest
{
protected:
    PythonOutcome<model::CDFFitResult> cdf(FitMode mode = FitMode::powerLaw)
    {
        return runOperation<model::CDFFitResult>([&](auto done) {
            return engine.computeCDF(
                variableId, QStringLiteral("size"), {1, 2, 3}, 1.5, std::nullopt, mode, &engine, done);
        });
    }

    PythonOutcome<model::XminTestResult> sweep(
        std::optional<std::pair<double, double>> range = std::nullopt, bool detailed = false)
    {
        return runOperation<model::XminTestResult>([&](auto done) {
            return engine.computeXminVsKS(variableId, QStringLiteral("size"), {1, 2, 3},
                QStringLiteral("truncated_power_law"), range, 100.0, detailed, &engine, done);
        });
    }
};

TEST_F(PythonEngineTailFitsTest, CDFPassesTheFitTypeAndReadsTheResult)
{
    const std::pair<FitMode, const char *> modes[] = {
        {FitMode::powerLaw, "'power_law'"},
        {FitMode::truncated, "'truncated_power_law'"},
        {FitMode::logNormal, "'log_normal'"},
        {FitMode::stretchedExponential, "'stretched_exponential'"},
    };
    for (const auto &[mode, text] : modes) {
        resetFakeModule(engine);
        scriptAnswer(engine, "compute_cdf", cdfAnswer);
        ConsoleCapture console;
        const auto outcome = cdf(mode);
        EXPECT_EQ(console.lines(), QStringList {QStringLiteral("📊 Computing CDF with powerlaw library...")});
        ASSERT_TRUE(outcome.isSuccess()) << outcome.error().what();
        EXPECT_EQ(outcome.value().fitMode, mode);
        EXPECT_EQ(recordedCalls(engine),
            QStringList {QStringLiteral("compute_cdf(data=ndarray[float64 read-only](1.0, 2.0, 3.0), xmin=1.5, "
                                        "xmax=None, fit_type=")
                + QLatin1String(text) + QLatin1Char(')')});
    }

    const model::CDFFitResult fit = cdf().value();
    EXPECT_FALSE(fit.id.isNull());
    EXPECT_EQ(fit.variableId, variableId);
    EXPECT_EQ(fit.variableName, QStringLiteral("size"));
    EXPECT_EQ(fit.alpha, 2.5);
    EXPECT_EQ(fit.xmax, 9.0);
    EXPECT_EQ(fit.sigma, 0.02);
    EXPECT_EQ(fit.lambda, 0.3);
    EXPECT_EQ(fit.normalizationFactor, 0.8);
    EXPECT_EQ(fit.cdfValues, (QList<double> {1.0, 0.5}));
    EXPECT_EQ(fit.fitY, (QList<double> {1.0, 0.4}));
    EXPECT_EQ(fit.nTail, 120);
}

TEST_F(PythonEngineTailFitsTest, CDFOptionalValuesNeverFailTheCall)
{
    scriptAnswer(engine, "compute_cdf",
        QStringLiteral("{'x_values': 'not numbers', 'cdf_values': [1.0], 'alpha': math.nan, 'xmin': 1, 'xmax': 9.0, "
                       "'sigma': 0.02, 'normalization_factor': 'x', 'fit_x': None, 'fit_y': [1.0, None], "
                       "'n_tail': 12.0}"));
    const auto outcome = cdf();
    ASSERT_TRUE(outcome.isSuccess()) << outcome.error().what();
    const model::CDFFitResult &fit = outcome.value();
    EXPECT_TRUE(fit.xValues.isEmpty());
    EXPECT_TRUE(std::isnan(fit.alpha));
    EXPECT_EQ(fit.xmin, 1.0);
    EXPECT_FALSE(fit.lambda.has_value());
    EXPECT_FALSE(fit.normalizationFactor.has_value());
    EXPECT_FALSE(fit.fitX.has_value());
    EXPECT_FALSE(fit.fitY.has_value());
    EXPECT_FALSE(fit.nTail.has_value());
}

TEST_F(PythonEngineTailFitsTest, CDFFailuresAndTheirLines)
{
    const QString opening = QStringLiteral("📊 Computing CDF with powerlaw library...");
    const QString missing = QStringLiteral("❌ Failed to extract CDF results - missing required keys");
    struct Row
    {
        const char *answer;
        Case error;
        QString line;
    };
    const Row rows[] = {
        {"ValueError('The sample has no finite values.')", Case::fittingFailed,
            QStringLiteral("❌ Python compute_cdf failed: ValueError: The sample has no finite values.")},
        {"None", Case::fittingFailed, QStringLiteral("❌ CDF computation failed (returned None)")},
        {"[1.0, 2.0]", Case::fittingFailed, QStringLiteral("❌ CDF result is not a dictionary, got: <class 'list'>")},
        {"{'cdf_values': [], 'alpha': 1.0, 'xmin': 1.0, 'xmax': 2.0, 'sigma': 0.1}", Case::conversionFailed, missing},
        {"{'x_values': [], 'cdf_values': None, 'alpha': 1.0, 'xmin': 1.0, 'xmax': 2.0, 'sigma': 0.1}",
            Case::conversionFailed, missing},
        {"{'x_values': [], 'cdf_values': [], 'alpha': '2', 'xmin': 1.0, 'xmax': 2.0, 'sigma': 0.1}",
            Case::conversionFailed, missing},
        {"{'x_values': [], 'cdf_values': [], 'alpha': 1.0, 'xmin': 1.0, 'xmax': 2.0}", Case::conversionFailed, missing},
    };
    for (const Row &row : rows) {
        scriptAnswer(engine, "compute_cdf", QString::fromUtf8(row.answer));
        ConsoleCapture console;
        const auto outcome = cdf();
        const QStringList lines = console.lines();
        EXPECT_TRUE(failedWith(outcome, row.error)) << row.answer;
        ASSERT_GE(lines.size(), 2) << row.answer;
        EXPECT_EQ(lines.mid(0, 2), (QStringList {opening, row.line})) << row.answer;
    }
}

TEST_F(PythonEngineTailFitsTest, SweepPassesItsRangeAndReadsTheBestCutOff)
{
    scriptAnswer(engine, "compute_xmin_vs_ks", sweepAnswer);
    ConsoleCapture console;
    const auto outcome = sweep(std::pair {2.0, 50.0}, true);
    EXPECT_EQ(
        console.lines(), QStringList {QStringLiteral("🔍 Computing xmin vs KS statistic sweep (detailed: true)...")});
    ASSERT_TRUE(outcome.isSuccess()) << outcome.error().what();
    const model::XminTestResult &result = outcome.value();
    EXPECT_FALSE(result.id.isNull());
    EXPECT_EQ(result.variableId, variableId);
    EXPECT_EQ(result.distributionType, QStringLiteral("truncated_power_law"));
    EXPECT_EQ(result.Ds, (QList<double> {0.1, 0.05}));
    EXPECT_EQ(result.bestXmin, 2.0);
    EXPECT_EQ(result.bestAlpha, 2.4);
    EXPECT_EQ(result.bestSigma, 0.05);
    EXPECT_EQ(result.truncatedLambda, 0.01);
    EXPECT_FALSE(result.comparisonR.has_value());
    EXPECT_EQ(result.comparisonP, 0.2);
    EXPECT_EQ(result.nTail, 120);
    EXPECT_FALSE(result.hardXmax.has_value());
    EXPECT_EQ(recordedCalls(engine),
        QStringList {QStringLiteral("compute_xmin_vs_ks(data=ndarray[float64 read-only](1.0, 2.0, 3.0), "
                                    "distribution_type='truncated_power_law', "
                                    "xmin_range=(2.0, 50.0), xmax=100.0, detailed_sweep=True)")});

    resetFakeModule(engine);
    scriptAnswer(engine, "compute_xmin_vs_ks", sweepAnswer);
    ConsoleCapture quiet;
    ASSERT_TRUE(sweep().isSuccess());
    EXPECT_EQ(
        quiet.lines(), QStringList {QStringLiteral("🔍 Computing xmin vs KS statistic sweep (detailed: false)...")});
    EXPECT_TRUE(recordedCalls(engine).first().contains(QStringLiteral("xmin_range=None")));
}

TEST_F(PythonEngineTailFitsTest, SweepFailuresCarryTheirTexts)
{
    struct Row
    {
        const char *answer;
        Case error;
        QString description;
        QString line;
    };
    const QString missing = QStringLiteral("❌ Failed to extract xmin KS sweep results");
    const QString conversion = QStringLiteral("Failed to convert Python results to app types.");
    const Row rows[] = {
        {"InterruptedError('The analysis was stopped.')", Case::xminDiagnosticCancelled,
            QStringLiteral("Xmin diagnostic cancelled."),
            QStringLiteral("❌ Python compute_xmin_vs_ks failed: InterruptedError: The analysis was stopped.")},
        {"ValueError('The tail needs at least 10 values.')", Case::xminDiagnosticFailed,
            QStringLiteral("Xmin diagnostic failed: ValueError: The tail needs at least 10 values."),
            QStringLiteral("❌ Python compute_xmin_vs_ks failed: ValueError: The tail needs at least 10 values.")},
        {"None", Case::xminDiagnosticFailed,
            QStringLiteral("Xmin diagnostic failed: The calculation returned no result."),
            QStringLiteral("❌ Xmin KS sweep failed (returned None)")},
        {"(1, 2)", Case::xminDiagnosticFailed,
            QStringLiteral("Xmin diagnostic failed: The calculation returned an unexpected result format."),
            QStringLiteral("❌ Xmin KS result is not a dictionary")},
        {"{'xmins': [], 'best_xmin': 1.0, 'best_alpha': 2.0, 'best_sigma': 0.1}", Case::conversionFailed, conversion,
            missing},
        {"{'xmins': [], 'Ds': [], 'best_xmin': 1.0, 'best_alpha': None, 'best_sigma': 0.1}", Case::conversionFailed,
            conversion, missing},
    };
    for (const Row &row : rows) {
        scriptAnswer(engine, "compute_xmin_vs_ks", QString::fromUtf8(row.answer));
        ConsoleCapture console;
        const auto outcome = sweep();
        const QStringList lines = console.lines();
        EXPECT_TRUE(failedWith(outcome, row.error)) << row.answer;
        if (!outcome.isSuccess()) {
            EXPECT_EQ(outcome.error().description(), row.description);
        }
        ASSERT_GE(lines.size(), 2) << row.answer;
        EXPECT_EQ(lines[1], row.line) << row.answer;
    }
}

TEST_F(PythonEngineTailFitsTest, AStoppedSweepIsCancelled)
{
    // A sweep that polls the stop flag, as the module's does.
    scriptAnswer(engine, "compute_xmin_vs_ks", QStringLiteral("polling_loop(30.0)"));
    python::PythonCall call;
    const auto outcome = runOperation<model::XminTestResult>([&](auto done) {
        call = engine.computeXminVsKS(variableId, QStringLiteral("size"), {1}, QStringLiteral("power_law"),
            std::nullopt, std::nullopt, false, &engine, done);
        // Admitted: the stop reaches its body, not the queue.
        EXPECT_TRUE(waitFor([this] {
            return engine.currentOperation().value_or(QString()).startsWith(QStringLiteral("computeXminVsKS("));
        }));
        call.cancel();
        return call;
    });
    EXPECT_TRUE(failedWith(outcome, Case::xminDiagnosticCancelled));
}

TEST_F(PythonEngineTailFitsTest, RealModuleFindsThePlantedCutOff)
{
    useRealMathLogic(engine);
    // Evenly spaced quantiles of a Pareto tail with density exponent 2.5 above 3, and uniform
    // values below it.
    QList<double> sample;
    for (int index = 0; index < 1500; ++index)
        sample.append(3.0 * std::pow(1.0 - (index + 0.5) / 1500.0, -1.0 / 1.5));
    for (int index = 0; index < 500; ++index)
        sample.append(0.5 + 2.5 * (index + 0.5) / 500.0);

    const auto sweepOutcome = runOperation<model::XminTestResult>([&](auto done) {
        return engine.computeXminVsKS(variableId, QStringLiteral("size"), sample, QStringLiteral("power_law"),
            std::nullopt, std::nullopt, false, &engine, done);
    });
    ASSERT_TRUE(sweepOutcome.isSuccess()) << sweepOutcome.error().what();
    EXPECT_NEAR(sweepOutcome.value().bestXmin, 3.0, 0.3);
    EXPECT_NEAR(sweepOutcome.value().bestAlpha, 2.5, 0.1);
    EXPECT_EQ(sweepOutcome.value().xmins.size(), sweepOutcome.value().Ds.size());

    const auto cdfOutcome = runOperation<model::CDFFitResult>([&](auto done) {
        return engine.computeCDF(
            variableId, QStringLiteral("size"), sample, 3.0, std::nullopt, FitMode::truncated, &engine, done);
    });
    ASSERT_TRUE(cdfOutcome.isSuccess()) << cdfOutcome.error().what();
    EXPECT_NEAR(cdfOutcome.value().alpha, 2.5, 0.15);
    EXPECT_TRUE(cdfOutcome.value().lambda.has_value());
    EXPECT_EQ(cdfOutcome.value().nTail, 1500);
    EXPECT_FALSE(cdfOutcome.value().xValues.isEmpty());
}

QList<double> publishedData(const QString &name)
{
    QFile file(fixturePath(QStringLiteral("tails/") + name + QStringLiteral(".txt")));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << name.toStdString();
    QList<double> values;
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (const auto value = model::parseNumber(QString::fromLatin1(line.trimmed())))
            values.append(*value);
    }
    return values;
}

// The sweep in the application runs the compiled distances; these are the reference
// implementation's answers on five data sets of the method's paper (tests/fixtures/tails).
TEST_F(PythonEngineTailFitsTest, RealModuleGivesThePublishedAnswers)
{
    useRealMathLogic(engine);
    struct Row
    {
        const char *name;
        double xmin;
        double alpha;
        int nTail;
        double distance;
    };
    const Row rows[] = {
        {"blackouts", 230000, 2.27263721983, 59, 0.0606737962944},
        {"flares", 323, 1.78840707811, 1711, 0.0082927134419},
        {"fires", 6324, 2.16362867855, 521, 0.0356980705032},
        {"surnames", 14922.6, 2.2004164176, 2280, 0.0311408479837},
        {"cities", 52457, 2.36995212269, 580, 0.0188480227102},
    };
    for (const Row &row : rows) {
        const QList<double> sample = publishedData(QString::fromLatin1(row.name));
        const auto outcome = runOperation<model::XminTestResult>([&](auto done) {
            return engine.computeXminVsKS(variableId, QString::fromLatin1(row.name), sample,
                QStringLiteral("power_law"), std::nullopt, std::nullopt, true, &engine, done);
        });
        ASSERT_TRUE(outcome.isSuccess()) << row.name << ": " << outcome.error().what();
        const model::XminTestResult &result = outcome.value();
        EXPECT_TRUE(near(result.bestXmin, row.xmin, 1e-9 * row.xmin)) << row.name;
        EXPECT_TRUE(near(result.bestAlpha, row.alpha, 1e-9)) << row.name;
        EXPECT_EQ(result.nTail, row.nTail) << row.name;
        EXPECT_TRUE(near(result.bestSigma, row.distance, 1e-10)) << row.name;
        EXPECT_TRUE(result.comparisonP.has_value()) << row.name;
    }
}

TEST_F(PythonEngineTailFitsTest, RealModuleStopsAnExhaustiveSweep)
{
    useRealMathLogic(engine);
    QList<double> sample;
    for (int index = 0; index < 400000; ++index)
        sample.append(std::pow(1.0 - (index + 0.5) / 400000.0, -1.0 / 1.5));
    python::PythonCall call;
    const auto outcome = runOperation<model::XminTestResult>([&](auto done) {
        call = engine.computeXminVsKS(variableId, QStringLiteral("size"), sample, QStringLiteral("power_law"),
            std::nullopt, std::nullopt, true, &engine, done);
        EXPECT_TRUE(
            waitFor([this] { return engine.progressText().startsWith(QStringLiteral("Testing xmin candidates")); }));
        call.cancel();
        return call;
    });
    EXPECT_TRUE(failedWith(outcome, Case::xminDiagnosticCancelled));
}

} // namespace
} // namespace korvane::test
