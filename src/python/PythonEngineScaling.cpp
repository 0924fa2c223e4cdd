// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
// Scaling laws across data: the finite-size-scaling collapse and the energy-size power law.
#include "python/PythonConversions.h"
#include "python/PythonEngine.h"
#include "python/PythonModules.h"

#include "model/style/NamedColor.h"

#include <QtCore/QHash>

#include <cmath>

namespace py = pybind11;

namespace korvane::python {

namespace {

using namespace py::literals;

const QString sourceFile = QStringLiteral("PythonEngineScaling.cpp");

/// Above this many pairs the energy-size fit needs binning.
constexpr qsizetype esScalingPointLimit = 1000000;
/// The raw samples kept for the plot: all up to this many, else every step-th.
constexpr qsizetype esScalingRawSampleTarget = 5000;

/// The dictionary a collapse dataset goes to Python as; the sample is a plain list.
py::dict pythonDict(const FSSCollapseInput &input)
{
    py::dict dict;
    dict["row_id"] = pythonStr(input.rowId.toString(QUuid::WithoutBraces).toUpper());
    dict["label"] = pythonStr(input.label);
    dict["L"] = py::float_(input.systemSize);
    dict["data"] = pythonFloatList(input.data);
    if (input.xminLog)
        dict["xmin_log"] = py::float_(*input.xminLog);
    if (input.xmaxLog)
        dict["xmax_log"] = py::float_(*input.xmaxLog);
    if (input.bins)
        dict["bins"] = py::int_(*input.bins);
    return dict;
}

/// One element of the module's "series", or none when it is unusable.
std::optional<model::FSSCollapsedSeries> collapsedSeries(
    const py::object &element, const QHash<QUuid, model::CodableColor> &colors)
{
    const std::optional<QString> rowText = textFromPython(resultValue(element, "row_id"));
    const QUuid rowId = rowText ? QUuid::fromString(*rowText) : QUuid();
    if (rowId.isNull())
        return std::nullopt;

    model::FSSCollapsedSeries series;
    series.id = QUuid::createUuid();
    series.rowId = rowId;
    series.label = textFromPython(resultValue(element, "label")).value_or(QStringLiteral("L"));
    series.logX = doublesFromPython(resultValue(element, "log_x")).value_or(QList<double>());
    series.logY = doublesFromPython(resultValue(element, "log_y")).value_or(QList<double>());
    if (series.logX.isEmpty() || series.logY.size() != series.logX.size())
        return std::nullopt;
    series.binCounts = int32sFromPython(resultValue(element, "bin_counts"));
    series.colorData = colors.value(rowId, model::namedColor(model::NamedColor::blue));
    series.usedMin = doubleFromPython(resultValue(element, "used_min"));
    series.usedMax = doubleFromPython(resultValue(element, "used_max"));
    series.nRaw = int32FromPython(resultValue(element, "n_raw")).value_or(0);
    series.nUsed = int32FromPython(resultValue(element, "n_used")).value_or(0);
    series.nBins = int32FromPython(resultValue(element, "n_bins")).value_or(int(series.logX.size()));
    return series;
}

/// The binned points of an energy-size fit; none when the module gave none or they do not convert.
std::optional<model::BinnedData> binnedData(const py::object &binned)
{
    if (binned.is_none())
        return std::nullopt;
    const std::optional<QList<double>> s = doublesFromPython(resultItem(binned, 0));
    const std::optional<QList<double>> eMean = doublesFromPython(resultItem(binned, 1));
    const std::optional<QList<double>> eStd = doublesFromPython(resultItem(binned, 2));
    if (!s || !eMean || !eStd)
        return std::nullopt;
    model::BinnedData data {*s, *eMean, *eStd, std::nullopt};
    if (pythonLength(binned).value_or(0) > 3)
        data.binCounts = intsFromPython(resultItem(binned, 3));
    return data;
}

/// The range of the valid pairs narrowed by the limits, and the thinned raw samples.
void fillRangeAndRawSamples(model::ESScalingResult &fit, const QList<double> &sData, const QList<double> &eData,
    std::optional<double> sMin, std::optional<double> sMax)
{
    QList<qsizetype> valid;
    for (qsizetype index = 0; index < sData.size(); ++index) {
        const double s = sData[index];
        const double e = eData[index];
        if (std::isfinite(s) && std::isfinite(e) && s > 0.0 && e > 0.0)
            valid.append(index);
    }
    double low = 0.000001;
    double high = 1.0;
    if (!valid.isEmpty()) {
        low = high = sData[valid.first()];
        for (const qsizetype index : valid) {
            low = std::min(low, sData[index]);
            high = std::max(high, sData[index]);
        }
    }
    fit.sMin = sMin && *sMin > low ? *sMin : low;
    fit.sMax = sMax && !(*sMax > high) ? *sMax : high;

    if (valid.isEmpty())
        return;
    const qsizetype step = valid.size() <= esScalingRawSampleTarget ? 1 : valid.size() / esScalingRawSampleTarget;
    QList<double> rawS;
    QList<double> rawE;
    rawS.reserve(valid.size() / step + 1);
    rawE.reserve(valid.size() / step + 1);
    for (qsizetype position = 0; position < valid.size(); position += step) {
        rawS.append(sData[valid[position]]);
        rawE.append(eData[valid[position]]);
    }
    fit.rawS = std::move(rawS);
    fit.rawE = std::move(rawE);
}

} // namespace

PythonCall PythonEngine::computeFSSCollapse(const QList<FSSCollapseInput> &datasets, qint64 defaultBins, double tauMin,
    double tauMax, qint64 tauSteps, double dMin, double dMax, qint64 dSteps, bool useFineSearch, qint64 fineSteps,
    qint64 interpolationPoints, double minimumOverlap, QObject *context,
    std::function<void(PythonOutcome<model::FSSCollapseResult>)> done)
{
    return runWithPythonLockAndLargeStack(
        QStringLiteral("computeFSSCollapse(datasets:defaultBins:tauMin:tauMax:tauSteps:dMin:dMax:dSteps:"
                       "useFineSearch:fineSteps:interpolationPoints:minimumOverlap:)"),
        sourceFile, __LINE__, operationTimeout(), context,
        [=](const PythonModules &modules) {
            // With two datasets of one row, the later one's colour serves both.
            QHash<QUuid, model::CodableColor> colors;
            py::list configs;
            for (const FSSCollapseInput &dataset : datasets) {
                colors.insert(dataset.rowId, dataset.colorData);
                configs.append(pythonDict(dataset));
            }
            // Python errors reach the caller unchanged.
            const py::object result = modules.math_logic.attr("compute_fss_collapse")("configs"_a = configs,
                "tau_min"_a = tauMin, "tau_max"_a = tauMax, "tau_steps"_a = tauSteps, "d_min"_a = dMin,
                "d_max"_a = dMax, "d_steps"_a = dSteps, "fine_search"_a = py::bool_(useFineSearch),
                "fine_steps"_a = fineSteps, "interp_points"_a = interpolationPoints, "min_overlap"_a = minimumOverlap,
                "default_bins"_a = defaultBins);
            if (result.is_none())
                throw PythonEngineError(PythonEngineError::Case::fittingFailed);

            model::FSSCollapseResult collapse;
            collapse.id = QUuid::createUuid();
            collapse.bestTau = requireConverted(doubleFromPython(resultValue(result, "best_tau")));
            collapse.bestD = requireConverted(doubleFromPython(resultValue(result, "best_D")));
            collapse.quality = requireConverted(doubleFromPython(resultValue(result, "quality")));
            collapse.tauError = doubleFromPython(resultValue(result, "tau_error"));
            collapse.dError = doubleFromPython(resultValue(result, "D_error"));
            collapse.masterA = doubleFromPython(resultValue(result, "master_A"));
            collapse.masterLambda = doubleFromPython(resultValue(result, "master_lambda"));
            collapse.warnings = textsFromPython(resultValue(result, "warnings")).value_or(QStringList());
            collapse.masterLogX = doublesFromPython(resultValue(result, "master_log_x")).value_or(QList<double>());
            collapse.masterLogY = doublesFromPython(resultValue(result, "master_log_y")).value_or(QList<double>());
            const auto elements = pythonItems(resultValue(result, "series"));
            for (const py::object &element : elements.value_or(std::vector<py::object>())) {
                if (std::optional<model::FSSCollapsedSeries> series = collapsedSeries(element, colors))
                    collapse.series.append(std::move(*series));
            }
            if (collapse.series.isEmpty())
                throwConversionFailed();
            return collapse;
        },
        std::move(done));
}

PythonCall PythonEngine::esScalingFit(const QList<double> &sData, const QList<double> &eData, bool doBinning,
    qint64 nBins, std::optional<double> sMin, std::optional<double> sMax, QObject *context,
    std::function<void(PythonOutcome<model::ESScalingResult>)> done)
{
    return runWithPythonLockAndLargeStack(
        QStringLiteral("esScalingFit(sData:eData:doBinning:nBins:sMin:sMax:)"), sourceFile, __LINE__,
        operationTimeout(), context,
        [=](const PythonModules &modules) {
            const qsizetype n = sData.size();
            if (eData.size() != n) {
                printConsoleLine(QStringLiteral("❌ ES Scaling: Mismatched data lengths (S: ") + QString::number(n)
                    + QStringLiteral(", E: ") + QString::number(eData.size()) + QLatin1Char(')'));
                throw PythonEngineError(PythonEngineError::Case::mismatchedDataLengths);
            }
            if (n < 2) {
                printConsoleLine(
                    QStringLiteral("❌ ES Scaling: Insufficient data points (") + QString::number(n) + QLatin1Char(')'));
                throw PythonEngineError(PythonEngineError::Case::invalidData);
            }
            if (!doBinning && n > esScalingPointLimit) {
                printConsoleLine(QStringLiteral("❌ ES Scaling: Data too large without binning (") + QString::number(n)
                    + QStringLiteral(" points). Maximum is ") + QString::number(esScalingPointLimit)
                    + QLatin1Char('.'));
                throw PythonEngineError(PythonEngineError::Case::dataTooLarge);
            }
            printConsoleLine(QStringLiteral("🔧 ES Scaling: Starting fit with ") + QString::number(n)
                + QStringLiteral(" points (binning: ") + QLatin1String(doBinning ? "true" : "false")
                + QLatin1Char(')'));

            py::object result;
            try {
                result = modules.math_logic.attr("es_scaling_fit")("s_data"_a = numpyArray(sData),
                    "e_data"_a = numpyArray(eData), "do_binning"_a = py::bool_(doBinning), "n_bins"_a = nBins,
                    "s_min"_a = pythonFloatOrNone(sMin), "s_max"_a = pythonFloatOrNone(sMax));
            } catch (py::error_already_set &error) {
                printConsoleLine(
                    QStringLiteral("❌ Python es_scaling_fit failed: ") + pythonCallError(error).description());
                throw PythonEngineError(PythonEngineError::Case::fittingFailed);
            }
            if (result.is_none()) {
                printConsoleLine(QStringLiteral("❌ ES Scaling: Result is None"));
                throw PythonEngineError(PythonEngineError::Case::fittingFailed);
            }
            const py::object line = resultValue(result, "fit");
            if (line.is_none()) {
                printConsoleLine(
                    QStringLiteral("❌ ES Scaling: Fit data is None - insufficient points after filtering"));
                throw PythonEngineError(PythonEngineError::Case::fittingFailed);
            }

            model::ESScalingResult fit;
            fit.gamma = requireConverted(doubleFromPython(resultValue(line, "gamma")));
            fit.gammaErr = requireConverted(doubleFromPython(resultValue(line, "gamma_err")));
            fit.A = requireConverted(doubleFromPython(resultValue(line, "A")));
            fit.r2 = requireConverted(doubleFromPython(resultValue(line, "r2")));
            fit.nPoints = requireConverted(intFromPython(resultValue(line, "n_points")));
            fit.binnedData = binnedData(resultValue(result, "binned_data"));
            fillRangeAndRawSamples(fit, sData, eData, sMin, sMax);
            return fit;
        },
        std::move(done));
}

} // namespace korvane::python
