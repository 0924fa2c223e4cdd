// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/trace/PythonExecutionTraceEntryFactory.h"

#include "common/ModelTestSupport.h"
#include "state/trace/TraceTestSupport.h"

using namespace korvane::state::PythonExecutionTraceEntryFactory;
using namespace korvane::test;
using korvane::model::DataFile;
using korvane::state::PythonExecutionTraceInputSummary;

namespace {

QString text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

} // namespace

TEST(PythonExecutionTraceLiterals, StringsAreJsonStringsPythonReadsBack)
{
    const std::pair<QString, const char *> cases[] = {
        {text("/Users/me/data.csv"), R"("/Users/me/data.csv")"},
        {text("m/s"), R"("m/s")"},
        {text("say \"hi\" \\ back\n"), R"("say \"hi\" \\ back\n")"},
        {QString(), R"("")"},
        {text("\b\f\r\t"), R"("\b\f\r\t")"},
        {text("\x01\x1f\x7f"), "\"\\u0001\\u001f\x7f\""},
        {text("µ Ω 😀"), "\"µ Ω 😀\""},
        {QString(QChar(0xD83D)) + QLatin1Char('x') + QChar(0xDE00), "\"\xEF\xBF\xBDx\xEF\xBF\xBD\""},
    };
    for (const auto &[in, out] : cases)
        EXPECT_EQ(pythonString(in), text(out)) << in.toStdString();
}

TEST(PythonExecutionTraceLiterals, NumbersAreSeventeenDigitsOrNumPyNames)
{
    const std::pair<double, const char *> cases[] = {
        {2.5, "2.5"},
        {1.0 / 3.0, "0.33333333333333331"},
        {1.0, "1"},
        {100.0, "100"},
        {0.1, "0.10000000000000001"},
        {0.00001, "1.0000000000000001e-05"},
        {1e20, "1e+20"},
        {1e300, "1.0000000000000001e+300"},
        {-0.0, "-0.0"},
        {values::notANumber, "np.nan"},
        {values::infinity, "np.inf"},
        {-values::infinity, "-np.inf"},
    };
    for (const auto &[in, out] : cases)
        EXPECT_EQ(pythonDouble(in), text(out)) << out;
    EXPECT_EQ(pythonNumericArray({1.0, values::notANumber, -values::infinity}),
        text("np.array([1, np.nan, -np.inf], dtype=float)"));
    EXPECT_EQ(pythonNumericArray({}), text("np.array([], dtype=float)"));
    EXPECT_EQ(pythonStringArray({}), text("[]"));
    EXPECT_EQ(pythonStringArray({text("a"), text("b\"c")}), text(R"(["a", "b\"c"])"));
}

TEST(PythonExecutionTraceLiterals, SafeNamesAndKeys)
{
    const std::pair<const char *, const char *> cases[] = {
        {"Mass (kg)", "mass_kg"},
        {"2nd run", "v_2nd_run"},
        {"__", "value"},
        {"", "value"},
        {"***", "value"},
        {"µ-value 2", "µ_value_2"},
        {"123", "v_123"},
        {"٣ days", "v_٣_days"},
        {"²x", "v_²x"},
        {"Area (m²)", "area_m²"},
        {"ÄÖ__Ü  é", "äö_ü_é"},
        {"e\u0301t\u00E9", "e\u0301t\u00E9"},
        {"  _a/b_  ", "a_b"},
        {"x😀y", "x_y"},
    };
    for (const auto &[in, out] : cases)
        EXPECT_EQ(safeName(text(in)), text(out)) << in;

    const QUuid id = QUuid::fromString(QLatin1String("6f9619ff-8b86-d011-b42d-00c04fc964ff"));
    EXPECT_EQ(shortId(id), text("6f9619ff"));
    EXPECT_EQ(registryKey(text("Mass (kg)"), id), text("var_mass_kg_6f9619ff"));
    DataFile file;
    file.id = id;
    EXPECT_EQ(dataFrameKey(file), text("file_6f9619ff"));
}

TEST(PythonExecutionTraceLiterals, RowCountReadsTheFirstColumn)
{
    DataFile file = dataFile("00000001", "f", QUrl(), {});
    EXPECT_EQ(rowCount(file), 0);
    file.mergedColumns = {numericColumn("merged", {1, 2})};
    EXPECT_EQ(rowCount(file), 2);
    file.columns = {textColumn("label", {text("a"), text("b"), text("c")}), numericColumn("x", {1})};
    file.columns[0].setValues({0.0});
    EXPECT_EQ(rowCount(file), 3);
    file.columns = {numericColumn("x", {1, 2, 3, 4}), textColumn("label", {text("a")})};
    EXPECT_EQ(rowCount(file), 4);
}

TEST(PythonExecutionTraceLiterals, InputSummaries)
{
    const QMap<QString, QString> details {{text("k"), text("v")}};
    const auto columns = QList {numericColumn("x", {1, 2})};
    struct Case
    {
        QUrl url;
        std::optional<QString> path;
    };
    const Case cases[] = {
        {QUrl::fromLocalFile(text("/data/run 7 \"b\".csv")), text("/data/run 7 \"b\".csv")},
        {QUrl(text("clipboard://Clipboard")), std::nullopt},
        {QUrl(text("relative/data.csv")), text("relative/data.csv")},
    };
    for (const Case &c : cases) {
        const PythonExecutionTraceInputSummary summary
            = inputSummary(dataFile("00000001", "run 7", c.url, columns), {text("x")}, details);
        const PythonExecutionTraceInputSummary expected {{}, {text("run 7")}, {text("x")}, {}, 2, c.path, details};
        EXPECT_EQ(summary, expected) << c.url.toString().toStdString();
    }

    korvane::model::Variable withParent = variable("00000002", "Mass (kg)", {1, 2, 3});
    withParent.source = text("Imported from run 7");
    withParent.parentColumnName = text("Mass");
    EXPECT_EQ(variableInput(withParent),
        (PythonExecutionTraceInputSummary {
            {text("Mass (kg)")}, {text("Imported from run 7")}, {text("Mass")}, {}, 3, {}, {}}));
    withParent.parentColumnName.reset();
    EXPECT_TRUE(variableInput(withParent).selectedColumns.isEmpty());

    korvane::io::FileParser::Configuration configuration;
    configuration.delimiter = text("\t");
    configuration.skipRows = 3;
    configuration.commentChar = text("%");
    configuration.hasHeader = korvane::io::FileParser::HeaderMode::yes;
    EXPECT_EQ(parserDetails(configuration),
        (QMap<QString, QString> {{text("delimiter"), text("\t")}, {text("skip_rows"), text("3")},
            {text("comment"), text("%")}, {text("header_mode"), text("yes")}}));
    EXPECT_EQ(parserDetails({}).value(text("delimiter")), text("auto"));
    EXPECT_EQ(parserDetails({}).value(text("header_mode")), text("auto"));
}

TEST(PythonExecutionTraceLiterals, RegistryInjectionWritesEachKeyOnceAndJoinsBlocks)
{
    const auto mass = variable("0000000a", "Mass (kg)", {0.5, values::notANumber});
    const auto time = variable("0000000b", "t", {});
    EXPECT_EQ(variableRegistryInjection({mass, time, mass}),
        text("if \"var_mass_kg_0000000a\" not in variables:\n"
             "    variables[\"var_mass_kg_0000000a\"] = np.array([0.5, np.nan], dtype=float)\n"
             "if \"var_t_0000000b\" not in variables:\n"
             "    variables[\"var_t_0000000b\"] = np.array([], dtype=float)"));
    EXPECT_EQ(variableRegistryInjection({}), QString());

    EXPECT_EQ(joinedPythonBlocks({variableRegistryInjection({}), text("fit()")}), text("fit()"));
    EXPECT_EQ(joinedPythonBlocks({text(" \n"), text("\n    a = 1\n    b = 2\n\n"), text("c = 3\r\n")}),
        text("a = 1\n    b = 2\nc = 3"));
    EXPECT_EQ(joinedPythonBlocks({}), QString());
}

TEST(PythonExecutionTraceLiterals, ParameterDictionaries)
{
    EXPECT_EQ(dictionaryLiteral({text("A"), text("alpha"), text("x\"0")}, {0.1, values::infinity}, {-values::infinity}),
        text(R"({"A": {"value": 0.10000000000000001, "error": -np.inf}, "alpha": {"value": np.inf, "error": None}, )"
             R"("x\"0": {"value": np.nan, "error": None}})"));
    EXPECT_EQ(dictionaryLiteral({text("a")}, {100.0, 2.0}, {values::notANumber, 3.0}),
        text(R"({"a": {"value": 100, "error": np.nan}})"));
    EXPECT_EQ(dictionaryLiteral({}, {1.0}, {1.0}), text("{}"));
}
