// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
// The assistant's Python in a child process: the request, the size limit, the reply, time-outs
// that reach what the code started, and cancellation.
#include "PythonTestSupport.h"

#include "python/AssistantPayload.h"
#include "python/AssistantSubprocess.h"
#include "python/PythonDebugLog.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

#include <signal.h>

namespace korvane::test {
namespace {

using Json = nlohmann::json;
using python::AssistantCodeRequest;
using python::AssistantPythonExecutionResult;
using python::PythonCallError;
using python::PythonEngine;
using python::PythonEngineError;
using python::PythonOutcome;

const QUuid fileId = QUuid::fromString(QStringLiteral("{6f1c2f4e-0b0a-4d8e-9a55-3c2b1a0f9e8d}"));
const QUuid variableId = QUuid::fromString(QStringLiteral("{0a1b2c3d-4e5f-4a6b-8c7d-9e0f1a2b3c4d}"));

model::DataColumn numeric(const QString &name, QList<double> values)
{
    model::DataColumn column;
    column.name = name;
    column.setValues(std::move(values));
    return column;
}

model::DataColumn text(const QString &name, QStringList values)
{
    model::DataColumn column;
    column.name = name;
    column.setValues(QList<double>(values.size(), std::numeric_limits<double>::quiet_NaN()));
    column.stringValues = std::move(values);
    return column;
}

model::DataFile file(const QString &name, QList<model::DataColumn> columns, QList<model::DataColumn> merged = {})
{
    model::DataFile made;
    made.id = fileId;
    made.name = name;
    made.columns = std::move(columns);
    made.mergedColumns = std::move(merged);
    return made;
}

model::Variable variable(const QString &name, QList<double> values)
{
    model::Variable made;
    made.id = variableId;
    made.name = name;
    made.setData(std::move(values));
    return made;
}

model::CategoricalVariable categorical(const QString &name, QStringList values)
{
    model::CategoricalVariable made;
    made.id = variableId;
    made.name = name;
    made.values = std::move(values);
    return made;
}

Json parse(const QByteArray &bytes)
{
    return Json::parse(bytes.constBegin(), bytes.constEnd());
}

TEST(AssistantPayloadTest, RequestCarriesTheCodeAndTheWorkspaceData)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    AssistantCodeRequest request;
    request.code = QStringLiteral("print('ü')");
    request.loadedFiles = {file(QStringLiteral("run.csv"),
        {numeric(QStringLiteral("t"), {1.5, nan, infinity, -infinity}),
            text(QStringLiteral("label"), {QStringLiteral("a"), QStringLiteral("b")})},
        {numeric(QStringLiteral("label"), {7.0})})};
    request.variables = {variable(QStringLiteral("size"), {2.0, nan})};
    request.categoricalVariables = {categorical(QStringLiteral("kind"), {QStringLiteral("x"), QStringLiteral("y")})};
    request.assistantContextData = QByteArray("[1, {\"a\": 2}]");
    request.workingFolder = QStringLiteral("/work/folder");
    request.injectLoadedFileData = true;
    request.workspaceWritable = true;

    const Json payload = parse(python::assistantRequestPayload(request));
    const Json nanMarker = {{"__korvane_nonfinite__", "nan"}};
    EXPECT_EQ(payload["code"], "print('ü')");
    EXPECT_EQ(payload["working_folder"], "/work/folder");
    EXPECT_EQ(payload["undo_folder"], "");
    EXPECT_EQ(payload["workspace_writable"], true);
    EXPECT_EQ(payload["assistant_context"], Json::parse("[1, {\"a\": 2}]"));

    const Json &legacy = payload["loaded_files"][0];
    EXPECT_EQ(legacy["id"], "6F1C2F4E-0B0A-4D8E-9A55-3C2B1A0F9E8D");
    EXPECT_EQ(legacy["name"], "run.csv");
    // Both columns named "label" are listed; the later (merged, numeric) one holds the name.
    EXPECT_EQ(legacy["columns"], Json::parse(R"(["t", "label", "label"])"));
    EXPECT_EQ(legacy["data"]["t"],
        Json::parse(R"([1.5, {"__korvane_nonfinite__": "nan"}, {"__korvane_nonfinite__": "positive_infinity"},
                              {"__korvane_nonfinite__": "negative_infinity"}])"));
    EXPECT_EQ(legacy["data"]["label"], Json::parse("[7.0]"));
    EXPECT_EQ(legacy["column_types"], Json::parse(R"({"t": "numeric", "label": "numeric"})"));
    EXPECT_EQ(legacy.size(), 5u);

    const Json &file = payload["files"][0];
    EXPECT_EQ(file["headers"], legacy["columns"]);
    EXPECT_EQ(file["columns"], legacy["data"]);
    EXPECT_EQ(file.size(), 4u);

    EXPECT_EQ(payload["variables"][0],
        (Json {{"id", "0A1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D"}, {"name", "size"},
            {"data", Json::array({2.0, nanMarker})}}));
    const Json &categorical = payload["categorical_variables"][0];
    EXPECT_EQ(categorical["data"], Json::parse(R"(["x", "y"])"));
    EXPECT_EQ(categorical["values"], categorical["data"]);
}

TEST(AssistantPayloadTest, NoInjectionNoContextAndEmptyFiles)
{
    AssistantCodeRequest request;
    request.loadedFiles
        = {file(QStringLiteral("big.csv"), {numeric(QStringLiteral("x"), QList<double>(2000000, 1.0))})};
    request.assistantContextData = QByteArray("not json");
    const Json payload = parse(python::assistantRequestPayload(request));
    EXPECT_EQ(payload["loaded_files"], Json::array());
    EXPECT_EQ(payload["files"], Json::array());
    EXPECT_EQ(payload["assistant_context"], Json::object());
    EXPECT_EQ(payload["working_folder"], "");
    EXPECT_EQ(payload["workspace_writable"], false);
    EXPECT_EQ(payload.size(), 9u);

    request.loadedFiles = {file(QStringLiteral("empty"), {})};
    request.injectLoadedFileData = true;
    const Json withFile = parse(python::assistantRequestPayload(request));
    EXPECT_EQ(withFile["loaded_files"][0]["columns"], Json::array());
    EXPECT_EQ(withFile["loaded_files"][0]["data"], Json::object());
    EXPECT_EQ(withFile["files"][0]["headers"], Json::array());
}

TEST(AssistantPayloadTest, NumbersAreWrittenExactlyWithoutTheLocale)
{
    AssistantCodeRequest request;
    const QList<double> values {0.1, -0.0, 2.0, 1e-300, 123456789.125, -1.7976931348623157e308};
    request.variables = {variable(QStringLiteral("v"), values)};
    const QByteArray text = python::assistantRequestPayload(request);
    EXPECT_TRUE(text.contains("\"data\":[0.1,-0.0,2.0,1e-300,123456789.125,-1.7976931348623157e+308]"))
        << text.toStdString();
    const Json payload = parse(text);
    for (qsizetype index = 0; index < values.size(); ++index)
        EXPECT_EQ(payload["variables"][0]["data"][size_t(index)].get<double>(), values[index]);
}

TEST(AssistantPayloadTest, LoadedFileValuesAreLimitedToAMillion)
{
    const model::DataFile half = file(QStringLiteral("a"), {numeric(QStringLiteral("x"), QList<double>(500000, 0.5))});
    const model::DataFile more = file(QStringLiteral("b"), {numeric(QStringLiteral("x"), QList<double>(600000, 0.5))});
    const model::DataFile texts = file(QStringLiteral("c"), {}, {text(QStringLiteral("t"), QStringList(500000))});
    AssistantCodeRequest request;
    request.injectLoadedFileData = true;

    request.loadedFiles = {half, texts}; // exactly 1,000,000
    EXPECT_NO_THROW(python::assistantRequestPayload(request));
    request.loadedFiles = {more, half};
    try {
        python::assistantRequestPayload(request);
        FAIL() << "the limit was not enforced";
    } catch (const PythonEngineError &error) {
        EXPECT_EQ(error.errorCase(), PythonEngineError::Case::assistantLoadedFileContextTooLarge);
        EXPECT_EQ(error.number(), 1000000);
    }
}

// ---- Runs of the child process ----------------------------------------------------------

class PythonEngineAssistantTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(engine.isInitialized()); }

    PythonOutcome<AssistantPythonExecutionResult> execute(
        const AssistantCodeRequest &request, python::PythonCall *handle = nullptr)
    {
        std::optional<PythonOutcome<AssistantPythonExecutionResult>> outcome;
        const python::PythonCall call = engine.executeAssistantCode(
            request, &engine, [&](PythonOutcome<AssistantPythonExecutionResult> result) { outcome = result; });
        if (handle)
            *handle = call;
        EXPECT_TRUE(waitFor([&] { return outcome.has_value(); }, 20s));
        return outcome.value_or(PythonOutcome<AssistantPythonExecutionResult>(PythonCallError::other({})));
    }

    PythonOutcome<AssistantPythonExecutionResult> execute(const QString &code)
    {
        AssistantCodeRequest request;
        request.code = code;
        return execute(request);
    }

    PythonEngine &engine = sharedPythonEngine();
};

TEST_F(PythonEngineAssistantTest, ChildReadsTheRequestAndRunsTheCodeWithItsData)
{
    AssistantCodeRequest request;
    request.code = QStringLiteral("#test: echo-request");
    request.variables = {variable(QStringLiteral("size"), {1.0, 2.0})};
    const auto echoed = execute(request);
    ASSERT_TRUE(echoed.isSuccess()) << echoed.error().what();
    EXPECT_EQ(parse(echoed.value().output.toUtf8()), parse(python::assistantRequestPayload(request)));

    request.code = QStringLiteral("import math\n"
                                  "data = variables[0]['data']\n"
                                  "print(variables[0]['name'], data[0], math.isnan(data[1]), math.isinf(data[2]))\n"
                                  "print(workspace_writable, repr(undo_folder))\n"
                                  "import os; os.write(1, b'not in the reply')\n"
                                  "1 / 0\n");
    request.variables
        = {variable(QStringLiteral("size"), {1.5, std::nan(""), -std::numeric_limits<double>::infinity()})};
    const auto ran = execute(request);
    ASSERT_TRUE(ran.isSuccess()) << ran.error().what();
    EXPECT_EQ(ran.value().output, QStringLiteral("size 1.5 True True\nFalse ''\n"));
    ASSERT_TRUE(ran.value().error.has_value());
    EXPECT_EQ(ran.value().error->type, QStringLiteral("ZeroDivisionError"));
    EXPECT_EQ(ran.value().error->message, QStringLiteral("division by zero"));
    EXPECT_TRUE(ran.value().error->traceback.contains(QStringLiteral("ZeroDivisionError")));
}

TEST_F(PythonEngineAssistantTest, RepliesThatAreNoResultFail)
{
    const auto array = execute(QStringLiteral("#test: reply-array"));
    ASSERT_FALSE(array.isSuccess());
    EXPECT_TRUE(array.error().isEngineError(PythonEngineError::Case::assistantSubprocessFailed));
    EXPECT_EQ(array.error().description(),
        QStringLiteral("Assistant Python subprocess failed: Assistant runner returned invalid JSON."));

    const auto empty = execute(QStringLiteral("#test: reply-empty"));
    ASSERT_FALSE(empty.isSuccess());
    EXPECT_EQ(empty.error().kind(), PythonCallError::Kind::other);
    EXPECT_TRUE(empty.error().description().contains(QStringLiteral("parse error"))) << empty.error().what();

    const auto silent = execute(QStringLiteral("#test: exit-3-silent"));
    ASSERT_FALSE(silent.isSuccess());
    EXPECT_EQ(silent.error().description(), QStringLiteral("Assistant Python subprocess failed: Exit status 3."));

    const auto explained = execute(QStringLiteral("#test: exit-4-explained"));
    ASSERT_FALSE(explained.isSuccess());
    EXPECT_EQ(explained.error().description(), QStringLiteral("Assistant Python subprocess failed: runner broke\n"));
}

TEST_F(PythonEngineAssistantTest, WarningsAreLoggedAndMissingKeysTakeTheirDefaults)
{
    const QString marker = markDebugLog(engine);
    const auto warned = execute(QStringLiteral("#test: warn-and-succeed"));
    ASSERT_TRUE(warned.isSuccess()) << warned.error().what();
    EXPECT_EQ(warned.value().output, QStringLiteral("fine"));
    EXPECT_FALSE(warned.value().error.has_value());
    EXPECT_TRUE(
        debugMessagesAfter(engine, marker).contains(QStringLiteral("Assistant subprocess stderr: a warning\n")));

    const auto bare = execute(QStringLiteral("#test: reply-without-keys"));
    ASSERT_TRUE(bare.isSuccess()) << bare.error().what();
    EXPECT_EQ(bare.value().output, QString());
    ASSERT_TRUE(bare.value().error.has_value());
    EXPECT_EQ(*bare.value().error, (python::AssistantPythonRunError {QStringLiteral("Exception"), {}, {}}));
}

TEST_F(PythonEngineAssistantTest, ChildGetsTheLocalePathsAndPythonSettingsButNothingElse)
{
    qputenv("KORVANE_TEST_API_TOKEN", "secret");
    qputenv("LC_TIME", "C.UTF-8");
    const auto outcome = execute(QStringLiteral("import json, os\nprint(json.dumps(dict(os.environ)))"));
    qunsetenv("KORVANE_TEST_API_TOKEN");
    qunsetenv("LC_TIME");
    ASSERT_TRUE(outcome.isSuccess()) << outcome.error().what();
    const Json environment = parse(outcome.value().output.toUtf8());

    const QString cacheRoot = pythonTestCacheBase() + QStringLiteral("/Korvane/Python");
    const std::map<std::string, QString> expected {
        {"LC_TIME", QStringLiteral("C.UTF-8")},
        {"PATH", qEnvironmentVariable("PATH")},
        {"MPLBACKEND", QStringLiteral("Agg")},
        {"VECLIB_MAXIMUM_THREADS", QStringLiteral("1")},
        {"OPENBLAS_NUM_THREADS", QStringLiteral("1")},
        {"OMP_NUM_THREADS", QStringLiteral("1")},
        {"MKL_NUM_THREADS", QStringLiteral("1")},
        {"PYTHONNOUSERSITE", QStringLiteral("1")},
        {"TALVERN_CANCEL", QStringLiteral("0")},
        {"PYTHONPYCACHEPREFIX", cacheRoot + QStringLiteral("/BytecodeCache")},
        {"MPLCONFIGDIR", cacheRoot + QStringLiteral("/Matplotlib")},
        {"XDG_CACHE_HOME", cacheRoot},
        {"TMPDIR", pythonTestRoot() + QStringLiteral("/tmp/Korvane-Python")},
        {"PYTHONHOME", QStringLiteral("/usr")},
        {"PYTHONPATH",
            pythonFixtureModules(QStringLiteral("engine")) + QStringLiteral(":/usr/lib/python3/dist-packages")},
    };
    for (const auto &[name, value] : expected)
        EXPECT_EQ(QString::fromStdString(environment.value(name, "(missing)")), value) << name;

    const QStringList allowed {QStringLiteral("LANG"), QStringLiteral("LANGUAGE"), QStringLiteral("TZ"),
        QStringLiteral("PATH"), QStringLiteral("HOME"), QStringLiteral("TMPDIR"), QStringLiteral("PYTHONPYCACHEPREFIX"),
        QStringLiteral("MPLCONFIGDIR"), QStringLiteral("XDG_CACHE_HOME"), QStringLiteral("PYTHON_LIBRARY"),
        QStringLiteral("MPLBACKEND"), QStringLiteral("VECLIB_MAXIMUM_THREADS"), QStringLiteral("OPENBLAS_NUM_THREADS"),
        QStringLiteral("OMP_NUM_THREADS"), QStringLiteral("MKL_NUM_THREADS"), QStringLiteral("PYTHONNOUSERSITE"),
        QStringLiteral("TALVERN_CANCEL"), QStringLiteral("PYTHONHOME"), QStringLiteral("PYTHONPATH")};
    for (const auto &[name, value] : environment.items()) {
        const QString variable = QString::fromStdString(name);
        EXPECT_TRUE(allowed.contains(variable) || variable.startsWith(QStringLiteral("LC_")))
            << name << " reached the child";
    }
}

TEST_F(PythonEngineAssistantTest, TooMuchLoadedDataFailsBeforeAnyChildStarts)
{
    AssistantCodeRequest request;
    request.code = QStringLiteral("open('must-not-exist', 'w')");
    request.injectLoadedFileData = true;
    request.loadedFiles = {file(QStringLiteral("big"), {numeric(QStringLiteral("x"), QList<double>(1000001, 1.0))})};
    const auto outcome = execute(request);
    ASSERT_FALSE(outcome.isSuccess());
    EXPECT_TRUE(outcome.error().isEngineError(PythonEngineError::Case::assistantLoadedFileContextTooLarge));
}

bool processGone(qint64 pid)
{
    // A process that has ended may linger unreaped for a moment; its state is then "Z".
    QFile status(QStringLiteral("/proc/") + QString::number(pid) + QStringLiteral("/stat"));
    if (!status.open(QIODevice::ReadOnly))
        return true;
    const QByteArray line = status.readAll();
    const qsizetype close = line.lastIndexOf(')');
    return close >= 0 && line.mid(close + 2, 1) == "Z";
}

qint64 readPid(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed().toLongLong() : 0;
}

/// Waits for the process to end, and ends it when it does not, so no test leaves it behind.
bool endsSoon(qint64 pid)
{
    const bool gone = waitFor([pid] { return processGone(pid); }, 5s);
    if (!gone)
        ::kill(pid_t(pid), SIGKILL);
    return gone;
}

TEST_F(PythonEngineAssistantTest, TimeOutEndsTheChildAndEverythingItStarted)
{
    QTemporaryDir folder;
    const QString pidFile = folder.filePath(QStringLiteral("grandchild.pid"));
    AssistantCodeRequest request;
    // Both the code and the process it starts ignore the polite request to end.
    request.code = QStringLiteral("import signal, subprocess, sys, time\n"
                                  "signal.signal(signal.SIGTERM, signal.SIG_IGN)\n"
                                  "child = subprocess.Popen([sys.executable, '-c', 'import signal, time; "
                                  "signal.signal(signal.SIGTERM, signal.SIG_IGN); time.sleep(30)'])\n"
                                  "open(%1, 'w').write(str(child.pid))\n"
                                  "time.sleep(30)\n")
                       .arg(QLatin1Char('\'') + pidFile + QLatin1Char('\''));
    request.timeoutSeconds = 2;
    const QString marker = markDebugLog(engine);
    const auto outcome = execute(request);
    ASSERT_FALSE(outcome.isSuccess());
    EXPECT_TRUE(outcome.error().isEngineError(PythonEngineError::Case::assistantTimedOut));
    EXPECT_TRUE(
        outcome.error().description().startsWith(QStringLiteral("Assistant Python exceeded the 2-second limit")));

    const QStringList lines = debugMessagesAfter(engine, marker);
    EXPECT_EQ(lines
                  .filter(QRegularExpression(
                      QStringLiteral("^TIMEOUT: assistant subprocess after 2s — terminating pid=[0-9]+$")))
                  .size(),
        1)
        << lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(lines
                  .filter(QRegularExpression(
                      QStringLiteral("^TIMEOUT: assistant subprocess ignored terminate — killing pid=[0-9]+$")))
                  .size(),
        1);

    const qint64 grandchild = readPid(pidFile);
    ASSERT_GT(grandchild, 0);
    EXPECT_TRUE(endsSoon(grandchild));
}

TEST_F(PythonEngineAssistantTest, ChildThatEndsNormallyTakesWhatItStartedAlong)
{
    QTemporaryDir folder;
    const QString pidFile = folder.filePath(QStringLiteral("grandchild.pid"));
    AssistantCodeRequest request;
    request.code = QStringLiteral("import subprocess, sys\n"
                                  "child = subprocess.Popen([sys.executable, '-c', 'import time; time.sleep(30)'],\n"
                                  "                         stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)\n"
                                  "open(%1, 'w').write(str(child.pid))\n"
                                  "print('started')\n")
                       .arg(QLatin1Char('\'') + pidFile + QLatin1Char('\''));
    const auto outcome = execute(request);
    ASSERT_TRUE(outcome.isSuccess()) << outcome.error().what();
    EXPECT_EQ(outcome.value().output, QStringLiteral("started\n"));
    const qint64 grandchild = readPid(pidFile);
    ASSERT_GT(grandchild, 0);
    EXPECT_TRUE(endsSoon(grandchild));
}

const char *const crashScenarioVariable = "KORVANE_ASSISTANT_CRASH_SCENARIO_PID_FILE";

// Run only as the child of the test below: starts an assistant child process, then dies abruptly.
TEST(AssistantSubprocessCrashScenario, Run)
{
    if (!qEnvironmentVariableIsSet(crashScenarioVariable))
        GTEST_SKIP() << "runs only as the child process of the crash test";
    const QString pidFile = qEnvironmentVariable(crashScenarioVariable);
    python::PythonDebugLog log;
    python::AssistantSubprocess::Launch launch;
    launch.program = QStringLiteral("/usr/bin/python3");
    launch.arguments = {QStringLiteral("-c"),
        QStringLiteral("import os, sys, time\nopen(sys.argv[1], 'w').write(str(os.getpid()))\ntime.sleep(30)\n"),
        pidFile};
    auto *child = new python::AssistantSubprocess(launch, log, [](python::PythonOutcome<QByteArray>) {});
    child->start();
    ASSERT_TRUE(waitFor([&] { return readPid(pidFile) > 0; }, 10s));
    ::kill(::getpid(), SIGKILL);
}

TEST(AssistantSubprocessTest, ChildDiesWhenTheApplicationCrashes)
{
    QTemporaryDir folder;
    const QString pidFile = folder.filePath(QStringLiteral("child.pid"));
    QProcess application;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(crashScenarioVariable), pidFile);
    application.setProcessEnvironment(environment);
    application.start(QCoreApplication::applicationFilePath(),
        {QStringLiteral("--gtest_filter=AssistantSubprocessCrashScenario.Run")});
    ASSERT_TRUE(application.waitForFinished(30000));
    ASSERT_EQ(application.exitStatus(), QProcess::CrashExit) << application.readAll().toStdString();
    const qint64 child = readPid(pidFile);
    ASSERT_GT(child, 0);
    EXPECT_TRUE(endsSoon(child));
}

TEST_F(PythonEngineAssistantTest, CancellingTerminatesTheChild)
{
    QTemporaryDir folder;
    const QString started = folder.filePath(QStringLiteral("started"));
    AssistantCodeRequest request;
    request.code = QStringLiteral("import time\nopen(%1, 'w').close()\ntime.sleep(30)\n")
                       .arg(QLatin1Char('\'') + started + QLatin1Char('\''));
    std::optional<PythonOutcome<AssistantPythonExecutionResult>> outcome;
    const python::PythonCall handle = engine.executeAssistantCode(
        request, &engine, [&](PythonOutcome<AssistantPythonExecutionResult> result) { outcome = result; });
    ASSERT_TRUE(waitFor([&] { return QFileInfo::exists(started); }, 10s));
    handle.cancel();
    ASSERT_TRUE(waitFor([&] { return outcome.has_value(); }, 5s));
    ASSERT_FALSE(outcome->isSuccess());
    EXPECT_EQ(outcome->error().description(), QStringLiteral("Assistant Python subprocess failed: Exit status 15."));
}

TEST(PythonEngineAssistantStartupTest, EngineWithoutRuntimeFailsWithItsStartupError)
{
    python::PythonEngineSettings settings = pythonTestSettings(QStringLiteral("engine"));
    settings.runtimeRootCandidates = QStringList {};
    PythonEngine engine(settings);
    std::optional<PythonOutcome<AssistantPythonExecutionResult>> outcome;
    engine.executeAssistantCode(
        {}, &engine, [&](PythonOutcome<AssistantPythonExecutionResult> result) { outcome = result; });
    ASSERT_TRUE(waitFor([&] { return outcome.has_value(); }));
    ASSERT_FALSE(outcome->isSuccess());
    EXPECT_TRUE(outcome->error().isEngineError(PythonEngineError::Case::runtimeUnavailable));
    EXPECT_TRUE(outcome->error().description().startsWith(QStringLiteral("Python runtime missing.")));
}

} // namespace
} // namespace korvane::test
