// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
// The finite-size-scaling collapse and the energy-size fit: the datasets sent, the series read
// back, the size checks, the range and the thinned raw samples.
#include "AnalysisTestSupport.h"

#include "model/style/NamedColor.h"

#include <QtCore/QRandomGenerator>

#include <cmath>

namespace korvane::test {
namespace {

using python::FSSCollapseInput;
using python::PythonCallError;
using python::PythonEngineError;
using python::PythonOutcome;
using Case = PythonEngineError::Case;

const QUuid rowA = QUuid::fromString(QStringLiteral("{0A0A0A0A-0000-4000-8000-00000000000A}"));
const QUuid rowB = QUuid::fromString(QStringLiteral("{0B0B0B0B-0000-4000-8000-00000000000B}"));
const model::CodableColor red {1, 0, 0, 1};
const model::CodableColor green {0, 1, 0, 1};

QString seriesText(const char *rowId, const char *rest)
{
    return QStringLiteral("{'row_id': '") + QLatin1String(rowId) + QStringLiteral("', ") + QLatin1String(rest)
        + QLatin1Char('}');
}

const QString collapseHead
    = QStringLiteral("'best_tau': 1.9, 'best_D': 1.1, 'quality': 0.01, 'tau_error': None, 'D_error': 0.05, "
                     "'master_A': 2.0, 'warnings': ['few points'], 'master_log_x': [0.0, 1.0], "
                     "'master_log_y': [0.0, -1.0]");

class PythonEngineScalingTest : public AnalysisTest
{
protected:
    QList<FSSCollapseInput> datasets() const
    {
        FSSCollapseInput first {rowA, QStringLiteral("L=8"), 8.0, {1.0, 2.0}, -1.0, 2.5, 12, red};
        FSSCollapseInput second {
            rowB, QStringLiteral("L=16"), 16.0, {3.0}, std::nullopt, std::nullopt, std::nullopt, green};
        return {first, second};
    }

    PythonOutcome<model::FSSCollapseResult> collapse(const QList<FSSCollapseInput> &inputs)
    {
        return runOperation<model::FSSCollapseResult>([&](auto done) {
            return engine.computeFSSCollapse(inputs, 30, 1.0, 3.0, 21, 0.5, 2.0, 16, true, 10, 80, 0.5, &engine, done);
        });
    }

    PythonOutcome<model::ESScalingResult> esFit(const QList<double> &s, const QList<double> &e, bool binning = true,
        std::optional<double> sMin = std::nullopt, std::optional<double> sMax = std::nullopt)
    {
        return runOperation<model::ESScalingResult>(
            [&](auto done) { return engine.esScalingFit(s, e, binning, 20, sMin, sMax, &engine, done); });
    }
};

TEST_F(PythonEngineScalingTest, CollapseSendsEachDatasetAsADictionary)
{
    scriptAnswer(engine, "compute_fss_collapse",
        QStringLiteral("{") + collapseHead + QStringLiteral(", 'series': [")
            + seriesText("0a0a0a0a-0000-4000-8000-00000000000a", "'label': 'L=8', 'log_x': [0.5], 'log_y': [1.5]")
            + QStringLiteral("]}"));
    ConsoleCapture console;
    const auto outcome = collapse(datasets());
    EXPECT_TRUE(console.lines().isEmpty());
    ASSERT_TRUE(outcome.isSuccess()) << outcome.error().what();
    EXPECT_EQ(recordedCalls(engine),
        QStringList {QStringLiteral(
            "compute_fss_collapse(configs=[{row_id: '0A0A0A0A-0000-4000-8000-00000000000A', label: 'L=8', L: 8.0, "
            "data: [1.0, 2.0], xmin_log: -1.0, xmax_log: 2.5, bins: 12}, {row_id: "
            "'0B0B0B0B-0000-4000-8000-00000000000B', label: 'L=16', L: 16.0, data: [3.0]}], tau_min=1.0, "
            "tau_max=3.0, tau_steps=21, d_min=0.5, d_max=2.0, d_steps=16, fine_search=True, fine_steps=10, "
            "interp_points=80, min_overlap=0.5, default_bins=30)")});

    const model::FSSCollapseResult &result = outcome.value();
    EXPECT_FALSE(result.id.isNull());
    EXPECT_EQ(result.bestTau, 1.9);
    EXPECT_EQ(result.bestD, 1.1);
    EXPECT_FALSE(result.tauError.has_value());
    EXPECT_EQ(result.dError, 0.05);
    EXPECT_EQ(result.masterA, 2.0);
    EXPECT_FALSE(result.masterLambda.has_value());
    EXPECT_EQ(result.warnings, QStringList {QStringLiteral("few points")});
    EXPECT_EQ(result.masterLogY, (QList<double> {0.0, -1.0}));
}

TEST_F(PythonEngineScalingTest, CollapseKeepsTheUsableSeries)
{
    scriptAnswer(engine, "compute_fss_collapse",
        QStringLiteral("{") + collapseHead + QStringLiteral(", 'series': [")
            + seriesText("0B0B0B0B-0000-4000-8000-00000000000B",
                "'label': None, 'log_x': [0.1, 0.2, 0.3], 'log_y': (1.0, 2.0, 3.0), 'n_raw': 500, "
                "'n_used': 'many', 'used_min': 2, 'used_max': None, 'bin_counts': [4, 5, np.int64(6)]")
            + QStringLiteral(", ") + seriesText("not-an-id", "'label': 'bad id', 'log_x': [0.1], 'log_y': [1.0]")
            + QStringLiteral(", ")
            + seriesText(
                "0A0A0A0A-0000-4000-8000-00000000000A", "'label': 'empty', 'log_x': [], 'log_y': [], 'n_bins': 3")
            + QStringLiteral(", ")
            + seriesText("0A0A0A0A-0000-4000-8000-00000000000A", "'label': 'uneven', 'log_x': [1.0], 'log_y': []")
            + QStringLiteral(", ")
            + seriesText("00000000-0000-4000-8000-0000000000FF",
                "'label': 'stranger', 'log_x': [1.0], 'log_y': [2.0], 'n_bins': 7, 'bin_counts': [1.5]")
            + QStringLiteral("]}"));
    const auto outcome = collapse(datasets());
    ASSERT_TRUE(outcome.isSuccess()) << outcome.error().what();
    const QList<model::FSSCollapsedSeries> &series = outcome.value().series;
    ASSERT_EQ(series.size(), 2);

    const model::FSSCollapsedSeries &first = series[0];
    EXPECT_FALSE(first.id.isNull());
    EXPECT_EQ(first.rowId, rowB);
    EXPECT_EQ(first.label, QStringLiteral("L"));
    EXPECT_EQ(first.colorData, green);
    EXPECT_EQ(first.logY, (QList<double> {1, 2, 3}));
    EXPECT_EQ(first.nRaw, 500);
    EXPECT_EQ(first.nUsed, 0);
    EXPECT_EQ(first.nBins, 3); // the number of points
    EXPECT_EQ(first.usedMin, 2.0);
    EXPECT_FALSE(first.usedMax.has_value());
    EXPECT_EQ(first.binCounts, (QList<int> {4, 5, 6}));

    const model::FSSCollapsedSeries &stranger = series[1];
    EXPECT_EQ(stranger.label, QStringLiteral("stranger"));
    EXPECT_EQ(stranger.colorData, model::namedColor(model::NamedColor::blue));
    EXPECT_EQ(stranger.nBins, 7);
    EXPECT_FALSE(stranger.binCounts.has_value());
}

TEST_F(PythonEngineScalingTest, CollapseFailures)
{
    const QString usable = seriesText("0A0A0A0A-0000-4000-8000-00000000000A", "'log_x': [1.0], 'log_y': [1.0]");
    const QString unusable = seriesText("0A0A0A0A-0000-4000-8000-00000000000A", "'log_x': [], 'log_y': []");
    const std::pair<QString, Case> failures[] = {
        {QStringLiteral("None"), Case::fittingFailed},
        {QStringLiteral("{'best_tau': 1.0, 'quality': 0.1, 'series': [") + usable + QStringLiteral("]}"),
            Case::conversionFailed},
        {QStringLiteral("{") + collapseHead + QStringLiteral(", 'series': [") + unusable + QStringLiteral("]}"),
            Case::conversionFailed},
        {QStringLiteral("{") + collapseHead + QStringLiteral(", 'series': None}"), Case::conversionFailed},
        {QStringLiteral("{") + collapseHead + QStringLiteral("}"), Case::conversionFailed},
    };
    for (const auto &[answer, error] : failures) {
        scriptAnswer(engine, "compute_fss_collapse", answer);
        EXPECT_TRUE(failedWith(collapse(datasets()), error)) << answer.toStdString();
    }

    // Python's own errors reach the caller unchanged.
    scriptAnswer(engine, "compute_fss_collapse", QStringLiteral("ValueError('at least two datasets')"));
    const auto raised = collapse(datasets());
    ASSERT_FALSE(raised.isSuccess());
    EXPECT_EQ(raised.error().kind(), PythonCallError::Kind::python);
    EXPECT_EQ(raised.error().pythonType(), QStringLiteral("ValueError"));
}

TEST_F(PythonEngineScalingTest, EnergySizeChecksComeFirstAndInOrder)
{
    scriptAnswer(engine, "es_scaling_fit",
        QStringLiteral("{'fit': {'gamma': 1.5, 'gamma_err': 0.1, 'A': 2.0, 'r2': 0.9, 'n_points': 2}, "
                       "'binned_data': None}"));
    struct Row
    {
        qsizetype sCount;
        qsizetype eCount;
        bool binning;
        std::optional<Case> error;
        QString line;
    };
    const Row rows[] = {
        {3, 4, true, Case::mismatchedDataLengths, QStringLiteral("❌ ES Scaling: Mismatched data lengths (S: 3, E: 4)")},
        {1, 2, false, Case::mismatchedDataLengths,
            QStringLiteral("❌ ES Scaling: Mismatched data lengths (S: 1, E: 2)")},
        {1, 1, true, Case::invalidData, QStringLiteral("❌ ES Scaling: Insufficient data points (1)")},
        {2, 2, true, std::nullopt, QStringLiteral("🔧 ES Scaling: Starting fit with 2 points (binning: true)")},
        {1000001, 1000001, false, Case::dataTooLarge,
            QStringLiteral("❌ ES Scaling: Data too large without binning (1000001 points). Maximum is 1000000.")},
        {1000000, 1000000, false, std::nullopt,
            QStringLiteral("🔧 ES Scaling: Starting fit with 1000000 points (binning: false)")},
        {2000000, 2000000, true, std::nullopt,
            QStringLiteral("🔧 ES Scaling: Starting fit with 2000000 points (binning: true)")},
    };
    for (const Row &row : rows) {
        resetFakeModule(engine);
        scriptAnswer(engine, "es_scaling_fit",
            QStringLiteral("{'fit': {'gamma': 1.5, 'gamma_err': 0.1, 'A': 2.0, 'r2': 0.9, 'n_points': 2}, "
                           "'binned_data': None}"));
        ConsoleCapture console;
        const auto outcome = esFit(QList<double>(row.sCount, 2.0), QList<double>(row.eCount, 3.0), row.binning);
        const QStringList lines = console.lines();
        if (row.error) {
            EXPECT_TRUE(failedWith(outcome, *row.error)) << row.sCount;
            EXPECT_EQ(callFake(engine, "_call_names"), QStringLiteral("[]")) << "the module was called";
        } else {
            EXPECT_TRUE(outcome.isSuccess()) << row.sCount << ": " << outcome.error().what();
        }
        EXPECT_EQ(lines, QStringList {row.line}) << row.sCount;
    }
}

TEST_F(PythonEngineScalingTest, EnergySizeReadsTheFitAndTheBins)
{
    const QList<double> s {1, 2, 3};
    const QList<double> e {2, 4, 6};
    scriptAnswer(engine, "es_scaling_fit",
        QStringLiteral("{'fit': {'gamma': 1.5, 'gamma_err': 0.1, 'A': 2.0, 'r2': 0.9, 'n_points': np.int64(3)}, "
                       "'binned_data': [[0.0, 0.5], [1.0, 1.5], [0.1, 0.1]]}"));
    const auto outcome = esFit(s, e, false, 0.5, 2.5);
    ASSERT_TRUE(outcome.isSuccess()) << outcome.error().what();
    const model::ESScalingResult &fit = outcome.value();
    EXPECT_FALSE(fit.id.isNull());
    EXPECT_EQ(fit.gamma, 1.5);
    EXPECT_EQ(fit.gammaErr, 0.1);
    EXPECT_EQ(fit.nPoints, 3);
    ASSERT_TRUE(fit.binnedData.has_value());
    EXPECT_EQ(fit.binnedData->eMean, (QList<double> {1.0, 1.5}));
    EXPECT_FALSE(fit.binnedData->binCounts.has_value());
    EXPECT_EQ(fit.sMin, 1.0); // the limit 0.5 is below the data
    EXPECT_EQ(fit.sMax, 2.5);
    EXPECT_EQ(fit.rawS, s);
    EXPECT_EQ(fit.rawE, e);
    EXPECT_EQ(recordedCalls(engine),
        QStringList {QStringLiteral("es_scaling_fit(s_data=ndarray[float64 read-only](1.0, 2.0, 3.0), "
                                    "e_data=ndarray[float64 read-only](2.0, 4.0, 6.0), do_binning=False, n_bins=20, "
                                    "s_min=0.5, s_max=2.5)")});

    scriptAnswer(engine, "es_scaling_fit",
        QStringLiteral("{'fit': {'gamma': 1.5, 'gamma_err': math.nan, 'A': 2.0, 'r2': 0.9, 'n_points': 3}, "
                       "'binned_data': ([0.0], [1.0], [0.1], [7])}"));
    const auto counted = esFit(s, e);
    ASSERT_TRUE(counted.isSuccess()) << counted.error().what();
    EXPECT_EQ(counted.value().binnedData->binCounts, (QList<qint64> {7}));

    scriptAnswer(engine, "es_scaling_fit",
        QStringLiteral("{'fit': {'gamma': 1.5, 'gamma_err': 0.1, 'A': 2.0, 'r2': 0.9, 'n_points': 3}, "
                       "'binned_data': [[0.0], None, [0.1]]}"));
    const auto unbinned = esFit(s, e);
    ASSERT_TRUE(unbinned.isSuccess()) << unbinned.error().what();
    EXPECT_FALSE(unbinned.value().binnedData.has_value());
}

TEST_F(PythonEngineScalingTest, EnergySizeFailuresAndTheirLines)
{
    struct Row
    {
        const char *answer;
        Case error;
        QString line;
    };
    const Row rows[] = {
        {"ValueError('no positive pairs')", Case::fittingFailed,
            QStringLiteral("❌ Python es_scaling_fit failed: ValueError: no positive pairs")},
        {"None", Case::fittingFailed, QStringLiteral("❌ ES Scaling: Result is None")},
        {"{'fit': None, 'binned_data': None}", Case::fittingFailed,
            QStringLiteral("❌ ES Scaling: Fit data is None - insufficient points after filtering")},
        {"{'binned_data': None}", Case::fittingFailed,
            QStringLiteral("❌ ES Scaling: Fit data is None - insufficient points after filtering")},
        {"{'fit': {'gamma': 1.5, 'gamma_err': None, 'A': 2.0, 'r2': 0.9, 'n_points': 3}}", Case::conversionFailed, {}},
        {"{'fit': {'gamma': 1.5, 'gamma_err': 0.1, 'A': 2.0, 'r2': 0.9, 'n_points': 3.0}}", Case::conversionFailed, {}},
    };
    for (const Row &row : rows) {
        scriptAnswer(engine, "es_scaling_fit", QString::fromUtf8(row.answer));
        ConsoleCapture console;
        const auto outcome = esFit({1, 2}, {1, 2});
        const QStringList lines = console.lines();
        EXPECT_TRUE(failedWith(outcome, row.error)) << row.answer;
        ASSERT_FALSE(lines.isEmpty());
        EXPECT_EQ(lines.size() > 1 ? lines[1] : QString(), row.line) << row.answer;
    }
}

TEST_F(PythonEngineScalingTest, EnergySizeRangeAndRawSamplesFollowTheValidPairs)
{
    scriptAnswer(engine, "es_scaling_fit",
        QStringLiteral("{'fit': {'gamma': 1.0, 'gamma_err': 0.1, 'A': 1.0, 'r2': 1.0, 'n_points': 2}}"));

    // No valid pair: the default range narrowed by the limits, no raw samples.
    const auto invalid = esFit({0, -1, 2}, {1, 1, std::nan("")}, true, 0.5, 0.7);
    ASSERT_TRUE(invalid.isSuccess()) << invalid.error().what();
    EXPECT_EQ(invalid.value().sMin, 0.5);
    EXPECT_EQ(invalid.value().sMax, 0.7);
    EXPECT_FALSE(invalid.value().rawS.has_value());
    const auto defaults = esFit({0, -1}, {1, 1});
    EXPECT_EQ(defaults.value().sMin, 0.000001);
    EXPECT_EQ(defaults.value().sMax, 1.0);

    QList<double> s;
    for (int value = 2; value <= 40; ++value)
        s.append(value);
    s.append(std::numeric_limits<double>::infinity());
    QList<double> e(s.size(), 1.0);
    const auto limited = esFit(s, e, true, 5.0, 100.0);
    EXPECT_EQ(limited.value().sMin, 5.0);
    EXPECT_EQ(limited.value().sMax, 40.0);
    EXPECT_EQ(limited.value().rawS->size(), 39);

    const std::pair<qsizetype, qsizetype> thinning[] = {{12000, 6000}, {9999, 9999}, {5000, 5000}, {5001, 5001}};
    for (const auto &[count, kept] : thinning) {
        QList<double> many(count);
        for (qsizetype index = 0; index < count; ++index)
            many[index] = double(index + 1);
        // A leading invalid pair is skipped before the thinning starts.
        many.prepend(0.0);
        const auto outcome = esFit(many, QList<double>(many.size(), 1.0));
        ASSERT_TRUE(outcome.isSuccess()) << outcome.error().what();
        ASSERT_EQ(outcome.value().rawS->size(), kept) << count;
        EXPECT_EQ(outcome.value().rawS->first(), 1.0);
        if (count == 12000) {
            EXPECT_EQ(outcome.value().rawS->at(1), 3.0);
        }
    }
}

TEST_F(PythonEngineScalingTest, RealModuleCollapsesScalingSamples)
{
    useRealMathLogic(engine);
    // s >= 1 with density s^-2 exp(-s / L), drawn with a fixed seed.
    QRandomGenerator random(11);
    QList<FSSCollapseInput> inputs;
    for (const double size : {16.0, 32.0, 64.0}) {
        FSSCollapseInput input;
        input.rowId = QUuid::createUuid();
        input.label = QStringLiteral("L=") + QString::number(size);
        input.systemSize = size;
        input.colorData = red;
        while (input.data.size() < 20000) {
            const double s = 1.0 / (1.0 - random.generateDouble());
            if (random.generateDouble() < std::exp(-s / size))
                input.data.append(s);
        }
        inputs.append(input);
    }
    const auto collapsed = runOperation<model::FSSCollapseResult>([&](auto done) {
        return engine.computeFSSCollapse(inputs, 20, 1.0, 3.0, 21, 0.3, 2.0, 18, true, 8, 60, 0.5, &engine, done);
    });
    ASSERT_TRUE(collapsed.isSuccess()) << collapsed.error().what();
    EXPECT_NEAR(collapsed.value().bestTau, 2.0, 0.15);
    EXPECT_NEAR(collapsed.value().bestD, 1.0, 0.2);
    ASSERT_EQ(collapsed.value().series.size(), 3);
    EXPECT_EQ(collapsed.value().series[1].rowId, inputs[1].rowId);
    EXPECT_EQ(collapsed.value().series[1].colorData, red);

    QList<double> s;
    QList<double> e;
    for (int index = 0; index < 2000; ++index) {
        s.append(std::pow(10.0, 4.0 * (index + 0.5) / 2000.0));
        e.append(3.0 * std::pow(s.last(), 1.5));
    }
    const auto fit = esFit(s, e, true);
    ASSERT_TRUE(fit.isSuccess()) << fit.error().what();
    EXPECT_NEAR(fit.value().gamma, 1.5, 1e-6);
    EXPECT_NEAR(fit.value().A, 3.0, 1e-4);
    EXPECT_TRUE(fit.value().binnedData.has_value());
}

} // namespace
} // namespace korvane::test
