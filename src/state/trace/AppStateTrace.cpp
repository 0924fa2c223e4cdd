// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/core/AppState.h"

namespace korvane::state {

void AppState::recordPythonExecutionTrace(const PythonExecutionTraceEntry &entry)
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    pythonExecutionTraceEntries.edit(
        [&](QList<PythonExecutionTraceEntry> &entries) { state::recordPythonExecutionTrace(entries, entry, now); });
    markProjectUnsaved();
}

} // namespace korvane::state
