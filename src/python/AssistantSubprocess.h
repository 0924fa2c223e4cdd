// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "python/PythonOutcome.h"

#include <QtCore/QByteArray>
#include <QtCore/QObject>
#include <QtCore/QProcess>
#include <QtCore/QProcessEnvironment>
#include <QtCore/QStringList>

#include <chrono>
#include <functional>
#include <optional>

namespace korvane::python {

class PythonDebugLog;

/// One run of the assistant's child process: the payload on its standard input, its standard
/// output back. The child leads its own process group, so what it starts is signalled with it.
/// Lives on the thread that starts it and deletes itself once it has delivered its outcome.
class AssistantSubprocess : public QObject
{
    Q_OBJECT

public:
    struct Launch
    {
        QString program;
        QStringList arguments;
        QProcessEnvironment environment;
        QByteArray payload;
        /// Absent: no time limit.
        std::optional<int> timeoutSeconds;
        /// How long a terminated child may take before it is killed.
        std::chrono::milliseconds killDelay {std::chrono::seconds(2)};
    };

    /// @p done receives the child's standard output or the failure, exactly once.
    AssistantSubprocess(Launch launch, PythonDebugLog &log, std::function<void(PythonOutcome<QByteArray>)> done,
        QObject *parent = nullptr);
    ~AssistantSubprocess() override;

    void start();
    /// Terminates the child's process group and kills it after the kill delay.
    void terminate();

private:
    void onStarted();
    void onFinished(int exitCode, QProcess::ExitStatus exitStatus);
    void onErrorOccurred(QProcess::ProcessError error);
    void onTimeout();
    void signalGroup(int signal) const;
    void scheduleKill(bool logIt);
    void finish(PythonOutcome<QByteArray> outcome);

    Launch m_launch;
    PythonDebugLog &m_log;
    std::function<void(PythonOutcome<QByteArray>)> m_done;
    QProcess m_process;
    qint64 m_pid = 0;
    bool m_didFinish = false;
    bool m_didTimeOut = false;
};

} // namespace korvane::python
