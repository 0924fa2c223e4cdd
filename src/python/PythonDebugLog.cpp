// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "python/PythonDebugLog.h"

#include <cstdio>

namespace korvane::python {

void PythonDebugLog::debugLog(const QString &message)
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    {
        std::lock_guard guard(m_lock);
        m_events.append({now, message});
        if (m_events.size() > debugEventLimit)
            m_events.remove(0, m_events.size() - debugEventLimit);
    }
    // Qt::ISODate of a UTC time with whole seconds reads 2024-05-01T12:30:00Z.
    const QDateTime wholeSeconds = now.addMSecs(-now.time().msec());
    printConsoleLine(
        QStringLiteral("[PythonEngine] ") + wholeSeconds.toString(Qt::ISODate) + QLatin1Char(' ') + message);
}

QList<DebugEvent> PythonDebugLog::debugEvents() const
{
    std::lock_guard guard(m_lock);
    return m_events;
}

void printConsoleLine(const QString &line)
{
    const QByteArray bytes = line.toUtf8() + '\n';
    // One locked write per line: stdio locks the stream for the call.
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fflush(stdout);
}

} // namespace korvane::python
