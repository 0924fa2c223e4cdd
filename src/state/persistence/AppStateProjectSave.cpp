// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/core/AppState.h"

#include "model/coding/Json.h"
#include "model/data/SecurityScopedBookmark.h"
#include "state/persistence/OffMainThread_p.h"
#include "state/persistence/ProjectAlertProvider.h"
#include "state/persistence/ProjectData.h"
#include "state/persistence/ProjectDocument.h"
#include "state/persistence/ProjectLog_p.h"

#include <QtCore/QEventLoop>

namespace korvane::state {

Q_LOGGING_CATEGORY(projectLog, "korvane.project")

namespace {

const char *const onboardingSaveMessage = "The onboarding demo is temporary. Return to My Workspace before saving.";

QString questionText(ProjectUnsavedChangeReason reason)
{
    switch (reason) {
    case ProjectUnsavedChangeReason::openingAnotherWorkspace:
        return QStringLiteral("Save changes before opening another workspace, or discard them and continue.");
    case ProjectUnsavedChangeReason::resettingWorkspace:
        return QStringLiteral("Save changes before resetting this workspace, or discard them and reset.");
    case ProjectUnsavedChangeReason::closingWindow:
        break;
    }
    return QStringLiteral("Save changes before closing this window, or discard them and close.");
}

/// What a save on the document worker hands back: the fingerprint of what it wrote, or the
/// reason it wrote nothing.
struct WorkerSave
{
    QByteArray fingerprint;
    std::optional<QString> error;
    /// A reset or a load came first: nothing was written.
    bool fenced = false;
};

} // namespace

bool AppState::saveProject(const QUrl &url, const std::optional<QByteArray> &precomputedData,
    const std::optional<QByteArray> &precomputedFingerprint)
{
    // The caller needs the outcome before it goes on; the encoding of a large workspace takes
    // seconds, so it runs on the worker while the window keeps drawing (input waits).
    std::optional<std::optional<bool>> outcome;
    QEventLoop waiting;
    saveProjectOffMain(url, precomputedData, precomputedFingerprint, [&](std::optional<bool> saved) {
        outcome = saved;
        waiting.quit();
    });
    if (!outcome)
        waiting.exec(QEventLoop::ExcludeUserInputEvents);
    return outcome->value_or(false);
}

void AppState::saveProjectOffMain(const QUrl &url, const std::optional<QByteArray> &precomputedData,
    const std::optional<QByteArray> &precomputedFingerprint, std::function<void(std::optional<bool>)> done,
    std::optional<quint64> autosaveGeneration)
{
    if (isEphemeralOnboardingWorkspace()) {
        errorMessage.set(QString::fromUtf8(onboardingSaveMessage));
        done(false);
        return;
    }
    currentSaveState.set(SaveState::saving());
    // What is written is the content of this moment; the fingerprint recorded is of the same
    // snapshot, so changes made while it is written still count as unsaved.
    std::optional<ProjectData> snapshot;
    if (!precomputedData || !precomputedFingerprint)
        snapshot = projectDataSnapshot(appMode(), selectedTab());
    const quint64 revision = m_projectContentRevision;
    runOffMainThread(
        projectDocumentWorker(), this,
        [path = url.toLocalFile(), data = precomputedData, fingerprint = precomputedFingerprint, snapshot,
            workspace = m_projectWorkspaceGeneration, autosaveGeneration]() {
            WorkerSave save;
            // An autosave of the workspace before a reset or a load writes nothing.
            if (autosaveGeneration && workspace->load() != *autosaveGeneration) {
                save.fenced = true;
                return save;
            }
            try {
                const QByteArray bytes = data ? *data : ProjectDocument::encoded(*snapshot);
                if (fingerprint) {
                    save.fingerprint = *fingerprint;
                } else {
                    ProjectData content = *snapshot;
                    content.appMode.reset();
                    content.selectedTab.reset();
                    save.fingerprint = ProjectDocument::fingerprint(content);
                }
                save.error = ProjectDocument::writeFileAtomically(path, bytes).error;
            } catch (const model::CodingError &error) {
                save.error = error.message();
            }
            return save;
        },
        [this, url, done = std::move(done), generation = m_projectWorkspaceGeneration->load(), revision](
            const WorkerSave &save) {
            // Another document was opened meanwhile: the file holds the workspace it replaced.
            if (save.fenced || generation != *m_projectWorkspaceGeneration) {
                done(std::nullopt);
                return;
            }
            if (save.error) {
                recordProjectSaveFailure(*save.error);
                done(false);
                return;
            }
            recordProjectFileSaved(url, save.fingerprint);
            noteProjectContentSettled(revision);
            done(true);
        });
}

void AppState::recordProjectFileSaved(const QUrl &url, const std::optional<QByteArray> &fingerprint)
{
    currentProjectURL.set(url);
    currentProjectSecurityBookmark.set(model::SecurityScopedBookmark::bookmarkData(url));
    deleteAnonymousAutosaveIfPresent();
    lastActiveProjectReference.set(
        {LastActiveProjectReference::UserFile {model::SecurityScopedBookmark::bookmarkData(url), url.toLocalFile()}});
    const QDateTime now = QDateTime::currentDateTime();
    lastSuccessfulSaveAt.set(now);
    isAutosaveEnabled.set(true);
    errorMessage.set(std::nullopt);
    markProjectSaved(fingerprint);
    currentSaveState.set(SaveState::saved(now));
    qCInfo(projectLog).noquote() << QStringLiteral("✅ Workspace saved to ") + url.toLocalFile();
}

void AppState::recordProjectSaveFailure(const QString &reason)
{
    qCWarning(projectLog).noquote() << QStringLiteral("❌ Failed to save workspace: ") + reason;
    const QString message = QStringLiteral("Failed to save workspace: ") + reason;
    errorMessage.set(message);
    hasUnsavedProjectChanges.set(true);
    lastAutosaveErrorMessage.set(message);
    currentSaveState.set(SaveState::failed(message));
}

bool AppState::confirmSaveOrDiscardUnsavedChanges(ProjectUnsavedChangeReason reason)
{
    if (projectAlerts && !projectAlerts->endEditingInKeyWindow())
        return false;
    refreshProjectDirtyStateForQuestion();
    // Untitled work lives only in the anonymous autosave, which the next launch replaces:
    // before it is closed or replaced by another workspace it counts as unsaved.
    const bool untitledWork = reason != ProjectUnsavedChangeReason::resettingWorkspace && !currentProjectURL()
        && !isEphemeralOnboardingWorkspace() && hasProjectContent();
    if (!hasUnsavedProjectChanges() && !untitledWork)
        return true;

    const ProjectAlert alert {QStringLiteral("Do you want to save the workspace?"), questionText(reason),
        {QStringLiteral("Save"), QStringLiteral("Discard Changes")}};
    const int answer = projectAlerts ? projectAlerts->runModal(alert) : -1;
    if (answer == 1)
        return true;
    if (answer != 0)
        return false;
    const std::optional<QUrl> target = currentProjectURL() ? currentProjectURL() : presentProjectSavePanel();
    if (!target)
        return false;
    return saveProject(*target, std::nullopt, std::nullopt);
}

void AppState::refreshProjectDirtyStateForQuestion()
{
    if (m_settledProjectContentRevision == m_projectContentRevision)
        return;
    // The fingerprint of a large workspace takes seconds: the worker makes it while the window
    // keeps drawing and takes no input, as a save does.
    std::optional<OffMainBytes> fingerprint;
    QEventLoop waiting;
    const quint64 revision = m_projectContentRevision;
    whenEncoded(
        encodeProjectContentFingerprint(projectDataSnapshot(std::nullopt, std::nullopt), &projectDocumentWorker()),
        this, [&](const OffMainBytes &made) {
            fingerprint = made;
            waiting.quit();
        });
    if (!fingerprint)
        waiting.exec(QEventLoop::ExcludeUserInputEvents);
    if (fingerprint->error) {
        recordFingerprintFailure(*fingerprint->error);
        return;
    }
    refreshProjectDirtyState(fingerprint->bytes);
    noteProjectContentSettled(revision);
}

} // namespace korvane::state
