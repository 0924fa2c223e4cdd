// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
// Start-up: its console lines, folders and environment, and every way it can fail without
// ending the process. An interpreter starts once per process, so the start-ups that reach it
// run in a child process (this test program again, running only the scenario below).
#include "PythonTestSupport.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>

namespace py = pybind11;

namespace korvane::test {
namespace {

using python::PythonCallError;
using python::PythonEngine;
using python::PythonEngineError;
using python::PythonModules;

const char *const scenarioVariable = "KORVANE_STARTUP_SCENARIO_MODULES";

QString firstLine(const QString &text)
{
    return text.section(QLatin1Char('\n'), 0, 0);
}

// Run only as the child of the tests below: starts an engine as they ask and reports on it.
TEST(PythonEngineStartupScenario, Run)
{
    if (!qEnvironmentVariableIsSet(scenarioVariable))
        GTEST_SKIP() << "runs only as the child process of the start-up tests";
    python::PythonEngineSettings settings = pythonTestSettings(qEnvironmentVariable(scenarioVariable));
    settings.userCacheBase = qEnvironmentVariable("KORVANE_STARTUP_SCENARIO_ROOT") + QStringLiteral("/cache");
    settings.temporaryBase = qEnvironmentVariable("KORVANE_STARTUP_SCENARIO_ROOT") + QStringLiteral("/tmp");
    if (qEnvironmentVariableIsSet("KORVANE_STARTUP_SCENARIO_RUNTIME"))
        settings.runtimeRootCandidates = QStringList {qEnvironmentVariable("KORVANE_STARTUP_SCENARIO_RUNTIME")};

    PythonEngine engine(settings);
    const auto &outcome = runAndWait(engine, QStringLiteral("add"),
        [](const PythonModules &modules) { return modules.math_logic.attr("add")(2, 3).cast<int>(); });
    std::printf("SCENARIO initialized=%d\n", engine.isInitialized() ? 1 : 0);
    if (outcome.isSuccess())
        std::printf("SCENARIO call=%d\n", outcome.value());
    else
        std::printf("SCENARIO call-error=%s\n", qPrintable(firstLine(outcome.error().description())));
    std::printf("SCENARIO debug-events=%d\n", int(engine.debugEvents().size()));
    std::optional<python::PythonOutcome<python::AssistantPythonExecutionResult>> assistant;
    engine.executeAssistantCode({}, &engine, [&](auto result) { assistant = result; });
    waitFor([&] { return assistant.has_value(); });
    if (assistant && !assistant->isSuccess())
        std::printf("SCENARIO assistant-error=%s\n", qPrintable(assistant->error().description()));
    std::fflush(stdout);
}

struct ScenarioRun
{
    int exitCode = -1;
    QStringList lines; // standard output, without the test framework's lines
};

ScenarioRun runScenario(const QString &modules, const QString &root, const QString &runtime = {})
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(scenarioVariable), modules);
    environment.insert(QStringLiteral("KORVANE_STARTUP_SCENARIO_ROOT"), root);
    if (!runtime.isEmpty())
        environment.insert(QStringLiteral("KORVANE_STARTUP_SCENARIO_RUNTIME"), runtime);
    child.setProcessEnvironment(environment);
    child.start(
        QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=PythonEngineStartupScenario.Run")});
    EXPECT_TRUE(child.waitForFinished(60000));
    ScenarioRun run;
    run.exitCode = child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1;
    const QStringList all = QString::fromUtf8(child.readAllStandardOutput()).split(QLatin1Char('\n'));
    for (const QString &line : all) {
        if (!line.isEmpty() && !line.startsWith(QLatin1Char('[')) && !line.startsWith(QStringLiteral("Note:")))
            run.lines.append(line);
    }
    return run;
}

TEST(PythonEngineStartupTest, SuccessfulStartPrintsItsStepsInOrder)
{
    QTemporaryDir root;
    const ScenarioRun run = runScenario(QStringLiteral("engine"), root.path());
    ASSERT_EQ(run.exitCode, 0) << run.lines.join(QLatin1Char('\n')).toStdString();

    const QString modules = pythonFixtureModules(QStringLiteral("engine"));
    const QString working = root.path() + QStringLiteral("/tmp/Korvane-Python/WorkingDirectory");
    const QStringList expected {
        QStringLiteral("DEBUG: Using Python " KORVANE_TEST_PYTHON_VERSION " runtime: /usr"),
        QStringLiteral("DEBUG: Detected Python version: " KORVANE_TEST_PYTHON_VERSION),
        QStringLiteral("Added Python scripts path: ") + modules,
        QStringLiteral("✓ Using runtime site-packages: /usr/lib/python3/dist-packages"),
        QStringLiteral("DEBUG: Changed working directory to: ") + working,
    };
    ASSERT_GE(run.lines.size(), expected.size() + 3) << run.lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(run.lines.mid(0, expected.size()), expected);
    const QString pathLine = run.lines[expected.size()];
    EXPECT_TRUE(pathLine.startsWith(QStringLiteral("DEBUG: Python sys.path: ['/usr/lib/python3/dist-packages', ")))
        << pathLine.toStdString();
    EXPECT_TRUE(pathLine.endsWith(QStringLiteral(", '") + modules + QStringLiteral("']"))) << pathLine.toStdString();
    EXPECT_EQ(run.lines[expected.size() + 1], QStringLiteral("✓ Matplotlib pre-warmed on persistent Python thread"));
    EXPECT_EQ(run.lines[expected.size() + 2],
        QStringLiteral("✓ Python engine initialized successfully on persistent thread"));
    EXPECT_TRUE(run.lines.contains(QStringLiteral("SCENARIO initialized=1")));
    EXPECT_TRUE(run.lines.contains(QStringLiteral("SCENARIO call=5")));

    for (const char *folder : {"/cache/Korvane/Python/BytecodeCache", "/cache/Korvane/Python/Matplotlib",
             "/tmp/Korvane-Python/WorkingDirectory"})
        EXPECT_TRUE(QFileInfo(root.path() + QLatin1String(folder)).isDir()) << folder;
}

TEST(PythonEngineStartupTest, ModulesThatDoNotImportFailStartupAndEveryCall)
{
    QTemporaryDir root;
    const ScenarioRun run = runScenario(QStringLiteral("no_modules"), root.path());
    ASSERT_EQ(run.exitCode, 0) << run.lines.join(QLatin1Char('\n')).toStdString();
    const QString failure = QStringLiteral("ModuleNotFoundError: No module named 'math_logic'");
    EXPECT_TRUE(run.lines.contains(QStringLiteral("✗ Python engine initialization failed: ") + failure))
        << run.lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(run.lines.contains(QStringLiteral("✓ Python engine initialized successfully on persistent thread")));
    EXPECT_TRUE(run.lines.contains(QStringLiteral("SCENARIO initialized=0")));
    EXPECT_TRUE(run.lines.contains(QStringLiteral("SCENARIO call-error=") + failure));
    // A call on a failed engine is not queued and leaves no trace in the debug log.
    EXPECT_TRUE(run.lines.contains(QStringLiteral("SCENARIO debug-events=0")));
}

TEST(PythonEngineStartupTest, FailingWarmUpIsNoStartupFailure)
{
    QTemporaryDir root;
    const ScenarioRun run = runScenario(QStringLiteral("prewarm_raises"), root.path());
    ASSERT_EQ(run.exitCode, 0) << run.lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(run.lines.contains(QStringLiteral("✓ Matplotlib pre-warmed on persistent Python thread")));
    EXPECT_TRUE(run.lines.contains(QStringLiteral("✓ Python engine initialized successfully on persistent thread")));
    EXPECT_TRUE(run.lines.contains(QStringLiteral("SCENARIO call=5")));
    // These modules come without the assistant's runner.
    EXPECT_TRUE(run.lines.contains(QStringLiteral(
        "SCENARIO assistant-error=Assistant Python runtime is missing. Install Debian's python3 with python3-numpy, "
        "python3-scipy, python3-pandas and python3-matplotlib (scripts/install-deps does this), then restart "
        "Korvane.")))
        << run.lines.join(QLatin1Char('\n')).toStdString();
}

TEST(PythonEngineStartupTest, RuntimeThatCannotStartFailsWithoutEndingTheProcess)
{
    QTemporaryDir root;
    // It looks like a runtime (the landmark exists) but holds no working standard library.
    const QString broken = root.path() + QStringLiteral("/runtime");
    ASSERT_TRUE(QDir().mkpath(broken + QStringLiteral("/lib/python" KORVANE_TEST_PYTHON_VERSION)));
    QFile landmark(broken + QStringLiteral("/lib/python" KORVANE_TEST_PYTHON_VERSION "/os.py"));
    ASSERT_TRUE(landmark.open(QIODevice::WriteOnly));
    landmark.close();

    const ScenarioRun run = runScenario(QStringLiteral("engine"), root.path(), broken);
    ASSERT_EQ(run.exitCode, 0) << run.lines.join(QLatin1Char('\n')).toStdString();
    const QStringList failures = run.lines.filter(QStringLiteral("✗ Python engine initialization failed: "));
    ASSERT_EQ(failures.size(), 1) << run.lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(run.lines.contains(QStringLiteral("SCENARIO initialized=0")));
    const QString reason = failures.first().mid(QStringLiteral("✗ Python engine initialization failed: ").size());
    EXPECT_TRUE(run.lines.contains(QStringLiteral("SCENARIO call-error=") + reason));
}

// ---- Failures before any interpreter starts run in this process ------------------------------

TEST(PythonEngineStartupTest, MissingRuntimeFailsEveryCallWithItsText)
{
    QTemporaryDir empty;
    python::PythonEngineSettings settings = pythonTestSettings(QStringLiteral("engine"));
    settings.runtimeRootCandidates = QStringList {empty.path(), empty.path() + QStringLiteral("/missing")};
    PythonEngine engine(settings);
    const auto &outcome = runAndWait(engine, QStringLiteral("add"), [](const PythonModules &) { return 1; });

    const QString text = QStringLiteral(
        "Python runtime missing. Install Debian's python3 with python3-numpy, python3-scipy, python3-pandas and "
        "python3-matplotlib (scripts/install-deps does this), then restart Korvane.");
    ASSERT_FALSE(outcome.isSuccess());
    EXPECT_TRUE(outcome.error().isEngineError(PythonEngineError::Case::runtimeUnavailable));
    EXPECT_EQ(outcome.error().description(), text);
    EXPECT_FALSE(engine.isInitialized());
    ASSERT_TRUE(engine.initError().has_value());
    EXPECT_EQ(engine.initError()->description(), text);
    EXPECT_FALSE(engine.pythonRuntime().has_value());
    EXPECT_TRUE(engine.debugEvents().isEmpty());
}

TEST(PythonEngineStartupTest, FoldersThatCannotBeMadeFailStartup)
{
    QTemporaryDir root;
    const QString file = root.path() + QStringLiteral("/not-a-folder");
    QFile blocker(file);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    python::PythonEngineSettings settings = pythonTestSettings(QStringLiteral("engine"));
    settings.userCacheBase = file;
    PythonEngine engine(settings);
    const auto &outcome = runAndWait(engine, QStringLiteral("add"), [](const PythonModules &) { return 1; });
    ASSERT_FALSE(outcome.isSuccess());
    EXPECT_EQ(outcome.error().kind(), PythonCallError::Kind::other);
    EXPECT_TRUE(outcome.error().description().contains(file + QStringLiteral("/Korvane/Python")))
        << outcome.error().what();
    EXPECT_FALSE(engine.pythonRuntime().has_value());
}

// ---- The running engine's environment ----------------------------------------------------------

TEST(PythonEngineStartupTest, PythonSeesTheEnvironmentAndFoldersOfStartup)
{
    PythonEngine &engine = sharedPythonEngine();
    ASSERT_TRUE(engine.isInitialized());
    const auto &outcome = runAndWait(engine, QStringLiteral("environment"), [](const PythonModules &) {
        py::module_ os = py::module_::import("os");
        py::module_ sys = py::module_::import("sys");
        py::object environ = os.attr("environ");
        QStringList values;
        for (const char *name : {"MPLBACKEND", "VECLIB_MAXIMUM_THREADS", "OPENBLAS_NUM_THREADS", "OMP_NUM_THREADS",
                 "MKL_NUM_THREADS", "PYTHONNOUSERSITE", "MPLCONFIGDIR", "TMPDIR", "PYTHONHOME"})
            values.append(QString::fromStdString(py::str(environ.attr("get")(name))));
        values.append(QString::fromStdString(py::str(sys.attr("pycache_prefix"))));
        values.append(QString::number(sys.attr("getrecursionlimit")().cast<int>()));
        values.append(QString::fromStdString(py::str(sys.attr("executable"))));
        values.append(
            QString::fromStdString(py::str(py::module_::import("korvane_engine").attr("cancel_requested")())));
        return values;
    });
    ASSERT_TRUE(outcome.isSuccess()) << outcome.error().what();
    const QString cacheRoot = pythonTestCacheBase() + QStringLiteral("/Korvane/Python");
    const QStringList expected {QStringLiteral("Agg"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"),
        QStringLiteral("1"), QStringLiteral("1"), cacheRoot + QStringLiteral("/Matplotlib"),
        pythonTestRoot() + QStringLiteral("/tmp/Korvane-Python"), QStringLiteral("/usr"),
        cacheRoot + QStringLiteral("/BytecodeCache"), QStringLiteral("2000"),
        QStringLiteral("/usr/bin/python" KORVANE_TEST_PYTHON_VERSION), QStringLiteral("False")};
    EXPECT_EQ(outcome.value(), expected);
    EXPECT_EQ(engine.pythonRuntime(), python::PythonRuntime {QStringLiteral("/usr")});
    EXPECT_EQ(engine.pythonScriptsPath(), pythonFixtureModules(QStringLiteral("engine")));
}

} // namespace
} // namespace korvane::test
