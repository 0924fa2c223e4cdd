// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "python/AssistantSubprocess.h"

#include "python/PythonDebugLog.h"
#include "python/PythonEngineError.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtCore/QStringDecoder>
#include <QtCore/QTimer>

#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <utility>

namespace korvane::python {

AssistantSubprocess::AssistantSubprocess(
    Launch launch, PythonDebugLog &log, std::function<void(PythonOutcome<QByteArray>)> done, QObject *parent)
    : QObject(parent)
    , m_launch(std::move(launch))
    , m_log(log)
    , m_done(std::move(done))
{
    m_process.setProgram(m_launch.program);
    m_process.setArguments(m_launch.arguments);
    m_process.setProcessEnvironment(m_launch.environment);
    // Its own process group: a time-out, a stop or its end reaches whatever the generated code
    // started, which could otherwise keep running and write into the working folder after a
    // rollback. It dies with the thread that starts it (this object's, which lives as long as
    // the application), so a crash of the application leaves no child behind.
    const pid_t application = ::getpid();
    m_process.setChildProcessModifier([application] {
        ::setpgid(0, 0);
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        // The parent may have died before the request took effect.
        if (::getppid() != application)
            ::_exit(127);
    });
    connect(&m_process, &QProcess::started, this, &AssistantSubprocess::onStarted);
    connect(&m_process, &QProcess::finished, this, &AssistantSubprocess::onFinished);
    connect(&m_process, &QProcess::errorOccurred, this, &AssistantSubprocess::onErrorOccurred);
}

AssistantSubprocess::~AssistantSubprocess()
{
    // Going away with the child still running (the engine is destroyed): end the whole group.
    if (m_process.state() != QProcess::NotRunning) {
        signalGroup(SIGKILL);
        m_process.waitForFinished(1000);
    }
}

void AssistantSubprocess::start()
{
    // A launch failure arrives as errorOccurred, a launch as started.
    m_process.start(QIODevice::ReadWrite);
}

void AssistantSubprocess::onStarted()
{
    m_pid = m_process.processId();
    m_process.write(m_launch.payload);
    m_process.closeWriteChannel();
    if (m_launch.timeoutSeconds)
        QTimer::singleShot(std::chrono::seconds(*m_launch.timeoutSeconds), this, &AssistantSubprocess::onTimeout);
}

void AssistantSubprocess::terminate()
{
    if (m_didFinish || m_process.state() == QProcess::NotRunning)
        return;
    signalGroup(SIGTERM);
    scheduleKill(false);
}

void AssistantSubprocess::onTimeout()
{
    if (m_didFinish || m_process.state() == QProcess::NotRunning)
        return;
    m_didTimeOut = true;
    m_log.debugLog(QStringLiteral("TIMEOUT: assistant subprocess after ") + QString::number(*m_launch.timeoutSeconds)
        + QStringLiteral("s — terminating pid=") + QString::number(m_pid));
    signalGroup(SIGTERM);
    scheduleKill(true);
}

void AssistantSubprocess::signalGroup(int signal) const
{
    if (m_pid <= 0)
        return;
    // The child makes itself a group leader right after it starts; until then only it exists.
    if (::kill(-pid_t(m_pid), signal) != 0)
        ::kill(pid_t(m_pid), signal);
}

void AssistantSubprocess::scheduleKill(bool logIt)
{
    // Not tied to this object: the group may outlive the child, and this object the child.
    const pid_t pid = pid_t(m_pid);
    QPointer<AssistantSubprocess> self(this);
    PythonDebugLog *log = &m_log;
    QTimer::singleShot(m_launch.killDelay, QCoreApplication::instance(), [self, pid, log, logIt] {
        const bool childRunning = self && self->m_process.state() != QProcess::NotRunning;
        if (childRunning && logIt)
            log->debugLog(QStringLiteral("TIMEOUT: assistant subprocess ignored terminate — killing pid=")
                + QString::number(pid));
        if (::kill(-pid, SIGKILL) != 0 && childRunning)
            ::kill(pid, SIGKILL);
    });
}

void AssistantSubprocess::onErrorOccurred(QProcess::ProcessError error)
{
    if (error == QProcess::FailedToStart)
        finish(PythonCallError::other(m_process.errorString()));
}

void AssistantSubprocess::onFinished(int exitCode, QProcess::ExitStatus exitStatus)
{
    Q_UNUSED(exitStatus) // a child ended by a signal reports the signal's number as its code
    // Whatever the code started ends with it, whichever way it ended.
    if (m_pid > 0)
        ::kill(-pid_t(m_pid), SIGKILL);
    if (m_didTimeOut) {
        finish(PythonCallError(PythonEngineError::assistantTimedOut(*m_launch.timeoutSeconds)));
        return;
    }
    const QByteArray output = m_process.readAllStandardOutput();
    const QByteArray errorBytes = m_process.readAllStandardError();
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString errorText = decoder.decode(errorBytes);
    if (decoder.hasError())
        errorText.clear();

    if (exitCode != 0) {
        finish(PythonCallError(PythonEngineError::assistantSubprocessFailed(errorText.isEmpty()
                ? QStringLiteral("Exit status ") + QString::number(exitCode) + QLatin1Char('.')
                : errorText)));
        return;
    }
    if (!errorText.trimmed().isEmpty())
        m_log.debugLog(QStringLiteral("Assistant subprocess stderr: ") + errorText);
    finish(output);
}

void AssistantSubprocess::finish(PythonOutcome<QByteArray> outcome)
{
    if (m_didFinish)
        return;
    m_didFinish = true;
    auto done = std::exchange(m_done, nullptr);
    if (done)
        done(std::move(outcome));
    deleteLater();
}

} // namespace korvane::python
