// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/trace/PythonExecutionTraceEntry.h"

#include "model/coding/Json.h"

namespace korvane::state {

using model::Json;
using model::KeyedDecoder;
using model::KeyedEncoder;

QString displayName(PythonExecutionTraceKind kind)
{
    switch (kind) {
    case PythonExecutionTraceKind::assistant:
        return QStringLiteral("Assistant");
    case PythonExecutionTraceKind::importFile:
        return QStringLiteral("Import");
    case PythonExecutionTraceKind::previewReload:
        return QStringLiteral("Preview");
    case PythonExecutionTraceKind::fileMerge:
        return QStringLiteral("Merge");
    case PythonExecutionTraceKind::columnRename:
        return QStringLiteral("Rename");
    case PythonExecutionTraceKind::columnTransform:
        return QStringLiteral("Transform");
    case PythonExecutionTraceKind::columnFill:
        return QStringLiteral("Fill");
    case PythonExecutionTraceKind::variableCreation:
        return QStringLiteral("Variable");
    case PythonExecutionTraceKind::analysisCard:
        return QStringLiteral("Analysis");
    case PythonExecutionTraceKind::heatMapFit:
        return QStringLiteral("Heat Map Fit");
    case PythonExecutionTraceKind::heatMapContour:
        return QStringLiteral("Heat Map Contour");
    case PythonExecutionTraceKind::heatMapSurface:
        return QStringLiteral("Heat Map Surface");
    case PythonExecutionTraceKind::exportSupport:
        return QStringLiteral("Export Support");
    }
    return {};
}

PythonExecutionTraceEmbeddedInput PythonExecutionTraceEmbeddedInput::stringArray(QString name, QStringList values)
{
    PythonExecutionTraceEmbeddedInput input;
    input.kind = Kind::stringArray;
    input.name = std::move(name);
    input.stringValues = std::move(values);
    return input;
}

PythonExecutionTraceEntry::PythonExecutionTraceEntry()
    : id(QUuid::createUuid())
    , createdAt(QDateTime::currentDateTimeUtc())
    , updatedAt(createdAt)
{ }

void recordPythonExecutionTrace(
    QList<PythonExecutionTraceEntry> &entries, PythonExecutionTraceEntry entry, const QDateTime &now)
{
    if (entry.replacementKey) {
        for (PythonExecutionTraceEntry &target : entries) {
            if (target.replacementKey != entry.replacementKey)
                continue;
            // The replaced entry keeps its identity and its place in the script's order.
            entry.id = target.id;
            entry.createdAt = target.createdAt;
            entry.updatedAt = now;
            target = std::move(entry);
            return;
        }
    }
    if (entry.updatedAt < entry.createdAt)
        entry.updatedAt = entry.createdAt;
    entries.append(std::move(entry));
}

void encode(Json &out, const PythonExecutionTraceInputSummary &value)
{
    KeyedEncoder encoder;
    encoder.put("variableNames", value.variableNames);
    encoder.put("sourceFileNames", value.sourceFileNames);
    encoder.put("selectedColumns", value.selectedColumns);
    encoder.put("filters", value.filters);
    encoder.putIfPresent("rowCount", value.rowCount);
    encoder.putIfPresent("sourcePath", value.sourcePath);
    encoder.put("details", value.details);
    out = encoder.take();
}

void decode(const Json &in, PythonExecutionTraceInputSummary &value)
{
    const KeyedDecoder decoder(in, "PythonExecutionTraceInputSummary");
    PythonExecutionTraceInputSummary result;
    result.variableNames = decoder.required<QStringList>("variableNames");
    result.sourceFileNames = decoder.required<QStringList>("sourceFileNames");
    result.selectedColumns = decoder.required<QStringList>("selectedColumns");
    result.filters = decoder.required<QStringList>("filters");
    result.rowCount = decoder.optional<qint64>("rowCount");
    result.sourcePath = decoder.optional<QString>("sourcePath");
    result.details = decoder.required<QMap<QString, QString>>("details");
    value = std::move(result);
}

void encode(Json &out, const PythonExecutionTraceOutputSummary &value)
{
    KeyedEncoder encoder;
    encoder.put("names", value.names);
    encoder.put("summary", value.summary);
    encoder.putIfPresent("rowCount", value.rowCount);
    encoder.put("details", value.details);
    out = encoder.take();
}

void decode(const Json &in, PythonExecutionTraceOutputSummary &value)
{
    const KeyedDecoder decoder(in, "PythonExecutionTraceOutputSummary");
    PythonExecutionTraceOutputSummary result;
    result.names = decoder.required<QStringList>("names");
    result.summary = decoder.required<QString>("summary");
    result.rowCount = decoder.optional<qint64>("rowCount");
    result.details = decoder.required<QMap<QString, QString>>("details");
    value = std::move(result);
}

void encode(Json &out, const PythonExecutionTraceEmbeddedInput &value)
{
    KeyedEncoder encoder;
    encoder.put("kind", value.kind);
    encoder.put("name", value.name);
    encoder.putIfPresent("text", value.text);
    encoder.putIfPresent("numericValues", value.numericValues);
    encoder.putIfPresent("stringValues", value.stringValues);
    encoder.putIfPresent("columns", value.columns);
    encoder.putIfPresent("rows", value.rows);
    out = encoder.take();
}

void decode(const Json &in, PythonExecutionTraceEmbeddedInput &value)
{
    const KeyedDecoder decoder(in, "PythonExecutionTraceEmbeddedInput");
    PythonExecutionTraceEmbeddedInput result;
    result.kind = decoder.required<PythonExecutionTraceEmbeddedInput::Kind>("kind");
    result.name = decoder.required<QString>("name");
    result.text = decoder.optional<QString>("text");
    result.numericValues = decoder.optional<QList<double>>("numericValues");
    result.stringValues = decoder.optional<QStringList>("stringValues");
    result.columns = decoder.optional<QStringList>("columns");
    result.rows = decoder.optional<QList<QStringList>>("rows");
    value = std::move(result);
}

void decode(const Json &in, PythonExecutionTraceKind &value)
{
    QString text;
    model::decode(in, text);
    if (text == QLatin1String("fileOps")) {
        value = PythonExecutionTraceKind::assistant;
        return;
    }
    if (const std::optional<PythonExecutionTraceKind> kind
        = model::enumFromStoredText<PythonExecutionTraceKind>(text)) {
        value = *kind;
        return;
    }
    throw model::CodingError(QStringLiteral("Unknown Python execution trace kind: ") + text);
}

void encode(Json &out, const PythonExecutionTraceEntry &value)
{
    KeyedEncoder encoder;
    encoder.put("id", value.id);
    encoder.put("createdAt", value.createdAt);
    encoder.put("updatedAt", value.updatedAt);
    encoder.put("kind", value.kind);
    encoder.putIfPresent("replacementKey", value.replacementKey);
    encoder.put("title", value.title);
    encoder.putIfPresent("prompt", value.prompt);
    encoder.put("sourceSummary", value.sourceSummary);
    encoder.put("goalSummary", value.goalSummary);
    encoder.put("inputSummaries", value.inputSummaries);
    encoder.putIfPresent("outputSummary", value.outputSummary);
    encoder.put("embeddedInputs", value.embeddedInputs);
    encoder.put("pythonCode", value.pythonCode);
    out = encoder.take();
}

void decode(const Json &in, PythonExecutionTraceEntry &value)
{
    const KeyedDecoder decoder(in, "PythonExecutionTraceEntry");
    PythonExecutionTraceEntry result;
    result.id = decoder.required<QUuid>("id");
    result.createdAt = decoder.required<QDateTime>("createdAt");
    result.updatedAt = decoder.required<QDateTime>("updatedAt");
    result.kind = decoder.required<PythonExecutionTraceKind>("kind");
    result.replacementKey = decoder.optional<QString>("replacementKey");
    result.title = decoder.required<QString>("title");
    result.prompt = decoder.optional<QString>("prompt");
    result.sourceSummary = decoder.required<QString>("sourceSummary");
    result.goalSummary = decoder.required<QString>("goalSummary");
    result.inputSummaries = decoder.required<QList<PythonExecutionTraceInputSummary>>("inputSummaries");
    result.outputSummary = decoder.optional<PythonExecutionTraceOutputSummary>("outputSummary");
    result.embeddedInputs = decoder.required<QList<PythonExecutionTraceEmbeddedInput>>("embeddedInputs");
    result.pythonCode = decoder.required<QString>("pythonCode");
    value = std::move(result);
}

} // namespace korvane::state
