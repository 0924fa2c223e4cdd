// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

// The engine's shared state, used by the engine's own .cpp files.

#include "python/KorvaneEngineModule.h"
#include "python/PythonCallError.h"
#include "python/PythonDebugLog.h"
#include "python/PythonEngineSettings.h"
#include "python/PythonRuntime.h"
#include "python/PythonWorkerThread.h"
#include "python/PythonWritableDirectories.h"

#include <QtCore/QDateTime>
#include <QtCore/QObject>
#include <QtCore/QPointer>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

struct _ts;

namespace korvane::python {

class PythonEngine;
class PythonModules;

/// One call of runWithPythonLockAndLargeStack, shared by the queue step, the worker step and
/// the caller's handle.
struct PythonCallState
{
    enum class Phase { queued, admitted, finished };

    quint64 id = 0;
    QString operation;
    QString file;
    int line = 0;
    std::chrono::milliseconds timeout {0};
    QPointer<QObject> context;
    std::function<void(const PythonModules &)> body;
    std::function<void(std::optional<PythonCallError>)> done;

    // Guarded by the core's executionLock.
    Phase phase = Phase::queued;
    bool cancelled = false;

    // The one-shot delivery.
    std::mutex resumeLock;
    bool resumed = false;

    // Signalled by the worker step once the engine is idle again.
    std::mutex completionLock;
    std::condition_variable completion;
    bool completed = false;
};

/// Everything the engine's threads share. Held by the engine and by its threads, so a worker
/// still running a body when the engine goes away keeps what it uses.
class PythonEngineCore : public std::enable_shared_from_this<PythonEngineCore>
{
public:
    explicit PythonEngineCore(PythonEngineSettings settings);
    ~PythonEngineCore();

    void start();
    bool isStarted();
    void shutdown();

    // ---- start-up (PythonStartup.cpp) --------------------------------------------------------
    /// Folders, environment, runtime and module folder, on the thread that starts the engine:
    /// before any other thread of the engine exists, since the environment is process-wide.
    bool prepareEnvironment();
    /// Starts the interpreter on the worker thread; false (with initError set) when it cannot.
    bool startInterpreter();
    /// The rest of start-up, on the worker thread.
    void runStartup();
    void finishStartup();
    void waitForStartup();

    // ---- calls ------------------------------------------------------------------------------
    void enqueue(const std::shared_ptr<PythonCallState> &call);
    void cancel(const std::shared_ptr<PythonCallState> &call);
    /// Asks whatever runs now to stop.
    void interruptFitting();
    void deliver(const std::shared_ptr<PythonCallState> &call, std::optional<PythonCallError> outcome);
    /// Posts @p work to the engine's thread while the engine exists.
    void postToEngine(std::function<void(PythonEngine &)> work);

    PythonEngineSettings settings;
    QString userCacheBase;
    QString temporaryBase;
    PythonDebugLog log;
    std::shared_ptr<EngineControl> control = std::make_shared<EngineControl>();

    // Written by the start-up job before startupFinished is set; read-only afterwards.
    std::atomic<bool> startupFinished {false};
    bool initialized = false;
    std::optional<PythonCallError> initError;
    std::optional<PythonRuntime> runtime;
    std::optional<QString> scriptsPath;
    std::optional<PythonWritableDirectories> folders;
    PythonModules *modules = nullptr; // never freed: the interpreter is never shut down
    _ts *workerThreadState = nullptr; // the worker's Python thread state while it idles

    // The engine front, for deliveries; cleared when it goes away.
    std::mutex ownerLock;
    PythonEngine *owner = nullptr;

    // Guards isTaskRunning and the current… fields.
    mutable std::mutex executionLock;
    bool isTaskRunning = false;
    std::optional<QString> currentOperation;
    std::optional<QString> currentOperationLocation;
    std::optional<QDateTime> currentOperationStartedAt;
    std::optional<quint32> currentWorkerThreadId;
    quint64 currentCallId = 0;

    /// The call whose body the worker runs, written by the worker with the interpreter's lock
    /// held; a forced interrupt checks it under that lock so it never reaches a later call.
    std::atomic<quint64> pythonCallId {0};

private:
    void queueLoop();
    void queueStep(const std::shared_ptr<PythonCallState> &call);
    void workerStep(const std::shared_ptr<PythonCallState> &call);
    /// Asks @p call to stop when it is the running call and has not had its outcome yet.
    /// The caller holds executionLock.
    void interruptCallLocked(PythonCallState &call);
    /// Raises the stop flag and, for a custom-formula operation, the forced interrupt. The
    /// caller holds executionLock.
    void raiseStopRequestLocked();
    void injectKeyboardInterruptViaCAPI(quint64 callId);

    std::mutex m_startupLock;
    std::condition_variable m_startupDone;

    std::mutex m_queueLock;
    std::condition_variable m_queueChanged;
    std::deque<std::shared_ptr<PythonCallState>> m_queue;
    std::shared_ptr<PythonCallState> m_waitingCall; // the call whose queue step runs
    std::atomic<bool> m_shuttingDown {false};
    bool m_started = false;
    std::thread m_queueThread;
    std::unique_ptr<PythonWorkerThread> m_worker;
    std::atomic<quint64> m_nextCallId {1};
};

} // namespace korvane::python
