// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
// Surface fits and the evaluation of fitted formulas: what is passed, how answers are read and
// which failures end a call.
#include "AnalysisTestSupport.h"

#include <QtCore/QRandomGenerator>

#include <cmath>

namespace korvane::test {
namespace {

using python::CustomSurface2DFitResult;
using python::Gaussian2DFitResult;
using python::Gaussian2DMixtureFitResult;
using python::PythonCallError;
using python::PythonEngineError;
using python::PythonOutcome;
using Case = PythonEngineError::Case;

const QString gaussianAnswer
    = QStringLiteral("{'amplitude': 2.0, 'x0': 0.5, 'y0': -0.5, 'sigma_x': 1.0, 'sigma_y': 0.7, 'theta': 0.3, "
                     "'offset': 0.2, 'r2': 0.99, 'n_points': 400, 'amplitude_err': 0.01, 'x0_err': 0.02, "
                     "'y0_err': np.float64(0.03), 'sigma_x_err': 0.04, 'sigma_y_err': 'x', 'theta_err': None, "
                     "'offset_err': 0.005}");
const QString component = QStringLiteral(
    "{'amplitude': 1.0, 'x0': 0.0, 'y0': 0.0, 'sigma_x': 1.0, 'sigma_y': 1.0, 'theta': 0.0, 'theta_err': 0.1}");

QString changed(const QString &answer, const QString &changes)
{
    return QStringLiteral("{**") + answer + QStringLiteral(", ") + changes + QLatin1Char('}');
}

class PythonEngineSurfacesTest : public AnalysisTest
{
protected:
    PythonOutcome<Gaussian2DFitResult> gaussian()
    {
        return runOperation<Gaussian2DFitResult>([&](auto done) {
            return engine.fitGaussian2D({1, 2}, {3, 4}, {5, 6}, &engine, done);
        });
    }

    PythonOutcome<Gaussian2DMixtureFitResult> mixture()
    {
        return runOperation<Gaussian2DMixtureFitResult>([&](auto done) {
            return engine.fitGaussian2DMixture({1, 2, 3}, {3, 4, 5}, {5, 6, 7}, 2, &engine, done);
        });
    }

    PythonOutcome<CustomSurface2DFitResult> custom()
    {
        return runOperation<CustomSurface2DFitResult>([&](auto done) {
            return engine.fitCustomSurface2D({1}, {2}, {3}, QStringLiteral("a*x + b*y"), -1.0, std::nullopt,
                std::nullopt, 4.0, QStringLiteral("a=1"), &engine, done);
        });
    }

    PythonOutcome<QList<double>> grid()
    {
        return runOperation<QList<double>>([&](auto done) {
            return engine.evaluateCustomSurface2DGrid(
                QStringLiteral("a*x"), {QStringLiteral("a")}, {2.0}, 0, 1, 0, 1, 3, 2, &engine, done);
        });
    }

    PythonOutcome<QList<double>> points()
    {
        return runOperation<QList<double>>([&](auto done) {
            return engine.evaluateCustomSurface2DPoints(
                QStringLiteral("a*x"), {QStringLiteral("a")}, {2.0}, {1, 2}, {3, 4}, &engine, done);
        });
    }
};

TEST_F(PythonEngineSurfacesTest, GaussianReadsValuesAndOptionalErrors)
{
    scriptAnswer(engine, "fit_gaussian_2d", gaussianAnswer);
    const auto outcome = gaussian();
    ASSERT_TRUE(outcome.isSuccess()) << outcome.error().what();
    EXPECT_EQ(recordedCalls(engine),
        QStringList {
            QStringLiteral("fit_gaussian_2d(x=ndarray[float64 read-only](1.0, 2.0), "
                           "y=ndarray[float64 read-only](3.0, 4.0), z=ndarray[float64 read-only](5.0, 6.0))")});
    const Gaussian2DFitResult &fit = outcome.value();
    EXPECT_EQ(fit.amplitude, 2.0);
    EXPECT_EQ(fit.sigmaY, 0.7);
    EXPECT_EQ(fit.theta, 0.3);
    EXPECT_EQ(fit.offset, 0.2);
    EXPECT_EQ(fit.nPoints, 400);
    EXPECT_EQ(fit.y0Err, 0.03);
    EXPECT_FALSE(fit.sigmaYErr.has_value());
    EXPECT_FALSE(fit.thetaErr.has_value());
    EXPECT_EQ(fit.offsetErr, 0.005);

    const std::pair<QString, Case> failures[] = {
        {changed(gaussianAnswer, QStringLiteral("'n_points': 12.0")), Case::conversionFailed},
        {changed(gaussianAnswer, QStringLiteral("'theta': None")), Case::conversionFailed},
        {QStringLiteral("{k: v for k, v in ") + gaussianAnswer + QStringLiteral(".items() if k != 'r2'}"),
            Case::conversionFailed},
        {QStringLiteral("None"), Case::fittingFailed},
        {QStringLiteral("RuntimeError('Optimal parameters not found')"), Case::fittingFailed},
    };
    for (const auto &[answer, error] : failures) {
        scriptAnswer(engine, "fit_gaussian_2d", answer);
        EXPECT_TRUE(failedWith(gaussian(), error)) << answer.toStdString();
    }
}

TEST_F(PythonEngineSurfacesTest, MixtureKeepsTheUsableComponents)
{
    scriptAnswer(engine, "fit_gaussian_2d_mixture",
        QStringLiteral("{'components': [") + component + QStringLiteral(", ")
            + changed(component, QStringLiteral("'sigma_y': None")) + QStringLiteral(", ")
            + changed(component, QStringLiteral("'amplitude': 3"))
            + QStringLiteral("], 'offset': None, 'r2': 0.9, "
                             "'n_points': 12.0, 'offset_err': 0.1}"));
    const auto outcome = mixture();
    ASSERT_TRUE(outcome.isSuccess()) << outcome.error().what();
    EXPECT_EQ(recordedCalls(engine).value(0).right(15), QStringLiteral("n_components=2)"));
    const Gaussian2DMixtureFitResult &fit = outcome.value();
    ASSERT_EQ(fit.components.size(), 2);
    EXPECT_EQ(fit.components[0].thetaErr, 0.1);
    EXPECT_FALSE(fit.components[0].amplitudeErr.has_value());
    EXPECT_EQ(fit.components[1].amplitude, 3.0);
    EXPECT_EQ(fit.offset, 0.0);
    EXPECT_EQ(fit.offsetErr, 0.1);
    EXPECT_EQ(fit.r2, 0.9);
    EXPECT_EQ(fit.nPoints, 3); // the x samples

    const std::pair<QString, Case> failures[] = {
        {QStringLiteral("{'components': [") + changed(component, QStringLiteral("'x0': None")) + QStringLiteral("]}"),
            Case::conversionFailed},
        {QStringLiteral("{'components': []}"), Case::conversionFailed},
        {QStringLiteral("{'components': None}"), Case::conversionFailed},
        {QStringLiteral("{'components': (") + component + QStringLiteral(",)}"), Case::conversionFailed},
        {QStringLiteral("None"), Case::fittingFailed},
        {QStringLiteral("ValueError('too few samples')"), Case::fittingFailed},
    };
    for (const auto &[answer, error] : failures) {
        scriptAnswer(engine, "fit_gaussian_2d_mixture", answer);
        EXPECT_TRUE(failedWith(mixture(), error)) << answer.toStdString();
    }
}

TEST_F(PythonEngineSurfacesTest, CustomSurfaceKeepsTheCallersFormula)
{
    scriptAnswer(engine, "fit_custom_surface_2d",
        QStringLiteral("{'formula': 'echoed', 'param_names': ['a', 5, 'c'], 'param_values': [1.0, 2.0, 3.0], "
                       "'param_errors': [0.1, 0.2], 'r2': 0.95}"));
    const auto outcome = custom();
    ASSERT_TRUE(outcome.isSuccess()) << outcome.error().what();
    EXPECT_EQ(recordedCalls(engine),
        QStringList {QStringLiteral("fit_custom_surface_2d(x=ndarray[float64 read-only](1.0), "
                                    "y=ndarray[float64 read-only](2.0), z=ndarray[float64 read-only](3.0), "
                                    "formula='a*x + b*y', xmin_val=-1.0, xmax_val=None, ymin_val=None, "
                                    "ymax_val=4.0, user_guesses='a=1')")});
    const CustomSurface2DFitResult &fit = outcome.value();
    EXPECT_EQ(fit.formula, QStringLiteral("a*x + b*y"));
    EXPECT_EQ(fit.paramNames, (QStringList {QStringLiteral("a"), QStringLiteral("p1"), QStringLiteral("c")}));
    EXPECT_EQ(fit.paramErrors.size(), 2); // as given
    EXPECT_EQ(fit.r2, 0.95);

    const std::pair<QString, Case> failures[] = {
        {QStringLiteral("{'param_names': [], 'param_values': [], 'param_errors': []}"), Case::conversionFailed},
        {QStringLiteral("{'param_names': [], 'param_values': None, 'param_errors': [], 'r2': 1.0}"),
            Case::conversionFailed},
        {QStringLiteral("None"), Case::fittingFailed},
        {QStringLiteral("KeyboardInterrupt()"), Case::fittingFailed},
    };
    for (const auto &[answer, error] : failures) {
        scriptAnswer(engine, "fit_custom_surface_2d", answer);
        EXPECT_TRUE(failedWith(custom(), error)) << answer.toStdString();
    }
    // Names without a length make no names.
    scriptAnswer(engine, "fit_custom_surface_2d",
        QStringLiteral("{'param_names': None, 'param_values': [1.0], 'param_errors': [0.1], 'r2': 1}"));
    const auto unnamed = custom();
    ASSERT_TRUE(unnamed.isSuccess()) << unnamed.error().what();
    EXPECT_TRUE(unnamed.value().paramNames.isEmpty());
}

TEST_F(PythonEngineSurfacesTest, EvaluationsPassPlainValuesAndReturnTheNumbers)
{
    scriptAnswer(engine, "evaluate_custom_surface_2d_grid", QStringLiteral("np.arange(6.0) / 2"));
    scriptAnswer(engine, "evaluate_custom_surface_2d_points", QStringLiteral("(2, np.float32(4.5))"));
    const auto gridValues = grid();
    ASSERT_TRUE(gridValues.isSuccess()) << gridValues.error().what();
    EXPECT_EQ(gridValues.value(), (QList<double> {0, 0.5, 1, 1.5, 2, 2.5}));
    const auto pointValues = points();
    ASSERT_TRUE(pointValues.isSuccess()) << pointValues.error().what();
    EXPECT_EQ(pointValues.value(), (QList<double> {2, 4.5}));
    EXPECT_EQ(recordedCalls(engine),
        (QStringList {QStringLiteral("evaluate_custom_surface_2d_grid(formula='a*x', param_names=['a'], "
                                     "param_values=[2.0], x_min=0.0, x_max=1.0, y_min=0.0, y_max=1.0, nx=3, ny=2)"),
            QStringLiteral("evaluate_custom_surface_2d_points(formula='a*x', param_names=['a'], param_values=[2.0], "
                           "x_values=[1.0, 2.0], y_values=[3.0, 4.0])")}));

    const std::pair<const char *, Case> failures[] = {
        {"None", Case::fittingFailed},
        {"NameError('b')", Case::fittingFailed},
        {"[1.0, None]", Case::conversionFailed},
        {"np.zeros((2, 3))", Case::conversionFailed},
        {"3.0", Case::conversionFailed},
        {"'1.0'", Case::conversionFailed},
    };
    for (const auto &[answer, error] : failures) {
        scriptAnswer(engine, "evaluate_custom_surface_2d_grid", QString::fromUtf8(answer));
        scriptAnswer(engine, "evaluate_custom_surface_2d_points", QString::fromUtf8(answer));
        EXPECT_TRUE(failedWith(grid(), error)) << answer;
        EXPECT_TRUE(failedWith(points(), error)) << answer;
    }
}

TEST_F(PythonEngineSurfacesTest, RealModuleRecoversARotatedGaussian)
{
    useRealMathLogic(engine);
    QRandomGenerator random(3);
    QList<double> x;
    QList<double> y;
    QList<double> z;
    for (int index = 0; index < 600; ++index) {
        x.append(6.0 * random.generateDouble() - 3.0);
        y.append(6.0 * random.generateDouble() - 3.0);
        const double dx = x.last() - 0.5;
        const double dy = y.last() + 0.5;
        const double along = dx * std::cos(0.4) + dy * std::sin(0.4);
        const double across = -dx * std::sin(0.4) + dy * std::cos(0.4);
        z.append(0.2 + 2.0 * std::exp(-(along * along / (2 * 1.2 * 1.2) + across * across / (2 * 0.6 * 0.6))));
    }
    const auto fit
        = runOperation<Gaussian2DFitResult>([&](auto done) { return engine.fitGaussian2D(x, y, z, &engine, done); });
    ASSERT_TRUE(fit.isSuccess()) << fit.error().what();
    EXPECT_NEAR(fit.value().amplitude, 2.0, 1e-3);
    EXPECT_NEAR(fit.value().x0, 0.5, 1e-3);
    EXPECT_NEAR(fit.value().y0, -0.5, 1e-3);
    EXPECT_NEAR(fit.value().offset, 0.2, 1e-3);
    EXPECT_EQ(fit.value().nPoints, 600);
    // The same surface described either way round; the widths follow the angle.
    const double sigmaX = fit.value().sigmaX;
    const double sigmaY = fit.value().sigmaY;
    EXPECT_NEAR(std::max(sigmaX, sigmaY), 1.2, 1e-3);
    EXPECT_NEAR(std::min(sigmaX, sigmaY), 0.6, 1e-3);

    const auto surface = runOperation<CustomSurface2DFitResult>([&](auto done) {
        return engine.fitCustomSurface2D(x, y, z,
            QStringLiteral("c + a*exp(-(((x-x0)*cos(t) + (y-y0)*sin(t))**2/(2*sx**2) + "
                           "(-(x-x0)*sin(t) + (y-y0)*cos(t))**2/(2*sy**2)))"),
            std::nullopt, std::nullopt, std::nullopt, std::nullopt,
            QStringLiteral("a=2, x0=0.4, y0=-0.4, sx=1, sy=0.5, t=0.3, c=0"), &engine, done);
    });
    ASSERT_TRUE(surface.isSuccess()) << surface.error().what();
    EXPECT_GT(surface.value().r2, 0.999999);
    const qsizetype amplitude = surface.value().paramNames.indexOf(QStringLiteral("a"));
    ASSERT_GE(amplitude, 0);
    EXPECT_NEAR(surface.value().paramValues[amplitude], 2.0, 1e-4);

    const auto values = runOperation<QList<double>>([&](auto done) {
        return engine.evaluateCustomSurface2DGrid(QStringLiteral("a*x + b*y"),
            {QStringLiteral("a"), QStringLiteral("b")}, {1.0, 10.0}, 0, 1, 0, 1, 2, 2, &engine, done);
    });
    ASSERT_TRUE(values.isSuccess()) << values.error().what();
    // Cell centres, in rows of constant y.
    EXPECT_EQ(values.value(), (QList<double> {0.25 + 2.5, 0.75 + 2.5, 0.25 + 7.5, 0.75 + 7.5}));
}

} // namespace
} // namespace korvane::test
