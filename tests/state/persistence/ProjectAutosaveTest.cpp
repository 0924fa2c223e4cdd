// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
// Noticing content changes, the debounced autosave into the project file or the anonymous
// autosave file, batches, cancellation and failures.
#include "PersistenceTestSupport.h"

#include <QtCore/QStandardPaths>

#include <algorithm>
#include <cerrno>

namespace korvane::test {
namespace {

using state::SaveState;

/// The user's data folder moved to a folder of the test's own, under the application's names, as
/// the application runs (tests otherwise keep QStandardPaths in its test mode).
class DataHome
{
public:
    DataHome()
        : m_previousHome(qgetenv("XDG_DATA_HOME"))
        , m_previousOrganization(QCoreApplication::organizationName())
        , m_previousApplication(QCoreApplication::applicationName())
    {
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_folder.path()));
        QStandardPaths::setTestModeEnabled(false);
        QCoreApplication::setOrganizationName(QStringLiteral("Korvane"));
        QCoreApplication::setApplicationName(QStringLiteral("Korvane"));
    }
    ~DataHome()
    {
        QCoreApplication::setApplicationName(m_previousApplication);
        QCoreApplication::setOrganizationName(m_previousOrganization);
        QStandardPaths::setTestModeEnabled(true);
        if (m_previousHome.isNull())
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", m_previousHome);
    }

    QString path(const char *relative) const { return m_folder.filePath(QString::fromUtf8(relative)); }

private:
    QTemporaryDir m_folder;
    QByteArray m_previousHome;
    QString m_previousOrganization;
    QString m_previousApplication;
};

/// The bytes of every file in @p folder, sorted.
QByteArrayList contentsOf(const QString &folder)
{
    QByteArrayList contents;
    for (const QString &name : QDir(folder).entryList(QDir::Files))
        contents.append(fileBytes(folder + QLatin1Char('/') + name));
    std::sort(contents.begin(), contents.end());
    return contents;
}

/// Counts the writes a state starts (each goes through the `saving` status).
class WriteCounter
{
public:
    explicit WriteCounter(state::AppState &appState)
    {
        QObject::connect(&appState, &state::AppState::fieldChanged, &m_context, [this, &appState](auto field) {
            if (field == state::AppStateField::currentSaveState && isSaveState<SaveState::Saving>(appState))
                ++writes;
        });
    }

    int writes = 0;

private:
    QObject m_context;
};

class ProjectAutosaveTest : public PersistenceTest
{
protected:
    ProjectAutosaveTest() { appState.startProjectDirtyObservation(); }

    /// Lets a pending autosave run to its end.
    void settle()
    {
        ASSERT_TRUE(waitUntil([this] {
            return !appState.projectAutosaveDebounceTask || !appState.projectAutosaveDebounceTask->isActive();
        }));
        QDeadlineTimer quiet(150);
        while (!quiet.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }

    QList<model::Variable> variablesIn(const QString &file) const
    {
        return state::ProjectDocument::decoded(fileBytes(file)).variables;
    }

    WriteCounter counter {appState};
};

TEST_F(ProjectAutosaveTest, ABurstOfChangesWritesTheNewestContentOnce)
{
    QList<QTimer *> tasks;
    for (int i = 0; i < 10; ++i) {
        appState.variables.set({variable(QByteArray::number(i).constData())});
        tasks.append(appState.projectAutosaveDebounceTask.data());
    }
    EXPECT_EQ(QSet<QTimer *>(tasks.cbegin(), tasks.cend()).size(), 10) << "each change restarts the quiet period";
    ASSERT_TRUE(waitUntil([this] { return isSaveState<SaveState::Saved>(appState); }));
    settle();
    EXPECT_EQ(counter.writes, 1);
    EXPECT_EQ(variablesIn(anonymousFile()).first().name, QStringLiteral("9"));
    EXPECT_FALSE(appState.hasUnsavedProjectChanges());
    EXPECT_EQ(appState.lastActiveProjectReference(),
        (state::LastActiveProjectReference {state::LastActiveProjectReference::AnonymousRecovery {anonymousFile()}}));
}

TEST_F(ProjectAutosaveTest, AChangeUndoneWithinTheQuietPeriodWritesNothing)
{
    appState.variables.set({variable("v")});
    appState.variables.set({});
    settle();
    EXPECT_EQ(counter.writes, 0);
    EXPECT_FALSE(appState.hasUnsavedProjectChanges());
    EXPECT_FALSE(QFile::exists(anonymousFile()));
}

TEST_F(ProjectAutosaveTest, ModeTabAndOtherSessionFieldsScheduleNothing)
{
    appState.appMode.set(state::AppMode::aiAssistant);
    appState.selectedTab.set(state::AppStateTab::compose);
    appState.isAssistantVisible.set(true);
    appState.xminProgress.set(QStringLiteral("12 %"));
    EXPECT_FALSE(appState.projectAutosaveDebounceTask);

    harness.ai.setSavedScripts({{QUuid::createUuid(), QStringLiteral("s"), QStringLiteral("print(1)"), {}}});
    EXPECT_TRUE(appState.projectAutosaveDebounceTask) << "the assistant's scripts are content";
}

TEST_F(ProjectAutosaveTest, ChangesInABatchWaitForTheOutermostBatchToEnd)
{
    appState.withProjectAutosaveBatch([&] {
        appState.withProjectAutosaveBatch([&] { appState.variables.set({variable("a")}); });
        EXPECT_FALSE(appState.projectAutosaveDebounceTask) << "an inner batch ended";
        appState.loadedFiles.set({model::DataFile()});
        EXPECT_FALSE(appState.projectAutosaveDebounceTask);
    });
    EXPECT_TRUE(appState.projectAutosaveDebounceTask);
    EXPECT_FALSE(appState.projectAutosavePendingAfterBatch);

    appState.withProjectAutosaveBatch([] {});
    EXPECT_FALSE(appState.projectAutosaveDebounceTask) << "a batch that changed nothing";
}

TEST_F(ProjectAutosaveTest, AChangeWhileAPassIsEncodingCancelsThatPass)
{
    appState.variables.set({variable("first")});
    appState.performDebouncedAutosaveOffMain(); // the pass of the pending task, now on the worker
    appState.variables.set({variable("second")});
    ASSERT_TRUE(waitUntil([this] { return isSaveState<SaveState::Saved>(appState); }));
    settle();
    EXPECT_EQ(counter.writes, 1);
    EXPECT_EQ(variablesIn(anonymousFile()).first().name, QStringLiteral("second"));
}

TEST_F(ProjectAutosaveTest, WithAutosaveOffAChangeIsOnlyMarkedUnsaved)
{
    appState.isAutosaveEnabled.set(false);
    appState.variables.set({variable("v")});
    ASSERT_TRUE(waitUntil([this] { return isSaveState<SaveState::Unsaved>(appState); }));
    settle();
    EXPECT_EQ(counter.writes, 0);
    EXPECT_TRUE(appState.hasUnsavedProjectChanges());
    EXPECT_FALSE(QFile::exists(anonymousFile()));
}

TEST_F(ProjectAutosaveTest, TheOnboardingDemonstrationIsNeverAutosaved)
{
    appState.isEphemeralOnboardingWorkspace.set(true);
    appState.variables.set({variable("demo")});
    EXPECT_FALSE(appState.projectAutosaveDebounceTask);
    const SaveState before = appState.currentSaveState();
    EXPECT_FALSE(appState.writeAnonymousAutosaveIfNeeded(std::nullopt, std::nullopt));
    EXPECT_EQ(appState.currentSaveState(), before);
    EXPECT_FALSE(QFile::exists(anonymousFile()));
}

TEST_F(ProjectAutosaveTest, AWorkspaceWithAFileIsAutosavedIntoThatFile)
{
    ASSERT_TRUE(appState.saveProject(url(QStringLiteral("w.vorn")), std::nullopt, std::nullopt));
    counter.writes = 0;
    appState.variables.set({variable("in the file")});
    ASSERT_TRUE(waitUntil([this] { return counter.writes == 1 && isSaveState<SaveState::Saved>(appState); }));
    EXPECT_EQ(variablesIn(path(QStringLiteral("w.vorn"))).first().name, QStringLiteral("in the file"));
    EXPECT_FALSE(QFile::exists(anonymousFile()));
    EXPECT_FALSE(appState.writeAnonymousAutosaveIfNeeded(std::nullopt, std::nullopt));
    EXPECT_FALSE(QFile::exists(anonymousFile()));
}

TEST_F(ProjectAutosaveTest, AFailedWriteIsShownInThreePlacesAndKeepsTheWorkspaceUnsaved)
{
    writeBytes(path(QStringLiteral("not-a-folder")), "x");
    appState.currentProjectURL.set(url(QStringLiteral("not-a-folder/w.vorn")));
    appState.variables.set({variable("v")});
    ASSERT_TRUE(waitUntil([this] { return isSaveState<SaveState::Failed>(appState); }));
    const QString message = appState.errorMessage().value_or(QString());
    EXPECT_TRUE(message.startsWith(QStringLiteral("Failed to save workspace: "))) << message.toStdString();
    EXPECT_EQ(appState.lastAutosaveErrorMessage(), message);
    EXPECT_EQ(appState.currentSaveState(), SaveState::failed(message));
    EXPECT_TRUE(appState.hasUnsavedProjectChanges());
}

// Opening an untitled workspace's autosave, the current one or a kept one, and editing it: the
// autosaves go back into the opened file, which nothing moves, prunes or deletes, and Save asks
// for a name.
TEST_F(ProjectAutosaveTest, AReopenedAutosaveStaysTheFileItsWorkIsSavedIn)
{
    const QString oldestKept = autosaves() + QStringLiteral("/anonymous-2020-01-01T000000Z.vorn");
    for (const QString &opened : {anonymousFile(), oldestKept}) {
        SCOPED_TRACE(opened.toStdString());
        QDir(autosaves()).removeRecursively();
        writeBytes(anonymousFile(), documentOf("earlier session"));
        for (int day = 1; day <= 5; ++day)
            writeBytes(
                autosaves() + QStringLiteral("/anonymous-2020-01-0%1T000000Z.vorn").arg(day), documentOf("kept"));
        const QString openedName = opened == oldestKept ? QStringLiteral("kept") : QStringLiteral("earlier session");
        appState.loadProject(QUrl::fromLocalFile(opened), false);
        ASSERT_TRUE(waitUntil(
            [&] { return !appState.variables().isEmpty() && appState.variables().first().name == openedName; }));
        EXPECT_FALSE(appState.currentProjectURL()) << "recovered work is untitled";
        EXPECT_TRUE(isSaveState<SaveState::Saved>(appState));

        for (const char *edit : {"first edit", "second edit"}) {
            const int writes = counter.writes;
            appState.variables.set({variable(edit)});
            ASSERT_TRUE(
                waitUntil([&] { return counter.writes == writes + 1 && isSaveState<SaveState::Saved>(appState); }));
            ASSERT_TRUE(QFile::exists(opened)) << edit;
            EXPECT_EQ(variablesIn(opened).first().name, QString::fromUtf8(edit));
            EXPECT_FALSE(appState.hasUnsavedProjectChanges());
        }
        QStringList kept = QDir(autosaves()).entryList(QDir::Files);
        EXPECT_EQ(kept.size(), 6) << kept.join(u' ').toStdString();
        if (opened == oldestKept) {
            EXPECT_EQ(variablesIn(anonymousFile()).first().name, QStringLiteral("earlier session"));
        }

        panels.proposedNames.clear();
        appState.saveProjectFromMenu();
        EXPECT_EQ(panels.proposedNames, QStringList {QStringLiteral("Workspace.vorn")}) << "Save asks for a name";
    }
}

// A write the worker holds back while the workspace is reset or another one opened is never made.
TEST_F(ProjectAutosaveTest, AResetOrALoadFencesAnAutosaveWriteAlreadyQueued)
{
    for (const bool reset : {true, false}) {
        SCOPED_TRACE(reset ? "reset" : "load");
        std::optional<WorkerGate> gate;
        QObject context;
        QObject::connect(&appState, &state::AppState::fieldChanged, &context, [&](state::AppStateField field) {
            // The write is queued right after the status turns to saving: the gate goes first.
            if (field == state::AppStateField::currentSaveState && isSaveState<SaveState::Saving>(appState) && !gate)
                gate.emplace(appState.projectDocumentWorker());
        });
        appState.variables.set({variable("before")});
        ASSERT_TRUE(waitUntil([&] { return gate.has_value(); }));
        if (reset) {
            appState.resetAll();
        } else {
            QFile::copy(projectFixture("legacy-without-figures.vorn"), path(QStringLiteral("other.vorn")));
            load(path(QStringLiteral("other.vorn")));
        }
        gate->open();
        appState.projectDocumentWorker().waitForDone();
        settle();

        EXPECT_FALSE(QFile::exists(anonymousFile()));
        EXPECT_FALSE(appState.hasUnsavedProjectChanges());
        EXPECT_TRUE(reset ? isSaveState<SaveState::NoProject>(appState) : isSaveState<SaveState::Saved>(appState));
        appState.resetAll();
    }
}

class AnonymousAutosaveTest : public PersistenceTest
{
};

TEST_F(AnonymousAutosaveTest, TheFirstWriteMakesTheFolderAndRecordsTheSave)
{
    appState.variables.set({variable("untitled")});
    ASSERT_TRUE(appState.writeAnonymousAutosaveIfNeeded(std::nullopt, std::nullopt));
    EXPECT_EQ(
        state::ProjectDocument::decoded(fileBytes(anonymousFile())).variables.first().name, QStringLiteral("untitled"));
    EXPECT_TRUE(isSaveState<SaveState::Saved>(appState));
    EXPECT_TRUE(appState.lastSuccessfulSaveAt());
    EXPECT_FALSE(appState.hasUnsavedProjectChanges());
    EXPECT_FALSE(appState.currentProjectURL()) << "the workspace stays untitled";
    EXPECT_EQ(appState.lastActiveProjectReference(),
        (state::LastActiveProjectReference {state::LastActiveProjectReference::AnonymousRecovery {anonymousFile()}}));
}

TEST_F(AnonymousAutosaveTest, AnEarlierSessionsFileIsKeptAsideNeverOverwritten)
{
    const QByteArray earlier = "{\"variables\": [], \"version\": 1}";
    writeBytes(anonymousFile(), earlier);
    for (int i = 0; i < 6; ++i)
        writeBytes(autosaves() + QStringLiteral("/anonymous-2020-01-0%1T000000Z.vorn").arg(i + 1), "{}");

    appState.variables.set({variable("this session")});
    ASSERT_TRUE(appState.writeAnonymousAutosaveIfNeeded(std::nullopt, std::nullopt));
    ASSERT_TRUE(appState.writeAnonymousAutosaveIfNeeded(std::nullopt, std::nullopt)) << "a second write this session";

    QStringList kept = QDir(autosaves()).entryList(QDir::Files, QDir::Name);
    kept.removeAll(QStringLiteral("anonymous-current.vorn"));
    ASSERT_EQ(kept.size(), 5) << kept.join(u' ').toStdString();
    EXPECT_EQ(kept.first(), QStringLiteral("anonymous-2020-01-03T000000Z.vorn")) << "the oldest go first";
    EXPECT_EQ(fileBytes(autosaves() + QLatin1Char('/') + kept.last()), earlier);
    EXPECT_EQ(state::ProjectDocument::decoded(fileBytes(anonymousFile())).variables.first().name,
        QStringLiteral("this session"));
}

TEST_F(AnonymousAutosaveTest, SavingToAFileRemovesOnlyThisSessionsAnonymousFile)
{
    writeBytes(anonymousFile(), "earlier session");
    ASSERT_TRUE(appState.saveProject(url(QStringLiteral("w.vorn")), std::nullopt, std::nullopt));
    EXPECT_FALSE(QFile::exists(anonymousFile()));
    const QStringList aside = QDir(autosaves()).entryList({QStringLiteral("anonymous-*.vorn")}, QDir::Files);
    ASSERT_EQ(aside.size(), 1);
    EXPECT_EQ(fileBytes(autosaves() + QLatin1Char('/') + aside.first()), "earlier session");
}

TEST_F(AnonymousAutosaveTest, ALaunchStartsEmptyAndForgetsTheUntitledWorkspace)
{
    appState.variables.set({variable("before quitting")});
    ASSERT_TRUE(appState.writeAnonymousAutosaveIfNeeded(std::nullopt, std::nullopt));

    StateHarness relaunched;
    relaunched.recoveryDefaults.setValue(QStringLiteral("Korvane.lastActiveProjectReference.v1"),
        harness.recoveryDefaults.value(QStringLiteral("Korvane.lastActiveProjectReference.v1")));
    state::AppState &next = relaunched.make();
    EXPECT_EQ(next.lastActiveProjectReference(), appState.lastActiveProjectReference());
    next.startFreshWorkspaceForLaunchIfNeeded();
    EXPECT_EQ(next.lastActiveProjectReference(), state::LastActiveProjectReference());
    EXPECT_TRUE(next.variables().isEmpty());
    EXPECT_EQ(state::ProjectDocument::decoded(fileBytes(anonymousFile())).variables.first().name,
        QStringLiteral("before quitting"));

    next.lastActiveProjectReference.set(appState.lastActiveProjectReference());
    next.startFreshWorkspaceForLaunchIfNeeded();
    EXPECT_EQ(next.lastActiveProjectReference(), appState.lastActiveProjectReference()) << "once per state";
}

TEST_F(AnonymousAutosaveTest, AFailedWriteKeepsThePreviousFileAndSaysWhy)
{
    ASSERT_TRUE(appState.writeAnonymousAutosaveIfNeeded(std::nullopt, std::nullopt));
    const QByteArray previous = fileBytes(anonymousFile());
    writeBytes(path(QStringLiteral("blocked")), "a file, not a folder");
    appState.anonymousAutosaveDirectoryOverride.set(url(QStringLiteral("blocked/Autosaves")));
    appState.variables.set({variable("v")});

    EXPECT_FALSE(appState.writeAnonymousAutosaveIfNeeded(std::nullopt, std::nullopt));
    const QString message = appState.errorMessage().value_or(QString());
    EXPECT_TRUE(message.startsWith(QStringLiteral("Failed to autosave untitled workspace: "))) << message.toStdString();
    EXPECT_EQ(appState.lastAutosaveErrorMessage(), message);
    EXPECT_EQ(appState.currentSaveState(), SaveState::failed(message));
    EXPECT_TRUE(appState.hasUnsavedProjectChanges());
    EXPECT_EQ(fileBytes(anonymousFile()), previous);
}

TEST_F(AnonymousAutosaveTest, AWriteCutShortLeavesTheAnonymousFileAsItWas)
{
    const QString keptCopy = autosaves() + QStringLiteral("/anonymous-2020-01-01T000000Z.vorn");
    writeBytes(keptCopy, documentOf("kept"));
    appState.variables.set({variable("small")});
    ASSERT_TRUE(appState.writeAnonymousAutosaveIfNeeded(std::nullopt, std::nullopt));
    const QByteArray current = fileBytes(anonymousFile());
    const QByteArray kept = fileBytes(keptCopy);
    model::Variable large = variable("large");
    large.setData(QList<double>(100'000, 0.123456789));
    const auto writeCutShort = [&] {
        appState.variables.set({large});
        {
            const FileSizeLimit full(64 * 1024);
            EXPECT_FALSE(appState.writeAnonymousAutosaveIfNeeded(std::nullopt, std::nullopt));
        }
        EXPECT_EQ(appState.errorMessage(),
            QStringLiteral("Failed to autosave untitled workspace: ") + qt_error_string(EFBIG));
        EXPECT_TRUE(appState.hasUnsavedProjectChanges());
    };

    // Into a kept copy reopened as untitled work, then into this session's own file.
    appState.loadProject(QUrl::fromLocalFile(keptCopy), false);
    ASSERT_TRUE(waitUntil([this] { return appState.variables().first().name == QStringLiteral("kept"); }));
    writeCutShort();
    EXPECT_EQ(fileBytes(keptCopy), kept);
    appState.resetAll();
    writeCutShort();
    EXPECT_EQ(fileBytes(anonymousFile()), current);
    EXPECT_EQ(fileBytes(keptCopy), kept);
}

TEST_F(AnonymousAutosaveTest, CopiesKeptWithinOneSecondArePrunedInTheOrderTheyWereMade)
{
    for (int day = 1; day <= 4; ++day)
        writeBytes(autosaves() + QStringLiteral("/anonymous-2030-01-0%1T000000Z.vorn").arg(day), "later");
    const QDateTime second(QDate(2026, 12, 17), QTime(10, 15, 0), Qt::UTC);
    // Two sessions whose untitled workspaces were last written within one second.
    for (const char *session : {"first", "second"}) {
        writeBytes(anonymousFile(), session);
        QFile file(anonymousFile());
        ASSERT_TRUE(file.open(QIODevice::Append));
        ASSERT_TRUE(file.setFileTime(
            second.addMSecs(qstrcmp(session, "first") == 0 ? 100 : 600), QFileDevice::FileModificationTime));
        file.close();
        StateHarness next;
        state::AppState &nextSession = next.make();
        nextSession.anonymousAutosaveDirectoryOverride.set(QUrl::fromLocalFile(autosaves()));
        ASSERT_TRUE(nextSession.writeAnonymousAutosaveIfNeeded(std::nullopt, std::nullopt));
    }
    QStringList kept = QDir(autosaves()).entryList(QDir::Files);
    kept.removeAll(QStringLiteral("anonymous-current.vorn"));
    ASSERT_EQ(kept.size(), 5) << kept.join(u' ').toStdString();
    EXPECT_TRUE(kept.contains(QStringLiteral("anonymous-2026-12-17T101500Z-2.vorn")));
    EXPECT_EQ(fileBytes(autosaves() + QStringLiteral("/anonymous-2026-12-17T101500Z-2.vorn")), "second")
        << "the older of the two goes first";
}

TEST_F(AnonymousAutosaveTest, TheUntitledAutosaveLivesInTheDataHomesKorvaneFolder)
{
    const DataHome home;
    appState.anonymousAutosaveDirectoryOverride.set(std::nullopt);
    appState.variables.set({variable("untitled")});
    ASSERT_TRUE(appState.writeAnonymousAutosaveIfNeeded(std::nullopt, std::nullopt));
    const QString expected = home.path("Korvane/Autosaves/anonymous-current.vorn");
    ASSERT_TRUE(QFile::exists(expected));
    EXPECT_EQ(state::ProjectDocument::decoded(fileBytes(expected)).variables.first().name, QStringLiteral("untitled"));
    EXPECT_FALSE(QFileInfo::exists(home.path("Korvane/Korvane")));
}

TEST_F(AnonymousAutosaveTest, AnEarlierBuildsAutosavesMoveOverOnceAndNoneIsLost)
{
    const DataHome home;
    appState.anonymousAutosaveDirectoryOverride.set(std::nullopt);
    const QString doubled = home.path("Korvane/Korvane/Autosaves");
    const QString folder = home.path("Korvane/Autosaves");
    writeBytes(doubled + QStringLiteral("/anonymous-current.vorn"), "earlier build, current");
    writeBytes(doubled + QStringLiteral("/anonymous-2020-01-01T000000Z.vorn"), "earlier build, kept");
    writeBytes(folder + QStringLiteral("/anonymous-current.vorn"), "this build, current");

    appState.startFreshWorkspaceForLaunchIfNeeded();
    EXPECT_EQ(
        contentsOf(folder), (QByteArrayList {"earlier build, current", "earlier build, kept", "this build, current"}));
    EXPECT_EQ(fileBytes(folder + QStringLiteral("/anonymous-current.vorn")), "this build, current");
    EXPECT_FALSE(QFileInfo::exists(home.path("Korvane/Korvane")));

    StateHarness relaunched;
    relaunched.make().startFreshWorkspaceForLaunchIfNeeded();
    EXPECT_EQ(contentsOf(folder).size(), 3);
}

} // namespace
} // namespace korvane::test
