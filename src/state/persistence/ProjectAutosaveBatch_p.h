// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "state/core/AppState.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>

namespace korvane::state {

/// Stops the pending autosave; the work it started sees it gone and stops at its next check.
inline void cancelAutosaveTask(QPointer<QTimer> &task)
{
    if (task) {
        task->stop();
        task->deleteLater();
    }
    task = nullptr;
}

// Holds the autosave back while one action makes many records; when the outermost batch
// closes, one autosave is scheduled if any was asked for meanwhile.
class ProjectAutosaveBatch
{
public:
    explicit ProjectAutosaveBatch(AppState &state)
        : m_state(state)
    {
        ++m_state.projectAutosaveBatchDepth;
        cancelAutosaveTask(m_state.projectAutosaveDebounceTask);
    }
    ~ProjectAutosaveBatch()
    {
        if (--m_state.projectAutosaveBatchDepth == 0 && m_state.projectAutosavePendingAfterBatch) {
            m_state.projectAutosavePendingAfterBatch = false;
            m_state.scheduleAutosaveIfNeeded();
        }
    }
    ProjectAutosaveBatch(const ProjectAutosaveBatch &) = delete;
    ProjectAutosaveBatch &operator=(const ProjectAutosaveBatch &) = delete;

private:
    AppState &m_state;
};

} // namespace korvane::state
