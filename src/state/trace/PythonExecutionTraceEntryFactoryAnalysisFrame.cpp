// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
// What the entries of the analysis runs share: their frame, the record they write results in,
// and the bins the fit sections start from.
#include "state/trace/PythonExecutionTraceEntryFactory.h"
#include "state/trace/PythonExecutionTraceEntryFactory_p.h"

#include "model/coding/Json.h"

namespace korvane::state::PythonExecutionTraceEntryFactory {

namespace {

/// Per input: its variable names and source texts joined by ", "; the non-empty ones joined
/// by " | ".
QString analysisSourceSummary(const QList<PythonExecutionTraceInputSummary> &inputs)
{
    QStringList pieces;
    for (const PythonExecutionTraceInputSummary &input : inputs) {
        const QString piece = (input.variableNames + input.sourceFileNames).join(QStringLiteral(", "));
        if (!piece.isEmpty())
            pieces.append(piece);
    }
    return pieces.join(QStringLiteral(" | "));
}

} // namespace

PythonExecutionTraceEntry analysisEntry(const QUuid &cardId, const AnalysisEntryFrame &frame, const QString &code)
{
    PythonExecutionTraceEntry entry;
    entry.kind = frame.kind;
    entry.replacementKey = QStringLiteral("card:") + model::uuidText(cardId) + frame.replacementSuffix;
    entry.title = frame.title;
    for (const model::Variable &input : frame.inputs)
        entry.inputSummaries.append(variableInput(input));
    entry.sourceSummary = analysisSourceSummary(entry.inputSummaries);
    entry.goalSummary = QStringLiteral("Reproduce the successful Korvane analysis card execution.");
    entry.outputSummary = PythonExecutionTraceOutputSummary {{frame.outputName}, frame.summary, frame.rowCount, {}};
    entry.pythonCode
        = joinedPythonBlocks({frame.injectsInputs ? variableRegistryInjection(frame.inputs) : QString(), code});
    return entry;
}

QString resultRecord(const QString &outputName, const QList<std::pair<const char *, QString>> &entries)
{
    QStringList lines {QStringLiteral("trace_outputs[") + pythonString(outputName) + QStringLiteral("] = {")};
    for (const auto &[key, value] : entries)
        lines.append(QStringLiteral("    \"") + QLatin1String(key) + QStringLiteral("\": ") + value + QLatin1Char(','));
    lines.append(QStringLiteral("}"));
    return lines.join(QLatin1Char('\n'));
}

QString variableReference(const model::Variable &variable)
{
    return QStringLiteral("variables[") + pythonString(registryKey(variable.name, variable.id)) + QLatin1Char(']');
}

QString pythonOptionalDouble(const std::optional<double> &value)
{
    return value ? pythonDouble(*value) : QStringLiteral("None");
}

QString pythonBool(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

QString histogramDataBlock(const model::Variable &variable, qint64 nBins, std::optional<double> xmin,
    std::optional<double> xmax, bool logBins, const std::optional<model::Variable> &preBinnedY, bool positiveDensities)
{
    if (!preBinnedY) {
        return QStringLiteral("_hist = korvane_histogram(") + variableReference(variable) + QStringLiteral(", n_bins=")
            + QString::number(nBins) + QStringLiteral(", xmin=") + pythonOptionalDouble(xmin)
            + QStringLiteral(", xmax=") + pythonOptionalDouble(xmax) + QStringLiteral(", log_bins=")
            + pythonBool(logBins)
            + QStringLiteral(")\n"
                             "_centers = _hist[\"centers\"]\n"
                             "_densities = _hist[\"densities\"]");
    }
    return QStringLiteral("_centers = np.asarray(") + variableReference(variable)
        + QStringLiteral(", dtype=float)\n_densities = np.asarray(") + variableReference(*preBinnedY)
        + QStringLiteral(", dtype=float)\n_mask = np.isfinite(_centers) & np.isfinite(_densities)")
        + (positiveDensities ? QStringLiteral(" & (_densities > 0)") : QString())
        + QStringLiteral("\n_centers = _centers[_mask]\n_densities = _densities[_mask]");
}

QList<model::Variable> binnedInputs(const model::Variable &variable, const std::optional<model::Variable> &preBinnedY)
{
    QList<model::Variable> inputs {variable};
    if (preBinnedY)
        inputs.append(*preBinnedY);
    return inputs;
}

} // namespace korvane::state::PythonExecutionTraceEntryFactory
