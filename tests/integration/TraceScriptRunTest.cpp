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
    static DataFile imported(korvane::io::ParsedTable table) { return korvane::io::makeDataFile(std::move(table)); }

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
    // Holds the whole column as the entry sees it, so the script reads it back from the column.
    Variable wholeB = fromA;
    wholeB.name = text("b whole");
    wholeB.setData(merged.columns[1].values());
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
            transformColumn(merged, text("b"), {ColumnTransform::Kind::log10, {}}, {logB, wholeB}),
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
    EXPECT_EQ(variables.size(), 3u);
    EXPECT_TRUE(same(numbers(variables[registryKey(renamed.name, renamed.id).toStdString()]), renamed.data()));
    EXPECT_TRUE(same(numbers(variables[registryKey(logB.name, logB.id).toStdString()]), logB.data()));
    EXPECT_TRUE(same(numbers(variables[registryKey(wholeB.name, wholeB.id).toStdString()]), numbers(table["b"])));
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
    // names are case-insensitive, round halves away from zero, and what is not finite is NaN.
    // Formulas nested as deeply as the application reads them work too, far beyond Python's own
    // recursion limit.
    const QStringList formulas {text("-x^2"), text("2^-x"), text("X^2 + LN(x)"), text("round(x)"), text("sign(x-1)"),
        text("abs(x)^0.5*PI"), text("exp(-x)"), text("1/(x-2)"), text("--x"), text("2^3^x"), text("floor(x)+ceil(x)"),
        text("log10(x)+log2(x)"), text("sin(x)*cos(x)/tan(x+1)"), text("sqrt(x)"), text("e^x"), text("2*E"),
        QString(249, QLatin1Char('(')) + text("x+1") + QString(249, QLatin1Char(')')),
        QString(498, QLatin1Char('-')) + text("x"), text("x") + text("^1").repeated(498),
        text("sin(").repeated(150) + text("x") + QString(150, QLatin1Char(')'))};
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

TEST_F(TraceScriptRun, UnreadableTransformFormulasStopTheScriptNamingThem)
{
    // The application reads none of these (a character of no token, an unknown name, a malformed
    // number, an unknown function, nesting beyond its limit); the script says which formula it
    // could not read instead of writing NaN everywhere.
    const QStringList formulas {text("x%2"), text("y+1"), text("1.2.3*x"), text("max(x, 1)"),
        QString(250, QLatin1Char('(')) + text("x") + QString(250, QLatin1Char(')')),
        QString(499, QLatin1Char('-')) + text("x")};
    QStringList literals;
    for (const QString &formula : formulas) {
        const QList<double> application = ColumnTransform::custom(formula).applyAll({1.0, 2.0});
        EXPECT_TRUE(std::isnan(application[0]) && std::isnan(application[1])) << formula.toStdString();
        literals.append(pythonString(formula));
    }
    const Json result = runCode({pythonExecutionTracePrelude()},
        text("messages = []\n"
             "for formula in [")
            + literals.join(text(", "))
            + text("]:\n"
                   "    try:\n"
                   "        korvane_transform([1.0, 2.0], \"custom\", formula)\n"
                   "        messages.append(None)\n"
                   "    except ValueError as error:\n"
                   "        messages.append(str(error))\n"
                   "print(json.dumps(messages))"));
    ASSERT_EQ(result.size(), static_cast<std::size_t>(formulas.size())) << result.dump();
    for (qsizetype i = 0; i < formulas.size(); ++i) {
        ASSERT_TRUE(result[i].is_string()) << formulas[i].toStdString() << " was read";
        const QString message = QString::fromStdString(result[i].get<std::string>());
        EXPECT_TRUE(
            message.startsWith(text("The custom transform formula '") + formulas[i] + text("' cannot be read: ")))
            << message.toStdString();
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

TEST_F(TraceScriptRun, AnalysisSectionsFitTheRecordedDataAgain)
{
    const auto withId = [](const char *prefix, const char *name, QList<double> values) {
        Variable made;
        made.id = QUuid::fromString(QLatin1String(prefix) + QLatin1String("-0000-4000-8000-000000000001"));
        made.name = text(name);
        made.setData(std::move(values));
        return made;
    };
    QList<double> centers {1, 2, 4, 8};
    QList<double> densities;
    for (const double x : centers)
        densities.append(2.0 * std::pow(x, -1.5));
    QList<double> s;
    QList<double> e;
    for (int i = 1; i <= 10; ++i) {
        s.append(i);
        e.append(3.0 * std::sqrt(double(i)));
    }
    const Variable sample = withId("aaaa0001", "Sample", {3, 1, 2, std::nan("")});
    korvane::model::FitResult powerLaw;
    powerLaw.A = 1.9;
    powerLaw.alpha = 1.4;
    korvane::model::ESScalingResult scaling;
    korvane::model::HistogramBinnedData bins;
    korvane::model::XminTestResult sweep;
    sweep.distributionType = text("power_law");
    sweep.bestXmin = 2;

    const Json result = run(
        {
            esScaling(QUuid::createUuid(), withId("aaaa0002", "S", s), withId("aaaa0003", "E", e), scaling),
            cdf(QUuid::createUuid(), sample, std::nullopt, std::nullopt, {}),
            xminDiagnostic(QUuid::createUuid(), sample, std::pair(1.0, 2.5), 2.0, sweep),
            histogramBin(
                QUuid::createUuid(), text("Histogram for Sample"), sample, 2, std::nullopt, std::nullopt, bins),
            heatMapGaussianFit(QUuid::createUuid(), {sample}, 1, {}),
            // Last, so that its fitted parameters are the script's at the end.
            powerLawFit(QUuid::createUuid(), withId("aaaa0004", "Centres", centers), 4,
                korvane::model::BinningType::logarithmic, std::nullopt, std::nullopt,
                withId("aaaa0005", "Densities", densities), powerLaw),
        },
        text(R"py(scaling = next(value for key, value in trace_outputs.items() if key.startswith("es_scaling_"))
ccdf = next(value for key, value in trace_outputs.items() if key.startswith("ccdf_"))
histogram = next(value for key, value in trace_outputs.items() if key.startswith("histogram_"))
print(json.dumps({"scaling": [float(scaling["A"]), float(scaling["gamma"])], "power_law": _params.tolist(),
                  "ccdf": [ccdf["x"].tolist(), ccdf["ccdf"].tolist()], "histogram_n": histogram["n"],
                  "filtered": _values.tolist(), "outputs": len(trace_outputs)}))
)py"));
    const QList<double> fitted = numbers(result["scaling"]) + numbers(result["power_law"]);
    ASSERT_EQ(fitted.size(), 4);
    EXPECT_TRUE(korvane::test::near(fitted[0], 3.0, 1e-8));
    EXPECT_TRUE(korvane::test::near(fitted[1], 0.5, 1e-8));
    EXPECT_TRUE(korvane::test::near(fitted[2], 2.0, 1e-8));
    EXPECT_TRUE(korvane::test::near(fitted[3], 1.5, 1e-8));
    EXPECT_TRUE(same(numbers(result["ccdf"][0]), {1, 2, 3}));
    EXPECT_TRUE(same(numbers(result["ccdf"][1]), {1, 1 - 1.0 / 3, 1 - 2.0 / 3}));
    EXPECT_EQ(result["histogram_n"], 3);
    // The xmin section's sample: within the range, then below the hard cut.
    EXPECT_TRUE(same(numbers(result["filtered"]), {1, 2}));
    EXPECT_EQ(result["outputs"], 6);
}

TEST_F(TraceScriptRun, SpectralSectionsCallTheAnalysisModuleOrNameIt)
{
    // Without the module, the stand-ins say which module the section needs.
    const Json missing = run({}, text(R"py(try:
    compute_psd_and_power_law([1.0])
except RuntimeError as error:
    print(json.dumps({"message": str(error), "name": fit_multipeak_deconvolution.__name__})))py"));
    const QString message = QString::fromStdString(missing["message"].get<std::string>());
    EXPECT_TRUE(message.startsWith(text("compute_psd_and_power_law is an analysis of Korvane's module math_logic")))
        << message.toStdString();
    EXPECT_TRUE(message.contains(text("PYTHONPATH")));
    EXPECT_EQ(missing["name"], "fit_multipeak_deconvolution");

    // With it, the sections run the module's analyses with the recorded settings.
    QList<double> wave;
    QList<double> peak;
    for (int i = 0; i < 256; ++i)
        wave.append(std::sin(0.3 * i) + 0.5 * std::sin(1.1 * i));
    for (int i = 0; i <= 40; ++i)
        peak.append(0.1 + 3.0 * std::exp(-(i - 20.0) * (i - 20.0) / 18.0));
    Variable signal;
    signal.name = text("Signal");
    signal.setData(wave);
    Variable height;
    height.name = text("Height");
    height.setData(peak);

    korvane::model::PSDCard psdCard;
    korvane::model::PSDResult spectrum;
    spectrum.samplingRate = 1;
    spectrum.nperseg = 64;
    korvane::model::HeatMapCard heatMap;
    heatMap.purpose = korvane::model::HeatMapCardPurpose::spectrogram;
    korvane::model::SpectrogramResult grid;
    grid.samplingRate = 1;
    grid.nperseg = 32;
    korvane::model::PeakFitCard peaks;
    peaks.baselineMode = korvane::model::PeakBaselineMode::constant;
    korvane::model::PeakSeed seed;
    seed.label = text("Peak 1");
    seed.center = 19;
    seed.amplitude = 2.5;
    seed.fwhmGuess = 6;

    const QString path = text("import sys\nsys.path.insert(0, ")
        + pythonString(korvane::test::sourcePath(text("resources/python"))) + text(")");
    const Json result = runCode(
        {path,
            PythonExecutionTraceScriptBuilder::buildScript(
                {psd(psdCard, signal, std::nullopt, spectrum), spectrogram(heatMap, signal, std::nullopt, grid),
                    peakDeconvolution(peaks, std::nullopt, height, {seed}, {})},
                QDateTime::currentDateTimeUtc())},
        text(R"py(psd = next(value for key, value in trace_outputs.items() if key.startswith("psd_"))
stft = next(value for key, value in trace_outputs.items() if key.startswith("spectrogram_"))
fit = next(value for key, value in trace_outputs.items() if key.startswith("peak_fit_"))
print(json.dumps({"nperseg": [psd["nperseg"], stft["nperseg"]], "frequencies": len(psd["frequencies"]),
                  "centers": [row["center"] for row in fit["peaks"]]})))py"));
    EXPECT_EQ(result["nperseg"][0], 64);
    EXPECT_EQ(result["nperseg"][1], 32);
    EXPECT_GT(result["frequencies"].get<int>(), 16);
    const QList<double> centers = numbers(result["centers"]);
    ASSERT_EQ(centers.size(), 1);
    EXPECT_TRUE(korvane::test::near(centers[0], 20.0, 1e-3));
}
