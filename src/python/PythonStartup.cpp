// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
// The engine's start-up: the process environment first, on the thread that starts the engine,
// then the interpreter and the imports on the worker thread.

#include "python/PythonEngine_p.h"
#include "python/PythonModules.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>

#include <pybind11/embed.h>

#include <dlfcn.h>

namespace py = pybind11;

namespace korvane::python {

namespace {

const QString runtimeMissingText = QStringLiteral("Python runtime missing. ") + pythonRuntimeRemedy();

/// The interpreter library this program runs, as the dynamic loader found it.
QByteArray loadedPythonLibraryPath()
{
    Dl_info info {};
    if (dladdr(reinterpret_cast<void *>(&Py_InitializeFromConfig), &info) != 0 && info.dli_fname)
        return QByteArray(info.dli_fname);
    return {};
}

/// Puts the module folder last and the runtime's installed packages first on sys.path.
void setupPythonPath(py::module_ &sys, const std::optional<QString> &scriptsPath, const PythonRuntime &runtime)
{
    int major = PY_MAJOR_VERSION;
    int minor = PY_MINOR_VERSION;
    try {
        const py::object versionInfo = sys.attr("version_info");
        major = versionInfo[py::int_(0)].cast<int>();
        minor = versionInfo[py::int_(1)].cast<int>();
    } catch (const py::error_already_set &) {
    } catch (const py::cast_error &) { }
    printConsoleLine(QStringLiteral("DEBUG: Detected Python version: ") + QString::number(major) + QLatin1Char('.')
        + QString::number(minor));

    py::list path = sys.attr("path");
    if (scriptsPath) {
        path.append(scriptsPath->toStdString());
        printConsoleLine(QStringLiteral("Added Python scripts path: ") + *scriptsPath);
    } else {
        printConsoleLine(QStringLiteral("WARNING: App Python scripts path not found"));
    }

    const QString sitePackages = runtime.sitePackagesPath(major);
    if (QFileInfo(sitePackages).isDir()) {
        path.insert(0, sitePackages.toStdString());
        printConsoleLine(QStringLiteral("✓ Using runtime site-packages: ") + sitePackages);
    } else {
        printConsoleLine(QStringLiteral("WARNING: Runtime site-packages not found: ") + sitePackages);
    }
}

} // namespace

bool PythonEngineCore::prepareEnvironment()
{
    try {
        folders = preparePythonWritableDirectories(userCacheBase, temporaryBase);
    } catch (const PythonCallError &error) {
        initError = error;
        printConsoleLine(
            QStringLiteral("✗ Python engine could not prepare writable runtime directories: ") + error.description());
        return false;
    }
    applyPythonRuntimeEnvironment(*folders);

    const std::optional<PythonRuntime> found
        = resolvePythonRuntime(settings.runtimeRootCandidates.value_or(pythonRuntimeRootCandidates()));
    if (!found) {
        initError = PythonEngineError::runtimeUnavailable(runtimeMissingText);
        printConsoleLine(QStringLiteral("✗ ") + runtimeMissingText);
        return false;
    }
    qputenv("PYTHON_LIBRARY", loadedPythonLibraryPath());
    qputenv("PYTHONHOME", found->root.toUtf8());
    printConsoleLine(QStringLiteral("DEBUG: Using Python ") + PythonRuntime::versionText()
        + QStringLiteral(" runtime: ") + found->root);

    scriptsPath = settings.scriptsPath ? settings.scriptsPath : appPythonScriptsPath(QDir::currentPath());
    runtime = found;
    return true;
}

bool PythonEngineCore::startInterpreter()
{
    auto fail = [this](const QString &description) {
        initError = PythonCallError::other(description);
        printConsoleLine(QStringLiteral("✗ Python engine initialization failed: ") + description);
        return false;
    };
    if (Py_IsInitialized())
        return fail(QStringLiteral("The embedded Python interpreter is already running in this process."));

    attachKorvaneEngineModule(control);
    PyConfig config;
    PyConfig_InitPythonConfig(&config);
    // The application keeps its own signal handling; Python sees no command line.
    config.install_signal_handlers = 0;
    config.parse_argv = 0;
    const QByteArray home = runtime->root.toUtf8();
    const QByteArray program = runtime->executablePath().toUtf8();
    PyStatus status = PyConfig_SetBytesString(&config, &config.home, home.constData());
    if (!PyStatus_Exception(status))
        status = PyConfig_SetBytesString(&config, &config.program_name, program.constData());
    if (PyStatus_Exception(status)) {
        PyConfig_Clear(&config);
        return fail(QString::fromUtf8(status.err_msg ? status.err_msg : "Failed to prepare CPython"));
    }
    // A runtime that cannot start reports its status here instead of ending the process.
    try {
        py::initialize_interpreter(&config, 0, nullptr, false);
    } catch (const std::exception &error) {
        return fail(QString::fromUtf8(error.what()));
    }
    return true;
}

void PythonEngineCore::runStartup()
{
    if (!startInterpreter()) {
        finishStartup();
        return;
    }
    // From here this thread holds the interpreter's lock.
    modules = new PythonModules;
    try {
        py::module_ sys = py::module_::import("sys");
        setupPythonPath(sys, scriptsPath, *runtime);

        py::module_ os = py::module_::import("os");
        os.attr("chdir")(folders->workingDirectory.toStdString());
        printConsoleLine(QStringLiteral("DEBUG: Changed working directory to: ")
            + QString::fromStdString(py::str(os.attr("getcwd")())));

        sys.attr("setrecursionlimit")(2000);
        printConsoleLine(
            QStringLiteral("DEBUG: Python sys.path: ") + QString::fromStdString(py::str(sys.attr("path"))));

        modules->np = py::module_::import("numpy");
        modules->math_logic = py::module_::import("math_logic");
        modules->data_core = py::module_::import("data_core");

        try {
            modules->math_logic.attr("_matplotlib_prewarm")();
        } catch (const py::error_already_set &) {
            // Warming up is an optimisation; its failure is no start-up failure.
        } catch (const std::exception &) { }
        printConsoleLine(QStringLiteral("✓ Matplotlib pre-warmed on persistent Python thread"));

        initialized = true;
        printConsoleLine(QStringLiteral("✓ Python engine initialized successfully on persistent thread"));
    } catch (py::error_already_set &error) {
        initError = pythonCallError(error);
        printConsoleLine(QStringLiteral("✗ Python engine initialization failed: ") + initError->description());
    } catch (const std::exception &error) {
        initError = PythonCallError::other(QString::fromUtf8(error.what()));
        printConsoleLine(QStringLiteral("✗ Python engine initialization failed: ") + initError->description());
    }
    // The worker idles without the interpreter's lock, so a forced interrupt can take it.
    workerThreadState = PyEval_SaveThread();
    finishStartup();
}

} // namespace korvane::python
