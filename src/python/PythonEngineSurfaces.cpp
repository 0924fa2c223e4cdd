// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
// Surfaces z = f(x, y): rotated Gaussian, mixture and formula fits, and the evaluation of a
// fitted formula on a grid or at points.
#include "python/PythonConversions.h"
#include "python/PythonEngine.h"
#include "python/PythonModules.h"

namespace py = pybind11;

namespace korvane::python {

namespace {

using namespace py::literals;

const QString sourceFile = QStringLiteral("PythonEngineSurfaces.cpp");

[[noreturn]] void fittingFailed()
{
    throw PythonEngineError(PythonEngineError::Case::fittingFailed);
}

/// Calls @p call; a Python error or a None result fails the fit.
template <typename Call> py::object fitResult(Call call)
{
    py::object result;
    try {
        result = call();
    } catch (const py::error_already_set &) {
        fittingFailed();
    }
    if (result.is_none())
        fittingFailed();
    return result;
}

/// One Gaussian of a mixture; none when one of its values does not convert.
std::optional<Gaussian2DMixtureFitComponent> mixtureComponent(const py::object &item)
{
    auto value = [&](const char *key) { return doubleFromPython(resultValue(item, key)); };
    const std::optional<double> amplitude = value("amplitude");
    const std::optional<double> x0 = value("x0");
    const std::optional<double> y0 = value("y0");
    const std::optional<double> sigmaX = value("sigma_x");
    const std::optional<double> sigmaY = value("sigma_y");
    const std::optional<double> theta = value("theta");
    if (!amplitude || !x0 || !y0 || !sigmaX || !sigmaY || !theta)
        return std::nullopt;
    Gaussian2DMixtureFitComponent component;
    component.amplitude = *amplitude;
    component.x0 = *x0;
    component.y0 = *y0;
    component.sigmaX = *sigmaX;
    component.sigmaY = *sigmaY;
    component.theta = *theta;
    // An error the module could not estimate is None.
    component.amplitudeErr = value("amplitude_err");
    component.x0Err = value("x0_err");
    component.y0Err = value("y0_err");
    component.sigmaXErr = value("sigma_x_err");
    component.sigmaYErr = value("sigma_y_err");
    component.thetaErr = value("theta_err");
    return component;
}

/// An evaluation's values: any sequence of numbers, passed through unchecked.
QList<double> evaluation(const py::object &result)
{
    return requireConverted(doublesFromPython(result));
}

} // namespace

PythonCall PythonEngine::fitGaussian2D(const QList<double> &x, const QList<double> &y, const QList<double> &z,
    QObject *context, std::function<void(PythonOutcome<Gaussian2DFitResult>)> done)
{
    return runWithPythonLockAndLargeStack(
        QStringLiteral("fitGaussian2D(x:y:z:)"), sourceFile, __LINE__, operationTimeout(), context,
        [=](const PythonModules &modules) {
            const py::object result = fitResult([&] {
                return modules.math_logic.attr("fit_gaussian_2d")(
                    "x"_a = numpyArray(x), "y"_a = numpyArray(y), "z"_a = numpyArray(z));
            });
            auto value = [&](const char *key) { return requireConverted(doubleFromPython(resultValue(result, key))); };
            Gaussian2DFitResult fit;
            fit.amplitude = value("amplitude");
            fit.x0 = value("x0");
            fit.y0 = value("y0");
            fit.sigmaX = value("sigma_x");
            fit.sigmaY = value("sigma_y");
            fit.theta = value("theta");
            fit.offset = value("offset");
            fit.r2 = value("r2");
            fit.nPoints = requireConverted(intFromPython(resultValue(result, "n_points")));
            auto error = [&](const char *key) { return doubleFromPython(resultValue(result, key)); };
            fit.amplitudeErr = error("amplitude_err");
            fit.x0Err = error("x0_err");
            fit.y0Err = error("y0_err");
            fit.sigmaXErr = error("sigma_x_err");
            fit.sigmaYErr = error("sigma_y_err");
            fit.thetaErr = error("theta_err");
            fit.offsetErr = error("offset_err");
            return fit;
        },
        std::move(done));
}

PythonCall PythonEngine::fitGaussian2DMixture(const QList<double> &x, const QList<double> &y, const QList<double> &z,
    qint64 nComponents, QObject *context, std::function<void(PythonOutcome<Gaussian2DMixtureFitResult>)> done)
{
    return runWithPythonLockAndLargeStack(
        QStringLiteral("fitGaussian2DMixture(x:y:z:nComponents:)"), sourceFile, __LINE__, operationTimeout(), context,
        [=](const PythonModules &modules) {
            const py::object result = fitResult([&] {
                return modules.math_logic.attr("fit_gaussian_2d_mixture")("x"_a = numpyArray(x), "y"_a = numpyArray(y),
                    "z"_a = numpyArray(z), "n_components"_a = nComponents);
            });
            Gaussian2DMixtureFitResult fit;
            fit.r2 = doubleFromPython(resultValue(result, "r2")).value_or(0.0);
            fit.nPoints = intFromPython(resultValue(result, "n_points")).value_or(x.size());
            fit.offset = doubleFromPython(resultValue(result, "offset")).value_or(0.0);
            fit.offsetErr = doubleFromPython(resultValue(result, "offset_err"));
            const py::object components = resultValue(result, "components");
            if (!PyList_Check(components.ptr()))
                throwConversionFailed();
            for (const py::handle item : components) {
                if (std::optional<Gaussian2DMixtureFitComponent> component
                    = mixtureComponent(py::reinterpret_borrow<py::object>(item)))
                    fit.components.append(*component);
            }
            if (fit.components.isEmpty())
                throwConversionFailed();
            return fit;
        },
        std::move(done));
}

PythonCall PythonEngine::fitCustomSurface2D(const QList<double> &x, const QList<double> &y, const QList<double> &z,
    const QString &formula, std::optional<double> xmin, std::optional<double> xmax, std::optional<double> ymin,
    std::optional<double> ymax, const std::optional<QString> &initialGuesses, QObject *context,
    std::function<void(PythonOutcome<CustomSurface2DFitResult>)> done)
{
    return runWithPythonLockAndLargeStack(
        QStringLiteral("fitCustomSurface2D(x:y:z:formula:xmin:xmax:ymin:ymax:initialGuesses:)"), sourceFile, __LINE__,
        operationTimeout(), context,
        [=](const PythonModules &modules) {
            // Errors making the arrays reach the caller unchanged.
            const py::object xValues = numpyArray(x);
            const py::object yValues = numpyArray(y);
            const py::object zValues = numpyArray(z);
            const py::object result = fitResult([&] {
                return modules.math_logic.attr("fit_custom_surface_2d")("x"_a = xValues, "y"_a = yValues,
                    "z"_a = zValues, "formula"_a = pythonStr(formula), "xmin_val"_a = pythonFloatOrNone(xmin),
                    "xmax_val"_a = pythonFloatOrNone(xmax), "ymin_val"_a = pythonFloatOrNone(ymin),
                    "ymax_val"_a = pythonFloatOrNone(ymax), "user_guesses"_a = pythonStrOrNone(initialGuesses));
            });
            CustomSurface2DFitResult fit;
            fit.formula = formula;
            fit.r2 = requireConverted(doubleFromPython(resultValue(result, "r2")));
            fit.paramValues = requireConverted(doublesFromPython(resultValue(result, "param_values")));
            fit.paramErrors = requireConverted(doublesFromPython(resultValue(result, "param_errors")));
            fit.paramNames = parameterNamesFromPython(resultValue(result, "param_names"));
            return fit;
        },
        std::move(done));
}

PythonCall PythonEngine::evaluateCustomSurface2DGrid(const QString &formula, const QStringList &paramNames,
    const QList<double> &paramValues, double xMin, double xMax, double yMin, double yMax, qint64 nx, qint64 ny,
    QObject *context, std::function<void(PythonOutcome<QList<double>>)> done)
{
    return runWithPythonLockAndLargeStack(
        QStringLiteral("evaluateCustomSurface2DGrid(formula:paramNames:paramValues:xMin:xMax:yMin:yMax:nx:ny:)"),
        sourceFile, __LINE__, operationTimeout(), context,
        [=](const PythonModules &modules) {
            return evaluation(fitResult([&] {
                return modules.math_logic.attr("evaluate_custom_surface_2d_grid")("formula"_a = pythonStr(formula),
                    "param_names"_a = pythonStrList(paramNames), "param_values"_a = pythonFloatList(paramValues),
                    "x_min"_a = xMin, "x_max"_a = xMax, "y_min"_a = yMin, "y_max"_a = yMax, "nx"_a = nx, "ny"_a = ny);
            }));
        },
        std::move(done));
}

PythonCall PythonEngine::evaluateCustomSurface2DPoints(const QString &formula, const QStringList &paramNames,
    const QList<double> &paramValues, const QList<double> &xValues, const QList<double> &yValues, QObject *context,
    std::function<void(PythonOutcome<QList<double>>)> done)
{
    return runWithPythonLockAndLargeStack(
        QStringLiteral("evaluateCustomSurface2DPoints(formula:paramNames:paramValues:xValues:yValues:)"), sourceFile,
        __LINE__, operationTimeout(), context,
        [=](const PythonModules &modules) {
            return evaluation(fitResult([&] {
                return modules.math_logic.attr("evaluate_custom_surface_2d_points")("formula"_a = pythonStr(formula),
                    "param_names"_a = pythonStrList(paramNames), "param_values"_a = pythonFloatList(paramValues),
                    "x_values"_a = pythonFloatList(xValues), "y_values"_a = pythonFloatList(yValues));
            }));
        },
        std::move(done));
}

} // namespace korvane::python
