// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
// The assistant's Python: a child process of the engine's runtime running the runner script,
// beside the worker and never on it.
#include "python/AssistantPayload.h"
#include "python/AssistantSubprocess.h"
#include "python/PythonEngine.h"
#include "python/PythonEngine_p.h"

#include <QtCore/QFileInfo>
#include <QtCore/QTextBoundaryFinder>
#include <QtCore/QThreadPool>

namespace korvane::python {

namespace {

const QString runtimeMissingText = QStringLiteral("Assistant Python runtime is missing. ") + pythonRuntimeRemedy();

/// The number of characters a reader sees (grapheme clusters).
qsizetype characterCount(const QString &text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype count = 0;
    while (finder.toNextBoundary() > 0)
        ++count;
    return count;
}

/// What the child takes over from the application's environment: the locale, the paths it runs
/// with, and the Python and plotting folders start-up chose (kept when they cannot be prepared
/// afresh). Nothing else the user exported (tokens and keys among them) reaches generated code.
QProcessEnvironment inheritedAssistantEnvironment()
{
    static const QStringList names {QStringLiteral("LANG"), QStringLiteral("LANGUAGE"), QStringLiteral("TZ"),
        QStringLiteral("PATH"), QStringLiteral("HOME"), QStringLiteral("TMPDIR"), QStringLiteral("PYTHONPYCACHEPREFIX"),
        QStringLiteral("MPLCONFIGDIR"), QStringLiteral("XDG_CACHE_HOME"), QStringLiteral("PYTHON_LIBRARY")};
    const QProcessEnvironment system = QProcessEnvironment::systemEnvironment();
    QProcessEnvironment inherited;
    for (const QString &name : system.keys()) {
        if (names.contains(name) || name.startsWith(QStringLiteral("LC_")))
            inherited.insert(name, system.value(name));
    }
    return inherited;
}

/// The child's environment: the inherited part, with Python's settings for a child and no
/// trace of the embedded interpreter's running call.
QProcessEnvironment assistantPythonEnvironment(const PythonEngineCore &core, const QString &runnerFolder)
{
    QProcessEnvironment environment = inheritedAssistantEnvironment();
    environment.insert(QStringLiteral("MPLBACKEND"), QStringLiteral("Agg"));
    for (const char *name : {"VECLIB_MAXIMUM_THREADS", "OPENBLAS_NUM_THREADS", "OMP_NUM_THREADS", "MKL_NUM_THREADS"})
        environment.insert(QString::fromLatin1(name), QStringLiteral("1"));
    environment.insert(QStringLiteral("PYTHONNOUSERSITE"), QStringLiteral("1"));
    environment.insert(QStringLiteral("TALVERN_CANCEL"), QStringLiteral("0"));
    try {
        const PythonWritableDirectories folders
            = preparePythonWritableDirectories(core.userCacheBase, core.temporaryBase);
        environment.insert(QStringLiteral("PYTHONPYCACHEPREFIX"), folders.bytecodeCache);
        environment.insert(QStringLiteral("MPLCONFIGDIR"), folders.matplotlibConfig);
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), folders.cacheRoot);
        environment.insert(QStringLiteral("TMPDIR"), folders.temporaryDirectory);
    } catch (const PythonCallError &) {
        // The inherited values serve.
    }
    QString pythonPath = runnerFolder;
    if (core.runtime) {
        environment.insert(QStringLiteral("PYTHONHOME"), core.runtime->root);
        // Debian names its packages folder after the major version alone ("python3").
        const QString sitePackages = core.runtime->sitePackagesPath(3);
        if (QFileInfo(sitePackages).isDir())
            pythonPath += QLatin1Char(':') + sitePackages;
    }
    environment.insert(QStringLiteral("PYTHONPATH"), pythonPath);
    return environment;
}

/// One call of executeAssistantCode; lives on the engine's thread.
struct AssistantRun
{
    QPointer<QObject> context;
    std::function<void(PythonOutcome<AssistantPythonExecutionResult>)> done;
    QPointer<AssistantSubprocess> child;
    bool cancelled = false;

    void deliver(PythonOutcome<AssistantPythonExecutionResult> outcome)
    {
        auto handler = std::exchange(done, nullptr);
        if (handler && context)
            handler(std::move(outcome));
    }
};

/// Reads the reply of a finished child, and prints its console line.
void finishAssistantRun(AssistantRun &run, const PythonOutcome<QByteArray> &outcome)
{
    if (!outcome.isSuccess()) {
        run.deliver(outcome.error());
        return;
    }
    try {
        const AssistantPythonExecutionResult result = readAssistantReply(outcome.value());
        printConsoleLine(QStringLiteral("✅ AI Assistant subprocess executed, output: ")
            + QString::number(characterCount(result.output)) + QStringLiteral(" chars, error: ")
            + (result.error ? result.error->type : QStringLiteral("none")));
        run.deliver(result);
    } catch (const PythonCallError &error) {
        run.deliver(error);
    } catch (const PythonEngineError &error) {
        run.deliver(PythonCallError(error));
    }
}

} // namespace

PythonCall PythonEngine::executeAssistantCode(const AssistantCodeRequest &request, QObject *context,
    std::function<void(PythonOutcome<AssistantPythonExecutionResult>)> done)
{
    auto run = std::make_shared<AssistantRun>();
    run->context = context ? context : this;
    run->done = std::move(done);

    whenStartupFinished([this, run, request] {
        const std::shared_ptr<PythonEngineCore> core = m_core;
        const QString interpreter = core->runtime ? core->runtime->executablePath() : QString();
        const QString runner
            = core->scriptsPath ? *core->scriptsPath + QStringLiteral("/assistant_runner.py") : QString();
        if (interpreter.isEmpty() || !QFileInfo(interpreter).isExecutable() || runner.isEmpty()
            || !QFileInfo(runner).isFile()) {
            run->deliver(core->initError ? *core->initError
                                         : PythonCallError(PythonEngineError::runtimeUnavailable(runtimeMissingText)));
            return;
        }

        AssistantSubprocess::Launch launch;
        launch.program = interpreter;
        launch.arguments = QStringList {runner};
        launch.environment = assistantPythonEnvironment(*core, QFileInfo(runner).path());
        if (request.timeoutSeconds >= 1)
            launch.timeoutSeconds = request.timeoutSeconds;
        launch.killDelay = core->settings.assistantKillDelay;

        // A million values take a while to write out: off the engine's thread, which the
        // application's windows share.
        QThreadPool::globalInstance()->start([core, run, request, launch]() mutable {
            std::optional<PythonCallError> failure;
            try {
                launch.payload = assistantRequestPayload(request);
            } catch (const PythonEngineError &error) {
                failure = PythonCallError(error);
            } catch (const std::exception &error) {
                failure = PythonCallError::other(QString::fromUtf8(error.what()));
            }
            core->postToEngine([core, run, launch = std::move(launch), failure](PythonEngine &engine) mutable {
                if (failure) {
                    run->deliver(*failure);
                    return;
                }
                if (run->cancelled) {
                    run->deliver(PythonCallError::cancelled());
                    return;
                }
                run->child = new AssistantSubprocess(
                    std::move(launch), core->log,
                    [run](PythonOutcome<QByteArray> outcome) { finishAssistantRun(*run, outcome); }, &engine);
                run->child->start();
            });
        });
    });

    return PythonCall([core = std::weak_ptr<PythonEngineCore>(m_core), run] {
        // The child and the run belong to the engine's thread.
        if (auto alive = core.lock()) {
            alive->postToEngine([run](PythonEngine &) {
                run->cancelled = true;
                if (run->child)
                    run->child->terminate();
            });
        }
    });
}

} // namespace korvane::python
