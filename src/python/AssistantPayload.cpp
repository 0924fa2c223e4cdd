// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "python/AssistantPayload.h"

#include "python/PythonCallError.h"
#include "python/PythonEngineError.h"

#include <QtCore/QHash>

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <string>

namespace korvane::python {

namespace {

using Json = nlohmann::json;

// The request is written as text directly: a million numbers as JSON values first would take
// several times as long and as much memory.
class RequestWriter
{
public:
    std::string text;

    void raw(const char *piece) { text += piece; }

    void string(const QString &value)
    {
        // Invalid UTF-16 becomes U+FFFD instead of failing the whole request.
        text += Json(value.toStdString()).dump(-1, ' ', false, Json::error_handler_t::replace);
    }

    void key(const char *name)
    {
        text += '"';
        text += name;
        text += "\":";
    }

    /// Opens the entry of a file or a variable: `{"id":…,"name":…,` after a comma unless first.
    void entry(qsizetype index, const QUuid &id, const QString &name)
    {
        text += index > 0 ? ",{" : "{";
        key("id");
        string(id.toString(QUuid::WithoutBraces).toUpper());
        text += ',';
        key("name");
        string(name);
        text += ',';
    }

    void strings(const QStringList &values)
    {
        text += '[';
        for (qsizetype index = 0; index < values.size(); ++index) {
            if (index > 0)
                text += ',';
            string(values[index]);
        }
        text += ']';
    }

    /// Numbers as JSON, the non-finite ones as marker objects.
    void assistantJSONNumberArray(const QList<double> &values)
    {
        text += '[';
        char buffer[32];
        for (qsizetype index = 0; index < values.size(); ++index) {
            if (index > 0)
                text += ',';
            const double value = values[index];
            if (std::isnan(value)) {
                text += R"({"__korvane_nonfinite__":"nan"})";
            } else if (std::isinf(value)) {
                text += value > 0 ? R"({"__korvane_nonfinite__":"positive_infinity"})"
                                  : R"({"__korvane_nonfinite__":"negative_infinity"})";
            } else {
                // Shortest exact form, without the locale; a whole number keeps ".0" so Python
                // reads a float.
                const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
                text.append(buffer, result.ptr);
                if (std::string_view(buffer, size_t(result.ptr - buffer)).find_first_of(".e") == std::string_view::npos)
                    text += ".0";
            }
        }
        text += ']';
    }
};

/// One loaded file's columns (parsed, then merged), the values of each column name written
/// once: a later column of the same name replaces an earlier one's values and type.
struct FileColumns
{
    QList<const model::DataColumn *> all;
    QStringList names; // first appearance order
    QHash<QString, const model::DataColumn *> last; // name -> the column that holds it
};

FileColumns columnsOf(const model::DataFile &file, qsizetype &count)
{
    FileColumns columns;
    for (const QList<model::DataColumn> *group : {&file.columns, &file.mergedColumns}) {
        for (const model::DataColumn &column : *group) {
            columns.all.append(&column);
            if (!columns.last.contains(column.name))
                columns.names.append(column.name);
            columns.last.insert(column.name, &column);
            count += column.stringValues ? column.stringValues->size() : column.values().size();
        }
    }
    return columns;
}

/// The two forms of the loaded files: "loaded_files" (id, name, columns, data, column_types)
/// and "files" (id, name, headers, columns).
void assistantLoadedFilePayloads(RequestWriter &out, const QList<model::DataFile> &files)
{
    std::string legacy = "[";
    std::string current = "[";
    qsizetype count = 0;
    for (qsizetype fileIndex = 0; fileIndex < files.size(); ++fileIndex) {
        const model::DataFile &file = files[fileIndex];
        const FileColumns columns = columnsOf(file, count);
        if (count > assistantLoadedFileValueLimit)
            throw PythonEngineError::assistantLoadedFileContextTooLarge(int(assistantLoadedFileValueLimit));

        RequestWriter head;
        head.entry(fileIndex, file.id, file.name);
        RequestWriter names;
        names.raw("[");
        for (qsizetype index = 0; index < columns.all.size(); ++index) {
            if (index > 0)
                names.raw(",");
            names.string(columns.all[index]->name);
        }
        names.raw("]");
        RequestWriter values;
        RequestWriter types;
        values.raw("{");
        types.raw("{");
        for (qsizetype index = 0; index < columns.names.size(); ++index) {
            const model::DataColumn &column = *columns.last.value(columns.names[index]);
            if (index > 0) {
                values.raw(",");
                types.raw(",");
            }
            values.string(column.name);
            values.raw(":");
            types.string(column.name);
            if (column.stringValues) {
                values.strings(*column.stringValues);
                types.raw(":\"string\"");
            } else {
                values.assistantJSONNumberArray(column.values());
                types.raw(":\"numeric\"");
            }
        }
        values.raw("}");
        types.raw("}");

        legacy += head.text + "\"columns\":" + names.text + ",\"data\":" + values.text
            + ",\"column_types\":" + types.text + "}";
        current += head.text + "\"headers\":" + names.text + ",\"columns\":" + values.text + "}";
    }
    out.key("loaded_files");
    out.text += legacy + "],";
    out.key("files");
    out.text += current + "]";
}

} // namespace

QByteArray assistantRequestPayload(const AssistantCodeRequest &request)
{
    RequestWriter out;
    out.raw("{");
    out.key("code");
    out.string(request.code);
    out.raw(",");
    assistantLoadedFilePayloads(out, request.injectLoadedFileData ? request.loadedFiles : QList<model::DataFile> {});
    out.raw(",");

    out.key("variables");
    out.raw("[");
    for (qsizetype index = 0; index < request.variables.size(); ++index) {
        const model::Variable &variable = request.variables[index];
        out.entry(index, variable.id, variable.name);
        out.key("data");
        out.assistantJSONNumberArray(variable.data());
        out.raw("}");
    }
    out.raw("],");

    out.key("categorical_variables");
    out.raw("[");
    for (qsizetype index = 0; index < request.categoricalVariables.size(); ++index) {
        const model::CategoricalVariable &variable = request.categoricalVariables[index];
        out.entry(index, variable.id, variable.name);
        out.key("data");
        out.strings(variable.values);
        out.raw(",");
        out.key("values");
        out.strings(variable.values);
        out.raw("}");
    }
    out.raw("],");

    // The context is handed on when it is a JSON object or array, else an empty object.
    out.key("assistant_context");
    Json context = Json::object();
    if (request.assistantContextData) {
        const QByteArray &bytes = *request.assistantContextData;
        Json parsed = Json::parse(bytes.constBegin(), bytes.constEnd(), nullptr, false);
        if (parsed.is_object() || parsed.is_array())
            context = std::move(parsed);
    }
    out.text += context.dump(-1, ' ', false, Json::error_handler_t::replace);
    out.raw(",");
    out.key("working_folder");
    out.string(request.workingFolder.value_or(QString()));
    out.raw(",");
    out.key("undo_folder");
    out.string(request.undoFolder.value_or(QString()));
    out.raw(",");
    out.key("workspace_writable");
    out.raw(request.workspaceWritable ? "true}" : "false}");
    return QByteArray(out.text.data(), qsizetype(out.text.size()));
}

AssistantPythonExecutionResult readAssistantReply(const QByteArray &reply)
{
    Json parsed;
    try {
        parsed = Json::parse(reply.constBegin(), reply.constEnd());
    } catch (const Json::parse_error &error) {
        throw PythonCallError::other(QString::fromUtf8(error.what()));
    }
    if (!parsed.is_object())
        throw PythonEngineError::assistantSubprocessFailed(QStringLiteral("Assistant runner returned invalid JSON."));

    auto text = [](const Json &object, const char *key, const QString &fallback) {
        const auto found = object.find(key);
        if (found == object.end() || !found->is_string())
            return fallback;
        return QString::fromStdString(found->get<std::string>());
    };
    AssistantPythonExecutionResult result;
    result.output = text(parsed, "output", QString());
    const auto error = parsed.find("error");
    if (error != parsed.end() && error->is_object()) {
        AssistantPythonRunError runError;
        runError.type = text(*error, "type", QStringLiteral("Exception"));
        runError.message = text(*error, "message", QString());
        runError.traceback = text(*error, "traceback", QString());
        result.error = runError;
    }
    return result;
}

} // namespace korvane::python
