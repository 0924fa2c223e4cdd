// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/core/AppState.h"

#include <QtCore/QLoggingCategory>

// The project document, its autosave and the unsaved-changes question are not written yet.
// Until they are, these keep the state's callers working and lose nothing: nothing is written
// or opened, and a workspace with unsaved changes is never replaced.

namespace korvane::state {

Q_LOGGING_CATEGORY(projectLog, "korvane.project")

void AppState::markProjectUnsaved()
{
    hasUnsavedProjectChanges.set(true);
    currentSaveState.set(SaveState::unsaved());
    scheduleAutosaveIfNeeded();
}

void AppState::scheduleAutosaveIfNeeded() { }

bool AppState::confirmSaveOrDiscardUnsavedChanges(ProjectUnsavedChangeReason)
{
    return !hasUnsavedProjectChanges();
}

void AppState::loadProject(const QUrl &url, bool)
{
    qCWarning(projectLog).noquote() << "Opening project documents is not available yet:" << url.fileName();
}

} // namespace korvane::state
