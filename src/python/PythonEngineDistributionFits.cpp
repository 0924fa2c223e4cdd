// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
// One-dimensional distribution fits and histograms: binning, power laws, Gaussian mixtures and
// formula fits of binned densities.
#include "python/PythonConversions.h"
#include "python/PythonEngine.h"
#include "python/PythonModules.h"

namespace py = pybind11;

namespace korvane::python {

namespace {

using namespace py::literals;

const QString sourceFile = QStringLiteral("PythonEngineDistributionFits.cpp");

PythonEngineError fail(PythonEngineError::Case errorCase)
{
    return PythonEngineError(errorCase);
}

/// Prints "<prefix><the error's description>" for the Python error being handled.
void printPythonFailure(const QString &prefix, py::error_already_set &error)
{
    printConsoleLine(prefix + pythonCallError(error).description());
}

const char *binningTypeText(model::BinningType type)
{
    return type == model::BinningType::logarithmic ? "log" : "linear";
}

struct Bins
{
    QList<double> centers;
    QList<double> densities;
    QList<double> edges;
};

/// The bins a fit works on: the caller's when both pre-binned arrays are given (unchecked),
/// else those compute_binning makes of the sample.
Bins binningStep(const PythonModules &modules, const QList<double> &data, qint64 nBins, model::BinningType binningType,
    const std::optional<QList<double>> &preBinnedCenters, const std::optional<QList<double>> &preBinnedDensities,
    bool readEdges)
{
    if (preBinnedCenters && preBinnedDensities)
        return {*preBinnedCenters, *preBinnedDensities, {}};

    const py::array_t<double> sample = numpyArray(data); // its errors reach the caller unchanged
    py::object result;
    try {
        result = modules.math_logic.attr("compute_binning")(
            sample, "n_bins"_a = nBins, "binning_type"_a = binningTypeText(binningType));
    } catch (py::error_already_set &error) {
        printPythonFailure(QStringLiteral("❌ Python compute_binning failed: "), error);
        throw fail(PythonEngineError::Case::binningFailed);
    }
    if (result.is_none())
        throw fail(PythonEngineError::Case::binningFailed);

    Bins bins;
    bins.centers = requireConverted(doublesFromPython(resultValue(result, "centers")));
    bins.densities = requireConverted(doublesFromPython(resultValue(result, "densities")));
    if (readEdges)
        bins.edges = doublesFromPython(resultValue(result, "edges")).value_or(QList<double>());
    return bins;
}

/// Calls the power-law fit @p function on the bins; a Python error (printed) or a None result
/// fails the fit.
py::object powerLawFit(const PythonModules &modules, const char *function, const Bins &bins, std::optional<double> xmin,
    std::optional<double> xmax)
{
    py::object result;
    try {
        result = modules.math_logic.attr(function)("centers"_a = numpyArray(bins.centers),
            "densities"_a = numpyArray(bins.densities), "xmin_val"_a = pythonFloatOrNone(xmin),
            "xmax_val"_a = pythonFloatOrNone(xmax));
    } catch (py::error_already_set &error) {
        printPythonFailure(QStringLiteral("❌ Python ") + QLatin1String(function) + QStringLiteral(" failed: "), error);
        throw fail(PythonEngineError::Case::fittingFailed);
    }
    if (result.is_none())
        throw fail(PythonEngineError::Case::fittingFailed);
    return result;
}

/// The values every formula fit gives, in their reading order.
template <typename Result> void readFormulaFit(const py::object &result, Result &fit)
{
    fit.fitX = requireConverted(doublesFromPython(resultValue(result, "fit_x")));
    fit.fitY = requireConverted(doublesFromPython(resultValue(result, "fit_y")));
    fit.r2 = requireConverted(doubleFromPython(resultValue(result, "r2")));
    fit.paramValues = requireConverted(doublesFromPython(resultValue(result, "param_values")));
    fit.paramErrors = requireConverted(doublesFromPython(resultValue(result, "param_errors")));
}

} // namespace

PythonCall PythonEngine::fitPowerLaw(const QList<double> &data, qint64 nBins, model::BinningType binningType,
    std::optional<double> xmin, std::optional<double> xmax, const std::optional<QList<double>> &preBinnedCenters,
    const std::optional<QList<double>> &preBinnedDensities, QObject *context,
    std::function<void(PythonOutcome<PowerLawFitResult>)> done)
{
    printConsoleLine(QStringLiteral("🔧 PythonEngine.fitPowerLaw called with ") + QString::number(data.size())
        + QStringLiteral(" points"));
    return runWithPythonLockAndLargeStack(
        QStringLiteral("fitPowerLaw(data:nBins:binningType:xmin:xmax:preBinnedCenters:preBinnedDensities:)"),
        sourceFile, __LINE__, operationTimeout(), context,
        [=](const PythonModules &modules) {
            const Bins bins
                = binningStep(modules, data, nBins, binningType, preBinnedCenters, preBinnedDensities, true);
            const py::object result = powerLawFit(modules, "fit_power_law", bins, xmin, xmax);

            // Missing, None, not a number and not finite all read alike.
            auto requiredDouble
                = [&](const char *key) { return requireConverted(finiteDoubleFromPython(resultValue(result, key))); };
            auto optionalDouble = [&](const char *key) { return finiteDoubleFromPython(resultValue(result, key)); };
            PowerLawFitResult fit;
            fit.A = requiredDouble("A");
            fit.AErr = optionalDouble("A_err");
            fit.alpha = requiredDouble("alpha");
            fit.alphaErr = optionalDouble("alpha_err");
            fit.r2 = requiredDouble("r2");
            fit.xmin = requiredDouble("xmin");
            fit.xmax = requiredDouble("xmax");
            fit.centers = bins.centers;
            fit.densities = bins.densities;
            fit.edges = bins.edges;
            return fit;
        },
        std::move(done));
}

PythonCall PythonEngine::fitTruncatedPowerLaw(const QList<double> &data, qint64 nBins, model::BinningType binningType,
    std::optional<double> xmin, std::optional<double> xmax, const std::optional<QList<double>> &preBinnedCenters,
    const std::optional<QList<double>> &preBinnedDensities, QObject *context,
    std::function<void(PythonOutcome<TruncatedPowerLawFitResult>)> done)
{
    return runWithPythonLockAndLargeStack(
        QStringLiteral("fitTruncatedPowerLaw(data:nBins:binningType:xmin:xmax:preBinnedCenters:preBinnedDensities:)"),
        sourceFile, __LINE__, operationTimeout(), context,
        [=](const PythonModules &modules) {
            const Bins bins
                = binningStep(modules, data, nBins, binningType, preBinnedCenters, preBinnedDensities, true);
            const py::object result = powerLawFit(modules, "fit_truncated_power_law", bins, xmin, xmax);

            // Non-finite values pass as they come.
            auto required
                = [&](const char *key) { return requireConverted(doubleFromPython(resultValue(result, key))); };
            TruncatedPowerLawFitResult fit;
            fit.A = required("A");
            fit.epsilon = required("epsilon");
            fit.lambda = required("lambda");
            fit.r2 = required("r2");
            fit.xmin = required("xmin");
            fit.xmax = required("xmax");
            fit.AErr = doubleFromPython(resultValue(result, "A_err"));
            fit.epsilonErr = doubleFromPython(resultValue(result, "epsilon_err"));
            fit.lambdaErr = doubleFromPython(resultValue(result, "lambda_err"));
            fit.centers = bins.centers;
            fit.densities = bins.densities;
            fit.edges = bins.edges;
            return fit;
        },
        std::move(done));
}

PythonCall PythonEngine::computeHistogram(const QList<double> &data, qint64 nBins, std::optional<double> xmin,
    std::optional<double> xmax, QObject *context, std::function<void(PythonOutcome<model::HistogramBinnedData>)> done)
{
    return runWithPythonLockAndLargeStack(
        QStringLiteral("computeHistogram(data:nBins:xmin:xmax:)"), sourceFile, __LINE__, operationTimeout(), context,
        [=](const PythonModules &modules) {
            const py::array_t<double> sample = numpyArray(data);
            py::object result;
            try {
                result = modules.math_logic.attr("compute_histogram")(sample, "n_bins"_a = nBins,
                    "xmin_val"_a = pythonFloatOrNone(xmin), "xmax_val"_a = pythonFloatOrNone(xmax));
            } catch (py::error_already_set &error) {
                // Like a histogram that came out empty, with the reason on the console.
                printPythonFailure(QStringLiteral("❌ Python compute_histogram failed: "), error);
                throw fail(PythonEngineError::Case::binningFailed);
            }
            if (result.is_none())
                throw fail(PythonEngineError::Case::binningFailed);

            model::HistogramBinnedData histogram;
            histogram.centers = requireConverted(doublesFromPython(resultValue(result, "centers")));
            histogram.densities = requireConverted(doublesFromPython(resultValue(result, "densities")));
            histogram.edges = requireConverted(doublesFromPython(resultValue(result, "edges")));
            histogram.allCenters = requireConverted(doublesFromPython(resultValue(result, "all_centers")));
            histogram.allDensities = requireConverted(doublesFromPython(resultValue(result, "all_densities")));
            histogram.dataMin = doubleFromPython(resultValue(result, "data_min"))
                                    .value_or(smallestValue(histogram.centers).value_or(0.0));
            histogram.dataMax = doubleFromPython(resultValue(result, "data_max"))
                                    .value_or(largestValue(histogram.centers).value_or(1.0));
            histogram.nPoints = intFromPython(resultValue(result, "n_points")).value_or(data.size());
            return histogram;
        },
        std::move(done));
}

PythonCall PythonEngine::fitGaussianMixture(const QList<double> &centers, const QList<double> &densities,
    qint64 nComponents, QObject *context, std::function<void(PythonOutcome<model::GaussianFitResult>)> done)
{
    return runWithPythonLockAndLargeStack(
        QStringLiteral("fitGaussianMixture(centers:densities:nComponents:)"), sourceFile, __LINE__, operationTimeout(),
        context,
        [=](const PythonModules &modules) {
            const py::array_t<double> centerArray = numpyArray(centers);
            const py::array_t<double> densityArray = numpyArray(densities);
            py::object result;
            try {
                result = modules.math_logic.attr("fit_gaussian_mixture")(
                    centerArray, densityArray, "n_components"_a = nComponents);
            } catch (py::error_already_set &error) {
                // Like a fit that found nothing, with the reason on the console.
                printPythonFailure(QStringLiteral("❌ Python fit_gaussian_mixture failed: "), error);
                throw fail(PythonEngineError::Case::fittingFailed);
            }
            if (result.is_none())
                throw fail(PythonEngineError::Case::fittingFailed);

            model::GaussianFitResult fit;
            fit.fitX = requireConverted(doublesFromPython(resultValue(result, "fit_x")));
            fit.fitY = requireConverted(doublesFromPython(resultValue(result, "fit_y")));
            fit.r2 = requireConverted(doubleFromPython(resultValue(result, "r2")));

            const py::object components = resultValue(result, "components");
            const qint64 count = pythonLength(components).value_or(0);
            for (qint64 index = 0; index < count; ++index) {
                const py::object component = resultItem(components, index);
                auto value
                    = [&](const char *key) { return doubleFromPython(resultValue(component, key)).value_or(0.0); };
                fit.components.append(
                    {value("mu"), value("sigma"), value("amp"), value("mu_err"), value("sigma_err"), value("amp_err")});
            }
            fit.nComponents = nComponents;
            fit.xmin = smallestValue(centers).value_or(0.0);
            fit.xmax = largestValue(centers).value_or(1.0);
            fit.centers = centers;
            fit.densities = densities;
            return fit;
        },
        std::move(done));
}

PythonCall PythonEngine::fitCustomFormula(const QList<double> &centers, const QList<double> &densities,
    const QString &formula, std::optional<double> xmin, std::optional<double> xmax,
    const std::optional<QString> &initialGuesses, QObject *context,
    std::function<void(PythonOutcome<model::CustomFitResult>)> done)
{
    return runWithPythonLockAndLargeStack(
        QStringLiteral("fitCustomFormula(centers:densities:formula:xmin:xmax:initialGuesses:)"), sourceFile, __LINE__,
        operationTimeout(), context,
        [=](const PythonModules &modules) {
            const py::array_t<double> centerArray = numpyArray(centers);
            const py::array_t<double> densityArray = numpyArray(densities);
            py::object result;
            try {
                result = modules.math_logic.attr("fit_custom_formula")("centers"_a = centerArray,
                    "densities"_a = densityArray, "formula"_a = pythonStr(formula),
                    "xmin_val"_a = pythonFloatOrNone(xmin), "xmax_val"_a = pythonFloatOrNone(xmax),
                    "user_guesses"_a = pythonStrOrNone(initialGuesses));
            } catch (py::error_already_set &error) {
                // A stop's keyboard interrupt ends here too.
                printPythonFailure(QStringLiteral("Python engine caught error during fit_custom_formula: "), error);
                throw fail(PythonEngineError::Case::fittingFailed);
            }
            if (result.is_none())
                throw fail(PythonEngineError::Case::fittingFailed);

            model::CustomFitResult fit;
            readFormulaFit(result, fit);
            fit.paramNames = parameterNamesFromPython(resultValue(result, "param_names"));
            fit.formula = formula;
            // The range of the bins given, whatever the limits.
            fit.xmin = smallestValue(centers).value_or(0.0);
            fit.xmax = largestValue(centers).value_or(1.0);
            fit.centers = centers;
            fit.densities = densities;
            return fit;
        },
        std::move(done));
}

PythonCall PythonEngine::fitCustomFormulaLogLog(const QList<double> &data, qint64 nBins, model::BinningType binningType,
    const QString &formula, std::optional<double> xmin, std::optional<double> xmax,
    const std::optional<QString> &initialGuesses, const std::optional<QList<double>> &preBinnedCenters,
    const std::optional<QList<double>> &preBinnedDensities, QObject *context,
    std::function<void(PythonOutcome<model::BinFitCustomResult>)> done)
{
    return runWithPythonLockAndLargeStack(
        QStringLiteral("fitCustomFormulaLogLog(data:nBins:binningType:formula:xmin:xmax:initialGuesses:"
                       "preBinnedCenters:preBinnedDensities:)"),
        sourceFile, __LINE__, operationTimeout(), context,
        [=](const PythonModules &modules) {
            const Bins bins
                = binningStep(modules, data, nBins, binningType, preBinnedCenters, preBinnedDensities, false);
            py::object result;
            try {
                result = modules.math_logic.attr("fit_custom_formula_loglog")("centers"_a = numpyArray(bins.centers),
                    "densities"_a = numpyArray(bins.densities), "formula"_a = pythonStr(formula),
                    "xmin_val"_a = pythonFloatOrNone(xmin), "xmax_val"_a = pythonFloatOrNone(xmax),
                    "user_guesses"_a = pythonStrOrNone(initialGuesses));
            } catch (py::error_already_set &) {
                throw fail(PythonEngineError::Case::fittingFailed);
            }
            if (result.is_none())
                throw fail(PythonEngineError::Case::fittingFailed);

            model::BinFitCustomResult fit;
            readFormulaFit(result, fit);
            fit.logFormulaStr = textFromPython(resultValue(result, "log_formula_str"))
                                    .value_or(QStringLiteral("log10(") + formula + QLatin1Char(')'));
            fit.isLinear = boolFromPython(resultValue(result, "is_linear")).value_or(false);
            fit.paramNames = parameterNamesFromPython(resultValue(result, "param_names"));
            fit.formula = formula;
            fit.xmin = xmin ? *xmin : smallestValue(bins.centers).value_or(0.0);
            fit.xmax = xmax ? *xmax : largestValue(bins.centers).value_or(1.0);
            fit.centers = bins.centers;
            fit.densities = bins.densities;
            fit.originalFitX = fit.fitX;
            fit.originalFitY = fit.fitY;
            return fit;
        },
        std::move(done));
}

} // namespace korvane::python
