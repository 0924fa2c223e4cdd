// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/coding/JsonFwd.h"
#include "model/coding/StoredEnum.h"

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QUuid>

#include <optional>

namespace korvane::state {

/// What sort of operation left a trace entry.
enum class PythonExecutionTraceKind {
    assistant,
    importFile,
    previewReload,
    fileMerge,
    columnRename,
    columnTransform,
    columnFill,
    variableCreation,
    analysisCard,
    heatMapFit,
    heatMapContour,
    heatMapSurface,
    exportSupport,
};

/// Every kind, in the order the trace panel lists them.
inline constexpr PythonExecutionTraceKind allPythonExecutionTraceKinds[] = {
    PythonExecutionTraceKind::assistant,
    PythonExecutionTraceKind::importFile,
    PythonExecutionTraceKind::previewReload,
    PythonExecutionTraceKind::fileMerge,
    PythonExecutionTraceKind::columnRename,
    PythonExecutionTraceKind::columnTransform,
    PythonExecutionTraceKind::columnFill,
    PythonExecutionTraceKind::variableCreation,
    PythonExecutionTraceKind::analysisCard,
    PythonExecutionTraceKind::heatMapFit,
    PythonExecutionTraceKind::heatMapContour,
    PythonExecutionTraceKind::heatMapSurface,
    PythonExecutionTraceKind::exportSupport,
};

/// The name the trace panel and the script show, e.g. "Heat Map Fit".
QString displayName(PythonExecutionTraceKind kind);

/// One group of inputs of a trace entry.
struct PythonExecutionTraceInputSummary
{
    QStringList variableNames;
    /// Loaded files, or the recorded source texts of variables.
    QStringList sourceFileNames;
    QStringList selectedColumns;
    /// One phrase per filter applied.
    QStringList filters;
    std::optional<qint64> rowCount;
    std::optional<QString> sourcePath;
    /// Named settings, such as the parser settings of an import.
    QMap<QString, QString> details;

    friend bool operator==(const PythonExecutionTraceInputSummary &, const PythonExecutionTraceInputSummary &)
        = default;
};

/// What a traced operation produced.
struct PythonExecutionTraceOutputSummary
{
    QStringList names;
    /// One line describing the result.
    QString summary;
    std::optional<qint64> rowCount;
    QMap<QString, QString> details;

    friend bool operator==(const PythonExecutionTraceOutputSummary &, const PythonExecutionTraceOutputSummary &)
        = default;
};

/// Data that a section carries inside its code instead of reading it from a file; `kind`
/// says which of the optional fields holds it.
struct PythonExecutionTraceEmbeddedInput
{
    enum class Kind { clipboardText, numericArray, stringArray, tableLiteral };

    Kind kind = Kind::clipboardText;
    /// The Python name under which the section uses the data.
    QString name;
    std::optional<QString> text;
    std::optional<QList<double>> numericValues;
    std::optional<QStringList> stringValues;
    std::optional<QStringList> columns;
    std::optional<QList<QStringList>> rows;

    /// A list of texts under @p name.
    static PythonExecutionTraceEmbeddedInput stringArray(QString name, QStringList values);

    friend bool operator==(const PythonExecutionTraceEmbeddedInput &, const PythonExecutionTraceEmbeddedInput &)
        = default;
};

/// One successful operation written down as a runnable Python section with the metadata the
/// trace panel shows and the script carries as comments. Compared over all fields.
struct PythonExecutionTraceEntry
{
    /// A new entry: a fresh id, made and updated now, kind assistant, everything else empty.
    PythonExecutionTraceEntry();

    QUuid id;
    QDateTime createdAt;
    QDateTime updatedAt;
    PythonExecutionTraceKind kind = PythonExecutionTraceKind::assistant;
    /// Names the operation slot: a later entry with an equal key replaces this one.
    std::optional<QString> replacementKey;
    QString title;
    /// The user's request, for entries made by the assistant.
    std::optional<QString> prompt;
    QString sourceSummary;
    QString goalSummary;
    QList<PythonExecutionTraceInputSummary> inputSummaries;
    std::optional<PythonExecutionTraceOutputSummary> outputSummary;
    QList<PythonExecutionTraceEmbeddedInput> embeddedInputs;
    QString pythonCode;

    friend bool operator==(const PythonExecutionTraceEntry &, const PythonExecutionTraceEntry &) = default;
};

/// Adds @p entry to @p entries as the state records it at @p now: an entry with a replacement
/// key takes the place, id and creation time of the first entry with an equal key (an empty key
/// counts) and is updated at @p now; any other entry is appended, its update time raised to its
/// creation time when earlier. The state also marks the project unsaved.
void recordPythonExecutionTrace(
    QList<PythonExecutionTraceEntry> &entries, PythonExecutionTraceEntry entry, const QDateTime &now);

void encode(model::Json &out, const PythonExecutionTraceInputSummary &value);
void decode(const model::Json &in, PythonExecutionTraceInputSummary &value);
void encode(model::Json &out, const PythonExecutionTraceOutputSummary &value);
void decode(const model::Json &in, PythonExecutionTraceOutputSummary &value);
void encode(model::Json &out, const PythonExecutionTraceEmbeddedInput &value);
void decode(const model::Json &in, PythonExecutionTraceEmbeddedInput &value);
/// The stored text; "fileOps", the older name of assistant entries, reads as assistant. Any
/// other unknown text fails with "Unknown Python execution trace kind: " and the text.
void decode(const model::Json &in, PythonExecutionTraceKind &value);
/// Optional keys are left out when absent and read as absent when null; every other key is
/// required.
void encode(model::Json &out, const PythonExecutionTraceEntry &value);
void decode(const model::Json &in, PythonExecutionTraceEntry &value);

} // namespace korvane::state

namespace korvane::model {

template <> struct StoredEnum<state::PythonExecutionTraceKind>
{
    using Kind = state::PythonExecutionTraceKind;
    static constexpr const char *name = "PythonExecutionTraceKind";
    static constexpr EnumText<Kind> texts[] = {
        {Kind::assistant, "assistant"},
        {Kind::importFile, "importFile"},
        {Kind::previewReload, "previewReload"},
        {Kind::fileMerge, "fileMerge"},
        {Kind::columnRename, "columnRename"},
        {Kind::columnTransform, "columnTransform"},
        {Kind::columnFill, "columnFill"},
        {Kind::variableCreation, "variableCreation"},
        {Kind::analysisCard, "analysisCard"},
        {Kind::heatMapFit, "heatMapFit"},
        {Kind::heatMapContour, "heatMapContour"},
        {Kind::heatMapSurface, "heatMapSurface"},
        {Kind::exportSupport, "exportSupport"},
    };
};

template <> struct StoredEnum<state::PythonExecutionTraceEmbeddedInput::Kind>
{
    using Kind = state::PythonExecutionTraceEmbeddedInput::Kind;
    static constexpr const char *name = "PythonExecutionTraceEmbeddedInput.Kind";
    static constexpr EnumText<Kind> texts[] = {
        {Kind::clipboardText, "clipboardText"},
        {Kind::numericArray, "numericArray"},
        {Kind::stringArray, "stringArray"},
        {Kind::tableLiteral, "tableLiteral"},
    };
};

} // namespace korvane::model
