// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "python/PythonEngine.h"

#include "python/PythonEngine_p.h"
#include "python/PythonModules.h"

#include <QtCore/QMetaObject>

#include <pybind11/embed.h>

#include <utility>

namespace py = pybind11;

namespace korvane::python {

namespace {

/// Seconds as a decimal number with at least one digit after the point: 60 reads "60.0".
QString secondsText(std::chrono::milliseconds duration)
{
    QString text = QString::number(double(duration.count()) / 1000.0, 'g', QLocale::FloatingPointShortest);
    if (!text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('e')))
        text += QStringLiteral(".0");
    return text;
}

QString lowerCaseOperation(const std::optional<QString> &operation)
{
    return operation ? operation->toLower() : QString();
}

} // namespace

PythonCallError pythonCallError(py::error_already_set &error)
{
    QString type = QStringLiteral("Exception");
    try {
        type = QString::fromStdString(py::str(error.type().attr("__name__")));
    } catch (const py::error_already_set &) {
        // A type without a readable name keeps the generic one.
    }
    return PythonCallError::python(type, QString::fromUtf8(error.what()));
}

pybind11::array_t<double> numpyArray(const QList<double> &values)
{
    auto *shared = new QList<double>(values);
    const py::capsule owner(shared, [](void *list) { delete static_cast<QList<double> *>(list); });
    py::array_t<double> array(py::ssize_t(shared->size()), shared->constData(), owner);
    // Python must not write into a buffer other lists may share.
    array.attr("flags").attr("writeable") = false;
    return array;
}

// ---- The core --------------------------------------------------------------------------------

PythonEngineCore::PythonEngineCore(PythonEngineSettings engineSettings)
    : settings(std::move(engineSettings))
{
    // Taken once: start-up points TMPDIR and XDG_CACHE_HOME into these folders, so asking the
    // platform again later would nest the folders inside themselves.
    userCacheBase
        = settings.userCacheBase.isEmpty() ? PythonWritableDirectories::defaultUserCacheBase() : settings.userCacheBase;
    temporaryBase
        = settings.temporaryBase.isEmpty() ? PythonWritableDirectories::defaultTemporaryBase() : settings.temporaryBase;
}

PythonEngineCore::~PythonEngineCore() = default;

void PythonEngineCore::start()
{
    std::lock_guard guard(m_queueLock);
    if (m_started)
        return;
    m_started = true;
    m_worker = std::make_unique<PythonWorkerThread>();
    if (!prepareEnvironment()) {
        finishStartup();
    } else if (m_worker->start()) {
        m_worker->post([self = shared_from_this()] { self->runStartup(); });
    } else {
        initError = PythonCallError::other(QStringLiteral("The Python worker thread could not be started."));
        printConsoleLine(QStringLiteral("✗ Python engine initialization failed: ") + initError->description());
        finishStartup();
    }
    m_queueThread = std::thread([self = shared_from_this()] { self->queueLoop(); });
}

bool PythonEngineCore::isStarted()
{
    std::lock_guard guard(m_queueLock);
    return m_started;
}

void PythonEngineCore::shutdown()
{
    {
        std::lock_guard guard(ownerLock);
        owner = nullptr;
    }
    std::shared_ptr<PythonCallState> waiting;
    {
        std::lock_guard guard(m_queueLock);
        m_shuttingDown = true;
        m_queue.clear(); // nobody is left to receive their outcomes
        waiting = m_waitingCall;
    }
    m_queueChanged.notify_all();
    {
        std::lock_guard guard(m_startupLock);
    }
    m_startupDone.notify_all();
    if (waiting) {
        std::lock_guard guard(waiting->completionLock);
        waiting->completion.notify_all();
    }
    if (m_queueThread.joinable())
        m_queueThread.join();
    bool busy = false;
    {
        std::lock_guard guard(executionLock);
        busy = isTaskRunning;
    }
    if (busy)
        interruptFitting();
    if (m_worker)
        m_worker->stop();
}

void PythonEngineCore::finishStartup()
{
    {
        std::lock_guard guard(m_startupLock);
        startupFinished.store(true);
    }
    m_startupDone.notify_all();
    postToEngine([](PythonEngine &engine) { engine.handleStartupFinished(); });
}

void PythonEngineCore::waitForStartup()
{
    std::unique_lock guard(m_startupLock);
    m_startupDone.wait(guard, [this] { return startupFinished.load() || m_shuttingDown.load(); });
}

void PythonEngineCore::postToEngine(std::function<void(PythonEngine &)> work)
{
    std::lock_guard guard(ownerLock);
    if (!owner)
        return;
    PythonEngine *engine = owner;
    // Queued to the engine's thread; dropped with the engine if it goes away first.
    QMetaObject::invokeMethod(
        engine, [engine, work = std::move(work)] { work(*engine); }, Qt::QueuedConnection);
}

// ---- Calls -----------------------------------------------------------------------------------

void PythonEngineCore::enqueue(const std::shared_ptr<PythonCallState> &call)
{
    call->id = m_nextCallId.fetch_add(1);
    {
        std::lock_guard guard(m_queueLock);
        if (m_shuttingDown)
            return;
        m_queue.push_back(call);
    }
    m_queueChanged.notify_one();
}

void PythonEngineCore::cancel(const std::shared_ptr<PythonCallState> &call)
{
    std::lock_guard guard(executionLock);
    switch (call->phase) {
    case PythonCallState::Phase::queued:
        // It fails at its queue step and never runs; the call running now is left alone.
        call->cancelled = true;
        break;
    case PythonCallState::Phase::admitted:
        interruptCallLocked(*call);
        break;
    case PythonCallState::Phase::finished:
        break;
    }
}

void PythonEngineCore::interruptCallLocked(PythonCallState &call)
{
    if (currentCallId != call.id)
        return;
    {
        std::lock_guard guard(call.resumeLock);
        // A call that has had its outcome (a time-out) no longer owns the request.
        if (call.resumed)
            return;
    }
    raiseStopRequestLocked();
}

void PythonEngineCore::queueLoop()
{
    waitForStartup();
    for (;;) {
        std::shared_ptr<PythonCallState> call;
        {
            std::unique_lock guard(m_queueLock);
            m_queueChanged.wait(guard, [this] { return !m_queue.empty() || m_shuttingDown.load(); });
            if (m_shuttingDown)
                return;
            call = m_queue.front();
            m_queue.pop_front();
            m_waitingCall = call;
        }
        queueStep(call);
        std::lock_guard guard(m_queueLock);
        m_waitingCall.reset();
    }
}

void PythonEngineCore::queueStep(const std::shared_ptr<PythonCallState> &call)
{
    if (!initialized) {
        deliver(call, initError ? *initError : PythonCallError(PythonEngineError::Case::notInitialized));
        return;
    }

    std::optional<QString> busyLine;
    bool cancelled = false;
    {
        std::lock_guard guard(executionLock);
        if (call->cancelled) {
            cancelled = true;
        } else if (isTaskRunning) {
            const QString elapsed = currentOperationStartedAt
                ? QString::number(
                      double(currentOperationStartedAt->msecsTo(QDateTime::currentDateTimeUtc())) / 1000.0, 'f', 2)
                    + QLatin1Char('s')
                : QStringLiteral("unknown");
            busyLine = QStringLiteral("BUSY: requested='") + call->operation + QStringLiteral("' @ ") + call->file
                + QLatin1Char(':') + QString::number(call->line) + QStringLiteral(" while active='")
                + currentOperation.value_or(QStringLiteral("(unknown)")) + QStringLiteral("' @ ")
                + currentOperationLocation.value_or(QStringLiteral("(unknown)")) + QStringLiteral(" tid=")
                + (currentWorkerThreadId ? QString::number(*currentWorkerThreadId) : QStringLiteral("unknown"))
                + QStringLiteral(" elapsed=") + elapsed;
        } else {
            isTaskRunning = true;
            currentOperation = call->operation;
            currentOperationLocation = call->file + QLatin1Char(':') + QString::number(call->line);
            currentOperationStartedAt = QDateTime::currentDateTimeUtc();
            currentWorkerThreadId.reset();
            currentCallId = call->id;
            call->phase = PythonCallState::Phase::admitted;
            // Cleared under the lock, so a cancellation of this call right after its admission
            // is never wiped out by the clearing.
            control->cancelRequested.store(false);
        }
        if (cancelled || busyLine)
            call->phase = PythonCallState::Phase::finished;
    }
    if (cancelled) {
        deliver(call, PythonCallError::cancelled());
        return;
    }
    if (busyLine) {
        log.debugLog(*busyLine);
        deliver(call, PythonCallError(PythonEngineError::Case::engineBusy));
        return;
    }

    log.debugLog(QStringLiteral("START: '") + call->operation + QStringLiteral("' @ ") + call->file + QLatin1Char(':')
        + QString::number(call->line));
    m_worker->post([self = shared_from_this(), call] { self->workerStep(call); });

    const auto deadline = std::chrono::steady_clock::now() + call->timeout;
    {
        std::unique_lock guard(call->completionLock);
        call->completion.wait_until(guard, deadline, [&] { return call->completed || m_shuttingDown.load(); });
        if (call->completed || m_shuttingDown)
            return;
    }
    log.debugLog(QStringLiteral("TIMEOUT: '") + call->operation + QStringLiteral("' after ")
        + secondsText(call->timeout) + QStringLiteral("s — interrupting; engine stays busy until the worker returns"));
    {
        std::lock_guard guard(executionLock);
        interruptCallLocked(*call);
    }
    deliver(call, PythonCallError(PythonEngineError::Case::timedOut));
}

void PythonEngineCore::workerStep(const std::shared_ptr<PythonCallState> &call)
{
    const quint32 threadId = PythonWorkerThread::currentThreadId();
    const std::size_t stack = PythonWorkerThread::currentStackSize();
    {
        std::lock_guard guard(executionLock);
        currentWorkerThreadId = threadId;
    }
    log.debugLog(QStringLiteral("WORKER: tid=") + QString::number(threadId) + QStringLiteral(" stackKB=")
        + QString::number(stack / 1024) + QStringLiteral(" for '") + call->operation + QLatin1Char('\''));

    std::optional<PythonCallError> outcome;
    PyEval_RestoreThread(workerThreadState);
    pythonCallId.store(call->id);
    try {
        call->body(*modules);
    } catch (py::error_already_set &error) {
        outcome = pythonCallError(error);
    } catch (const PythonCallError &error) {
        outcome = error;
    } catch (const PythonEngineError &error) {
        outcome = PythonCallError(error);
    } catch (const std::exception &error) {
        outcome = PythonCallError::other(QString::fromUtf8(error.what()));
    } catch (...) {
        outcome = PythonCallError(PythonEngineError::Case::unknownError);
    }
    // The body's captures may hold Python objects: let them go while the lock is held.
    call->body = nullptr;
    pythonCallId.store(0);
    // A keyboard interrupt that arrived as the body ended must not hit the next call.
    PyThreadState_SetAsyncExc(PyThread_get_thread_ident(), nullptr);
    workerThreadState = PyEval_SaveThread();

    deliver(call, std::move(outcome));
    log.debugLog(QStringLiteral("DONE: '") + call->operation + QLatin1Char('\''));
    {
        std::lock_guard guard(executionLock);
        isTaskRunning = false;
        currentOperation.reset();
        currentOperationLocation.reset();
        currentOperationStartedAt.reset();
        currentWorkerThreadId.reset();
        currentCallId = 0;
        call->phase = PythonCallState::Phase::finished;
    }
    {
        std::lock_guard guard(call->completionLock);
        call->completed = true;
    }
    call->completion.notify_all();
}

void PythonEngineCore::deliver(const std::shared_ptr<PythonCallState> &call, std::optional<PythonCallError> outcome)
{
    {
        std::lock_guard guard(call->resumeLock);
        if (call->resumed)
            return;
        call->resumed = true;
    }
    postToEngine([call, outcome = std::move(outcome)](PythonEngine &) {
        auto done = std::exchange(call->done, nullptr);
        if (call->context && done)
            done(outcome);
    });
}

void PythonEngineCore::interruptFitting()
{
    std::lock_guard guard(executionLock);
    raiseStopRequestLocked();
}

void PythonEngineCore::raiseStopRequestLocked()
{
    // Raised under the execution lock, which also admits calls and clears the request: a
    // request meant for the running call can never land on the call admitted after it.
    control->cancelRequested.store(true);
    const QString operation = lowerCaseOperation(currentOperation);
    if (operation.contains(QStringLiteral("custom")) || operation.contains(QStringLiteral("formula")))
        injectKeyboardInterruptViaCAPI(currentCallId);
}

void PythonEngineCore::injectKeyboardInterruptViaCAPI(quint64 callId)
{
    const quint64 threadId = control->fitThread.load();
    if (threadId == 0 || callId == 0 || !startupFinished.load() || !initialized)
        return;
    // Taking the interpreter's lock may wait for the running Python code to yield it, so a
    // helper thread does it and the caller (often the main thread) never waits.
    std::thread([self = shared_from_this(), threadId, callId] {
        const PyGILState_STATE state = PyGILState_Ensure();
        // Checked under the lock: the call may have ended meanwhile, and a later call must
        // never receive this interrupt.
        if (self->pythonCallId.load() == callId) {
            const int changed
                = PyThreadState_SetAsyncExc(static_cast<unsigned long>(threadId), PyExc_KeyboardInterrupt);
            printConsoleLine(QStringLiteral("[cancel] PyThreadState_SetAsyncExc(tid=") + QString::number(threadId)
                + QStringLiteral(") → ") + QString::number(changed) + QStringLiteral(" threads modified"));
        }
        PyGILState_Release(state);
    }).detach();
}

// ---- The engine ------------------------------------------------------------------------------

PythonEngine::PythonEngine(PythonEngineSettings settings, QObject *parent)
    : QObject(parent)
    , m_core(std::make_shared<PythonEngineCore>(std::move(settings)))
{
    m_core->owner = this;
}

PythonEngine::~PythonEngine()
{
    m_core->shutdown();
}

void PythonEngine::start()
{
    m_core->start();
}

bool PythonEngine::isStarted() const
{
    return m_core->isStarted();
}

bool PythonEngine::isStartupFinished() const
{
    return m_core->startupFinished.load();
}

bool PythonEngine::isInitialized() const
{
    return m_core->startupFinished.load() && m_core->initialized;
}

std::optional<PythonCallError> PythonEngine::initError() const
{
    return m_core->startupFinished.load() ? m_core->initError : std::nullopt;
}

std::optional<PythonRuntime> PythonEngine::pythonRuntime() const
{
    return m_core->startupFinished.load() ? m_core->runtime : std::nullopt;
}

std::optional<QString> PythonEngine::pythonScriptsPath() const
{
    return m_core->startupFinished.load() ? m_core->scriptsPath : std::nullopt;
}

bool PythonEngine::isTaskRunning() const
{
    std::lock_guard guard(m_core->executionLock);
    return m_core->isTaskRunning;
}

std::optional<QString> PythonEngine::currentOperation() const
{
    std::lock_guard guard(m_core->executionLock);
    return m_core->currentOperation;
}

std::optional<QString> PythonEngine::currentOperationLocation() const
{
    std::lock_guard guard(m_core->executionLock);
    return m_core->currentOperationLocation;
}

std::optional<QDateTime> PythonEngine::currentOperationStartedAt() const
{
    std::lock_guard guard(m_core->executionLock);
    return m_core->currentOperationStartedAt;
}

void PythonEngine::debugLog(const QString &message)
{
    m_core->log.debugLog(message);
}

QList<DebugEvent> PythonEngine::debugEvents() const
{
    return m_core->log.debugEvents();
}

QString PythonEngine::progressText() const
{
    return m_core->control->progress();
}

bool PythonEngine::stopRequested() const
{
    return m_core->control->cancelRequested.load();
}

std::chrono::milliseconds PythonEngine::operationTimeout() const
{
    return m_core->settings.operationTimeout;
}

void PythonEngine::interruptFitting()
{
    m_core->interruptFitting();
}

PythonCall PythonEngine::submitCall(const QString &operation, const QString &file, int line,
    std::chrono::milliseconds timeout, QObject *context, ErasedBody body, ErasedDone done)
{
    auto call = std::make_shared<PythonCallState>();
    call->operation = operation;
    call->file = file;
    call->line = line;
    call->timeout = timeout;
    call->context = context ? context : this;
    call->body = std::move(body);
    call->done = std::move(done);
    start();
    m_core->enqueue(call);
    return PythonCall([core = std::weak_ptr<PythonEngineCore>(m_core), call] {
        if (auto alive = core.lock())
            alive->cancel(call);
    });
}

void PythonEngine::whenStartupFinished(std::function<void()> work)
{
    start();
    if (isStartupFinished())
        work();
    else
        m_waitingForStartup.append(std::move(work));
}

void PythonEngine::handleStartupFinished()
{
    Q_EMIT startupFinished();
    const auto waiting = std::exchange(m_waitingForStartup, {});
    for (const auto &work : waiting)
        work();
}

} // namespace korvane::python
