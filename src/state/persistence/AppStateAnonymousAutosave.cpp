// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/core/AppState.h"

#include "model/coding/Json.h"
#include "state/persistence/OffMainThread_p.h"
#include "state/persistence/ProjectDocument.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QLocale>
#include <QtCore/QStandardPaths>

namespace korvane::state {

namespace {

const QString currentFileName = QStringLiteral("anonymous-current.vorn");
// Earlier sessions' untitled workspaces kept beside the current one.
constexpr qsizetype keptEarlierSessions = 5;

// The earlier files, oldest first (their names hold the time of their last write, in UTC).
QStringList earlierSessionFiles(const QDir &folder)
{
    QStringList names = folder.entryList({QStringLiteral("anonymous-*.vorn")}, QDir::Files, QDir::Name);
    names.removeAll(currentFileName);
    return names;
}

} // namespace

QString AppState::defaultAnonymousAutosaveDirectory() const
{
    QString base = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (base.isEmpty())
        base = QDir::tempPath() + QStringLiteral("/Korvane");
    return base + QStringLiteral("/Autosaves");
}

QString AppState::anonymousAutosaveFilePath() const
{
    const QString folder = anonymousAutosaveDirectoryOverride() ? anonymousAutosaveDirectoryOverride()->toLocalFile()
                                                                : defaultAnonymousAutosaveDirectory();
    return folder + QLatin1Char('/') + currentFileName;
}

std::optional<QString> AppState::setAsideEarlierAnonymousAutosave()
{
    if (m_anonymousAutosaveSetAside)
        return std::nullopt;
    const QFileInfo current(anonymousAutosaveFilePath());
    if (current.exists()) {
        const QDir folder = current.absoluteDir();
        const QString stamp = QLocale::c().toString(current.lastModified().toUTC(), u"yyyy-MM-dd'T'HHmmss'Z'");
        QString aside = folder.filePath(QStringLiteral("anonymous-") + stamp + QStringLiteral(".vorn"));
        for (int n = 2; QFileInfo::exists(aside); ++n)
            aside = folder.filePath(
                QStringLiteral("anonymous-") + stamp + QLatin1Char('-') + QString::number(n) + QStringLiteral(".vorn"));
        QFile file(current.absoluteFilePath());
        if (!file.rename(aside))
            return QStringLiteral("The untitled workspace of an earlier session could not be kept: ")
                + file.errorString();
        const QStringList earlier = earlierSessionFiles(folder);
        for (qsizetype i = 0; i + keptEarlierSessions < earlier.size(); ++i)
            QFile::remove(folder.filePath(earlier.at(i)));
    }
    m_anonymousAutosaveSetAside = true;
    return std::nullopt;
}

std::optional<QString> AppState::prepareAnonymousAutosaveFolder()
{
    const QString folder = QFileInfo(anonymousAutosaveFilePath()).absolutePath();
    if (!QDir().mkpath(folder))
        return QStringLiteral("The folder ") + folder + QStringLiteral(" could not be created.");
    return setAsideEarlierAnonymousAutosave();
}

bool AppState::writeAnonymousAutosaveIfNeeded(
    const std::optional<QByteArray> &precomputedData, const std::optional<QByteArray> &precomputedFingerprint)
{
    if (currentProjectURL() || isEphemeralOnboardingWorkspace())
        return false;
    currentSaveState.set(SaveState::saving());
    std::optional<QString> failure;
    try {
        const QByteArray data = precomputedData ? *precomputedData : encodedProjectDataSnapshot();
        failure = prepareAnonymousAutosaveFolder();
        if (!failure)
            failure = ProjectDocument::writeFileAtomically(anonymousAutosaveFilePath(), data).error;
    } catch (const model::CodingError &error) {
        failure = error.message();
    }
    return recordAnonymousAutosave(failure, precomputedFingerprint);
}

void AppState::writeAnonymousAutosaveOffMain(
    const QByteArray &data, const QByteArray &fingerprint, std::function<void(bool)> done)
{
    if (currentProjectURL() || isEphemeralOnboardingWorkspace()) {
        done(false);
        return;
    }
    currentSaveState.set(SaveState::saving());
    if (const std::optional<QString> failure = prepareAnonymousAutosaveFolder()) {
        done(recordAnonymousAutosave(failure, fingerprint));
        return;
    }
    runOffMainThread(
        projectDocumentWorker(), this,
        [path = anonymousAutosaveFilePath(), data] { return ProjectDocument::writeFileAtomically(path, data).error; },
        [this, fingerprint, done = std::move(done), generation = m_projectWorkspaceGeneration](
            const std::optional<QString> &failure) {
            if (generation != m_projectWorkspaceGeneration)
                return;
            // Saved to a project file meanwhile: the untitled copy is stale.
            if (currentProjectURL()) {
                deleteAnonymousAutosaveIfPresent();
                return;
            }
            done(recordAnonymousAutosave(failure, fingerprint));
        });
}

bool AppState::recordAnonymousAutosave(
    const std::optional<QString> &failure, const std::optional<QByteArray> &fingerprint)
{
    if (failure) {
        const QString message = QStringLiteral("Failed to autosave untitled workspace: ") + *failure;
        hasUnsavedProjectChanges.set(true);
        lastAutosaveErrorMessage.set(message);
        errorMessage.set(message);
        currentSaveState.set(SaveState::failed(message));
        return false;
    }
    const QDateTime now = QDateTime::currentDateTime();
    lastSuccessfulSaveAt.set(now);
    lastAutosaveErrorMessage.set(std::nullopt);
    errorMessage.set(std::nullopt);
    markProjectSaved(fingerprint);
    currentSaveState.set(SaveState::saved(now));
    markLastActiveProjectAsAnonymous();
    return true;
}

void AppState::deleteAnonymousAutosaveIfPresent()
{
    // A file an earlier session left is kept aside, never deleted.
    if (setAsideEarlierAnonymousAutosave())
        return;
    QFile::remove(anonymousAutosaveFilePath());
}

void AppState::markLastActiveProjectAsAnonymous()
{
    lastActiveProjectReference.set({LastActiveProjectReference::AnonymousRecovery {anonymousAutosaveFilePath()}});
}

void AppState::startFreshWorkspaceForLaunchIfNeeded()
{
    if (hasAttemptedLastActiveProjectRestore)
        return;
    hasAttemptedLastActiveProjectRestore = true;
    if (!currentProjectURL())
        lastActiveProjectReference.set({});
}

} // namespace korvane::state
