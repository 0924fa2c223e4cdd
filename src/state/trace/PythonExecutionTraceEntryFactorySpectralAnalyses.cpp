// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/trace/PythonExecutionTraceEntryFactory.h"
#include "state/trace/PythonExecutionTraceEntryFactory_p.h"

#include "model/cards/TypedNumber.h"
#include "state/runs/AnalysisModuleText.h"

namespace korvane::state::PythonExecutionTraceEntryFactory {

namespace {

AnalysisEntryFrame spectralFrame(const char *outputPrefix, const QUuid &cardId, const char *suffix,
    const QString &title, QList<model::Variable> inputs, QString summary, qint64 rowCount)
{
    return {PythonExecutionTraceKind::analysisCard, QLatin1String(suffix), title, std::move(inputs), true,
        QLatin1String(outputPrefix) + shortId(cardId), std::move(summary), rowCount};
}

/// The signal, then the time variable when given.
QList<model::Variable> signalInputs(const model::Variable &signal, const std::optional<model::Variable> &time)
{
    QList<model::Variable> inputs {signal};
    if (time)
        inputs.append(*time);
    return inputs;
}

/// `_y = variables[...]` and `_t = ...` (None without time values).
QString signalLines(const model::Variable &signal, const std::optional<model::Variable> &time)
{
    return QStringLiteral("_y = ") + variableReference(signal) + QStringLiteral("\n_t = ")
        + (time ? variableReference(*time) : QStringLiteral("None"));
}

/// A call of the analysis module's @p function, one argument a line, stored under @p outputName.
QString analysisCall(const char *target, const char *function, const QStringList &arguments, const QString &outputName)
{
    return QLatin1String(target) + QStringLiteral(" = ") + QLatin1String(function) + QStringLiteral("(\n    ")
        + arguments.join(QStringLiteral(",\n    ")) + QStringLiteral("\n)\ntrace_outputs[") + pythonString(outputName)
        + QStringLiteral("] = ") + QLatin1String(target);
}

/// A window bound as the card holds it: a finite typed number ("," read as "."), else None.
QString peakWindowBound(const QString &text)
{
    return pythonOptionalDouble(model::typedNumber(text, model::DecimalComma::accepted));
}

QString seedLiteral(const model::PeakSeed &seed)
{
    return QStringLiteral("{\"label\": ") + pythonString(seed.label) + QStringLiteral(", \"shape\": ")
        + pythonString(analysisModuleText(seed.shape)) + QStringLiteral(", \"center\": ") + pythonDouble(seed.center)
        + QStringLiteral(", \"amplitude\": ") + pythonOptionalDouble(seed.amplitude)
        + QStringLiteral(", \"fwhm_guess\": ") + pythonOptionalDouble(seed.fwhmGuess)
        + QStringLiteral(", \"lock_center\": ") + pythonBool(seed.lockCenter)
        + QStringLiteral(", \"center_bounds_half_width\": ") + pythonOptionalDouble(seed.centerBoundsHalfWidth)
        + QLatin1Char('}');
}

} // namespace

PythonExecutionTraceEntry fssCollapse(const QUuid &cardId, const model::FSSCollapseResult &result)
{
    const AnalysisEntryFrame frame = spectralFrame("fss_collapse_", cardId, ":fss-collapse",
        QStringLiteral("FSS collapse"), {}, QStringLiteral("Stored FSS collapse result."), result.masterLogX.size());
    return analysisEntry(cardId, frame,
        resultRecord(frame.outputName,
            {
                {"tau", pythonDouble(result.bestTau)},
                {"D", pythonDouble(result.bestD)},
                {"tau_error", pythonOptionalDouble(result.tauError)},
                {"d_error", pythonOptionalDouble(result.dError)},
                {"quality", pythonDouble(result.quality)},
                {"master_log_x", pythonNumericArray(result.masterLogX)},
                {"master_log_y", pythonNumericArray(result.masterLogY)},
                {"warnings", pythonStringArray(result.warnings)},
            }));
}

PythonExecutionTraceEntry psd(const model::PSDCard &card, const model::Variable &signalVariable,
    const std::optional<model::Variable> &timeVariable, const model::PSDResult &result)
{
    const QString summary = result.alpha && result.rSquared
        ? QStringLiteral("alpha=") + model::formatNumber(*result.alpha, 'f', 3) + QStringLiteral(", r2=")
            + model::formatNumber(*result.rSquared, 'f', 4)
        : result.method + QStringLiteral(" nperseg=") + QString::number(result.nperseg);
    const AnalysisEntryFrame frame = spectralFrame("psd_", card.id, ":psd", QStringLiteral("PSD & 1/f^\u03b1"),
        signalInputs(signalVariable, timeVariable), summary, result.frequencies.size());
    // Sampling rate, segment length and fit range as the run resolved them; the rest the card's.
    return analysisEntry(card.id, frame,
        signalLines(signalVariable, timeVariable) + QLatin1Char('\n')
            + analysisCall("_psd", "compute_psd_and_power_law",
                {
                    QStringLiteral("_y"),
                    QStringLiteral("t_vals=_t"),
                    QStringLiteral("sampling_rate=") + pythonDouble(result.samplingRate),
                    QStringLiteral("method=") + pythonString(analysisModuleText(card.method)),
                    QStringLiteral("window=") + pythonString(analysisModuleText(card.window)),
                    QStringLiteral("nperseg=") + QString::number(result.nperseg),
                    QStringLiteral("overlap_fraction=") + pythonDouble(card.overlapFraction),
                    QStringLiteral("detrend=") + pythonString(analysisModuleText(card.detrend)),
                    QStringLiteral("scaling=") + pythonString(analysisModuleText(card.scaling)),
                    QStringLiteral("fit_f_min=") + pythonOptionalDouble(result.fitFMin),
                    QStringLiteral("fit_f_max=") + pythonOptionalDouble(result.fitFMax),
                    QStringLiteral("log_bin_before_fit=") + pythonBool(card.logBinBeforeFit),
                    QStringLiteral("log_bin_count=") + QString::number(card.logBinCount),
                },
                frame.outputName));
}

PythonExecutionTraceEntry spectrogram(const model::HeatMapCard &card, const model::Variable &signalVariable,
    const std::optional<model::Variable> &timeVariable, const model::SpectrogramResult &result)
{
    const model::SpectrogramConfig config = card.spectrogramConfig.value_or(model::SpectrogramConfig());
    const AnalysisEntryFrame frame = spectralFrame("spectrogram_", card.id, ":spectrogram",
        QStringLiteral("Spectrogram (STFT)"), signalInputs(signalVariable, timeVariable),
        QString::number(result.frequencies.size()) + QLatin1Char('x') + QString::number(result.timeCenters.size())
            + QStringLiteral(" bins (") + result.scaleMode + QStringLiteral(", fs=")
            + model::formatNumber(result.samplingRate, 'g', 4) + QStringLiteral(" Hz)"),
        result.frequencies.size() * result.timeCenters.size());
    return analysisEntry(card.id, frame,
        signalLines(signalVariable, timeVariable) + QLatin1Char('\n')
            + analysisCall("_spectrogram", "compute_spectrogram",
                {
                    QStringLiteral("_y"),
                    QStringLiteral("t_vals=_t"),
                    QStringLiteral("sampling_rate=") + pythonDouble(result.samplingRate),
                    QStringLiteral("window=") + pythonString(analysisModuleText(config.window)),
                    QStringLiteral("nperseg=") + QString::number(result.nperseg),
                    QStringLiteral("overlap_fraction=") + pythonDouble(config.overlapFraction),
                    QStringLiteral("nfft_padding_factor=")
                        + QString::number(config.nfftPaddingFactor < 2 ? 1 : config.nfftPaddingFactor),
                    QStringLiteral("detrend=") + pythonString(analysisModuleText(config.detrend)),
                    QStringLiteral("scale_mode=") + pythonString(analysisModuleText(config.scaleMode)),
                    QStringLiteral("dynamic_range_db=") + pythonDouble(config.dynamicRangeDb),
                    QStringLiteral("f_min=") + pythonOptionalDouble(config.parsedFreqMin()),
                    QStringLiteral("f_max=") + pythonOptionalDouble(config.parsedFreqMax()),
                },
                frame.outputName));
}

PythonExecutionTraceEntry peakDeconvolution(const model::PeakFitCard &card,
    const std::optional<model::Variable> &xVariable, const model::Variable &yVariable,
    const QList<model::PeakSeed> &seeds, const model::PeakDeconvolutionResult &result)
{
    QList<model::Variable> inputs;
    if (xVariable)
        inputs.append(*xVariable);
    inputs.append(yVariable);
    const AnalysisEntryFrame frame
        = spectralFrame("peak_fit_", card.id, ":peak-deconvolution", QStringLiteral("Peak Deconvolution"), inputs,
            QString::number(result.peaks.size()) + QStringLiteral(" peak(s) (") + model::storedText(card.shapeMode)
                + QStringLiteral(", R^2=") + model::formatNumber(result.rSquared, 'f', 5) + QStringLiteral(", RMSE=")
                + model::formatNumber(result.rmse, 'g', 4) + QLatin1Char(')'),
            result.peaks.size());
    QStringList seedLiterals;
    for (const model::PeakSeed &seed : seeds)
        seedLiterals.append(seedLiteral(seed));
    return analysisEntry(card.id, frame,
        QStringLiteral("_y = ") + variableReference(yVariable) + QStringLiteral("\n_x = ")
            + (xVariable ? variableReference(*xVariable) : QStringLiteral("np.arange(len(_y), dtype=float)"))
            + QStringLiteral("\n_seeds = [") + seedLiterals.join(QStringLiteral(", ")) + QStringLiteral("]\n")
            + analysisCall("_peak_fit", "fit_multipeak_deconvolution",
                {
                    QStringLiteral("_x"),
                    QStringLiteral("_y"),
                    QStringLiteral("_seeds"),
                    QStringLiteral("x_min=") + peakWindowBound(card.xMinText),
                    QStringLiteral("x_max=") + peakWindowBound(card.xMaxText),
                    QStringLiteral("polarity=") + pythonString(analysisModuleText(card.polarity)),
                    QStringLiteral("baseline_mode=") + pythonString(analysisModuleText(card.baselineMode)),
                },
                frame.outputName));
}

} // namespace korvane::state::PythonExecutionTraceEntryFactory
