// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

// A state whose autosaves go to a folder of the test's own, scripted panels and alerts in
// place of the main window's, and waiting for work handed back from the document worker.

#include "../core/AppStateTestSupport.h"

#include "model/annotation/AnnotationManager.h"
#include "model/coding/Json.h"
#include "state/persistence/ProjectAlertProvider.h"
#include "state/persistence/ProjectData.h"
#include "state/persistence/ProjectDocument.h"
#include "state/persistence/ProjectFilePanelProvider.h"

#include "common/ModelTestSupport.h"

#include <QtConcurrent/QtConcurrentRun>
#include <QtCore/QCoreApplication>
#include <QtCore/QDeadlineTimer>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QSemaphore>
#include <QtCore/QThread>
#include <QtCore/QThreadPool>
#include <QtCore/QTimer>

#include <csignal>
#include <functional>
#include <sys/resource.h>

namespace korvane::test {

/// File panels that answer as the test says and remember what they were asked.
class ScriptedPanels : public state::ProjectFilePanelProvider
{
public:
    std::optional<QUrl> presentSavePanel(const QString &proposedFileName) override
    {
        proposedNames.append(proposedFileName);
        return saveAnswer;
    }
    std::optional<QUrl> presentOpenPanel() override
    {
        ++openPanels;
        return openAnswer;
    }

    std::optional<QUrl> saveAnswer;
    std::optional<QUrl> openAnswer;
    QStringList proposedNames;
    int openPanels = 0;
};

/// The main window's alerts, answered as the test says.
class ScriptedAlerts : public state::ProjectAlertProvider
{
public:
    bool endEditingInKeyWindow() override
    {
        ++editingEnds;
        return windowEndsEditing;
    }
    int runModal(const state::ProjectAlert &alert) override
    {
        shown.append(alert);
        return answer;
    }

    bool windowEndsEditing = true;
    /// 0 "Save", 1 "Discard Changes", -1 anything else.
    int answer = -1;
    int editingEnds = 0;
    QList<state::ProjectAlert> shown;
};

/// Runs the event loop until @p done holds or five seconds have passed; whether it held.
inline bool waitUntil(const std::function<bool()> &done)
{
    QDeadlineTimer deadline(5000);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
    return true;
}

/// Whether the save status is of case @p T.
template <typename T> bool isSaveState(const state::AppState &appState)
{
    return std::holds_alternative<T>(appState.currentSaveState().value);
}

inline QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void writeBytes(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

/// A document of one variable named @p name, as an earlier session left it.
inline QByteArray documentOf(const char *name)
{
    state::ProjectData data;
    data.variables = {variable(name)};
    return state::ProjectDocument::encoded(data);
}

/// Files this process writes stop growing at @p bytes, as on a full disk, until it ends.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_previous);
        m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = m_previous;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_previousHandler);
    }

private:
    rlimit m_previous {};
    void (*m_previousHandler)(int) = nullptr;
};

/// Holds a worker at a job of its own until opened (at the latest when it ends), so the jobs
/// queued after it wait.
class WorkerGate
{
public:
    explicit WorkerGate(QThreadPool &worker)
        : m_held(QtConcurrent::run(&worker, [this] { m_gate.acquire(); }))
    { }
    ~WorkerGate()
    {
        open();
        m_held.waitForFinished();
    }
    WorkerGate(const WorkerGate &) = delete;
    WorkerGate &operator=(const WorkerGate &) = delete;

    void open()
    {
        if (!std::exchange(m_opened, true))
            m_gate.release();
    }

private:
    QSemaphore m_gate;
    bool m_opened = false;
    QFuture<void> m_held;
};

/// The committed project fixture tests/fixtures/projects/@p name.
inline QString projectFixture(const char *name)
{
    return fixturePath(QStringLiteral("projects/") + QString::fromUtf8(name));
}

/// A state with its own autosave folder, scripted panels and alerts, and a short quiet period.
class PersistenceTest : public AppStateTest
{
protected:
    PersistenceTest()
    {
        appState.anonymousAutosaveDirectoryOverride.set(QUrl::fromLocalFile(autosaves()));
        appState.projectFilePanels = &panels;
        appState.projectAlerts = &alerts;
        appState.projectAutosaveDebounceInterval = std::chrono::milliseconds(20);
    }

    QString path(const QString &name) const { return files.filePath(name); }
    QUrl url(const QString &name) const { return QUrl::fromLocalFile(path(name)); }
    QString autosaves() const { return files.filePath(QStringLiteral("support/Autosaves")); }
    QString anonymousFile() const { return autosaves() + QStringLiteral("/anonymous-current.vorn"); }

    /// Loads a document synchronously; fails the test when the load fails.
    void load(const QString &file, state::ProjectLoadContext context = state::ProjectLoadContext::userFile)
    {
        const std::optional<QString> failure = appState.applyProjectData(QUrl::fromLocalFile(file), context);
        ASSERT_FALSE(failure) << failure->toStdString();
    }

    /// The document the state writes now, as JSON.
    model::Json document() const { return model::parseJson(appState.encodedProjectDataSnapshot()); }

    QTemporaryDir files;
    ScriptedPanels panels;
    ScriptedAlerts alerts;
};

} // namespace korvane::test
