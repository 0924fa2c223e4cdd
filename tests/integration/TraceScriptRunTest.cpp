// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
//
// Runs trace sections after the prelude under Debian's Python and compares what the script
// computes with what the application holds.

#include "io/FileParser.h"
#include "model/coding/Json.h"
#include "model/data/BatchFilterConfig.h"
#include "model/text/NumberText.h"
#include "state/trace/PythonExecutionTraceEntryFactory.h"
#include "state/trace/PythonExecutionTracePrelude.h"
#include "state/trace/PythonExecutionTraceScriptBuilder.h"

#include "common/ModelTestSupport.h"
#include "common/TestSupport.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>

#include <cmath>

using namespace korvane::state;
using namespace korvane::state::PythonExecutionTraceEntryFactory;
using korvane::io::FileParser;
using korvane::model::BatchFilterConfig;
using korvane::model::CategoricalVariable;
using korvane::model::ColumnTransform;
using korvane::model::DataColumn;
using korvane::model::DataFile;
using korvane::model::Json;
using korvane::model::Variable;

namespace {

QString text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

class TraceScriptRun : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_folder.isValid()); }

    /// A folder inside the test's temporary folder, made on first use.
    QString folder(const QString &name) const
    {
        const QString path = m_folder.filePath(name);
        QDir().mkpath(path);
        return path;
    }

    static void write(const QString &path, const QByteArray &contents)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contents);
    }

    /// A file as the application imports it: parsed, then given an id and its columns.
    static DataFile imported(const korvane::io::ParsedTable &table)
    {
        DataFile file;
        file.name = table.name;
        file.url = table.url;
        file.headers = table.headers;
        for (const korvane::io::ParsedColumn &parsed : table.columns) {
            DataColumn column;
            column.index = parsed.index;
            column.name = parsed.name;
            column.setValues(parsed.values);
            column.stringValues = parsed.stringValues;
            file.columns.append(column);
        }
        return file;
    }

    static DataFile importedFile(const QString &path)
    {
        return imported(FileParser().parse(QUrl::fromLocalFile(path), {}));
    }

    /// Runs the exported script of @p entries followed by @p tail, which prints one JSON value.
    Json run(const QList<PythonExecutionTraceEntry> &entries, const QString &tail) const
    {
        return runCode(
            {PythonExecutionTraceScriptBuilder::buildScript(entries, QDateTime::currentDateTimeUtc())}, tail);
    }

    Json runCode(QStringList parts, const QString &tail) const
    {
        parts.append(tail);
        const QString script = m_folder.filePath(QStringLiteral("trace.py"));
        write(script, parts.join(QStringLiteral("\n\n")).toUtf8());
        QProcess python;
        python.start(QStringLiteral("/usr/bin/python3"), {script});
        EXPECT_TRUE(python.waitForFinished(120'000));
        const QByteArray errors = python.readAllStandardError();
        EXPECT_EQ(python.exitCode(), 0) << errors.toStdString();
        const QByteArray output = python.readAllStandardOutput().trimmed();
        try {
            return korvane::model::parseJson(output.mid(output.lastIndexOf('\n') + 1));
        } catch (const korvane::model::CodingError &) {
            ADD_FAILURE() << "no JSON from the script: " << output.toStdString() << errors.toStdString();
            return {};
        }
    }

    static QList<double> numbers(const Json &array) { return korvane::model::fromJson<QList<double>>(array); }

    /// Equal numbers, NaN equal to NaN.
    static ::testing::AssertionResult same(const QList<double> &actual, const QList<double> &expected)
    {
        bool equal = actual.size() == expected.size();
        for (qsizetype i = 0; equal && i < actual.size(); ++i)
            equal = actual[i] == expected[i] || (std::isnan(actual[i]) && std::isnan(expected[i]));
        if (equal)
            return ::testing::AssertionSuccess();
        auto failure = ::testing::AssertionFailure() << "got";
        for (const double value : actual)
            failure << ' ' << value;
        return failure;
    }

    static QStringList texts(const Json &array) { return korvane::model::fromJson<QStringList>(array); }

    QTemporaryDir m_folder;
};

} // namespace

TEST_F(TraceScriptRun, FilteredVariableComesBackWithTheApplicationsValues)
{
    const QString path = folder(text("data \"quoted\" folder")) + text("/mass data.csv");
    write(path, "Mass (kg),Time\n0.05,1\n0.2,2\n0.7,3\n");
    const DataFile file = importedFile(path);

    BatchFilterConfig filters;
    filters.minVal = 0.1;
    const QString column = text("Mass (kg)");
    const QList<qsizetype> rows = korvane::model::getFilteredIndices(column, file, filters);
    const DataColumn *source = nullptr;
    for (const DataColumn &candidate : file.columns) {
        if (candidate.name == column)
            source = &candidate;
    }
    ASSERT_TRUE(source);
    QList<double> values;
    for (const qsizetype row : rows)
        values.append(source->values()[row]);
    ASSERT_EQ(values, (QList<double> {0.2, 0.7}));

    Variable mass;
    mass.name = column;
    mass.source = file.name;
    mass.parentColumnName = column;
    mass.setData(values);

    const Json result = run({importFile(file, {}, std::nullopt), createVariable(mass, file, column, filters)},
        text("print(json.dumps({\"values\": variables[") + pythonString(registryKey(mass.name, mass.id))
            + text("].tolist(), \"files\": [item[\"name\"] for item in loaded_files]}))"));
    EXPECT_EQ(numbers(result["values"]), mass.data());
    EXPECT_EQ(texts(result["files"]), QStringList {file.name});
}

TEST_F(TraceScriptRun, NamesAndTextsComeBackUnchanged)
{
    const QStringList categories {text("m/s"), text("a \"quoted\" \\ word"), text("line\nbreak\r\ttab"),
        text("\x01\x1f\x7f"), text("µ Ω 😀 \u2028"), QString(), QString(QChar(0xD800)) + text("x")};
    CategoricalVariable kinds;
    kinds.name = text("Kinds / m/s");
    kinds.values = categories;
    Variable speed;
    speed.name = text("m/s");
    speed.setData({1e-300, -0.0, 1e300});

    const Json result = run({createCategoricalVariable(kinds, std::nullopt, std::nullopt, std::nullopt),
                                createVariable(speed, std::nullopt, std::nullopt, std::nullopt)},
        text("key = next(iter(categorical_variables))\n"
             "print(json.dumps({\"key\": key, \"values\": categorical_variables[key], \"variables\": list(variables),\n"
             "                  \"numbers\": [repr(value) for value in next(iter(variables.values()))]}))"));
    QStringList expected = categories;
    expected.last() = QString(QChar(QChar::ReplacementCharacter)) + text("x");
    EXPECT_EQ(texts(result["values"]), expected);
    EXPECT_EQ(QString::fromStdString(result["key"].get<std::string>()), safeName(kinds.name));
    EXPECT_EQ(texts(result["variables"]), QStringList {registryKey(speed.name, speed.id)});
    EXPECT_EQ(texts(result["numbers"]), (QStringList {text("1e-300"), text("-0.0"), text("1e+300")}));
}

TEST_F(TraceScriptRun, DataOperationsRebuildTheTables)
{
    const FileParser parser;
    FileParser::Configuration pastedSettings;
    pastedSettings.delimiter = text(",");
    pastedSettings.hasHeader = FileParser::HeaderMode::yes;
    const QString pastedText = text("a,b\n1,2\n3,4");
    const DataFile pasted = imported(parser.buildDataFile(
        pastedText.split(QLatin1Char('\n')), text("Clipboard"), QUrl(text("clipboard://Clipboard")), pastedSettings));
    const QString path = folder(text("second")) + text("/b file.txt");
    write(path, "# comment\na;c\n5;6\n");
    const DataFile second = importedFile(path);

    DataFile merged;
    merged.name = text("Merged");
    merged.columns = {pasted.columns[0], pasted.columns[1], second.columns[1]};
    Variable fromA;
    fromA.name = text("A values");
    fromA.setData({1, 3, 5});
    Variable renamed = fromA;
    renamed.name = text("Renamed");
    Variable logB = fromA;
    logB.name = text("b log");
    logB.setData({std::log10(2.0), std::log10(4.0), std::nan("")});
    CategoricalVariable letters;
    letters.name = text("letters");
    letters.parentColumnName = text("A");

    const Json result = run(
        {
            importFile(pasted, pastedSettings, pastedText),
            importFile(second, {}, std::nullopt),
            mergeFiles(merged, {pasted, second}),
            createVariable(fromA, merged, text("a"), std::nullopt),
            renameColumn(merged, text("a"), text("A"), {{renamed, fromA.name}}),
            transformColumn(merged, text("b"), {ColumnTransform::Kind::log10, {}}, {logB}),
            transformColumn(merged, text("c"), ColumnTransform::custom(text("SQRT(x) * 2")), {}),
            fillColumn(merged, text("Area (m²)"), {7, 8, 9, 10}, text("DataPreview fill column action")),
            createCategoricalVariable(letters, merged, std::nullopt, std::nullopt),
            mergeFiles(DataFile(), {}),
        },
        text("frame = dataframes[\"file_") + shortId(merged.id)
            + text("\"]\n"
                   "def plain(values):\n"
                   "    return [\"NaN\" if isinstance(v, float) and math.isnan(v) else v for v in values]\n"
                   "print(json.dumps({\"columns\": [str(c) for c in frame.columns],\n"
                   "                  \"table\": {str(c): plain(frame[c].tolist()) for c in frame.columns},\n"
                   "                  \"variables\": {k: plain(v.tolist()) for k, v in variables.items()},\n"
                   "                  \"categories\": categorical_variables,\n"
                   "                  \"files\": [item[\"name\"] for item in loaded_files]}))"));

    EXPECT_EQ(texts(result["columns"]), (QStringList {text("A"), text("b"), text("c"), text("Area (m²)")}));
    const Json &table = result["table"];
    const double NaN = std::nan("");
    EXPECT_TRUE(same(numbers(table["A"]), {1, 3, 5}));
    EXPECT_TRUE(same(numbers(table["b"]), logB.data()));
    EXPECT_TRUE(same(numbers(table["c"]), {NaN, NaN, std::sqrt(6.0) * 2}));
    EXPECT_TRUE(same(numbers(table["Area (m²)"]), {7, 8, 9}));
    // The variable kept its values under its new key and was transformed with the column.
    const Json &variables = result["variables"];
    EXPECT_EQ(variables.size(), 2u);
    EXPECT_TRUE(same(numbers(variables[registryKey(renamed.name, renamed.id).toStdString()]), renamed.data()));
    EXPECT_TRUE(same(numbers(variables[registryKey(logB.name, logB.id).toStdString()]), logB.data()));
    EXPECT_EQ(korvane::test::compact(result["categories"]), QByteArray(R"({"letters":["1","3","5"]})"));
    EXPECT_EQ(texts(result["files"]),
        (QStringList {text("Clipboard"), text("b file"), text("Merged"), text("Unnamed File")}));
}

TEST_F(TraceScriptRun, AssistantCodeFindsTheWorkspaceAndGetsTheRegistriesBack)
{
    const QString path = folder(text("assistant")) + text("/run 7.csv");
    write(path, "Mass (kg),Time\n1.5,10\n2.5,20\n");
    const DataFile file = importedFile(path);
    Variable speed;
    speed.name = text("Speed");
    speed.setData({1, 2});
    Variable mass;
    mass.name = text("Mass (kg)");
    mass.setData({1.5, 2.5});
    CategoricalVariable massKind;
    massKind.name = text("Mass kind");
    massKind.values = {text("light"), text("heavy")};

    const char *accepted = R"py(
def failure(call):
    try:
        call()
    except (KeyError, RuntimeError) as error:
        return str(error)
    return None

answers = {
    "folder": assistant_context["working_folder"],
    "names": get_loaded_file_names(),
    "first": get_file_column("run 7", 1),
    "fuzzy": get_file_column("run", "mass kg"),
    "zero": failure(lambda: get_file_column("run 7", 0)),
    "true": failure(lambda: get_file_column("run 7", True)),
    "speed": find_variable("speed")["name"],
    "contained": get_variable_values("ass"),
    "categorical": get_variable_data("kind"),
    "id": get_variable_id("Speed"),
    "missing": failure(lambda: find_variable("nothing")),
    "bridge": failure(lambda: create_numeric_variable("x", [1])),
}
)py";
    const QString code = assistantContextCode({file}, {speed, mass}, {massKind}, text("/work/\"q\""))
        + text("\n# Exact assistant Python accepted by Korvane:\n") + QString::fromUtf8(accepted).trimmed()
        + text("\n# Restore Korvane trace registries for subsequent deterministic sections.\n"
               "variables = _trace_variables_registry\n"
               "categorical_variables = _trace_categorical_variables_registry");
    const Json result = runCode({pythonExecutionTracePrelude(), importFile(file, {}, std::nullopt).pythonCode, code},
        text("answers[\"registry\"] = sorted(variables)\n"
             "answers[\"categorical registry\"] = sorted(categorical_variables)\n"
             "print(json.dumps(answers))"));

    EXPECT_EQ(result["folder"], "/work/\"q\"");
    EXPECT_EQ(texts(result["names"]), QStringList {text("run 7")});
    EXPECT_EQ(numbers(result["first"]), (QList<double> {1.5, 2.5}));
    EXPECT_EQ(numbers(result["fuzzy"]), (QList<double> {1.5, 2.5}));
    EXPECT_EQ(result["zero"], "'Column index not found in loaded file run 7: 0'");
    EXPECT_EQ(result["true"], "'Column not found in loaded file run 7: True'");
    EXPECT_EQ(result["speed"], "Speed");
    EXPECT_EQ(numbers(result["contained"]), mass.data());
    EXPECT_EQ(texts(result["categorical"]), massKind.values);
    EXPECT_EQ(QString::fromStdString(result["id"].get<std::string>()), korvane::model::uuidText(speed.id));
    EXPECT_EQ(result["missing"], "'Variable not found: nothing'");
    EXPECT_EQ(
        result["bridge"], "Legacy Python app-command bridge is not supported in saved scripts or assistant traces.");
    EXPECT_EQ(
        texts(result["registry"]), (QStringList {registryKey(mass.name, mass.id), registryKey(speed.name, speed.id)}));
    EXPECT_EQ(texts(result["categorical registry"]), QStringList {text("mass_kind")});
}

TEST_F(TraceScriptRun, CustomTransformsGiveTheApplicationsValues)
{
    // Korvane's formula language, not Python's: "^" is a power, a minus binds tighter than "^",
    // names are case-insensitive, round halves away from zero, and what cannot be read or is not
    // finite is NaN.
    const QStringList formulas {text("-x^2"), text("2^-x"), text("X^2 + LN(x)"), text("round(x)"), text("sign(x-1)"),
        text("abs(x)^0.5*PI"), text("exp(-x)"), text("1/(x-2)"), text("--x"), text("2^3^x"), text("floor(x)+ceil(x)"),
        text("log10(x)+log2(x)"), text("sin(x)*cos(x)/tan(x+1)"), text("sqrt(x)"), text("e^x"), text("2*E"),
        text("x%2"), text("y+1"), text("1.2.3*x"), text("max(x, 1)")};
    const QList<double> values {-2.5, -1, 0, 0.5, 1, 2, 2.5, 3, std::nan(""), 1e300, 0.49999999999999994};

    QByteArray csv;
    for (qsizetype column = 0; column < formulas.size(); ++column)
        csv += (column > 0 ? "," : "") + QByteArray("c") + QByteArray::number(column);
    csv += '\n';
    for (const double value : values) {
        QByteArray cell = std::isnan(value) ? QByteArray("nan") : korvane::model::formatNumber(value, 'g', 17).toUtf8();
        for (qsizetype column = 0; column < formulas.size(); ++column)
            csv += (column > 0 ? "," : "") + cell;
        csv += '\n';
    }
    const QString path = folder(text("transforms")) + text("/values.csv");
    write(path, csv);
    const DataFile file = importedFile(path);
    ASSERT_EQ(file.columns.size(), formulas.size());

    QList<PythonExecutionTraceEntry> entries {importFile(file, {}, std::nullopt)};
    for (qsizetype column = 0; column < formulas.size(); ++column)
        entries.append(transformColumn(file, file.columns[column].name, ColumnTransform::custom(formulas[column]), {}));
    const Json result = run(entries,
        text("frame = dataframes[\"") + dataFrameKey(file)
            + text("\"]\nprint(json.dumps({str(c): [None if math.isnan(v) else v for v in frame[c].tolist()] "
                   "for c in frame.columns}))"));

    for (qsizetype column = 0; column < formulas.size(); ++column) {
        const QList<double> expected
            = ColumnTransform::custom(formulas[column]).applyAll(file.columns[column].values());
        const Json &computed = result[file.columns[column].name.toStdString()];
        ASSERT_EQ(computed.size(), static_cast<std::size_t>(expected.size())) << formulas[column].toStdString();
        for (qsizetype row = 0; row < expected.size(); ++row) {
            const double value = computed[row].is_null() ? std::nan("") : computed[row].get<double>();
            EXPECT_TRUE(korvane::test::near(value, expected[row], 1e-13))
                << formulas[column].toStdString() << " at " << values[row];
        }
    }
}

TEST_F(TraceScriptRun, AnalysisHelpersGiveTheAnalysesValues)
{
    const Json result = run({},
        text("import sys\n"
             "sys.path.insert(0, ")
            + pythonString(korvane::test::sourcePath(text("resources/python"))) + text(R"py()
import _ml_binned, _ml_tail

data = (1.0 - np.random.default_rng(7).random(400)) ** (-1.0 / 1.5)
answers = {}
for kind in ("log", "linear"):
    app = _ml_binned.compute_binning(data, 20, kind)
    used = np.asarray(app["densities"]) > 0
    mine = korvane_histogram(data, n_bins=20, log_bins=kind == "log")
    answers[kind] = {
        "app": [np.asarray(app["centers"])[used].tolist(), np.asarray(app["densities"])[used].tolist(), app["edges"]],
        "script": [mine["centers"].tolist(), mine["densities"].tolist(), mine["edges"].tolist()],
        "n": [app["n_points"], mine["n"]],
    }
app_ccdf = _ml_tail.compute_cdf(data, xmin=1.0)
values, ccdf = korvane_ccdf(data)
answers["ccdf"] = {"app": [app_ccdf["x_values"], app_ccdf["cdf_values"]], "script": [values.tolist(), ccdf.tolist()]}

log_bins = answers["log"]["app"]
fit = _ml_binned.fit_custom_formula_loglog(
    log_bins[0], log_bins[1], "A*x^(-alpha)*exp(-x/c)", user_guesses="A=1, alpha=1.5, c=100")
t, curve = korvane_evaluate_custom_formula_loglog(
    "A*x^(-alpha)*exp(-x/c)", fit["param_names"], fit["param_values"], fit["fit_x"][0], fit["fit_x"][-1], len(fit["fit_x"]))
answers["loglog"] = {"app": [fit["fit_x"], fit["fit_y"]], "script": [t.tolist(), curve.tolist()]}

x = np.linspace(1.0, 10.0, 30)
params, errors = korvane_curve_fit(korvane_power_law, x, korvane_power_law(x, 2.0, 1.5), p0=[1.0, 1.0])
answers["curve_fit"] = params.tolist() + errors.tolist()
print(json.dumps(answers)))py"));

    const auto close = [](const Json &actual, const Json &expected, double tolerance) {
        const QList<double> a = numbers(actual);
        const QList<double> e = numbers(expected);
        if (a.size() != e.size())
            return ::testing::AssertionFailure() << a.size() << " values instead of " << e.size();
        for (qsizetype i = 0; i < a.size(); ++i) {
            if (!korvane::test::near(a[i], e[i], tolerance))
                return ::testing::AssertionFailure() << "at " << i << ": " << a[i] << " instead of " << e[i];
        }
        return ::testing::AssertionSuccess();
    };
    for (const char *kind : {"log", "linear"}) {
        const Json &answer = result[kind];
        for (int part = 0; part < 3; ++part)
            EXPECT_TRUE(close(answer["script"][part], answer["app"][part], 1e-12)) << kind << " " << part;
        EXPECT_EQ(answer["n"][0], answer["n"][1]);
    }
    for (int part = 0; part < 2; ++part) {
        EXPECT_TRUE(close(result["ccdf"]["script"][part], result["ccdf"]["app"][part], 1e-14)) << part;
        EXPECT_TRUE(close(result["loglog"]["script"][part], result["loglog"]["app"][part], 1e-9)) << part;
    }
    const QList<double> fitted = numbers(result["curve_fit"]);
    ASSERT_EQ(fitted.size(), 4);
    EXPECT_TRUE(korvane::test::near(fitted[0], 2.0, 1e-8));
    EXPECT_TRUE(korvane::test::near(fitted[1], 1.5, 1e-8));
    EXPECT_LT(fitted[2], 1e-6);
    EXPECT_LT(fitted[3], 1e-6);
}
