// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
// Noticing content changes, the debounced autosave into the project file or the anonymous
// autosave file, batches, cancellation and failures.
#include "PersistenceTestSupport.h"

#include <QtCore/QStandardPaths>

namespace korvane::test {
namespace {

using state::SaveState;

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

TEST_F(AnonymousAutosaveTest, TheDefaultFolderIsTheApplicationsDataFolder)
{
    EXPECT_EQ(appState.defaultAnonymousAutosaveDirectory(),
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/Autosaves"));
}

} // namespace
} // namespace korvane::test
