// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "python/AssistantPayload.h"

#include "python/PythonCallError.h"
#include "python/PythonEngineError.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <string>

namespace korvane::python {

using model::Json;

namespace {

const char *const nonFiniteKey = "__korvane_nonfinite__";

std::string utf8(const QString &text)
{
    return text.toStdString();
}

std::string uuidText(const QUuid &id)
{
    return id.toString(QUuid::WithoutBraces).toUpper().toStdString();
}

Json textArray(const QStringList &texts)
{
    Json array = Json::array();
    array.get_ref<Json::array_t &>().reserve(size_t(texts.size()));
    for (const QString &text : texts)
        array.push_back(utf8(text));
    return array;
}

} // namespace

Json assistantJSONNumberArray(const QList<double> &values)
{
    Json array = Json::array();
    array.get_ref<Json::array_t &>().reserve(size_t(values.size()));
    for (const double value : values) {
        if (std::isnan(value))
            array.push_back(Json{{nonFiniteKey, "nan"}});
        else if (value == HUGE_VAL)
            array.push_back(Json{{nonFiniteKey, "positive_infinity"}});
        else if (value == -HUGE_VAL)
            array.push_back(Json{{nonFiniteKey, "negative_infinity"}});
        else
            array.push_back(value);
    }
    return array;
}

std::pair<Json, Json> assistantLoadedFilePayloads(const QList<DataFile> &files)
{
    Json legacyEntries = Json::array();
    Json fileEntries = Json::array();
    qsizetype count = 0;
    for (const DataFile &file : files) {
        Json names = Json::array();
        Json data = Json::object();
        Json types = Json::object();
        for (const QList<DataColumn> *group : {&file.columns, &file.mergedColumns}) {
            for (const DataColumn &column : *group) {
                const std::string name = utf8(column.name);
                names.push_back(name);
                // A later column of the same name replaces the earlier one's values and type.
                if (column.stringValues) {
                    count += column.stringValues->size();
                    data[name] = textArray(*column.stringValues);
                    types[name] = "string";
                } else {
                    count += column.values.size();
                    data[name] = assistantJSONNumberArray(column.values);
                    types[name] = "numeric";
                }
            }
        }
        if (count > assistantLoadedFileValueLimit)
            throw PythonEngineError::assistantLoadedFileContextTooLarge(int(assistantLoadedFileValueLimit));

        const std::string id = uuidText(file.id);
        const std::string fileName = utf8(file.name);
        // The values are copied once into the second form; the first takes them over.
        Json fileEntry = Json::object();
        fileEntry["id"] = id;
        fileEntry["name"] = fileName;
        fileEntry["headers"] = names;
        fileEntry["columns"] = data;
        fileEntries.push_back(std::move(fileEntry));

        Json legacyEntry = Json::object();
        legacyEntry["id"] = id;
        legacyEntry["name"] = fileName;
        legacyEntry["columns"] = std::move(names);
        legacyEntry["data"] = std::move(data);
        legacyEntry["column_types"] = std::move(types);
        legacyEntries.push_back(std::move(legacyEntry));
    }
    return {std::move(legacyEntries), std::move(fileEntries)};
}

QByteArray assistantRequestPayload(const AssistantCodeRequest &request)
{
    Json loadedFiles = Json::array();
    Json files = Json::array();
    if (request.injectLoadedFileData)
        std::tie(loadedFiles, files) = assistantLoadedFilePayloads(request.loadedFiles);

    Json variables = Json::array();
    for (const Variable &variable : request.variables) {
        variables.push_back(
            Json{{"id", uuidText(variable.id)}, {"name", utf8(variable.name)}, {"data", assistantJSONNumberArray(variable.values)}});
    }
    Json categorical = Json::array();
    for (const CategoricalVariable &variable : request.categoricalVariables) {
        const Json texts = textArray(variable.values);
        categorical.push_back(
            Json{{"id", uuidText(variable.id)}, {"name", utf8(variable.name)}, {"data", texts}, {"values", texts}});
    }

    Json context = Json::object();
    if (request.assistantContextData) {
        const QByteArray &bytes = *request.assistantContextData;
        Json parsed = Json::parse(bytes.constBegin(), bytes.constEnd(), nullptr, false);
        if (parsed.is_object() || parsed.is_array())
            context = std::move(parsed);
    }

    Json payload = Json::object();
    payload["code"] = utf8(request.code);
    payload["loaded_files"] = std::move(loadedFiles);
    payload["files"] = std::move(files);
    payload["variables"] = std::move(variables);
    payload["categorical_variables"] = std::move(categorical);
    payload["assistant_context"] = std::move(context);
    payload["working_folder"] = utf8(request.workingFolder.value_or(QString()));
    payload["undo_folder"] = utf8(request.undoFolder.value_or(QString()));
    payload["workspace_writable"] = request.workspaceWritable;
    // Invalid UTF-16 in a text becomes U+FFFD instead of failing the whole request.
    const std::string text = payload.dump(-1, ' ', false, Json::error_handler_t::replace);
    return QByteArray(text.data(), qsizetype(text.size()));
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
