// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/trace/PythonExecutionTraceEntryFactory.h"
#include "state/trace/PythonExecutionTraceEntryFactory_p.h"

namespace korvane::state::PythonExecutionTraceEntryFactory {

namespace {

/// The frame of a density fit of one card's sample (or bins).
AnalysisEntryFrame densityFitFrame(const char *outputPrefix, const QString &title, const QUuid &cardId,
    const model::Variable &variable, const std::optional<model::Variable> &preBinnedY, QString summary, qint64 rowCount)
{
    return {PythonExecutionTraceKind::analysisCard, QStringLiteral(":analysis-fit"), title,
        binnedInputs(variable, preBinnedY), true, QLatin1String(outputPrefix) + shortId(cardId), std::move(summary),
        rowCount};
}

/// The log-space density fits start from the card's binning, with positive densities only.
QString densityDataBlock(const model::Variable &variable, qint64 nBins, model::BinningType binningType,
    std::optional<double> xmin, std::optional<double> xmax, const std::optional<model::Variable> &preBinnedY)
{
    return histogramDataBlock(
        variable, nBins, xmin, xmax, binningType == model::BinningType::logarithmic, preBinnedY, true);
}

/// A law fitted again to the bins from the stored parameters, then the stored fit: "model", "A",
/// "A_error", the law's own parameters, "r2", "xmin", "xmax" and the bins.
template <typename Result>
QString lawFitBlock(const QString &outputName, const char *law, const Result &result, const QList<double> &start,
    const QList<std::pair<const char *, QString>> &parameters)
{
    QStringList guesses;
    for (const double value : start)
        guesses.append(pythonDouble(value));
    QList<std::pair<const char *, QString>> entries {
        {"model", pythonString(QLatin1String(law))},
        {"A", pythonDouble(result.A)},
        {"A_error", pythonOptionalDouble(result.AErr)},
    };
    entries += parameters;
    entries += {
        {"r2", pythonDouble(result.r2)},
        {"xmin", pythonDouble(result.xmin)},
        {"xmax", pythonDouble(result.xmax)},
        {"centers", pythonNumericArray(result.centers)},
        {"densities", pythonNumericArray(result.densities)},
        {"edges", pythonNumericArray(result.edges)},
    };
    return QStringLiteral("_params, _errors = korvane_curve_fit(korvane_") + QLatin1String(law)
        + QStringLiteral(", _centers, _densities, p0=[") + guesses.join(QStringLiteral(", ")) + QStringLiteral("])\n")
        + resultRecord(outputName, entries);
}

} // namespace

PythonExecutionTraceEntry powerLawFit(const QUuid &cardId, const model::Variable &variable, qint64 nBins,
    model::BinningType binningType, std::optional<double> xmin, std::optional<double> xmax,
    const std::optional<model::Variable> &preBinnedY, const model::FitResult &result)
{
    const AnalysisEntryFrame frame = densityFitFrame("power_law_fit_",
        QStringLiteral("Power-law PDF fit for ") + variable.name, cardId, variable, preBinnedY,
        QStringLiteral("alpha=") + summaryNumber(result.alpha) + QStringLiteral(", A=") + summaryNumber(result.A)
            + QStringLiteral(", r2=") + summaryNumber(result.r2),
        result.centers.size());
    const QString fit = lawFitBlock(frame.outputName, "power_law", result, {result.A, result.alpha},
        {{"alpha", pythonDouble(result.alpha)}, {"alpha_error", pythonOptionalDouble(result.alphaErr)}});
    return analysisEntry(cardId, frame,
        joinedPythonBlocks({densityDataBlock(variable, nBins, binningType, xmin, xmax, preBinnedY), fit}));
}

PythonExecutionTraceEntry truncatedPowerLawFit(const QUuid &cardId, const model::Variable &variable, qint64 nBins,
    model::BinningType binningType, std::optional<double> xmin, std::optional<double> xmax,
    const std::optional<model::Variable> &preBinnedY, const model::TruncatedFitResult &result)
{
    const AnalysisEntryFrame frame = densityFitFrame("truncated_power_law_fit_",
        QStringLiteral("Truncated power-law PDF fit for ") + variable.name, cardId, variable, preBinnedY,
        QStringLiteral("epsilon=") + summaryNumber(result.epsilon) + QStringLiteral(", lambda=")
            + summaryNumber(result.lambda) + QStringLiteral(", r2=") + summaryNumber(result.r2),
        result.centers.size());
    const QString fit
        = lawFitBlock(frame.outputName, "truncated_power_law", result, {result.A, result.epsilon, result.lambda},
            {{"epsilon", pythonDouble(result.epsilon)}, {"epsilon_error", pythonOptionalDouble(result.epsilonErr)},
                {"lambda", pythonDouble(result.lambda)}, {"lambda_error", pythonOptionalDouble(result.lambdaErr)}});
    return analysisEntry(cardId, frame,
        joinedPythonBlocks({densityDataBlock(variable, nBins, binningType, xmin, xmax, preBinnedY), fit}));
}

PythonExecutionTraceEntry customLogPDFit(const QUuid &cardId, const model::Variable &variable, qint64 nBins,
    model::BinningType binningType, std::optional<double> xmin, std::optional<double> xmax,
    const std::optional<model::Variable> &preBinnedY, const model::BinFitCustomResult &result)
{
    const AnalysisEntryFrame frame
        = densityFitFrame("custom_pdf_fit_", QStringLiteral("Custom PDF fit for ") + variable.name, cardId, variable,
            preBinnedY, QStringLiteral("Custom PDF fit r2=") + summaryNumber(result.r2), result.centers.size());
    // The application's fit is recorded, not repeated.
    const QList<std::pair<const char *, QString>> entries {
        {"model", pythonString(QStringLiteral("custom_log_pdf"))},
        {"formula", pythonString(result.formula)},
        {"log_formula", pythonString(result.logFormulaStr)},
        {"parameters", dictionaryLiteral(result.paramNames, result.paramValues, result.paramErrors)},
    };
    const QString record = resultRecord(frame.outputName, entries + binnedFitEntries(result));
    return analysisEntry(cardId, frame,
        joinedPythonBlocks({densityDataBlock(variable, nBins, binningType, xmin, xmax, preBinnedY), record}));
}

PythonExecutionTraceEntry cdf(const QUuid &cardId, const model::Variable &variable, std::optional<double> xmin,
    std::optional<double> xmax, const model::CDFFitResult &result)
{
    const AnalysisEntryFrame frame {PythonExecutionTraceKind::analysisCard, QStringLiteral(":ccdf"),
        QStringLiteral("CCDF for ") + variable.name, {variable}, true, QStringLiteral("ccdf_") + shortId(cardId),
        QStringLiteral("Computed ") + QString::number(result.xValues.size()) + QStringLiteral(" CCDF points."),
        result.xValues.size()};
    // The curve alone: the fitted tail parameters are not written.
    return analysisEntry(cardId, frame,
        QStringLiteral("_x, _ccdf = korvane_ccdf(") + variableReference(variable) + QStringLiteral(", xmin=")
            + pythonOptionalDouble(xmin) + QStringLiteral(", xmax=") + pythonOptionalDouble(xmax)
            + QStringLiteral(")\ntrace_outputs[") + pythonString(frame.outputName)
            + QStringLiteral("] = {\"x\": _x, \"ccdf\": _ccdf}"));
}

PythonExecutionTraceEntry xminDiagnostic(const QUuid &cardId, const model::Variable &variable,
    std::optional<std::pair<double, double>> xminRange, std::optional<double> xmax, const model::XminTestResult &result)
{
    const AnalysisEntryFrame frame {PythonExecutionTraceKind::analysisCard, QStringLiteral(":xmin-diagnostic"),
        QStringLiteral("Xmin diagnostic for ") + variable.name, {variable}, true,
        QStringLiteral("xmin_diagnostic_") + shortId(cardId),
        QStringLiteral("best xmin=") + summaryNumber(result.bestXmin) + QStringLiteral(", best alpha=")
            + summaryNumber(result.bestAlpha),
        result.xmins.size()};
    const QString range = xminRange ? QStringLiteral("(") + pythonDouble(xminRange->first) + QStringLiteral(", ")
            + pythonDouble(xminRange->second) + QLatin1Char(')')
                                    : QStringLiteral("None");
    // Without an upper cut both places read None, so the filter never runs.
    const QString upper = pythonOptionalDouble(xmax);
    const QString code = QStringLiteral("_xmin_range = ") + range + QStringLiteral("\n_values = np.asarray(")
        + variableReference(variable)
        + QStringLiteral(", dtype=float)\n"
                         "if _xmin_range is not None:\n"
                         "    _values = _values[(_values >= _xmin_range[0]) & (_values <= _xmin_range[1])]\n"
                         "if ")
        + upper + QStringLiteral(" is not None:\n    _values = _values[_values <= ") + upper + QStringLiteral("]\n")
        + resultRecord(frame.outputName,
            {
                {"distribution", pythonString(result.distributionType)},
                {"xmins", pythonNumericArray(result.xmins)},
                {"D", pythonNumericArray(result.Ds)},
                {"best_xmin", pythonDouble(result.bestXmin)},
                {"best_alpha", pythonDouble(result.bestAlpha)},
                {"best_sigma", pythonDouble(result.bestSigma)},
                {"n_tail", result.nTail ? QString::number(*result.nTail) : QStringLiteral("None")},
                {"hard_xmax", pythonOptionalDouble(result.hardXmax)},
            });
    return analysisEntry(cardId, frame, code);
}

PythonExecutionTraceEntry esScaling(const QUuid &cardId, const model::Variable &sVariable,
    const model::Variable &eVariable, const model::ESScalingResult &result)
{
    const AnalysisEntryFrame frame {PythonExecutionTraceKind::analysisCard, QStringLiteral(":es-scaling"),
        QStringLiteral("E-S scaling"), {sVariable, eVariable}, true, QStringLiteral("es_scaling_") + shortId(cardId),
        QStringLiteral("gamma=") + summaryNumber(result.gamma) + QStringLiteral(", r2=") + summaryNumber(result.r2),
        result.nPoints};
    // Always the raw positive pairs, whatever binning the card used.
    return analysisEntry(cardId, frame,
        QStringLiteral("_s = ") + variableReference(sVariable) + QStringLiteral("\n_e = ")
            + variableReference(eVariable)
            + QStringLiteral("\n_mask = np.isfinite(_s) & np.isfinite(_e) & (_s > 0) & (_e > 0)\n"
                             "_params, _errors = korvane_curve_fit(lambda x, a, gamma: a * np.power(x, gamma), "
                             "_s[_mask], _e[_mask], p0=[1.0, 1.0])\n"
                             "trace_outputs[")
            + pythonString(frame.outputName)
            + QStringLiteral("] = {\"A\": _params[0], \"gamma\": _params[1], \"errors\": _errors}"));
}

} // namespace korvane::state::PythonExecutionTraceEntryFactory
