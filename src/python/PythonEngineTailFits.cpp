// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
// The tail of one sample: CDF fits of four models and the sweep of the lower cut-off xmin.
#include "python/PythonConversions.h"
#include "python/PythonEngine.h"
#include "python/PythonModules.h"

namespace py = pybind11;

namespace korvane::python {

namespace {

using namespace py::literals;

const QString sourceFile = QStringLiteral("PythonEngineTailFits.cpp");

const char *fitTypeText(model::CDFCard::FitMode mode)
{
    switch (mode) {
    case model::CDFCard::FitMode::powerLaw:
        return "power_law";
    case model::CDFCard::FitMode::truncated:
        return "truncated_power_law";
    case model::CDFCard::FitMode::logNormal:
        return "log_normal";
    case model::CDFCard::FitMode::stretchedExponential:
        return "stretched_exponential";
    }
    return "power_law";
}

bool isDictionary(const py::object &value)
{
    const py::module_ builtins = py::module_::import("builtins"); // its errors reach the caller unchanged
    return builtins.attr("isinstance")(value, builtins.attr("dict")).cast<bool>();
}

/// The text the sweep's failure carries: "<class name>: <message>".
QString exceptionSummary(py::error_already_set &error)
{
    const py::object exception = error.value();
    std::optional<QString> name;
    std::optional<QString> message;
    try {
        name = textFromPython(exception.attr("__class__").attr("__name__"));
    } catch (const py::error_already_set &) { }
    try {
        message = textFromPython(py::str(exception));
    } catch (const py::error_already_set &) { }
    return name.value_or(QStringLiteral("Python error")) + QStringLiteral(": ")
        + message.value_or(QStringLiteral("Unknown failure"));
}

} // namespace

PythonCall PythonEngine::computeCDF(const QUuid &variableId, const QString &variableName, const QList<double> &data,
    std::optional<double> xmin, std::optional<double> xmax, model::CDFCard::FitMode fitMode, QObject *context,
    std::function<void(PythonOutcome<model::CDFFitResult>)> done)
{
    return runWithPythonLockAndLargeStack(
        QStringLiteral("computeCDF(variableId:variableName:data:xmin:xmax:fitMode:)"), sourceFile, __LINE__,
        operationTimeout(), context,
        [=](const PythonModules &modules) {
            printConsoleLine(QStringLiteral("📊 Computing CDF with powerlaw library..."));
            const py::array_t<double> sample = numpyArray(data);
            py::object result;
            try {
                result = modules.math_logic.attr("compute_cdf")("data"_a = sample, "xmin"_a = pythonFloatOrNone(xmin),
                    "xmax"_a = pythonFloatOrNone(xmax), "fit_type"_a = fitTypeText(fitMode));
            } catch (py::error_already_set &error) {
                printConsoleLine(
                    QStringLiteral("❌ Python compute_cdf failed: ") + pythonCallError(error).description());
                throw PythonEngineError(PythonEngineError::Case::fittingFailed);
            }
            if (result.is_none()) {
                printConsoleLine(QStringLiteral("❌ CDF computation failed (returned None)"));
                throw PythonEngineError(PythonEngineError::Case::fittingFailed);
            }
            if (!isDictionary(result)) {
                printConsoleLine(QStringLiteral("❌ CDF result is not a dictionary, got: ")
                    + QString::fromStdString(py::str(py::type::of(result))));
                throw PythonEngineError(PythonEngineError::Case::fittingFailed);
            }

            const py::object xValues = resultValue(result, "x_values");
            const py::object cdfValues = resultValue(result, "cdf_values");
            const std::optional<double> alpha = doubleFromPython(resultValue(result, "alpha"));
            const std::optional<double> lower = doubleFromPython(resultValue(result, "xmin"));
            const std::optional<double> upper = doubleFromPython(resultValue(result, "xmax"));
            const std::optional<double> sigma = doubleFromPython(resultValue(result, "sigma"));
            if (xValues.is_none() || cdfValues.is_none() || !alpha || !lower || !upper || !sigma) {
                printConsoleLine(QStringLiteral("❌ Failed to extract CDF results - missing required keys"));
                throwConversionFailed();
            }
            auto optionalArray = [&](const char *key) -> std::optional<QList<double>> {
                return doublesFromPython(resultValue(result, key));
            };

            model::CDFFitResult fit;
            fit.id = QUuid::createUuid();
            fit.fitMode = fitMode;
            fit.alpha = *alpha;
            fit.xmin = *lower;
            fit.xmax = *upper;
            fit.sigma = *sigma;
            fit.lambda = doubleFromPython(resultValue(result, "lambda"));
            fit.normalizationFactor = doubleFromPython(resultValue(result, "normalization_factor"));
            fit.variableName = variableName;
            fit.variableId = variableId;
            fit.xValues = doublesFromPython(xValues).value_or(QList<double>());
            fit.cdfValues = doublesFromPython(cdfValues).value_or(QList<double>());
            fit.fitX = optionalArray("fit_x");
            fit.fitY = optionalArray("fit_y");
            fit.nTail = int32FromPython(resultValue(result, "n_tail"));
            return fit;
        },
        std::move(done));
}

PythonCall PythonEngine::computeXminVsKS(const QUuid &variableId, const QString &variableName,
    const QList<double> &data, const QString &distributionType, std::optional<std::pair<double, double>> xminRange,
    std::optional<double> xmax, bool detailedSweep, QObject *context,
    std::function<void(PythonOutcome<model::XminTestResult>)> done)
{
    return runWithPythonLockAndLargeStack(
        QStringLiteral("computeXminVsKS(variableId:variableName:data:distributionType:xminRange:xmax:detailedSweep:)"),
        sourceFile, __LINE__, operationTimeout(), context,
        [=](const PythonModules &modules) {
            printConsoleLine(QStringLiteral("🔍 Computing xmin vs KS statistic sweep (detailed: ")
                + QLatin1String(detailedSweep ? "true" : "false") + QStringLiteral(")..."));
            const py::array_t<double> sample = numpyArray(data);
            const py::object range = xminRange
                ? py::object(py::make_tuple(py::float_(xminRange->first), py::float_(xminRange->second)))
                : py::object(py::none());
            py::object result;
            try {
                result = modules.math_logic.attr("compute_xmin_vs_ks")("data"_a = sample,
                    "distribution_type"_a = pythonStr(distributionType), "xmin_range"_a = range,
                    "xmax"_a = pythonFloatOrNone(xmax), "detailed_sweep"_a = py::bool_(detailedSweep));
            } catch (py::error_already_set &error) {
                printConsoleLine(
                    QStringLiteral("❌ Python compute_xmin_vs_ks failed: ") + pythonCallError(error).description());
                if (error.matches(PyExc_InterruptedError) || error.matches(PyExc_KeyboardInterrupt))
                    throw PythonEngineError(PythonEngineError::Case::xminDiagnosticCancelled);
                throw PythonEngineError::xminDiagnosticFailed(exceptionSummary(error));
            }
            if (result.is_none()) {
                printConsoleLine(QStringLiteral("❌ Xmin KS sweep failed (returned None)"));
                throw PythonEngineError::xminDiagnosticFailed(QStringLiteral("The calculation returned no result."));
            }
            if (!isDictionary(result)) {
                printConsoleLine(QStringLiteral("❌ Xmin KS result is not a dictionary"));
                throw PythonEngineError::xminDiagnosticFailed(
                    QStringLiteral("The calculation returned an unexpected result format."));
            }

            const py::object xmins = resultValue(result, "xmins");
            const py::object distances = resultValue(result, "Ds");
            const std::optional<double> bestXmin = doubleFromPython(resultValue(result, "best_xmin"));
            const std::optional<double> bestAlpha = doubleFromPython(resultValue(result, "best_alpha"));
            const std::optional<double> bestSigma = doubleFromPython(resultValue(result, "best_sigma"));
            if (xmins.is_none() || distances.is_none() || !bestXmin || !bestAlpha || !bestSigma) {
                printConsoleLine(QStringLiteral("❌ Failed to extract xmin KS sweep results"));
                throwConversionFailed();
            }
            auto optionalDouble = [&](const char *key) { return doubleFromPython(resultValue(result, key)); };

            model::XminTestResult sweep;
            sweep.id = QUuid::createUuid();
            sweep.variableName = variableName;
            sweep.variableId = variableId;
            sweep.distributionType = distributionType;
            sweep.xmins = doublesFromPython(xmins).value_or(QList<double>());
            sweep.Ds = doublesFromPython(distances).value_or(QList<double>());
            sweep.bestXmin = *bestXmin;
            sweep.bestAlpha = *bestAlpha;
            sweep.bestSigma = *bestSigma;
            sweep.powerLawAlpha = optionalDouble("power_law_alpha");
            sweep.truncatedAlpha = optionalDouble("truncated_alpha");
            sweep.truncatedLambda = optionalDouble("truncated_lambda");
            sweep.comparisonR = optionalDouble("comparison_R");
            sweep.comparisonP = optionalDouble("comparison_p");
            sweep.nTail = int32FromPython(resultValue(result, "n_tail"));
            sweep.hardXmax = optionalDouble("hard_xmax");
            return sweep;
        },
        std::move(done));
}

} // namespace korvane::python
