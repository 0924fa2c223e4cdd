// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "python/AssistantCodeRequest.h"
#include "python/AssistantPythonExecutionResult.h"
#include "python/NumPyArchiveArray.h"
#include "python/PythonCall.h"
#include "python/PythonCallError.h"
#include "python/PythonDebugLog.h"
#include "python/PythonEngineSettings.h"
#include "python/PythonOutcome.h"
#include "python/PythonRuntime.h"

#include <QtCore/QDateTime>
#include <QtCore/QMap>
#include <QtCore/QObject>
#include <QtCore/QPointer>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

namespace korvane::python {

class PythonModules;
class PythonEngineCore;

/// The one way the application reaches Python: an embedded interpreter that lives on the
/// engine's own worker thread ("PythonPersistentWorker", 8 MiB stack), where every analysis
/// runs one call at a time, and the assistant's child processes.
///
/// The application makes one engine and hands it to whoever needs it; the interpreter can be
/// started only once per process, so a second engine in the same process fails its start-up.
/// The engine lives on the thread that made it (the main thread): results are delivered there,
/// by queued calls, and that thread never waits for Python.
class PythonEngine : public QObject
{
    Q_OBJECT

public:
    explicit PythonEngine(PythonEngineSettings settings = {}, QObject *parent = nullptr);
    ~PythonEngine() override;

    /// Starts the worker thread and its start-up job, once; returns at once. Calls made before
    /// start-up has ended wait for it. The first call starts the engine when nobody has.
    void start();
    /// True once the start-up job has ended, successfully or not (see startupFinished()).
    bool isStartupFinished() const;
    /// True once start-up completed every step.
    bool isInitialized() const;
    /// The error that ended start-up early, if any. Never retried.
    std::optional<PythonCallError> initError() const;
    /// The runtime and module folder start-up chose (none before that or when it found none).
    std::optional<PythonRuntime> pythonRuntime() const;
    std::optional<QString> pythonScriptsPath() const;

    /// A call owns the worker (also while a timed-out body still runs).
    bool isTaskRunning() const;
    std::optional<QString> currentOperation() const;
    std::optional<QString> currentOperationLocation() const;
    std::optional<QDateTime> currentOperationStartedAt() const;

    /// Records a debug event and prints its "[PythonEngine] " line.
    void debugLog(const QString &message);
    /// The latest debug events (at most 200), oldest first.
    QList<DebugEvent> debugEvents() const;

    /// The text the running analysis last published with korvane_engine.set_progress().
    QString progressText() const;
    /// The time limit every engine operation passes for its Python work (60 s by default).
    std::chrono::milliseconds operationTimeout() const;

    /// Runs @p body on the worker thread, one call at a time in submission order, and hands its
    /// value or error to @p done exactly once, on the engine's thread, unless @p context is gone
    /// by then. @p body receives the imported modules (python/PythonModules.h) and may throw
    /// PythonEngineError, PythonCallError or a Python error; it returns a plain value (no Python
    /// objects). @p timeout counts from the hand-off to the worker: past it the caller gets
    /// timedOut, the running Python is asked to stop, and the engine stays busy (every call
    /// that comes up meanwhile fails with engineBusy) until the body returns.
    template <typename Body, typename Done>
    PythonCall runWithPythonLockAndLargeStack(const QString &operation, const QString &file, int line,
        std::chrono::milliseconds timeout, QObject *context, Body body, Done done);

    /// Asks the running Python code to stop: raises the stop flag that the analysis module polls
    /// and, for an operation whose name contains "custom" or "formula" in any letter case, also
    /// raises KeyboardInterrupt in the Python thread the module named. Any thread; never blocks.
    void interruptFitting();

    /// Writes the arrays into a compressed NumPy archive at @p path, members in ascending name order.
    PythonCall writeCompressedNumPyArchive(const QMap<QString, NumPyArchiveArray> &arrays, const QString &path,
        QObject *context, std::function<void(PythonOutcome<void>)> done);
    /// Compiles the package's script without running it and reads every array of its archive back.
    PythonCall validateMatplotlibExportPackage(const QString &scriptPath, const QString &dataPath, QObject *context,
        std::function<void(PythonOutcome<void>)> done);

    /// Runs the assistant's code in a child Python process (not on the worker, so it runs beside
    /// an analysis) and reads its reply. Cancelling terminates the child's process group.
    PythonCall executeAssistantCode(const AssistantCodeRequest &request, QObject *context,
        std::function<void(PythonOutcome<AssistantPythonExecutionResult>)> done);

Q_SIGNALS:
    /// Start-up has ended; isInitialized() and initError() tell how.
    void startupFinished();

private:
    using ErasedBody = std::function<void(const PythonModules &)>;
    using ErasedDone = std::function<void(std::optional<PythonCallError>)>;

    PythonCall submitCall(const QString &operation, const QString &file, int line, std::chrono::milliseconds timeout,
        QObject *context, ErasedBody body, ErasedDone done);
    /// Runs @p work on the engine's thread once start-up has ended (at once when it has).
    void whenStartupFinished(std::function<void()> work);
    void handleStartupFinished();

    std::shared_ptr<PythonEngineCore> m_core;
    QList<std::function<void()>> m_waitingForStartup;

    friend class PythonEngineCore;
};

template <typename Body, typename Done>
PythonCall PythonEngine::runWithPythonLockAndLargeStack(const QString &operation, const QString &file, int line,
    std::chrono::milliseconds timeout, QObject *context, Body body, Done done)
{
    using T = std::invoke_result_t<Body &, const PythonModules &>;
    if constexpr (std::is_void_v<T>) {
        return submitCall(
            operation, file, line, timeout, context,
            [body = std::move(body)](const PythonModules &modules) mutable { body(modules); },
            [done = std::move(done)](std::optional<PythonCallError> error) mutable {
                done(error ? PythonOutcome<void>(std::move(*error)) : PythonOutcome<void>());
            });
    } else {
        // The worker writes the value before the outcome is delivered; only then is it read.
        auto value = std::make_shared<std::optional<T>>();
        return submitCall(
            operation, file, line, timeout, context,
            [value, body = std::move(body)](const PythonModules &modules) mutable { value->emplace(body(modules)); },
            [value, done = std::move(done)](std::optional<PythonCallError> error) mutable {
                if (error)
                    done(PythonOutcome<T>(std::move(*error)));
                else
                    done(PythonOutcome<T>(std::move(**value)));
            });
    }
}

} // namespace korvane::python
