// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
// Spectra of one sampled signal: the power spectral density with its power-law fit, and the
// spectrogram.
#include "python/PythonConversions.h"
#include "python/PythonEngine.h"
#include "python/PythonModules.h"

#include <algorithm>

namespace py = pybind11;

namespace korvane::python {

namespace {

using namespace py::literals;

const QString sourceFile = QStringLiteral("PythonEngineSpectral.cpp");

/// Fewer samples than this make no spectrogram.
constexpr qsizetype spectrogramMinimumSamples = 16;

const char *windowText(model::SpectralWindow window)
{
    switch (window) {
    case model::SpectralWindow::hann:
        return "hann";
    case model::SpectralWindow::hamming:
        return "hamming";
    case model::SpectralWindow::blackman:
        return "blackman";
    case model::SpectralWindow::flattop:
        return "flattop";
    case model::SpectralWindow::boxcar:
        return "boxcar";
    }
    return "hann";
}

const char *detrendText(model::PSDDetrend detrend)
{
    switch (detrend) {
    case model::PSDDetrend::constant:
        return "constant";
    case model::PSDDetrend::linear:
        return "linear";
    case model::PSDDetrend::none:
        return "none";
    }
    return "constant";
}

const char *scaleModeText(model::SpectrogramScaleMode mode)
{
    switch (mode) {
    case model::SpectrogramScaleMode::decibels:
        return "decibels";
    case model::SpectrogramScaleMode::log10Power:
        return "log10";
    case model::SpectrogramScaleMode::linearPower:
        return "linear";
    }
    return "decibels";
}

py::object numpyArrayOrNone(const std::optional<QList<double>> &values)
{
    return values ? py::object(numpyArray(*values)) : py::object(py::none());
}

py::object pythonIntOrNone(std::optional<qint64> value)
{
    return value ? py::object(py::int_(*value)) : py::object(py::none());
}

} // namespace

PythonCall PythonEngine::computePSD(const QList<double> &yData, const std::optional<QList<double>> &tData,
    double samplingRate, const QString &method, const QString &window, std::optional<qint64> nperseg,
    double overlapFraction, const QString &detrend, const QString &scaling, std::optional<double> fitFMin,
    std::optional<double> fitFMax, bool logBinBeforeFit, qint64 logBinCount, bool enableFit, QObject *context,
    std::function<void(PythonOutcome<model::PSDResult>)> done)
{
    return runWithPythonLockAndLargeStack(
        QStringLiteral("computePSD"), sourceFile, __LINE__, operationTimeout(), context,
        [=](const PythonModules &modules) {
            const py::object yValues = numpyArray(yData);
            const py::object tValues = numpyArrayOrNone(tData);
            py::object result;
            try {
                result = modules.math_logic.attr("compute_psd_and_power_law")("y_vals"_a = yValues,
                    "t_vals"_a = tValues, "sampling_rate"_a = samplingRate, "method"_a = pythonStr(method),
                    "window"_a = pythonStr(window), "nperseg"_a = pythonIntOrNone(nperseg),
                    "overlap_fraction"_a = overlapFraction, "detrend"_a = pythonStr(detrend),
                    "scaling"_a = pythonStr(scaling), "fit_f_min"_a = pythonFloatOrNone(fitFMin),
                    "fit_f_max"_a = pythonFloatOrNone(fitFMax), "log_bin_before_fit"_a = py::bool_(logBinBeforeFit),
                    "log_bin_count"_a = std::clamp<qint64>(logBinCount, 5, 200), "enable_fit"_a = py::bool_(enableFit));
            } catch (py::error_already_set &error) {
                std::optional<QString> text;
                try {
                    text = textFromPython(py::str(error.value()));
                } catch (const py::error_already_set &) { }
                throw PythonEngineError::spectralFailed(text.value_or(QStringLiteral("PSD computation failed.")));
            }
            if (result.is_none())
                throw PythonEngineError::spectralFailed(QStringLiteral("PSD calculation returned no result."));

            auto value = [&](const char *key) { return resultValue(result, key); };
            auto optionalArray
                = [&](const char *key) { return doublesFromPython(value(key)).value_or(QList<double>()); };
            model::PSDResult psd;
            psd.frequencies = requireConverted(doublesFromPython(value("frequencies")));
            psd.power = requireConverted(doublesFromPython(value("power")));
            psd.log10Frequencies = requireConverted(doublesFromPython(value("log10_frequencies")));
            psd.log10Power = requireConverted(doublesFromPython(value("log10_power")));
            psd.samplingRate = requireConverted(doubleFromPython(value("sampling_rate")));
            psd.nperseg = requireConverted(intFromPython(value("nperseg")));
            psd.noverlap = requireConverted(intFromPython(value("noverlap")));
            psd.fitWarning = textFromPython(value("fit_warning"));
            // The record never holds a non-finite optional number.
            psd.dcPower = finiteDoubleFromPython(value("dc_power"));
            psd.method = textFromPython(value("method")).value_or(method);
            psd.window = textFromPython(value("window")).value_or(window);
            psd.detrend = textFromPython(value("detrend")).value_or(detrend);
            psd.scaling = textFromPython(value("scaling")).value_or(scaling);
            psd.alpha = finiteDoubleFromPython(value("alpha"));
            psd.alphaError = finiteDoubleFromPython(value("alpha_error"));
            psd.log10A = finiteDoubleFromPython(value("log10_a"));
            psd.log10AError = finiteDoubleFromPython(value("log10_a_error"));
            psd.rSquared = finiteDoubleFromPython(value("r_squared"));
            psd.nFitPoints = intFromPython(value("n_fit_points")).value_or(0);
            psd.fitFMin = finiteDoubleFromPython(value("fit_f_min"));
            psd.fitFMax = finiteDoubleFromPython(value("fit_f_max"));
            psd.fitFrequencies = optionalArray("fit_frequencies");
            psd.fitPower = optionalArray("fit_power");
            psd.fitLog10Frequencies = optionalArray("fit_log10_frequencies");
            psd.fitLog10Power = optionalArray("fit_log10_power");
            psd.logBinnedFitFrequencies = optionalArray("log_binned_fit_frequencies");
            psd.logBinnedFitPower = optionalArray("log_binned_fit_power");
            return psd;
        },
        std::move(done));
}

PythonCall PythonEngine::computeSpectrogram(const QList<double> &yData, const std::optional<QList<double>> &tData,
    double samplingRate, model::SpectralWindow window, std::optional<qint64> nperseg, double overlapFraction,
    qint64 nfftPaddingFactor, model::PSDDetrend detrend, model::SpectrogramScaleMode scaleMode, double dynamicRangeDb,
    std::optional<double> fMin, std::optional<double> fMax, QObject *context,
    std::function<void(PythonOutcome<model::SpectrogramResult>)> done)
{
    return runWithPythonLockAndLargeStack(
        QStringLiteral("computeSpectrogram(yData:tData:samplingRate:window:nperseg:overlapFraction:"
                       "nfftPaddingFactor:detrend:scaleMode:dynamicRangeDb:fMin:fMax:)"),
        sourceFile, __LINE__, operationTimeout(), context,
        [=](const PythonModules &modules) {
            if (yData.size() < spectrogramMinimumSamples)
                throw PythonEngineError::spectralFailed(
                    QStringLiteral("Spectrogram requires at least 16 signal samples."));
            const py::object yValues = numpyArray(yData);
            const py::object tValues = numpyArrayOrNone(tData);
            py::object result;
            try {
                result = modules.math_logic.attr("compute_spectrogram")("y_vals"_a = yValues, "t_vals"_a = tValues,
                    "sampling_rate"_a = samplingRate, "window"_a = windowText(window),
                    "nperseg"_a = pythonIntOrNone(nperseg), "overlap_fraction"_a = overlapFraction,
                    "nfft_padding_factor"_a = nfftPaddingFactor, "detrend"_a = detrendText(detrend),
                    "scale_mode"_a = scaleModeText(scaleMode), "dynamic_range_db"_a = dynamicRangeDb,
                    "f_min"_a = pythonFloatOrNone(fMin), "f_max"_a = pythonFloatOrNone(fMax));
            } catch (py::error_already_set &error) {
                throw PythonEngineError::spectralFailed(cleanPythonErrorMessage(pythonCallError(error)));
            }
            if (result.is_none())
                throw PythonEngineError::spectralFailed(QStringLiteral("Spectrogram computation returned no result."));

            auto value = [&](const char *key) { return resultValue(result, key); };
            model::SpectrogramResult spectrogram;
            spectrogram.timeCenters = requireConverted(doublesFromPython(value("time_centers")));
            spectrogram.frequencies = requireConverted(doublesFromPython(value("frequencies")));
            spectrogram.scaleMode = requireConverted(textFromPython(value("scale_mode")));
            spectrogram.colorbarLabel = requireConverted(textFromPython(value("colorbar_label")));
            spectrogram.samplingRate = requireConverted(doubleFromPython(value("sampling_rate")));
            spectrogram.nperseg = requireConverted(intFromPython(value("nperseg")));
            spectrogram.noverlap = requireConverted(intFromPython(value("noverlap")));
            spectrogram.nfft = requireConverted(intFromPython(value("nfft")));
            spectrogram.nyquistFrequency = requireConverted(doubleFromPython(value("nyquist_frequency")));
            spectrogram.frequencyResolution = requireConverted(doubleFromPython(value("frequency_resolution")));
            spectrogram.timeResolution = requireConverted(doubleFromPython(value("time_resolution")));
            spectrogram.dynamicRangeDb = requireConverted(doubleFromPython(value("dynamic_range_db")));
            // The rows in the module's order, one per frequency; their count is not checked.
            const std::optional<std::vector<py::object>> rows = pythonItems(value("grid_values"));
            if (!rows)
                throwConversionFailed();
            spectrogram.gridValues.reserve(qsizetype(rows->size()));
            for (const py::object &row : *rows)
                spectrogram.gridValues.append(requireConverted(doublesFromPython(row)));
            spectrogram.warnings = textsFromPython(value("warnings")).value_or(QStringList());
            return spectrogram;
        },
        std::move(done));
}

} // namespace korvane::python
