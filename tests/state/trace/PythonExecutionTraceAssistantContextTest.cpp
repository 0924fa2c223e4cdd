// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/trace/PythonExecutionTraceEntryFactory.h"

#include "common/TestSupport.h"
#include "state/trace/TraceTestSupport.h"

using namespace korvane::state::PythonExecutionTraceEntryFactory;
using namespace korvane::test;
using korvane::model::DataFile;

namespace {

QString text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

DataFile smallFile()
{
    DataFile file = dataFile("aaaa0001", "run \"7\".csv", QUrl::fromLocalFile(text("/data/run 7.csv")),
        {numericColumn("x", {1.5, -0.0}), textColumn("label", {text("a/b"), text("")})});
    file.mergedColumns = {numericColumn("merged", {1, 2})};
    return file;
}

DataFile pastedFile()
{
    return dataFile("cccc0001", "Clipboard", QUrl(text("clipboard://Clipboard")), {numericColumn("a", {})});
}

const char *const smallFileLiteral
    = R"([{"id": "AAAA0001-0000-4000-8000-000000000001", "name": "run \"7\".csv", "columns": ["x", "label"], )"
      R"("data": {"x": np.array([1.5, -0.0], dtype=float), "label": ["a/b", ""]}, )"
      R"("column_types": {"x": "numeric", "label": "string"}}])";

} // namespace

TEST(PythonExecutionTraceAssistantContext, ListLiterals)
{
    EXPECT_EQ(assistantLoadedFilesLiteral({smallFile()}), text(smallFileLiteral));
    EXPECT_EQ(assistantFilesLiteral({smallFile(), pastedFile()}),
        text(R"([{"id": "AAAA0001-0000-4000-8000-000000000001", "name": "run \"7\".csv", "headers": ["x", "label"], )"
             R"("columns": {"x": np.array([1.5, -0.0], dtype=float), "label": ["a/b", ""]}}, )"
             R"({"id": "CCCC0001-0000-4000-8000-000000000001", "name": "Clipboard", "headers": ["a"], )"
             R"("columns": {"a": np.array([], dtype=float)}}])"));
    EXPECT_EQ(assistantVariablesLiteral({variable("eeee0001", "m/s \\ \"v\"", {0.1, 2})}),
        text(R"([{"id": "EEEE0001-0000-4000-8000-000000000001", "name": "m/s \\ \"v\"", )"
             R"("data": np.array([0.10000000000000001, 2], dtype=float)}])"));
    EXPECT_EQ(assistantCategoricalVariablesLiteral(
                  {categoricalVariable("ffff0001", "Kind", {text("a")}), categoricalVariable("ffff0002", "e", {})}),
        text(R"([{"id": "FFFF0001-0000-4000-8000-000000000001", "name": "Kind", "data": ["a"], "values": ["a"]}, )"
             R"({"id": "FFFF0002-0000-4000-8000-000000000001", "name": "e", "data": [], "values": []}])"));
    for (const QString &empty : {assistantLoadedFilesLiteral({}), assistantFilesLiteral({}),
             assistantVariablesLiteral({}), assistantCategoricalVariablesLiteral({})})
        EXPECT_EQ(empty, text("[]"));
}

TEST(PythonExecutionTraceAssistantContext, BlockRebuildsTheWorkspaceBeforeTheLookups)
{
    const auto speed = variable("eeee0001", "Speed", {1});
    const auto kindA = categoricalVariable("ffff0001", "Kind", {text("a")});
    const auto kindB = categoricalVariable("ffff0002", "kind!", {text("b")});
    const QString code
        = assistantContextCode({smallFile(), pastedFile()}, {speed, speed}, {kindA, kindB}, text("/work/\"q\" folder"));

    const QString head = text("working_folder = \"/work/\\\"q\\\" folder\"\n"
                              "assistant_context = {\"working_folder\": working_folder}\n"
                              "if \"file_aaaa0001\" not in dataframes:\n"
                              "    dataframes[\"file_aaaa0001\"] = korvane_read_table(\"/data/run 7.csv\")\n"
                              "korvane_register_loaded_file(\"AAAA0001-0000-4000-8000-000000000001\", "
                              "\"run \\\"7\\\".csv\", dataframes[\"file_aaaa0001\"])\n"
                              "korvane_register_loaded_file(\"CCCC0001-0000-4000-8000-000000000001\", \"Clipboard\", "
                              "dataframes[\"file_cccc0001\"])\n"
                              "if \"var_speed_eeee0001\" not in variables:\n"
                              "    variables[\"var_speed_eeee0001\"] = np.array([1], dtype=float)\n"
                              "if \"var_speed_eeee0001\" not in variables:\n"
                              "    variables[\"var_speed_eeee0001\"] = np.array([1], dtype=float)\n"
                              "if \"kind\" not in categorical_variables:\n"
                              "    categorical_variables[\"kind\"] = [\"a\"]\n"
                              "if \"kind\" not in categorical_variables:\n"
                              "    categorical_variables[\"kind\"] = [\"b\"]\n"
                              "_trace_variables_registry = variables\n"
                              "_trace_categorical_variables_registry = categorical_variables\n"
                              "loaded_files = ")
        + assistantLoadedFilesLiteral({smallFile(), pastedFile()}) + text("\nfiles = ")
        + assistantFilesLiteral({smallFile(), pastedFile()}) + text("\nvariables = ")
        + assistantVariablesLiteral({speed, speed}) + text("\ncategorical_variables = ")
        + assistantCategoricalVariablesLiteral({kindA, kindB}) + text("\ndef _trace_lookup_key(value):\n");
    EXPECT_EQ(code.left(head.size()), head);
    EXPECT_TRUE(code.endsWith(text("update_variable_values = _unsupported_trace_app_mutation")));
}

TEST(PythonExecutionTraceAssistantContext, EmptyWorkspace)
{
    const QString code = assistantContextCode({}, {}, {}, std::nullopt);
    EXPECT_TRUE(code.startsWith(text("working_folder = None\n"
                                     "assistant_context = {\"working_folder\": working_folder}\n"
                                     "_trace_variables_registry = variables\n"
                                     "_trace_categorical_variables_registry = categorical_variables\n"
                                     "loaded_files = []\n"
                                     "files = []\n"
                                     "variables = []\n"
                                     "categorical_variables = []\n"
                                     "def _trace_lookup_key(value):\n")))
        << code.left(400).toStdString();
}
