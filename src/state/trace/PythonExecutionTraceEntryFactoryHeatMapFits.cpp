// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/coding/Json.h"
#include "state/trace/PythonExecutionTraceEntryFactory.h"

namespace korvane::state::PythonExecutionTraceEntryFactory {

PythonExecutionTraceEntry heatMapSupportExecution(const QUuid &cardId, PythonExecutionTraceKind kind,
    const QString &replacementKeySuffix, const QString &title, const QString &operation,
    const QList<model::Variable> &variables, const QList<double> &levels, qint64 gridResolution, qint64 segmentCount,
    const QString &outputSummary)
{
    const QString outputName
        = QStringLiteral("heatmap_support_") + shortId(cardId) + QLatin1Char('_') + safeName(replacementKeySuffix);

    PythonExecutionTraceEntry entry;
    entry.updatedAt = entry.createdAt;
    entry.kind = kind;
    entry.replacementKey = QStringLiteral("card:") + model::uuidText(cardId) + QLatin1Char(':') + replacementKeySuffix;
    entry.title = title;
    entry.goalSummary = QStringLiteral("Reproduce the successful Korvane analysis card execution.");
    QStringList sources;
    for (const model::Variable &variable : variables) {
        const PythonExecutionTraceInputSummary input = variableInput(variable);
        entry.inputSummaries.append(input);
        const QString piece = (input.variableNames + input.sourceFileNames).join(QStringLiteral(", "));
        if (!piece.isEmpty())
            sources.append(piece);
    }
    entry.sourceSummary = sources.join(QStringLiteral(" | "));
    entry.outputSummary = PythonExecutionTraceOutputSummary {{outputName}, outputSummary, segmentCount, {}};
    // Only the computation's settings and size are recorded; the values are not written.
    entry.pythonCode = joinedPythonBlocks({variableRegistryInjection({}),
        QStringLiteral("trace_outputs[") + pythonString(outputName) + QStringLiteral("] = {\n")
            + QStringLiteral("    \"operation\": ") + pythonString(operation) + QStringLiteral(",\n")
            + QStringLiteral("    \"levels\": ") + pythonNumericArray(levels) + QStringLiteral(",\n")
            + QStringLiteral("    \"grid_resolution\": ") + QString::number(gridResolution) + QStringLiteral(",\n")
            + QStringLiteral("    \"segment_count\": ") + QString::number(segmentCount) + QStringLiteral(",\n")
            + QStringLiteral("}")});
    return entry;
}

} // namespace korvane::state::PythonExecutionTraceEntryFactory
