// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/trace/PythonExecutionTraceEntryFactory.h"
#include "state/trace/PythonExecutionTraceEntryFactory_p.h"

#include "model/coding/Json.h"

namespace korvane::state::PythonExecutionTraceEntryFactory {

namespace {

// Lookups over the list forms of the files and variables, as the assistant's own runner
// offers them, and stand-ins that make calls into the application fail in a saved script.
constexpr const char *lookupBlock = R"py(def _trace_lookup_key(value):
    return "".join(character for character in str(value).lower() if character.isalnum())


def _trace_values_list(values):
    return values.tolist() if hasattr(values, "tolist") else list(values)


def _trace_find_ref(items, query, missing_message):
    needle = str(query).strip()
    needle_key = _trace_lookup_key(needle)
    for item in items:
        name = str(item.get("name", ""))
        if str(item.get("id", "")) == needle or name == needle or _trace_lookup_key(name) == needle_key:
            return item
    if needle_key:
        for item in items:
            if needle_key in _trace_lookup_key(item.get("name", "")):
                return item
    raise KeyError(f"{missing_message}: {needle}")


def _trace_find_variable_ref(query):
    return _trace_find_ref(list(variables) + list(categorical_variables), query, "Variable not found")


def _trace_find_file_ref(query):
    return _trace_find_ref(files, query, "Loaded file not found")


def get_loaded_file_names():
    return [str(item.get("name", "")) for item in files]


def get_file_columns(name_or_id):
    return dict(_trace_find_file_ref(name_or_id).get("columns", {}))


def get_file_column(name_or_id, header_or_index):
    import numbers

    file_ref = _trace_find_file_ref(name_or_id)
    file_name = file_ref.get("name", "")
    headers = [str(header) for header in file_ref.get("headers", [])]
    columns = file_ref.get("columns", {})
    if (
        isinstance(header_or_index, numbers.Real)
        and not isinstance(header_or_index, bool)
        and float(header_or_index).is_integer()
    ):
        position = int(header_or_index)
        if position < 1 or position > len(headers):
            raise KeyError(f"Column index not found in loaded file {file_name}: {header_or_index}")
        return _trace_values_list(columns[headers[position - 1]])
    header = str(header_or_index).strip()
    if header in headers:
        return _trace_values_list(columns[header])
    header_key = _trace_lookup_key(header)
    matches = [name for name in headers if _trace_lookup_key(name) == header_key]
    if not matches and header_key:
        matches = [name for name in headers if header_key in _trace_lookup_key(name)]
    if matches:
        return _trace_values_list(columns[matches[0]])
    raise KeyError(f"Column not found in loaded file {file_name}: {header}")


def find_variable(query):
    return _trace_find_variable_ref(query)


def get_variable_values(query):
    return _trace_values_list(_trace_find_variable_ref(query).get("data", []))


get_variable_data = get_variable_values


def get_variable_id(query):
    return str(_trace_find_variable_ref(query).get("id", ""))


def _unsupported_trace_app_mutation(*args, **kwargs):
    raise RuntimeError("Legacy Python app-command bridge is not supported in saved scripts or assistant traces.")


bridge = {"commands": []}
korvane = bridge
app_command = _unsupported_trace_app_mutation
append_command = _unsupported_trace_app_mutation
create_numeric_variable = _unsupported_trace_app_mutation
create_categorical_variable = _unsupported_trace_app_mutation
update_variable_values = _unsupported_trace_app_mutation)py";

bool isPasted(const model::DataFile &file)
{
    return file.url.scheme() == QLatin1String("clipboard");
}

// "{", the entries joined by ", ", "}"; an entry is `"key": value`.
QString dictionary(const QList<QPair<const char *, QString>> &entries)
{
    QStringList parts;
    for (const auto &[key, value] : entries)
        parts.append(QLatin1Char('"') + QLatin1String(key) + QLatin1String("\": ") + value);
    return QLatin1Char('{') + parts.join(QLatin1String(", ")) + QLatin1Char('}');
}

// A dictionary keyed by column name literals, one entry per column of the file.
template <typename Value> QString perColumn(const model::DataFile &file, Value value)
{
    QStringList parts;
    for (const model::DataColumn &column : file.columns)
        parts.append(pythonString(column.name) + QLatin1String(": ") + value(column));
    return QLatin1Char('{') + parts.join(QLatin1String(", ")) + QLatin1Char('}');
}

QString columnValues(const model::DataColumn &column)
{
    return column.stringValues ? pythonStringArray(*column.stringValues) : pythonNumericArray(column.values());
}

QString columnNames(const model::DataFile &file)
{
    QStringList names;
    for (const model::DataColumn &column : file.columns)
        names.append(column.name);
    return pythonStringArray(names);
}

template <typename Item, typename Describe> QString listLiteral(const QList<Item> &items, Describe describe)
{
    QStringList parts;
    for (const Item &item : items)
        parts.append(describe(item));
    return QLatin1Char('[') + parts.join(QLatin1String(", ")) + QLatin1Char(']');
}

} // namespace

QString assistantLoadedFilesLiteral(const QList<model::DataFile> &files)
{
    return listLiteral(files, [](const model::DataFile &file) {
        return dictionary({
            {"id", pythonString(model::uuidText(file.id))},
            {"name", pythonString(file.name)},
            {"columns", columnNames(file)},
            {"data", perColumn(file, columnValues)},
            {"column_types",
                perColumn(file,
                    [](const model::DataColumn &column) {
                        return pythonString(column.stringValues ? QStringLiteral("string") : QStringLiteral("numeric"));
                    })},
        });
    });
}

QString assistantFilesLiteral(const QList<model::DataFile> &files)
{
    return listLiteral(files, [](const model::DataFile &file) {
        return dictionary({
            {"id", pythonString(model::uuidText(file.id))},
            {"name", pythonString(file.name)},
            {"headers", columnNames(file)},
            {"columns", perColumn(file, columnValues)},
        });
    });
}

QString assistantVariablesLiteral(const QList<model::Variable> &variables)
{
    return listLiteral(variables, [](const model::Variable &variable) {
        return dictionary({
            {"id", pythonString(model::uuidText(variable.id))},
            {"name", pythonString(variable.name)},
            {"data", pythonNumericArray(variable.data())},
        });
    });
}

QString assistantCategoricalVariablesLiteral(const QList<model::CategoricalVariable> &variables)
{
    return listLiteral(variables, [](const model::CategoricalVariable &variable) {
        const QString values = pythonStringArray(variable.values);
        return dictionary({
            {"id", pythonString(model::uuidText(variable.id))},
            {"name", pythonString(variable.name)},
            {"data", values},
            {"values", values},
        });
    });
}

QString assistantContextCode(const QList<model::DataFile> &loadedFiles, const QList<model::Variable> &variables,
    const QList<model::CategoricalVariable> &categoricalVariables, const std::optional<QString> &workingFolder)
{
    QStringList lines;
    lines.append(
        QStringLiteral("working_folder = ") + (workingFolder ? pythonString(*workingFolder) : QStringLiteral("None")));
    lines.append(QStringLiteral("assistant_context = {\"working_folder\": working_folder}"));
    for (const model::DataFile &file : loadedFiles) {
        const QString key = pythonString(dataFrameKey(file));
        // A file an import section has already read keeps that DataFrame and its parser settings.
        if (!isPasted(file)) {
            lines.append(QStringLiteral("if ") + key + QLatin1String(" not in dataframes:"));
            lines.append(QStringLiteral("    dataframes[") + key + QLatin1String("] = korvane_read_table(")
                + pythonString(urlPath(file.url)) + QLatin1Char(')'));
        }
        lines.append(registerLine(file));
    }
    for (const model::Variable &variable : variables) {
        const QString key = pythonString(registryKey(variable.name, variable.id));
        lines.append(QStringLiteral("if ") + key + QLatin1String(" not in variables:"));
        lines.append(
            QStringLiteral("    variables[") + key + QLatin1String("] = ") + pythonNumericArray(variable.data()));
    }
    for (const model::CategoricalVariable &variable : categoricalVariables) {
        const QString key = pythonString(safeName(variable.name));
        lines.append(QStringLiteral("if ") + key + QLatin1String(" not in categorical_variables:"));
        lines.append(QStringLiteral("    categorical_variables[") + key + QLatin1String("] = ")
            + pythonStringArray(variable.values));
    }
    lines.append(QStringLiteral("_trace_variables_registry = variables"));
    lines.append(QStringLiteral("_trace_categorical_variables_registry = categorical_variables"));
    lines.append(QStringLiteral("loaded_files = ") + assistantLoadedFilesLiteral(loadedFiles));
    lines.append(QStringLiteral("files = ") + assistantFilesLiteral(loadedFiles));
    lines.append(QStringLiteral("variables = ") + assistantVariablesLiteral(variables));
    lines.append(
        QStringLiteral("categorical_variables = ") + assistantCategoricalVariablesLiteral(categoricalVariables));
    lines.append(QString::fromUtf8(lookupBlock));
    return lines.join(QLatin1Char('\n'));
}

} // namespace korvane::state::PythonExecutionTraceEntryFactory
