// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/trace/PythonExecutionTraceEntryFactory.h"
#include "state/trace/PythonExecutionTraceEntryFactory_p.h"

#include "model/coding/Json.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <optional>

namespace korvane::state::PythonExecutionTraceEntryFactory {

namespace {

using Kind = PythonExecutionTraceKind;
using EmbeddedInput = PythonExecutionTraceEmbeddedInput;

PythonExecutionTraceEntry newEntry(
    Kind kind, std::optional<QString> replacementKey, QString title, QString sourceSummary, const char *goalSummary)
{
    PythonExecutionTraceEntry entry;
    entry.kind = kind;
    entry.replacementKey = std::move(replacementKey);
    entry.title = std::move(title);
    entry.sourceSummary = std::move(sourceSummary);
    entry.goalSummary = QString::fromUtf8(goalSummary);
    return entry;
}

PythonExecutionTraceOutputSummary outputSummary(
    QStringList names, QString summary, qint64 rowCount, QMap<QString, QString> details = {})
{
    return {std::move(names), std::move(summary), rowCount, std::move(details)};
}

EmbeddedInput numericArrayInput(QString name, const QList<double> &values)
{
    EmbeddedInput input;
    input.kind = EmbeddedInput::Kind::numericArray;
    input.name = std::move(name);
    input.numericValues = values;
    return input;
}

// `dataframes["file_<short id>"]`
QString dataFrame(const model::DataFile &file)
{
    return QStringLiteral("dataframes[") + pythonString(dataFrameKey(file)) + QLatin1Char(']');
}

// safeName() keeps every letter, mark and number, but a Python identifier refuses some of
// them: superscripts, fractions and other numbers that are not digits ("m²"), enclosing marks,
// and a few letters that change under the NFKC normalisation Python applies to names.
bool isIdentifierCharacter(char32_t scalar)
{
    switch (QChar::category(scalar)) {
    case QChar::Number_Other:
    case QChar::Mark_Enclosing:
        return false;
    default:
        break;
    }
    static constexpr char32_t refused[] = {0x037A, 0x2E2F, 0xFC5E, 0xFC5F, 0xFC60, 0xFC61, 0xFC62, 0xFC63, 0xFDFA,
        0xFDFB, 0xFE70, 0xFE72, 0xFE74, 0xFE76, 0xFE78, 0xFE7A, 0xFE7C, 0xFE7E};
    return std::find(std::begin(refused), std::end(refused), scalar) == std::end(refused);
}

// The bare Python name of the values a fill writes into a column.
QString fillValuesName(const model::DataFile &file, const QString &columnName)
{
    QString name = QStringLiteral("fill_values_") + shortId(file.id) + QLatin1Char('_');
    for (const char32_t scalar : safeName(columnName).toUcs4()) {
        if (isIdentifierCharacter(scalar))
            name += QStringView(QChar::fromUcs4(scalar));
        else
            name += QLatin1Char('_');
    }
    return name;
}

// Where a variable's data comes from in the script: a file's column, or values in the code.
struct VariableSource
{
    std::optional<model::DataFile> file;
    std::optional<QString> column;
    bool inlined = true;
};

VariableSource variableSource(const std::optional<model::DataFile> &sourceFile,
    const std::optional<QString> &sourceColumnName, const std::optional<QString> &parentColumnName,
    const std::optional<model::BatchFilterConfig> &filters)
{
    VariableSource source {sourceFile, sourceColumnName ? sourceColumnName : parentColumnName};
    // Split rows cannot be selected again by column filters, so their values travel inline.
    source.inlined = !source.file || !source.column || (filters && filters->splitEnabled);
    return source;
}

PythonExecutionTraceInputSummary createdVariableInput(const QString &name, qint64 valueCount,
    const VariableSource &source, const std::optional<model::BatchFilterConfig> &filters)
{
    PythonExecutionTraceInputSummary summary;
    summary.variableNames = QStringList {name};
    if (source.file) {
        summary.sourceFileNames = QStringList {source.file->name};
        // Unlike inputSummary(), whatever the URL's scheme.
        summary.sourcePath = urlPath(source.file->url);
    }
    if (source.column)
        summary.selectedColumns = QStringList {*source.column};
    summary.filters = filterSummaries(filters);
    summary.rowCount = valueCount;
    return summary;
}

// The three lines that read a column of the source file's DataFrame after the filters; with no
// filters the middle line stays empty.
QString filteredColumnCode(const VariableSource &source, const std::optional<model::BatchFilterConfig> &filters,
    const QString &target, const QString &columnExpression)
{
    return QStringLiteral("_df = ") + dataFrame(*source.file) + QLatin1Char('\n') + filterCode(filters, *source.column)
        + QLatin1Char('\n') + target + QLatin1String(" = ") + columnExpression;
}

// The transform's name in the script: the ColumnTransform::Kind cases in declaration order.
constexpr const char *transformTexts[]
    = {"custom", "absolute", "negate", "log", "log10", "log2", "sqrt", "square", "reciprocal"};

} // namespace

PythonExecutionTraceEntry importFile(const model::DataFile &file, const io::FileParser::Configuration &configuration,
    const std::optional<QString> &rawClipboardText)
{
    const QString path = urlPath(file.url);
    PythonExecutionTraceEntry entry = newEntry(Kind::importFile, QStringLiteral("import:") + model::uuidText(file.id),
        QStringLiteral("Import ") + file.name,
        rawClipboardText ? QStringLiteral("Clipboard text captured by Korvane") : path,
        "Load tabular data into a pandas DataFrame and the assistant-compatible loaded_files registry.");
    const QStringList columns = allColumnNames(file);
    entry.inputSummaries = {inputSummary(file, columns, parserDetails(configuration))};
    entry.outputSummary = outputSummary({file.name},
        QStringLiteral("Imported ") + QString::number(rowCount(file)) + QLatin1String(" rows and ")
            + QString::number(columns.size()) + QLatin1String(" columns."),
        rowCount(file), {{QStringLiteral("dataframe"), dataFrameKey(file)}});

    const QString settings = QStringLiteral(", delimiter=") + pythonString(configuration.delimiter)
        + QLatin1String(", skip_rows=") + QString::number(configuration.skipRows) + QLatin1String(", comment=")
        + pythonString(configuration.commentChar) + QLatin1String(", header_mode=")
        + pythonString(headerModeText(configuration.hasHeader)) + QLatin1Char(')');
    QStringList code;
    if (rawClipboardText) {
        const QString clipboardName = QStringLiteral("clipboard_text_") + shortId(file.id);
        code.append(clipboardName + QLatin1String(" = ") + pythonString(*rawClipboardText));
        code.append(dataFrame(file) + QLatin1String(" = korvane_read_table(io.StringIO(") + clipboardName
            + QLatin1Char(')') + settings);
        EmbeddedInput pasted;
        pasted.kind = EmbeddedInput::Kind::clipboardText;
        pasted.name = clipboardName;
        pasted.text = *rawClipboardText;
        entry.embeddedInputs = {pasted};
    } else {
        code.append(dataFrame(file) + QLatin1String(" = korvane_read_table(") + pythonString(path) + settings);
    }
    code.append(registerLine(file));
    entry.pythonCode = code.join(QLatin1Char('\n'));
    return entry;
}

PythonExecutionTraceEntry previewReload(const model::DataFile &file, const io::FileParser::Configuration &configuration)
{
    PythonExecutionTraceEntry entry = importFile(file, configuration, std::nullopt);
    entry.kind = Kind::previewReload;
    entry.replacementKey = QStringLiteral("preview:") + model::uuidText(file.id);
    entry.title = QStringLiteral("Update preview for ") + file.name;
    entry.sourceSummary = QStringLiteral("Reparsed ") + file.name + QLatin1String(" from ") + urlPath(file.url);
    entry.goalSummary = QStringLiteral("Reproduce the parser settings used by Update Preview.");
    return entry;
}

PythonExecutionTraceEntry mergeFiles(const model::DataFile &output, const QList<model::DataFile> &inputs)
{
    QStringList inputNames;
    QStringList inputFrames;
    QList<PythonExecutionTraceInputSummary> summaries;
    for (const model::DataFile &input : inputs) {
        inputNames.append(input.name);
        inputFrames.append(dataFrame(input));
        QStringList columns;
        for (const model::DataColumn &column : input.columns)
            columns.append(column.name);
        summaries.append(inputSummary(input, columns, {}));
    }
    PythonExecutionTraceEntry entry = newEntry(Kind::fileMerge, QStringLiteral("merge:") + model::uuidText(output.id),
        QStringLiteral("Merge ") + QString::number(inputs.size()) + QLatin1String(" files into ") + output.name,
        inputNames.join(QLatin1String(", ")),
        "Concatenate source DataFrames by column name, filling missing values with NaN.");
    entry.inputSummaries = summaries;
    entry.outputSummary = outputSummary({output.name},
        QStringLiteral("Merged file with ") + QString::number(rowCount(output)) + QLatin1String(" rows."),
        rowCount(output), {{QStringLiteral("dataframe"), dataFrameKey(output)}});
    entry.pythonCode = dataFrame(output) + QLatin1String(" = korvane_merge_dataframes([")
        + inputFrames.join(QLatin1String(", ")) + QLatin1String("])\n") + registerLine(output);
    return entry;
}

PythonExecutionTraceEntry createVariable(const model::Variable &variable,
    const std::optional<model::DataFile> &sourceFile, const std::optional<QString> &sourceColumnName,
    const std::optional<model::BatchFilterConfig> &filters)
{
    const VariableSource source = variableSource(sourceFile, sourceColumnName, variable.parentColumnName, filters);
    const qint64 count = variable.data().size();
    PythonExecutionTraceEntry entry
        = newEntry(Kind::variableCreation, QStringLiteral("variable:") + model::uuidText(variable.id),
            QStringLiteral("Create variable ") + variable.name, variable.source, "Create a numeric analysis variable.");
    entry.inputSummaries = {createdVariableInput(variable.name, count, source, filters)};
    entry.outputSummary = outputSummary({variable.name},
        QStringLiteral("Numeric variable with ") + QString::number(count) + QLatin1String(" values."), count);

    const QString target
        = QStringLiteral("variables[") + pythonString(registryKey(variable.name, variable.id)) + QLatin1Char(']');
    if (source.inlined) {
        const QString valuesName = QStringLiteral("values_") + shortId(variable.id);
        entry.embeddedInputs = {numericArrayInput(valuesName, variable.data())};
        entry.pythonCode = valuesName + QLatin1String(" = ") + pythonNumericArray(variable.data()) + QLatin1Char('\n')
            + target + QLatin1String(" = ") + valuesName;
    } else {
        entry.pythonCode = filteredColumnCode(source, filters, target,
            QStringLiteral("pd.to_numeric(_df[") + pythonString(*source.column)
                + QLatin1String("], errors=\"coerce\").to_numpy(dtype=float)"));
    }
    return entry;
}

PythonExecutionTraceEntry createCategoricalVariable(const model::CategoricalVariable &variable,
    const std::optional<model::DataFile> &sourceFile, const std::optional<QString> &sourceColumnName,
    const std::optional<model::BatchFilterConfig> &filters)
{
    const VariableSource source = variableSource(sourceFile, sourceColumnName, variable.parentColumnName, filters);
    const qint64 count = variable.values.size();
    PythonExecutionTraceEntry entry
        = newEntry(Kind::variableCreation, QStringLiteral("categorical-variable:") + model::uuidText(variable.id),
            QStringLiteral("Create category variable ") + variable.name, variable.source,
            "Create a categorical analysis variable.");
    entry.inputSummaries = {createdVariableInput(variable.name, count, source, filters)};
    entry.outputSummary = outputSummary({variable.name},
        QStringLiteral("Categorical variable with ") + QString::number(count) + QLatin1String(" values."), count);

    // Categorical keys carry no id: variables whose names give the same safe name share one.
    const QString target
        = QStringLiteral("categorical_variables[") + pythonString(safeName(variable.name)) + QLatin1Char(']');
    if (source.inlined) {
        const QString stringsName = QStringLiteral("strings_") + shortId(variable.id);
        entry.embeddedInputs = {EmbeddedInput::stringArray(stringsName, variable.values)};
        entry.pythonCode = stringsName + QLatin1String(" = ") + pythonStringArray(variable.values) + QLatin1Char('\n')
            + target + QLatin1String(" = ") + stringsName;
    } else {
        entry.pythonCode = filteredColumnCode(source, filters, target,
            QStringLiteral("_df[") + pythonString(*source.column) + QLatin1String("].astype(str).tolist()"));
    }
    return entry;
}

PythonExecutionTraceEntry renameColumn(const model::DataFile &file, const QString &oldName, const QString &newName,
    const QList<QPair<model::Variable, QString>> &renamedVariables)
{
    PythonExecutionTraceEntry entry = newEntry(Kind::columnRename, std::nullopt,
        QStringLiteral("Rename ") + oldName + QLatin1String(" to ") + newName, file.name,
        "Rename a DataFrame column and refresh the loaded file registry.");
    entry.inputSummaries = {inputSummary(file, {oldName}, {})};
    QStringList names {newName};
    QStringList blocks;
    for (const auto &[variable, variableOldName] : renamedVariables) {
        names.append(variable.name);
        const QString oldKey = registryKey(variableOldName, variable.id);
        const QString newKey = registryKey(variable.name, variable.id);
        if (oldKey == newKey)
            continue;
        blocks.append(QStringLiteral("_old_variable_key = ") + pythonString(oldKey)
            + QLatin1String("\n_new_variable_key = ") + pythonString(newKey)
            + QLatin1String("\nif _old_variable_key in variables:\n"
                            "    variables[_new_variable_key] = variables.pop(_old_variable_key)\n"
                            "elif _new_variable_key not in variables:\n"
                            "    variables[_new_variable_key] = ")
            + pythonNumericArray(variable.data()));
    }
    entry.outputSummary = outputSummary(names, QStringLiteral("Column renamed."), rowCount(file));
    entry.pythonCode = dataFrame(file) + QLatin1String(" = ") + dataFrame(file) + QLatin1String(".rename(columns={")
        + pythonString(oldName) + QLatin1String(": ") + pythonString(newName) + QLatin1String("})\n")
        + registerLine(file) + QLatin1Char('\n') + blocks.join(QLatin1Char('\n'));
    return entry;
}

PythonExecutionTraceEntry transformColumn(const model::DataFile &file, const QString &columnName,
    const model::ColumnTransform &transform, const QList<model::Variable> &updatedVariables)
{
    PythonExecutionTraceEntry entry = newEntry(Kind::columnTransform, std::nullopt,
        QStringLiteral("Transform ") + columnName + QLatin1String(" with ") + transform.actionName(), file.name,
        "Apply the same deterministic column transform used in Korvane.");
    entry.inputSummaries = {inputSummary(file, {columnName}, {})};
    const QString formula = transform.kind == model::ColumnTransform::Kind::custom ? pythonString(transform.formula)
                                                                                   : QStringLiteral("None");
    const QString arguments = QLatin1String(", ") + pythonString(QLatin1String(transformTexts[int(transform.kind)]))
        + QLatin1String(", formula=") + formula + QLatin1Char(')');

    // A variable that holds the whole column, as the column now stands, is read back from the
    // column when the registry lacks it. Any other variable's values are written into the code:
    // those literals can be hundreds of megabytes, so all are written first and the code is
    // sized once and built in place around them.
    const QString column = dataFrame(file) + QLatin1Char('[') + pythonString(columnName) + QLatin1Char(']');
    const QString columnCopy = column + QLatin1String(".to_numpy(dtype=float, copy=True)");
    const QList<double> *columnValues = nullptr;
    for (const QList<model::DataColumn> *list : {&file.columns, &file.mergedColumns}) {
        for (const model::DataColumn &each : *list) {
            if (!columnValues && each.name == columnName)
                columnValues = &each.values();
        }
    }
    const auto holdsTheColumn = [&](const QList<double> &data) {
        return columnValues && data.size() == columnValues->size()
            && (data.constData() == columnValues->constData()
                || std::memcmp(data.constData(), columnValues->constData(), std::size_t(data.size()) * sizeof(double))
                    == 0);
    };
    QStringList names {columnName};
    QStringList keys;
    std::vector<std::optional<NumericArrayLiteral>> literals;
    literals.reserve(std::size_t(updatedVariables.size()));
    for (const model::Variable &variable : updatedVariables) {
        names.append(variable.name);
        keys.append(pythonString(registryKey(variable.name, variable.id)));
        literals.emplace_back();
        if (!holdsTheColumn(variable.data()))
            literals.back().emplace(variable.data());
    }
    entry.outputSummary = outputSummary(names, QStringLiteral("Column values updated."), rowCount(file));
    QString code = column + QLatin1String(" = korvane_transform(") + column + QLatin1String(".to_numpy(dtype=float)")
        + arguments + QLatin1Char('\n') + registerLine(file) + QLatin1Char('\n');
    qsizetype length = code.size();
    for (qsizetype i = 0; i < keys.size(); ++i) {
        const std::optional<NumericArrayLiteral> &literal = literals[std::size_t(i)];
        length += (literal ? literal->size() : columnCopy.size()) + 4 * keys[i].size() + arguments.size() + 128;
    }
    code.reserve(length);
    for (qsizetype i = 0; i < keys.size(); ++i) {
        const QString &key = keys[i];
        if (i > 0)
            code += QLatin1Char('\n');
        code += QStringLiteral("if ") + key + QLatin1String(" in variables:\n    variables[") + key
            + QLatin1String("] = korvane_transform(variables[") + key + QLatin1Char(']') + arguments
            + QLatin1String("\nelse:\n    variables[") + key + QLatin1String("] = ");
        if (const std::optional<NumericArrayLiteral> &literal = literals[std::size_t(i)])
            literal->appendTo(code);
        else
            code += columnCopy;
    }
    entry.pythonCode = std::move(code);
    return entry;
}

PythonExecutionTraceEntry fillColumn(const model::DataFile &file, const QString &columnName,
    const QList<double> &values, const QString &sourceDescription)
{
    PythonExecutionTraceEntry entry
        = newEntry(Kind::columnFill, std::nullopt, QStringLiteral("Fill ") + columnName, sourceDescription,
            "Replace a column with pasted or generated numeric values, padding or truncating to row count.");
    entry.inputSummaries = {inputSummary(file, {columnName}, {})};
    entry.outputSummary = outputSummary({columnName},
        QStringLiteral("Column filled with ") + QString::number(values.size()) + QLatin1String(" supplied values."),
        rowCount(file));
    const QString valuesName = fillValuesName(file, columnName);
    entry.embeddedInputs = {numericArrayInput(valuesName, values)};
    // The values' literal can be hundreds of megabytes: the code is built around it in place,
    // since a chain of QString additions would copy it once per addition.
    QString code = valuesName + QLatin1String(" = ");
    appendPythonNumericArray(code, values);
    code += QLatin1String("\n_row_count = len(") + dataFrame(file) + QLatin1String(")\n_filled = pd.Series(")
        + valuesName + QLatin1String(").reindex(range(_row_count), fill_value=np.nan).to_numpy(dtype=float)\n")
        + dataFrame(file) + QLatin1Char('[') + pythonString(columnName) + QLatin1String("] = _filled\n")
        + registerLine(file);
    entry.pythonCode = std::move(code);
    return entry;
}

} // namespace korvane::state::PythonExecutionTraceEntryFactory
