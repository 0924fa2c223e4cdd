// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "io/FileParser.h"
#include "model/data/BatchFilterConfig.h"
#include "model/data/CategoricalVariable.h"
#include "model/data/ColumnTransform.h"
#include "model/data/DataFile.h"
#include "model/data/Variable.h"
#include "state/trace/PythonExecutionTraceEntry.h"

#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QPair>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QUuid>

#include <optional>

/// The pure builders of the reproducible Python trace: literals that write values into Python
/// so that running the code gives them back unchanged, the names sections share, and one entry
/// per supported operation. Nothing here fails or keeps state.
namespace korvane::state::PythonExecutionTraceEntryFactory {

// ---- Literals and names -----------------------------------------------------------------

/// A Python string literal of @p text (JSON string escapes; "/" and characters beyond ASCII
/// unchanged; a lone surrogate becomes U+FFFD).
QString pythonString(const QString &text);
/// "%.17g" in the C locale, or "np.nan", "np.inf", "-np.inf"; negative zero is "-0.0", so that
/// Python keeps its sign.
QString pythonDouble(double value);
/// "np.array([...], dtype=float)" of the values.
QString pythonNumericArray(const QList<double> &values);
/// A Python list of string literals.
QString pythonStringArray(const QStringList &texts);
/// Fitted parameters as a Python dictionary: each name to {"value": ..., "error": ...}, matched
/// by position; "np.nan" for a missing value and None for a missing error; values and errors
/// beyond the names are ignored.
QString dictionaryLiteral(const QStringList &names, const QList<double> &values, const QList<double> &errors);
/// A lower-case identifier fragment: letters, marks and numbers kept, every other run of
/// characters one "_", "v_" before a leading number, "value" when nothing is left.
QString safeName(const QString &text);

/// The first eight characters of the id's upper-case text, lower-cased.
QString shortId(const QUuid &id);
/// "var_" + safeName(name) + "_" + shortId(id): a variable's key in the script's `variables`.
QString registryKey(const QString &variableName, const QUuid &variableId);
/// "file_" + shortId(id): a file's key in the script's `dataframes`.
QString dataFrameKey(const model::DataFile &file);

// ---- Input summaries and code blocks ----------------------------------------------------

/// The rows of a file: the text or numeric count of its first column (regular columns before
/// merged ones); 0 without columns.
qint64 rowCount(const model::DataFile &file);
/// The names of the file's columns followed by those of its merged columns.
QStringList allColumnNames(const model::DataFile &file);
/// A file as an input: its name, @p columns, its row count, @p details and the path of its URL
/// (none for pasted clipboard data).
PythonExecutionTraceInputSummary inputSummary(
    const model::DataFile &file, const QStringList &columns, const QMap<QString, QString> &details);
/// A variable as an input: its name, source text, parent column and value count.
PythonExecutionTraceInputSummary variableInput(const model::Variable &variable);
/// "delimiter", "skip_rows", "comment" and "header_mode" of a parser configuration.
QMap<QString, QString> parserDetails(const io::FileParser::Configuration &configuration);
/// Code that puts each variable's values into `variables` unless the script already holds its
/// key; each key written once.
QString variableRegistryInjection(const QList<model::Variable> &variables);
/// The blocks trimmed, empty ones dropped, joined by one line feed.
QString joinedPythonBlocks(const QStringList &blocks);

// ---- Batch filters ----------------------------------------------------------------------

/// Zero lines without filters; else a `korvane_apply_filter` line for the primary column and
/// one for the foreign column when that filter is on and names a column.
QString filterCode(const std::optional<model::BatchFilterConfig> &filters, const QString &primaryColumn);
/// One phrase per active filter, e.g. "positive only", ">= 0.1", "split enabled".
QStringList filterSummaries(const std::optional<model::BatchFilterConfig> &filters);

// ---- Data operations --------------------------------------------------------------------

/// Reading a table file, or pasted text when @p rawClipboardText is given.
PythonExecutionTraceEntry importFile(const model::DataFile &file, const io::FileParser::Configuration &configuration,
    const std::optional<QString> &rawClipboardText);
/// The import window's Update Preview of @p file: its import entry under its own kind, key
/// and texts, replacing the previous preview of the same file.
PythonExecutionTraceEntry previewReload(
    const model::DataFile &file, const io::FileParser::Configuration &configuration);
PythonExecutionTraceEntry mergeFiles(const model::DataFile &output, const QList<model::DataFile> &inputs);
/// A numeric variable, read from @p sourceFile's column with the filters, or written inline
/// when there is no file or column or the rows were split.
PythonExecutionTraceEntry createVariable(const model::Variable &variable,
    const std::optional<model::DataFile> &sourceFile, const std::optional<QString> &sourceColumnName,
    const std::optional<model::BatchFilterConfig> &filters);
PythonExecutionTraceEntry createCategoricalVariable(const model::CategoricalVariable &variable,
    const std::optional<model::DataFile> &sourceFile, const std::optional<QString> &sourceColumnName,
    const std::optional<model::BatchFilterConfig> &filters);
/// @p renamedVariables pairs each variable (already renamed) with its old name.
PythonExecutionTraceEntry renameColumn(const model::DataFile &file, const QString &oldName, const QString &newName,
    const QList<QPair<model::Variable, QString>> &renamedVariables);
PythonExecutionTraceEntry transformColumn(const model::DataFile &file, const QString &columnName,
    const model::ColumnTransform &transform, const QList<model::Variable> &updatedVariables);
PythonExecutionTraceEntry fillColumn(const model::DataFile &file, const QString &columnName,
    const QList<double> &values, const QString &sourceDescription);

// ---- Heat maps --------------------------------------------------------------------------

/// A support computation of a heat map recorded by its settings and size in `trace_outputs`;
/// the key is "card:<card id>:" and @p replacementKeySuffix. The variables are listed as
/// inputs but not written into the code.
PythonExecutionTraceEntry heatMapSupportExecution(const QUuid &cardId, PythonExecutionTraceKind kind,
    const QString &replacementKeySuffix, const QString &title, const QString &operation,
    const QList<model::Variable> &variables, const QList<double> &levels, qint64 gridResolution, qint64 segmentCount,
    const QString &outputSummary);

// ---- Assistant context ------------------------------------------------------------------

/// The globals that accepted assistant code expects, rebuilt from the workspace: the working
/// folder, the files and variables in the script's registries (saved as
/// `_trace_variables_registry` and `_trace_categorical_variables_registry`), their list forms
/// and the lookup functions.
QString assistantContextCode(const QList<model::DataFile> &loadedFiles, const QList<model::Variable> &variables,
    const QList<model::CategoricalVariable> &categoricalVariables, const std::optional<QString> &workingFolder);
/// One dictionary per file: "id", "name", "columns", "data", "column_types".
QString assistantLoadedFilesLiteral(const QList<model::DataFile> &files);
/// One dictionary per file: "id", "name", "headers", "columns".
QString assistantFilesLiteral(const QList<model::DataFile> &files);
/// One dictionary per variable: "id", "name", "data".
QString assistantVariablesLiteral(const QList<model::Variable> &variables);
/// One dictionary per variable: "id", "name", and its categories under both "data" and "values".
QString assistantCategoricalVariablesLiteral(const QList<model::CategoricalVariable> &variables);

} // namespace korvane::state::PythonExecutionTraceEntryFactory
