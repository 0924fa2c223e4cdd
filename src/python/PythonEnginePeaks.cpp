// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
// Peaks of an XY series: detection of candidates and the multi-peak deconvolution.
#include "python/PythonConversions.h"
#include "python/PythonEngine.h"
#include "python/PythonModules.h"

namespace py = pybind11;

namespace korvane::python {

namespace {

using namespace py::literals;

const QString sourceFile = QStringLiteral("PythonEnginePeaks.cpp");

/// Fewer points than this make no peak analysis.
constexpr qsizetype peakMinimumPoints = 5;

const char *polarityText(model::PeakPolarity polarity)
{
    return polarity == model::PeakPolarity::negative ? "negative" : "positive";
}

const char *baselineText(model::PeakBaselineMode mode)
{
    switch (mode) {
    case model::PeakBaselineMode::none:
        return "none";
    case model::PeakBaselineMode::constant:
        return "constant";
    case model::PeakBaselineMode::linear:
        return "linear";
    }
    return "none";
}

const char *shapeText(model::PeakComponentShape shape)
{
    switch (shape) {
    case model::PeakComponentShape::gaussian:
        return "gaussian";
    case model::PeakComponentShape::lorentzian:
        return "lorentzian";
    case model::PeakComponentShape::voigt:
        return "voigt";
    }
    return "gaussian";
}

py::dict seedDict(const model::PeakSeed &seed)
{
    py::dict dict;
    dict["label"] = pythonStr(seed.label);
    dict["shape"] = shapeText(seed.shape);
    dict["center"] = py::float_(seed.center);
    dict["amplitude"] = pythonFloatOrNone(seed.amplitude);
    dict["fwhm_guess"] = pythonFloatOrNone(seed.fwhmGuess);
    dict["lock_center"] = py::bool_(seed.lockCenter);
    dict["center_bounds_half_width"] = pythonFloatOrNone(seed.centerBoundsHalfWidth);
    return dict;
}

/// The items of a list the result must have; conversionFailed when it is none or not iterable.
std::vector<py::object> requiredItems(const py::object &value)
{
    return requireConverted(pythonItems(value));
}

model::PeakComponentShape shapeOf(const py::object &item)
{
    return PythonEngine::parsePeakComponentShape(textFromPython(resultValue(item, "shape")));
}

model::PeakComponentCurve componentCurve(const py::object &item)
{
    model::PeakComponentCurve curve;
    curve.peakIndex = requireConverted(intFromPython(resultValue(item, "peak_index")));
    curve.label = requireConverted(textFromPython(resultValue(item, "label")));
    curve.componentOnlyY = requireConverted(doublesFromPython(resultValue(item, "component_only_y")));
    curve.shape = shapeOf(item);
    return curve;
}

model::DeconvolvedPeakRow peakRow(const py::object &item)
{
    auto required = [&](const char *key) { return requireConverted(doubleFromPython(resultValue(item, key))); };
    auto optional = [&](const char *key) { return finiteDoubleFromPython(resultValue(item, key)); };
    model::DeconvolvedPeakRow row;
    row.peakIndex = requireConverted(intFromPython(resultValue(item, "peak_index")));
    row.label = requireConverted(textFromPython(resultValue(item, "label")));
    row.center = required("center");
    row.height = required("height");
    row.fwhm = required("fwhm");
    row.area = required("area");
    row.areaFraction = required("area_fraction");
    row.centerLocked = requireConverted(boolFromPython(resultValue(item, "center_locked")));
    row.shape = shapeOf(item);
    row.centerError = optional("center_error");
    row.heightError = optional("height_error");
    row.fwhmError = optional("fwhm_error");
    row.areaError = optional("area_error");
    row.sigma = optional("sigma");
    row.gamma = optional("gamma");
    row.etaMixing = optional("eta_mixing");
    return row;
}

} // namespace

model::PeakComponentShape PythonEngine::parsePeakComponentShape(const std::optional<QString> &text)
{
    if (text) {
        const QString name = text->trimmed().toLower();
        if (name == QLatin1String("gaussian"))
            return model::PeakComponentShape::gaussian;
        if (name == QLatin1String("lorentzian"))
            return model::PeakComponentShape::lorentzian;
        if (name == QLatin1String("voigt"))
            return model::PeakComponentShape::voigt;
    }
    throw PythonEngineError(PythonEngineError::Case::conversionFailed);
}

PythonCall PythonEngine::detectPeaks(const QList<double> &xData, const QList<double> &yData, std::optional<double> xMin,
    std::optional<double> xMax, model::PeakPolarity polarity, model::PeakBaselineMode baselineMode,
    std::optional<double> prominence, std::optional<double> minWidth, std::optional<double> maxWidth,
    std::optional<double> minDistance, std::optional<double> heightThreshold, qint64 maxPeaks, QObject *context,
    std::function<void(PythonOutcome<QList<model::DetectedPeakCandidate>>)> done)
{
    return runWithPythonLockAndLargeStack(
        QStringLiteral("detectPeaks(xData:yData:xMin:xMax:polarity:baselineMode:prominence:minWidth:maxWidth:"
                       "minDistance:heightThreshold:maxPeaks:)"),
        sourceFile, __LINE__, operationTimeout(), context,
        [=](const PythonModules &modules) {
            if (xData.size() != yData.size())
                throw PythonEngineError::peakFittingFailed(QStringLiteral("X and Y variables must have equal length."));
            if (xData.size() < peakMinimumPoints)
                throw PythonEngineError::peakFittingFailed(
                    QStringLiteral("Peak detection requires at least 5 data points."));
            const py::object xValues = numpyArray(xData);
            const py::object yValues = numpyArray(yData);
            py::object result;
            try {
                result = modules.math_logic.attr("detect_peaks_1d")("x_vals"_a = xValues, "y_vals"_a = yValues,
                    "x_min"_a = pythonFloatOrNone(xMin), "x_max"_a = pythonFloatOrNone(xMax),
                    "polarity"_a = polarityText(polarity), "baseline_mode"_a = baselineText(baselineMode),
                    "prominence"_a = pythonFloatOrNone(prominence), "min_width"_a = pythonFloatOrNone(minWidth),
                    "max_width"_a = pythonFloatOrNone(maxWidth), "min_distance"_a = pythonFloatOrNone(minDistance),
                    "height_threshold"_a = pythonFloatOrNone(heightThreshold), "max_peaks"_a = maxPeaks);
            } catch (py::error_already_set &error) {
                throw PythonEngineError::peakFittingFailed(cleanPythonErrorMessage(pythonCallError(error)));
            }
            if (result.is_none())
                throw PythonEngineError::peakFittingFailed(QStringLiteral("Peak detection returned no result."));

            QList<model::DetectedPeakCandidate> candidates;
            for (const py::object &item : requiredItems(result)) {
                auto number
                    = [&](const char *key) { return requireConverted(doubleFromPython(resultValue(item, key))); };
                model::DetectedPeakCandidate candidate;
                candidate.index = requireConverted(intFromPython(resultValue(item, "index")));
                candidate.center = number("center");
                candidate.height = number("height");
                candidate.rawY = number("raw_y");
                candidate.prominence = number("prominence");
                candidate.fwhmEstimate = number("fwhm_estimate");
                candidate.areaEstimate = number("area_estimate");
                candidates.append(candidate);
            }
            return candidates;
        },
        std::move(done));
}

PythonCall PythonEngine::fitMultiPeakDeconvolution(const QList<double> &xData, const QList<double> &yData,
    const QList<model::PeakSeed> &seeds, std::optional<double> xMin, std::optional<double> xMax,
    model::PeakPolarity polarity, model::PeakBaselineMode baselineMode, QObject *context,
    std::function<void(PythonOutcome<model::PeakDeconvolutionResult>)> done)
{
    return runWithPythonLockAndLargeStack(
        QStringLiteral("fitMultiPeakDeconvolution(xData:yData:seeds:xMin:xMax:polarity:baselineMode:)"), sourceFile,
        __LINE__, operationTimeout(), context,
        [=](const PythonModules &modules) {
            if (xData.size() != yData.size())
                throw PythonEngineError::peakFittingFailed(QStringLiteral("X and Y variables must have equal length."));
            if (seeds.isEmpty())
                throw PythonEngineError::peakFittingFailed(QStringLiteral("At least one peak seed is required."));
            if (xData.size() < peakMinimumPoints)
                throw PythonEngineError::peakFittingFailed(
                    QStringLiteral("Multi-peak fitting requires at least 5 data points."));
            const py::object xValues = numpyArray(xData);
            const py::object yValues = numpyArray(yData);
            py::list seedList;
            for (const model::PeakSeed &seed : seeds)
                seedList.append(seedDict(seed));
            py::object result;
            try {
                result
                    = modules.math_logic.attr("fit_multipeak_deconvolution")("x_vals"_a = xValues, "y_vals"_a = yValues,
                        "seeds"_a = seedList, "x_min"_a = pythonFloatOrNone(xMin), "x_max"_a = pythonFloatOrNone(xMax),
                        "polarity"_a = polarityText(polarity), "baseline_mode"_a = baselineText(baselineMode));
            } catch (py::error_already_set &error) {
                throw PythonEngineError::peakFittingFailed(cleanPythonErrorMessage(pythonCallError(error)));
            }
            if (result.is_none())
                throw PythonEngineError::peakFittingFailed(
                    QStringLiteral("Multi-peak deconvolution returned no result."));

            auto value = [&](const char *key) { return resultValue(result, key); };
            auto number = [&](const char *key) { return requireConverted(doubleFromPython(value(key))); };
            auto numbers = [&](const char *key) { return requireConverted(doublesFromPython(value(key))); };
            model::PeakDeconvolutionResult fit;
            fit.polarity = polarity;
            fit.baselineMode = baselineMode;
            fit.fitXMin = number("fit_x_min");
            fit.fitXMax = number("fit_x_max");
            fit.x = numbers("x");
            fit.residualY = numbers("residual_y");
            fit.curveX = numbers("curve_x");
            fit.baselineY = numbers("baseline_y");
            fit.totalFitY = numbers("total_fit_y");
            fit.baselineIntercept = number("baseline_intercept");
            fit.baselineSlope = number("baseline_slope");
            fit.rSquared = number("r_squared");
            fit.adjustedRSquared = number("adjusted_r_squared");
            fit.chiSquared = number("chi_squared");
            fit.reducedChiSquared = number("reduced_chi_squared");
            fit.rmse = number("rmse");
            fit.aic = number("aic");
            fit.bic = number("bic");
            fit.degreesOfFreedom = requireConverted(intFromPython(value("degrees_of_freedom")));
            fit.success = requireConverted(boolFromPython(value("success")));
            fit.message = requireConverted(textFromPython(value("message")));
            for (const py::object &item : requiredItems(value("component_curves")))
                fit.componentCurves.append(componentCurve(item));
            for (const py::object &item : requiredItems(value("peaks")))
                fit.peaks.append(peakRow(item));
            fit.warnings = textsFromPython(value("warnings")).value_or(QStringList());
            fit.baselineInterceptError = finiteDoubleFromPython(value("baseline_intercept_error"));
            fit.baselineSlopeError = finiteDoubleFromPython(value("baseline_slope_error"));
            return fit;
        },
        std::move(done));
}

} // namespace korvane::python
