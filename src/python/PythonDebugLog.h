// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QString>

#include <mutex>

namespace korvane::python {

/// One entry of the engine's debug log.
struct DebugEvent
{
    QDateTime time;
    QString message;
};

/// The engine's most recent debug events, each also printed on standard output as
/// "[PythonEngine] <UTC time> <message>". Safe to use from any thread.
class PythonDebugLog
{
public:
    static constexpr qsizetype debugEventLimit = 200;

    /// Records the message with the current time and prints its line.
    void debugLog(const QString &message);
    /// The kept events, oldest first.
    QList<DebugEvent> debugEvents() const;

private:
    mutable std::mutex m_lock;
    QList<DebugEvent> m_events;
};

/// Writes one line (a line feed is added) on standard output and flushes it, so the lines of
/// several threads never interleave and keep their order with the child processes' output.
void printConsoleLine(const QString &line);

} // namespace korvane::python
