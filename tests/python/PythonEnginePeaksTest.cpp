// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
// Peak detection and multi-peak deconvolution: the checks before Python, the seeds sent, the
// reading of candidates, curves and rows, and the shape texts.
#include "AnalysisTestSupport.h"

#include <cmath>

namespace korvane::test {
namespace {

using python::PythonEngine;
using python::PythonEngineError;
using python::PythonOutcome;
using Case = PythonEngineError::Case;
using model::PeakBaselineMode;
using model::PeakComponentShape;
using model::PeakPolarity;

const QList<double> fiveX {0, 1, 2, 3, 4};
const QList<double> fiveY {0, 1, 3, 1, 0};

const QString candidate = QStringLiteral("{'index': 2, 'center': 2.0, 'height': 3.0, 'raw_y': 3.0, "
                                         "'prominence': 3.0, 'fwhm_estimate': 1.5, 'area_estimate': 4.5}");

const QString peakRow = QStringLiteral(
    "{'peak_index': 0, 'label': 'P1', 'center': 2.0, 'height': 3.0, 'fwhm': 1.5, 'area': 4.8, 'area_fraction': 1.0, "
    "'center_locked': False, 'shape': ' Voigt\\n', 'center_error': 0.01, 'height_error': None, "
    "'fwhm_error': math.nan, 'area_error': 'x', 'sigma': None, 'gamma': 0.3, 'eta_mixing': 0.5}");
const QString curve
    = QStringLiteral("{'peak_index': 0, 'label': 'P1', 'component_only_y': [0.0, 3.0, 0.0], 'shape': 'LORENTZIAN'}");

QString deconvolution(const QString &changes = {})
{
    QString answer = QStringLiteral(
        "{'fit_x_min': 0.0, 'fit_x_max': 4.0, 'x': [0.0, 2.0, 4.0], 'residual_y': [0.0, 0.1, 0.0], "
        "'curve_x': [0.0, 2.0, 4.0], 'baseline_y': [0.1, 0.1, 0.1], 'total_fit_y': [0.1, 3.0, 0.1], "
        "'component_curves': [CURVE], 'baseline_intercept': 0.1, 'baseline_slope': 0.0, "
        "'baseline_intercept_error': 0.01, 'baseline_slope_error': None, 'r_squared': 0.99, "
        "'adjusted_r_squared': 0.98, 'chi_squared': 0.02, 'reduced_chi_squared': 0.01, 'rmse': 0.05, 'aic': -20.0, "
        "'bic': -18.0, 'degrees_of_freedom': 2, 'success': True, 'message': 'converged', 'warnings': None, "
        "'peaks': [ROW]}");
    answer.replace(QStringLiteral("CURVE"), curve).replace(QStringLiteral("ROW"), peakRow);
    if (!changes.isEmpty())
        answer = QStringLiteral("{**") + answer + QStringLiteral(", ") + changes + QLatin1Char('}');
    return answer;
}

model::PeakSeed seed(
    const QString &label, PeakComponentShape shape, double center, std::optional<double> amplitude, bool enabled = true)
{
    model::PeakSeed seed;
    seed.label = label;
    seed.shape = shape;
    seed.center = center;
    seed.amplitude = amplitude;
    seed.fwhmGuess = 0.8;
    seed.lockCenter = true;
    seed.isEnabled = enabled;
    return seed;
}

class PythonEnginePeaksTest : public AnalysisTest
{
protected:
    PythonOutcome<QList<model::DetectedPeakCandidate>> detect(const QList<double> &x, const QList<double> &y)
    {
        return runOperation<QList<model::DetectedPeakCandidate>>([&](auto done) {
            return engine.detectPeaks(x, y, 0.5, std::nullopt, PeakPolarity::negative, PeakBaselineMode::linear, 0.2,
                std::nullopt, 3.0, std::nullopt, std::nullopt, 4, &engine, done);
        });
    }

    PythonOutcome<model::PeakDeconvolutionResult> deconvolve(
        const QList<double> &x, const QList<double> &y, const QList<model::PeakSeed> &seeds)
    {
        return runOperation<model::PeakDeconvolutionResult>([&](auto done) {
            return engine.fitMultiPeakDeconvolution(
                x, y, seeds, std::nullopt, 3.5, PeakPolarity::positive, PeakBaselineMode::constant, &engine, done);
        });
    }
};

TEST(PythonEnginePeakShapeTest, ShapeTextsAreTrimmedAndCaseless)
{
    const std::pair<QString, PeakComponentShape> read[] = {
        {QStringLiteral("gaussian"), PeakComponentShape::gaussian},
        {QStringLiteral("Lorentzian"), PeakComponentShape::lorentzian},
        {QStringLiteral(" VOIGT\n"), PeakComponentShape::voigt},
        {QStringLiteral("\t\r\nvoigt "), PeakComponentShape::voigt},
    };
    for (const auto &[text, shape] : read)
        EXPECT_EQ(PythonEngine::parsePeakComponentShape(text), shape) << text.toStdString();
    for (const std::optional<QString> &text : {std::optional<QString>(), std::optional(QStringLiteral("pseudo-voigt")),
             std::optional(QString()), std::optional(QStringLiteral("gauss ian"))}) {
        try {
            PythonEngine::parsePeakComponentShape(text);
            ADD_FAILURE() << "read " << text.value_or(QStringLiteral("(none)")).toStdString();
        } catch (const PythonEngineError &error) {
            EXPECT_EQ(error.errorCase(), Case::conversionFailed);
        }
    }
}

TEST_F(PythonEnginePeaksTest, ChecksRunInOrderBeforeAnyPython)
{
    struct Row
    {
        QList<double> x;
        QList<double> y;
        bool withSeeds;
        QString detection;
        QString deconvolution;
    };
    const QString unequal = QStringLiteral("X and Y variables must have equal length.");
    const Row rows[] = {
        {{1, 2, 3, 4, 5}, {1, 2, 3, 4}, false, unequal, unequal},
        {{1, 2, 3, 4}, {1, 2, 3, 4}, false, QStringLiteral("Peak detection requires at least 5 data points."),
            QStringLiteral("At least one peak seed is required.")},
        {{1, 2, 3, 4}, {1, 2, 3, 4}, true, QStringLiteral("Peak detection requires at least 5 data points."),
            QStringLiteral("Multi-peak fitting requires at least 5 data points.")},
    };
    scriptAnswer(engine, "detect_peaks_1d", QStringLiteral("[]"));
    scriptAnswer(engine, "fit_multipeak_deconvolution", deconvolution());
    for (const Row &row : rows) {
        const auto detected = detect(row.x, row.y);
        ASSERT_TRUE(failedWith(detected, Case::peakFittingFailed));
        EXPECT_EQ(detected.error().description(), row.detection);
        const QList<model::PeakSeed> seeds {seed(QStringLiteral("P"), PeakComponentShape::gaussian, 2, 1)};
        const auto fitted = deconvolve(row.x, row.y, row.withSeeds ? seeds : QList<model::PeakSeed> {});
        ASSERT_TRUE(failedWith(fitted, Case::peakFittingFailed));
        EXPECT_EQ(fitted.error().description(), row.deconvolution);
    }
    EXPECT_EQ(callFake(engine, "_call_names"), QStringLiteral("[]"));

    // Five points pass.
    EXPECT_TRUE(detect(fiveX, fiveY).isSuccess());
    EXPECT_TRUE(deconvolve(fiveX, fiveY, {seed(QStringLiteral("P"), PeakComponentShape::gaussian, 2, 1)}).isSuccess());
}

TEST_F(PythonEnginePeaksTest, DetectionPassesItsThresholdsAndReadsTheCandidates)
{
    scriptAnswer(engine, "detect_peaks_1d",
        QStringLiteral("[") + candidate + QStringLiteral(", {**") + candidate
            + QStringLiteral(", 'index': np.int64(4), 'center': 4}]"));
    const auto outcome = detect(fiveX, fiveY);
    ASSERT_TRUE(outcome.isSuccess()) << outcome.error().what();
    ASSERT_EQ(outcome.value().size(), 2);
    const model::DetectedPeakCandidate &first = outcome.value()[0];
    EXPECT_FALSE(first.id.isNull());
    EXPECT_EQ(first.index, 2);
    EXPECT_EQ(first.fwhmEstimate, 1.5);
    EXPECT_EQ(first.areaEstimate, 4.5);
    EXPECT_EQ(outcome.value()[1].index, 4);
    EXPECT_EQ(outcome.value()[1].center, 4.0);
    EXPECT_NE(outcome.value()[1].id, first.id);
    EXPECT_EQ(recordedCalls(engine),
        QStringList {QStringLiteral("detect_peaks_1d(x_vals=ndarray[float64 read-only](0.0, 1.0, 2.0, 3.0, 4.0), "
                                    "y_vals=ndarray[float64 read-only](0.0, 1.0, 3.0, 1.0, 0.0), x_min=0.5, "
                                    "x_max=None, polarity='negative', baseline_mode='linear', prominence=0.2, "
                                    "min_width=None, max_width=3.0, min_distance=None, height_threshold=None, "
                                    "max_peaks=4)")});

    scriptAnswer(engine, "detect_peaks_1d", QStringLiteral("()"));
    const auto empty = detect(fiveX, fiveY);
    ASSERT_TRUE(empty.isSuccess()) << empty.error().what();
    EXPECT_TRUE(empty.value().isEmpty());
}

TEST_F(PythonEnginePeaksTest, DetectionFailures)
{
    const std::pair<QString, QString> failures[] = {
        {QStringLiteral("ValueError('No points in the window.\\nWiden it.')"),
            QStringLiteral("ValueError: No points in the window.")},
        {QStringLiteral("None"), QStringLiteral("Peak detection returned no result.")},
    };
    for (const auto &[answer, description] : failures) {
        scriptAnswer(engine, "detect_peaks_1d", answer);
        const auto outcome = detect(fiveX, fiveY);
        ASSERT_TRUE(failedWith(outcome, Case::peakFittingFailed)) << answer.toStdString();
        EXPECT_EQ(outcome.error().description(), description);
    }
    for (const QString &answer :
        {QStringLiteral("5"), QStringLiteral("[{**") + candidate + QStringLiteral(", 'index': 2.0}]"),
            QStringLiteral("[") + candidate + QStringLiteral(", {'index': 1}]"),
            QStringLiteral("[{**") + candidate + QStringLiteral(", 'raw_y': None}]")}) {
        scriptAnswer(engine, "detect_peaks_1d", answer);
        EXPECT_TRUE(failedWith(detect(fiveX, fiveY), Case::conversionFailed)) << answer.toStdString();
    }
}

TEST_F(PythonEnginePeaksTest, DeconvolutionSendsEverySeedAndReadsTheFit)
{
    scriptAnswer(engine, "fit_multipeak_deconvolution", deconvolution());
    const auto outcome = deconvolve(fiveX, fiveY,
        {seed(QStringLiteral("P1"), PeakComponentShape::voigt, 2.0, std::nullopt),
            seed(QStringLiteral("P2"), PeakComponentShape::lorentzian, 3.0, 1.5, false)});
    ASSERT_TRUE(outcome.isSuccess()) << outcome.error().what();
    EXPECT_EQ(recordedCalls(engine),
        QStringList {QStringLiteral(
            "fit_multipeak_deconvolution(x_vals=ndarray[float64 read-only](0.0, 1.0, 2.0, 3.0, 4.0), "
            "y_vals=ndarray[float64 read-only](0.0, 1.0, 3.0, 1.0, 0.0), seeds=[{label: 'P1', shape: 'voigt', "
            "center: 2.0, amplitude: None, fwhm_guess: 0.8, lock_center: True, center_bounds_half_width: None}, "
            "{label: 'P2', shape: 'lorentzian', center: 3.0, amplitude: 1.5, fwhm_guess: 0.8, lock_center: True, "
            "center_bounds_half_width: None}], x_min=None, x_max=3.5, polarity='positive', "
            "baseline_mode='constant')")});

    const model::PeakDeconvolutionResult &fit = outcome.value();
    EXPECT_FALSE(fit.id.isNull());
    EXPECT_EQ(fit.polarity, PeakPolarity::positive);
    EXPECT_EQ(fit.baselineMode, PeakBaselineMode::constant);
    EXPECT_EQ(fit.fitXMax, 4.0);
    EXPECT_EQ(fit.totalFitY, (QList<double> {0.1, 3.0, 0.1}));
    EXPECT_EQ(fit.baselineInterceptError, 0.01);
    EXPECT_FALSE(fit.baselineSlopeError.has_value());
    EXPECT_EQ(fit.degreesOfFreedom, 2);
    EXPECT_TRUE(fit.success);
    EXPECT_EQ(fit.message, QStringLiteral("converged"));
    EXPECT_TRUE(fit.warnings.isEmpty());
    ASSERT_EQ(fit.componentCurves.size(), 1);
    EXPECT_EQ(fit.componentCurves[0].shape, PeakComponentShape::lorentzian);
    EXPECT_EQ(fit.componentCurves[0].componentOnlyY, (QList<double> {0, 3, 0}));
    ASSERT_EQ(fit.peaks.size(), 1);
    const model::DeconvolvedPeakRow &row = fit.peaks[0];
    EXPECT_EQ(row.shape, PeakComponentShape::voigt);
    EXPECT_EQ(row.label, QStringLiteral("P1"));
    EXPECT_EQ(row.area, 4.8);
    EXPECT_FALSE(row.centerLocked);
    EXPECT_EQ(row.centerError, 0.01);
    EXPECT_FALSE(row.heightError.has_value());
    EXPECT_FALSE(row.fwhmError.has_value()); // NaN
    EXPECT_FALSE(row.areaError.has_value());
    EXPECT_FALSE(row.sigma.has_value());
    EXPECT_EQ(row.gamma, 0.3);
    EXPECT_EQ(row.etaMixing, 0.5);
}

TEST_F(PythonEnginePeaksTest, DeconvolutionFailures)
{
    const QList<model::PeakSeed> seeds {seed(QStringLiteral("P"), PeakComponentShape::gaussian, 2, 1)};
    const std::pair<QString, QString> peakFailures[] = {
        {QStringLiteral("RuntimeError('Optimal parameters not found\\nafter 800 calls')"),
            QStringLiteral("RuntimeError: Optimal parameters not found")},
        {QStringLiteral("None"), QStringLiteral("Multi-peak deconvolution returned no result.")},
    };
    for (const auto &[answer, description] : peakFailures) {
        scriptAnswer(engine, "fit_multipeak_deconvolution", answer);
        const auto outcome = deconvolve(fiveX, fiveY, seeds);
        ASSERT_TRUE(failedWith(outcome, Case::peakFittingFailed)) << answer.toStdString();
        EXPECT_EQ(outcome.error().description(), description);
    }

    const QString conversions[] = {
        QStringLiteral("'success': 1"),
        QStringLiteral("'success': np.bool_(True)"),
        QStringLiteral("'degrees_of_freedom': 2.0"),
        QStringLiteral("'message': None"),
        QStringLiteral("'rmse': None"),
        QStringLiteral("'peaks': None"),
        QStringLiteral("'component_curves': 7"),
        QStringLiteral("'peaks': [{**") + peakRow + QStringLiteral(", 'shape': 'pseudo-voigt'}]"),
        QStringLiteral("'peaks': [{**") + peakRow + QStringLiteral(", 'center_locked': 0}]"),
        QStringLiteral("'component_curves': [{**") + curve + QStringLiteral(", 'shape': None}]"),
        QStringLiteral("'component_curves': [{**") + curve + QStringLiteral(", 'peak_index': '0'}]"),
    };
    for (const QString &change : conversions) {
        scriptAnswer(engine, "fit_multipeak_deconvolution", deconvolution(change));
        EXPECT_TRUE(failedWith(deconvolve(fiveX, fiveY, seeds), Case::conversionFailed)) << change.toStdString();
    }
    // A result without a key it must have.
    scriptAnswer(engine, "fit_multipeak_deconvolution",
        QStringLiteral("{k: v for k, v in ") + deconvolution() + QStringLiteral(".items() if k != 'bic'}"));
    EXPECT_TRUE(failedWith(deconvolve(fiveX, fiveY, seeds), Case::conversionFailed));
}

TEST_F(PythonEnginePeaksTest, RealModuleRecoversPlantedPeaks)
{
    useRealMathLogic(engine);
    // Two Gaussians of areas 3 and 1 on a constant baseline, without noise.
    QList<double> x;
    QList<double> y;
    auto gaussian = [](double t, double area, double center, double sigma) {
        return area / (sigma * std::sqrt(2.0 * M_PI)) * std::exp(-0.5 * std::pow((t - center) / sigma, 2));
    };
    for (int index = 0; index <= 400; ++index) {
        const double t = 10.0 * index / 400.0;
        x.append(t);
        y.append(0.2 + gaussian(t, 3.0, 3.0, 0.4) + gaussian(t, 1.0, 7.0, 0.3));
    }
    const auto candidates = runOperation<QList<model::DetectedPeakCandidate>>([&](auto done) {
        return engine.detectPeaks(x, y, std::nullopt, std::nullopt, PeakPolarity::positive, PeakBaselineMode::constant,
            std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, 5, &engine, done);
    });
    ASSERT_TRUE(candidates.isSuccess()) << candidates.error().what();
    ASSERT_EQ(candidates.value().size(), 2);

    QList<model::PeakSeed> seeds;
    for (const model::DetectedPeakCandidate &found : candidates.value())
        seeds.append(seed(QStringLiteral("P"), PeakComponentShape::gaussian, found.center, std::nullopt));
    for (model::PeakSeed &each : seeds)
        each.lockCenter = false;
    const auto fit = runOperation<model::PeakDeconvolutionResult>([&](auto done) {
        return engine.fitMultiPeakDeconvolution(
            x, y, seeds, std::nullopt, std::nullopt, PeakPolarity::positive, PeakBaselineMode::constant, &engine, done);
    });
    ASSERT_TRUE(fit.isSuccess()) << fit.error().what();
    ASSERT_EQ(fit.value().peaks.size(), 2);
    double fractions = 0.0;
    for (const model::DeconvolvedPeakRow &row : fit.value().peaks)
        fractions += row.areaFraction;
    EXPECT_NEAR(fractions, 1.0, 1e-9);
    EXPECT_NEAR(fit.value().peaks[0].area, 3.0, 0.01);
    EXPECT_NEAR(fit.value().peaks[1].area, 1.0, 0.01);
    EXPECT_NEAR(fit.value().baselineIntercept, 0.2, 0.01);
    EXPECT_EQ(fit.value().componentCurves.size(), 2);
}

} // namespace
} // namespace korvane::test
