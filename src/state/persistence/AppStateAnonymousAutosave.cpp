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
#include <QtCore/QRegularExpression>
#include <QtCore/QStandardPaths>

#include <algorithm>

namespace korvane::state {

namespace {

const QString currentFileName = QStringLiteral("anonymous-current.vorn");
// Earlier sessions' untitled workspaces kept beside the current one.
constexpr qsizetype keptEarlierSessions = 5;

/// The time in a kept file's name and the number of its copy within that second (1 for the
/// first, which has none in its name).
std::pair<QString, int> keptFileOrder(const QString &name)
{
    static const QRegularExpression pattern(QStringLiteral("^anonymous-(.*Z)(?:-(\\d+))?\\.vorn$"));
    const QRegularExpressionMatch match = pattern.match(name);
    if (!match.hasMatch())
        return {name, 0};
    return {match.captured(1), match.hasCaptured(2) ? match.captured(2).toInt() : 1};
}

// The earlier files, oldest first: by the time in their names, and the copies of one second in
// the order they were made ("-2" after the first, "-10" after "-9").
QStringList earlierSessionFiles(const QDir &folder)
{
    QStringList names = folder.entryList({QStringLiteral("anonymous-*.vorn")}, QDir::Files, QDir::Name);
    names.removeAll(currentFileName);
    std::stable_sort(names.begin(), names.end(),
        [](const QString &a, const QString &b) { return keptFileOrder(a) < keptFileOrder(b); });
    return names;
}

/// A free name in @p folder for a kept copy last written at @p written.
QString keptFilePath(const QDir &folder, const QDateTime &written)
{
    const QString stamp = QLocale::c().toString(written.toUTC(), u"yyyy-MM-dd'T'HHmmss'Z'");
    QString path = folder.filePath(QStringLiteral("anonymous-") + stamp + QStringLiteral(".vorn"));
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = folder.filePath(
            QStringLiteral("anonymous-") + stamp + QLatin1Char('-') + QString::number(n) + QStringLiteral(".vorn"));
    return path;
}

QString canonicalFolder(const QString &folder)
{
    return QFileInfo(folder).canonicalFilePath();
}

} // namespace

QString AppState::defaultAnonymousAutosaveDirectory() const
{
    // The user's data folder stands for the application-support folder of other systems. The
    // application's own data location would name the organisation and the application, both
    // "Korvane", and so hold the folder one level too deep.
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (base.isEmpty())
        base = QDir::tempPath();
    return base + QStringLiteral("/Korvane/Autosaves");
}

QString AppState::earlierBuildAnonymousAutosaveDirectory() const
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return base.isEmpty() ? QString() : base + QStringLiteral("/Korvane/Korvane/Autosaves");
}

QString AppState::anonymousAutosaveDirectory() const
{
    return anonymousAutosaveDirectoryOverride() ? anonymousAutosaveDirectoryOverride()->toLocalFile()
                                                : defaultAnonymousAutosaveDirectory();
}

QString AppState::anonymousAutosaveFilePath() const
{
    return m_recoveredAnonymousAutosave.value_or(anonymousAutosaveDirectory() + QLatin1Char('/') + currentFileName);
}

bool AppState::isInAnonymousAutosaveFolder(const QString &path) const
{
    const QString file = QFileInfo(path).canonicalFilePath();
    if (file.isEmpty())
        return false;
    const QString folder = QFileInfo(file).absolutePath();
    const QString earlierBuild = earlierBuildAnonymousAutosaveDirectory();
    return folder == canonicalFolder(anonymousAutosaveDirectory())
        || (!earlierBuild.isEmpty() && folder == canonicalFolder(earlierBuild));
}

bool AppState::isWorkspaceOwnFile(const QString &path) const
{
    const QString file = QFileInfo(path).canonicalFilePath();
    if (file.isEmpty())
        return false;
    if (currentProjectURL() && file == QFileInfo(currentProjectURL()->toLocalFile()).canonicalFilePath())
        return true;
    return m_recoveredAnonymousAutosave && file == QFileInfo(*m_recoveredAnonymousAutosave).canonicalFilePath();
}

std::optional<QString> AppState::setAsideEarlierAnonymousAutosave()
{
    if (m_anonymousAutosaveSetAside)
        return std::nullopt;
    const QFileInfo current(anonymousAutosaveDirectory() + QLatin1Char('/') + currentFileName);
    if (current.exists() && !isWorkspaceOwnFile(current.filePath())) {
        const QDir folder = current.absoluteDir();
        QFile file(current.absoluteFilePath());
        if (!file.rename(keptFilePath(folder, current.lastModified())))
            return QStringLiteral("The untitled workspace of an earlier session could not be kept: ")
                + file.errorString();
        QStringList earlier = earlierSessionFiles(folder);
        earlier.removeIf([&](const QString &name) { return isWorkspaceOwnFile(folder.filePath(name)); });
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
    // Recovered work is written back into its own file; nothing else is touched.
    if (m_recoveredAnonymousAutosave)
        return std::nullopt;
    return setAsideEarlierAnonymousAutosave();
}

void AppState::moveEarlierBuildAnonymousAutosaves()
{
    const QString earlierBuild = earlierBuildAnonymousAutosaveDirectory();
    if (anonymousAutosaveDirectoryOverride() || earlierBuild.isEmpty() || !QFileInfo(earlierBuild).isDir())
        return;
    const QDir target(defaultAnonymousAutosaveDirectory());
    if (!QDir().mkpath(target.path()))
        return; // they stay where they are, to be moved at the next launch
    QDir source(earlierBuild);
    for (const QFileInfo &file : source.entryInfoList(QDir::Files | QDir::Hidden)) {
        if (isWorkspaceOwnFile(file.filePath()))
            continue; // opened before this step ran: it stays until the next launch
        QString destination = target.filePath(file.fileName());
        // Never over a file of this build: a document becomes one more kept copy, anything else stays.
        if (QFileInfo::exists(destination)) {
            if (!file.fileName().startsWith(QStringLiteral("anonymous-")) || file.suffix() != u"vorn")
                continue;
            destination = keptFilePath(target, file.lastModified());
        }
        QFile::rename(file.filePath(), destination);
    }
    // Emptied, the earlier build's folders go; anything left behind keeps them.
    if (source.rmdir(source.path()) && source.cdUp())
        source.rmdir(source.path());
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
    const QByteArray &data, const QByteArray &fingerprint, quint64 generation, std::function<void(bool)> done)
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
        [path = anonymousAutosaveFilePath(), data, workspace = m_projectWorkspaceGeneration, generation] {
            // A reset or a load since the pass began: the workspace this is of is gone.
            if (workspace->load() != generation)
                return std::optional<QString>();
            return ProjectDocument::writeFileAtomically(path, data).error;
        },
        [this, fingerprint, done = std::move(done), generation](const std::optional<QString> &failure) {
            if (generation != *m_projectWorkspaceGeneration)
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
    if (m_recoveredAnonymousAutosave)
        m_recoveredAnonymousAutosaveWritten = true;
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
    const QString file = anonymousAutosaveFilePath();
    const bool recovered = std::exchange(m_recoveredAnonymousAutosave, std::nullopt).has_value();
    const bool writtenThisSession = std::exchange(m_recoveredAnonymousAutosaveWritten, false);
    // Saved over the autosave file itself: that is the project file now.
    if (isWorkspaceOwnFile(file))
        return;
    if (recovered) {
        // Recovered work this session never wrote stays as it was found.
        if (writtenThisSession)
            QFile::remove(file);
        return;
    }
    // A file an earlier session left is kept aside, never deleted.
    if (setAsideEarlierAnonymousAutosave())
        return;
    QFile::remove(file);
}

void AppState::markLastActiveProjectAsAnonymous()
{
    lastActiveProjectReference.set({LastActiveProjectReference::AnonymousRecovery {anonymousAutosaveFilePath()}});
}

void AppState::startFreshWorkspaceForLaunchIfNeeded()
{
    // Also when a workspace handed to the launch was opened first.
    moveEarlierBuildAnonymousAutosaves();
    if (hasAttemptedLastActiveProjectRestore)
        return;
    hasAttemptedLastActiveProjectRestore = true;
    if (!currentProjectURL())
        lastActiveProjectReference.set({});
}

} // namespace korvane::state
